/*
 * Ties a displayer's finished show to its own hiding.
 */
#include "GameCore/UI/Utility/SimpleMessageDisplay.h"

#include "Engine/Data/Fields.h"

namespace Tolvane2::UI::Utility {

void SimpleMessageDisplay::Describe(Engine::Fields& field) { field("_displayer", _displayer); }

// Must run before Show, or nothing hides the message.
void SimpleMessageDisplay::Initialize() {
    _displayer->Initialize();
    _displayer->ShowCompleted.Add(this, &SimpleMessageDisplay::Hide);
}

}
