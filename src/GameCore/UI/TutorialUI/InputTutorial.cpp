/*
 * Shows one of two messages with the matching fingers, and hides them again. `OnStart` prepares
 * the fingers and the displayer and hides them at once, so that the overlay stays out of sight
 * until a tutorial asks for it. `_isReleasing` remembers that the release message is up.
 */
#include "GameCore/UI/TutorialUI/InputTutorial.h"

#include "Engine/Engine.h"
#include "Engine/UI/Text.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameCore/UI/TutorialUI/TutorialHandUI.h"

using namespace Engine;

namespace Tolvane2::UI::Tutorial {

void InputTutorial::Describe(Fields& field) {
    field("_displayer", _displayer);
    field("_messageLabel", _messageLabel);
    field("_leftFinger", _leftFinger);
    field("_rightFinger", _rightFinger);
    field("_leftFingerTimeScale", _leftFingerTimeScale);
    field("_rightFingerTimeScale", _rightFingerTimeScale);
    field("_holdFingerMessage", _holdFingerMessage);
    field("_releaseFingerMessage", _releaseFingerMessage);
}

void InputTutorial::OnStart() {
    // `Initialize` comes before `HideImmediate`, since it sets up the displayer that hiding goes
    // through.
    _leftFinger->Initialize(_leftFingerTimeScale);
    _rightFinger->Initialize(_rightFingerTimeScale);
    _leftFinger->HideImmediate();
    _rightFinger->HideImmediate();
    _displayer->Initialize();
    _displayer->HideImmediate();
}

void InputTutorial::ShowFingers(bool left, bool right) {
    _isReleasing = false;
    SetFingers(left, right);
    ShowMessage(_holdFingerMessage);
}

void InputTutorial::ShowReleaseFinger() {
    // Repeated calls stop here until `ShowFingers` or `Hide` clears the flag, so the displayer is
    // not told to show in every frame.
    if (std::exchange(_isReleasing, true)) return;
    SetFingers(false, false);
    ShowMessage(_releaseFingerMessage);
}

void InputTutorial::Hide() {
    _isReleasing = false;
    SetFingers(false, false);
    _displayer->Hide();
}

void InputTutorial::SetFingers(bool left, bool right) const {
    left ? _leftFinger->Show() : _leftFinger->Hide();
    right ? _rightFinger->Show() : _rightFinger->Hide();
}

void InputTutorial::ShowMessage(const std::string& message) const {
    _messageLabel->SetText(message);
    _displayer->Show();
}

}
