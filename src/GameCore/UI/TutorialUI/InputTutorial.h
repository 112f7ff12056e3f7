#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::Tutorial {

class TutorialHandUI;

/// The overlay of the steering hints: a finger on each half of the screen, and a message.
class InputTutorial final : public Engine::Component {
public:
    Engine::Ref<TutorialHandUI> LeftFinger() const { return _leftFinger; }
    Engine::Ref<TutorialHandUI> RightFinger() const { return _rightFinger; }

    void ShowHold(bool rightFinger) { ShowFingers(!rightFinger, rightFinger); }
    void ShowBothFingersHold() { ShowFingers(true, true); }
    /// May be called in every frame.
    void ShowReleaseFinger();
    void Hide();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void ShowFingers(bool left, bool right);
    void SetFingers(bool left, bool right) const;
    void ShowMessage(const std::string& message) const;

    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    Engine::Ref<Engine::Text> _messageLabel;
    Engine::Ref<TutorialHandUI> _leftFinger;
    Engine::Ref<TutorialHandUI> _rightFinger;
    float _leftFingerTimeScale = 1;
    float _rightFingerTimeScale = 1.1f;  // so that the two do not move in step
    std::string _holdFingerMessage = "HOLD FINGER TO TURN";
    std::string _releaseFingerMessage = "RELEASE FINGER TO END TURN";
    bool _isReleasing = false;
};

}
