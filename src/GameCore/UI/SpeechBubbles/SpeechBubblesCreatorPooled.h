/*
 * Splits the request for a bubble from the way bubbles are made, so that a caller can depend on
 * the interface alone. The pooled component is set up in stages: `Describe` names the prefab,
 * `Construct` takes the services and `Initialize` builds the pool. Before that last stage, a
 * request for a speaker without a bubble throws.
 */
#pragma once

#include <memory>

#include "GameCore/Dialogs/DialogPlayer.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/MonoStackPool.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubble.h"

namespace Tolvane2::UI::SpeechBubbles {

class ISpeechBubbleCreator {
public:
    /// Has the speaker say the line, now or after what it is saying, and returns the speaker's bubble.
    virtual SpeechBubble& CreateSpeechBubble(Engine::Ref<Dialogs::DialogData> dialogData,
                                             Dialogs::DialogPlayer& dialogPlayer) = 0;
    virtual SpeechBubble& CreateSpeechBubble(Engine::Ref<Dialogs::DialogData> dialogData,
                                             Dialogs::IDialogPlayerProvider& dialogPlayerProvider) = 0;

protected:
    // Protected and not virtual, so a creator cannot be deleted through the interface.
    ~ISpeechBubbleCreator() = default;
};

/// Hands out the scene's bubbles from a pool that grows on demand.
class SpeechBubblesCreatorPooled final : public Engine::Component, public ISpeechBubbleCreator {
public:
    void Construct(Engine::Ref<CameraStuff::ICameraController> cameraController,
                   Engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer);
    void Initialize();

    SpeechBubble& CreateSpeechBubble(Engine::Ref<Dialogs::DialogData> dialogData,
                                     Dialogs::DialogPlayer& dialogPlayer) override;
    SpeechBubble& CreateSpeechBubble(Engine::Ref<Dialogs::DialogData> dialogData,
                                     Dialogs::IDialogPlayerProvider& dialogPlayerProvider) override;
    // Run by the pool's callback, so that callers need not supply the camera controller.
    void ConstructSpeechBubble(SpeechBubble& speechBubble) const { speechBubble.Construct(_cameraController); }

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<SpeechBubble> _bubblePrefab;
    // Null until `Initialize`.
    std::unique_ptr<Pool::MonoStackPool<SpeechBubble>> _speechBubblesPool;
    Engine::Ref<CameraStuff::ICameraController> _cameraController;
    Engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
};

}
