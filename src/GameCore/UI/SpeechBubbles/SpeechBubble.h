#pragma once

#include <vector>

#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/PooledItem.h"
#include "GameCore/Helpers/SimpleTimer.h"
#include "GameCore/UI/SpeechBubbles/CopyRectSize.h"

namespace Tolvane2::UI::SpeechBubbles {

/// A pooled world canvas that shows a line's messages one after another, follows its speaker and faces the camera. It
/// returns to the pool once it has hidden.
///
/// With a `_fullSizeDistance`, a bubble that comes nearer the camera than that (times its speaker's scale) shrinks with
/// its depth, so that it keeps its size on the screen instead of filling it. 0 leaves the scale alone.
class SpeechBubble final : public Engine::Component, public Pool::IReleaseable<SpeechBubble>, public Pool::IResetable {
public:
    enum class BubbleState { Hided, WaitingBeforeHide, Hiding };

    /// A handler may take the hide back with `ShowText`.
    Helpers::NonAllocEvent<SpeechBubble&> StartHiding;

    void Construct(Engine::Ref<CameraStuff::ICameraController> cameraController) {
        _cameraController = cameraController;
    }
    void Initialize();

    Engine::Ref<Dialogs::DialogData> CurrentDialog() const { return _currentDialog; }

    void ShowText(Engine::Ref<Dialogs::DialogData> dialogData);
    /// One message of the current line.
    void ShowSpeech(std::size_t speechIndex);
    void Hide();

    void SetMovementTarget(Engine::Ref<Engine::Transform> moveWithTarget, Engine::Vector3 additionalOffset,
                           float scale);
    void RemoveMoveTarget() { _moveWithTarget = nullptr; }

    void ResetData() override;
    void Release() override { Released.Invoke(*this); }

private:
    void Describe(Engine::Fields& field) override;
    void OnLateUpdate() override;
    void ShowNextSpeechOrHide();
    void FollowTarget();

    Engine::Ref<Engine::Text> _textLabel;
    Engine::Ref<Audio::DynamicAudioSources::FadingAudioSource> _audioSource;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    std::vector<Engine::Ref<Engine::Image>> _backgroundImages;
    CopyRectSize _autoSize;
    Engine::Vector3 _offset{0, -1, 0};  // metres from the speaker, in the world
    float _fullSizeDistance = 0;        // metres at a scale of 1; a nearer bubble grows no further on the screen

    Engine::Ref<CameraStuff::ICameraController> _cameraController;
    Helpers::SimpleTimer _waitBeforeHideTimer;
    Engine::Vector3 _defaultScale{1};
    float _speakerScale = 1;
    BubbleState _currentState = BubbleState::Hided;
    Engine::Ref<Dialogs::DialogData> _currentDialog;
    std::size_t _currentDialogSpeech = 0;  // the message that comes next
    Engine::Ref<Engine::Transform> _moveWithTarget;
    Engine::Vector3 _additionalOffset{};
};

}
