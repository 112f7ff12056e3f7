/*
 * Shows a dialog's messages one after another in a bubble that follows its speaker and faces the
 * way the camera does. ShowText opens the bubble and starts the first message, and a timer then
 * leads to the next message or to hiding. Hiding ends in Release once the displayer has finished.
 * Size, position and timer are updated in the late update.
 */
#include "GameCore/UI/SpeechBubbles/SpeechBubble.h"

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameCore/Audio/FadingAudioSource.h"
#include "GameCore/Camera/CameraController.h"
#include "GameCore/Dialogs/DialogData.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

using namespace Engine;

namespace Tolvane2::UI::SpeechBubbles {

void SpeechBubble::Describe(Fields& field) {
    field("_textLabel", _textLabel);
    field("_audioSource", _audioSource);
    field("_displayer", _displayer);
    field("_backgroundImages", _backgroundImages);
    field("_autoSize", _autoSize);
    field("_offset", _offset);
    field("_fullSizeDistance", _fullSizeDistance);
}

void SpeechBubble::Initialize() {
    _waitBeforeHideTimer.Finished.Add(this, &SpeechBubble::ShowNextSpeechOrHide);
    _audioSource->Initialize();
    _audioSource->JumpToZeroVolume();
    _displayer->Initialize();
    _autoSize.Initialize();
    _displayer->HideImmediate();
    // Kept before any speaker's scale is applied, because later scales multiply this one and would
    // otherwise pile up.
    _defaultScale = GetTransform().LocalScale();
    // Subscribed after the immediate hide above, so that first hide can't release the bubble.
    _displayer->HideCompleted.Add(this, [this] {
        _currentState = BubbleState::Hided;
        Release();
    });
}

void SpeechBubble::ShowText(Ref<Dialogs::DialogData> dialogData) {
    _currentDialog = dialogData;
    // A bubble that is already open just takes the new text; a hidden or hiding one is shown
    // again.
    if (_currentState != BubbleState::WaitingBeforeHide) _displayer->Show();

    const Color tint = dialogData->VisualData() ? dialogData->VisualData()->GetColor() : WHITE;
    for (const Ref<Image>& image : _backgroundImages) image->SetColor(tint);
    if (Audio::IsPlayable(dialogData->VoiceToPlay()))
        _audioSource->ChangeSoundImmediately(dialogData->VoiceToPlay(), true);
    ShowSpeech(0);
}

void SpeechBubble::ShowSpeech(std::size_t speechIndex) {
    const std::vector<std::string>& messages = _currentDialog->Messages();
    // A dialog without messages shows an empty label for one wait and then hides.
    _textLabel->SetText(speechIndex < messages.size() ? std::string_view(messages[speechIndex]) : "");
    _currentState = BubbleState::WaitingBeforeHide;
    // Holds the index of the next message. With two messages it becomes 1, then 2, and at 2 the
    // timer's end hides the bubble.
    _currentDialogSpeech = speechIndex + 1;
    _waitBeforeHideTimer.SetTimeLeft(_currentDialog->WaitTimeBeforeHide());
}

void SpeechBubble::ShowNextSpeechOrHide() {
    if (_currentDialogSpeech < _currentDialog->Messages().size())
        ShowSpeech(_currentDialogSpeech);
    else
        Hide();
}

void SpeechBubble::Hide() {
    _audioSource->FadeVolumeToZero();
    // Leaving the waiting state stops the timer, so it can't ask for another message during the
    // hiding.
    _currentState = BubbleState::Hiding;
    _displayer->Hide();
    StartHiding.Invoke(*this);
}

void SpeechBubble::SetMovementTarget(Ref<Transform> moveWithTarget, Vector3 additionalOffset, float scale) {
    _moveWithTarget = moveWithTarget;
    _additionalOffset = additionalOffset;
    _speakerScale = scale;
    GetTransform().SetLocalScale(_defaultScale * scale);
    FollowTarget();
}

void SpeechBubble::ResetData() {
    RemoveMoveTarget();
    _currentState = BubbleState::Hided;
}

void SpeechBubble::OnLateUpdate() {
    if (_currentState == BubbleState::WaitingBeforeHide) _waitBeforeHideTimer.Update(Time::DeltaTime());
    _autoSize.UpdateSize();
    FollowTarget();
}

void SpeechBubble::FollowTarget() {
    if (!_moveWithTarget) return;
    GetTransform().SetPositionAndRotation(_moveWithTarget->Position() + _offset + _additionalOffset,
                                          _cameraController->CameraRotation());
    // Zero or less turns the scaling by distance off and keeps the speaker's scale.
    if (_fullSizeDistance <= 0) return;
    const float depth = _cameraController->WorldToViewportPoint(GetTransform().Position()).z;
    // With a full-size distance of 10 and a speaker scale of 1, a depth of 5 gives 0.5 and a depth
    // of 20 stays at 1. Shrinking with depth keeps a near bubble from filling the screen. Behind
    // the camera the last scale stays.
    if (depth > 0) GetTransform().SetLocalScale(_defaultScale * std::min(_speakerScale, depth / _fullSizeDistance));
}

}
