#pragma once

#include <vector>

#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Dialogs {

class DialogData;

/// One speaker's voice: at most one bubble, and the lines that wait for it. `ISpeechBubbleCreator` makes it speak.
class DialogPlayer final : public Engine::Object {
public:
    /// The bubble follows `transform`, `additionalOffset` metres away in the world, at `scale` times its usual size.
    DialogPlayer(Engine::Ref<Engine::Transform> transform, Engine::Vector3 additionalOffset, float scale)
        : _transform(transform), _additionalOffset(additionalOffset), _scale(scale) {}

    /// False again as soon as the last line starts to hide.
    bool HasSpeechBubble() const { return static_cast<bool>(_speechBubble); }
    Engine::Ref<UI::SpeechBubbles::SpeechBubble> GetSpeechBubble() const { return _speechBubble; }
    Engine::Ref<Engine::Transform> GetTransform() const { return _transform; }
    Engine::Vector3 AdditionalOffset() const { return _additionalOffset; }
    float Scale() const { return _scale; }

    void SetSpeech(UI::SpeechBubbles::SpeechBubble& speechBubble);
    /// A line that is on screen or already waiting is dropped.
    void AddNextDialog(Engine::Ref<DialogData> nextDialog);
    /// Hides the bubble and drops the waiting lines.
    void EndCurrentDialog();

private:
    void OnSpeechBubbleStartHiding(UI::SpeechBubbles::SpeechBubble& speechBubble);

    Engine::Ref<UI::SpeechBubbles::SpeechBubble> _speechBubble;
    Engine::Ref<Engine::Transform> _transform;
    Engine::Vector3 _additionalOffset;
    float _scale;
    std::vector<Engine::Ref<DialogData>> _dialogs;  // the oldest first
};

/// Whoever can speak: the tire and the riders.
class IDialogPlayerProvider {
public:
    virtual DialogPlayer& GetDialogPlayer() = 0;

protected:
    ~IDialogPlayerProvider() = default;
};

}
