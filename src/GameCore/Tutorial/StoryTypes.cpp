#include "GameCore/Tutorial/StoryTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Dialogs/DialogData.h"
#include "GameCore/Tutorial/IntroCutscene.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "GameCore/UI/TutorialUI/InputTutorial.h"
#include "GameCore/UI/TutorialUI/TutorialHandUI.h"

namespace Tolvane2 {

void RegisterStoryTypes(Engine::TypeRegistry& types) {
    using namespace Tutorial;
    using namespace UI::Tutorial;

    types.Add<Dialogs::DialogData, Dialogs::DialogVisualsData, UI::SpeechBubbles::SpeechBubble>();
    types.AddInjected<UI::SpeechBubbles::SpeechBubblesCreatorPooled>();
    types.Add<IntroCutscene, TutorialHandUI, InputTutorial>();
}

}
