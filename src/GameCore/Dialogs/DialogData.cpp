/*
 * Names the fields of a dialogue line and of the look it refers to for the engine's field visitor.
 */
#include "GameCore/Dialogs/DialogData.h"

using namespace Engine;

namespace Tolvane2::Dialogs {

void DialogVisualsData::Describe(Fields& field) {
    field("_sound", _sound);
    field("_color", _color);
}

void DialogData::Describe(Fields& field) {
    field("_visualData", _visualData);
    field("_voiceToPlay", _voiceToPlay);
    field("_waitTimeBeforeHide", _waitTimeBeforeHide);
    field("_messages", _messages);
}

}
