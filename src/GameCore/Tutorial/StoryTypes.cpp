/*
 * Adds the dialog, intro and tutorial types to the engine's type registry. The call depends on how
 * a type gets its collaborators: `IntroCutscene` has no `Construct` and goes through `Add`, while
 * `SelectUpgradeTutorial` takes its own in `Construct` and goes through `AddInjected`.
 */
#include "GameCore/Tutorial/StoryTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Dialogs/DialogData.h"
#include "GameCore/Dialogs/RandomLevelDialogs.h"
#include "GameCore/Tutorial/BlockLaunchAndUpgradeTutorial.h"
#include "GameCore/Tutorial/FirstLaunchMotorcycles.h"
#include "GameCore/Tutorial/FirstLaunchTutorial.h"
#include "GameCore/Tutorial/FirstUpgradeTutorial.h"
#include "GameCore/Tutorial/IntroCutscene.h"
#include "GameCore/Tutorial/SelectUpgradeTutorial.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "GameCore/UI/TutorialUI/InputTutorial.h"
#include "GameCore/UI/TutorialUI/TurnTutorials.h"
#include "GameCore/UI/TutorialUI/TutorialHandUI.h"

namespace Tolvane2 {

void RegisterStoryTypes(Engine::TypeRegistry& types) {
    using namespace Tutorial;
    using namespace UI::Tutorial;

    types.Add<Dialogs::DialogData, Dialogs::DialogVisualsData, UI::SpeechBubbles::SpeechBubble>();
    types.AddInjected<UI::SpeechBubbles::SpeechBubblesCreatorPooled, Level::Details::RandomLevelDialogs>();
    types.Add<IntroCutscene, TutorialHandUI, InputTutorial>();
    types.AddInjected<FirstLaunchTutorial, FirstLaunchMotorcycles, FirstUpgradeTutorial, SelectUpgradeTutorial>();
    // The method is passed by pointer, so the spelling here has to match the class's own
    // declaration.
    types.AddInjectedThrough<BlockLaunchAndUpgradeTutorial>(&BlockLaunchAndUpgradeTutorial::Cosntruct);
    types.AddInjected<TurnTutorial, TurnTutorialOld>();
}

}
