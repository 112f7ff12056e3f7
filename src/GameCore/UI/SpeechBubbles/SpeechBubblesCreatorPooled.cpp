/*
 * Gives a speaker a bubble from the pool, or leaves the line with the speaker when it already has
 * one. `Construct` comes first, as the pool passes its camera controller to the bubbles, then
 * `Initialize`, then requests. A request through a provider ends on the same path as a direct one.
 */
#include "GameCore/UI/SpeechBubbles/SpeechBubblesCreatorPooled.h"

#include "Engine/Engine.h"
#include "GameCore/Dialogs/DialogData.h"

using namespace Engine;

namespace Tolvane2::UI::SpeechBubbles {

using namespace Dialogs;

void SpeechBubblesCreatorPooled::Describe(Fields& field) { field("_bubblePrefab", _bubblePrefab); }

void SpeechBubblesCreatorPooled::Construct(Ref<CameraStuff::ICameraController> cameraController,
                                           Ref<Audio::IGlobalAudioPlayer> audioPlayer) {
    _cameraController = cameraController;
    _audioPlayer = audioPlayer;
}

void SpeechBubblesCreatorPooled::Initialize() {
    // The callback captures `this`; the pool is this component's own member, so it does not
    // outlive it.
    _speechBubblesPool = Pool::MonoStackPool<SpeechBubble>::CreateInitializableFast(
        _bubblePrefab, 0, GetTransform(), true, [this](SpeechBubble& bubble) { ConstructSpeechBubble(bubble); });
}

SpeechBubble& SpeechBubblesCreatorPooled::CreateSpeechBubble(Ref<DialogData> dialogData, DialogPlayer& dialogPlayer) {
    if (dialogPlayer.HasSpeechBubble()) {
        // The bubble itself is not given the new line here; the speaker queues it.
        dialogPlayer.AddNextDialog(dialogData);
        return *dialogPlayer.GetSpeechBubble();
    }
    // Only a speaker without a bubble needs the pool, so the check sits after the early return.
    if (!_speechBubblesPool) throw std::logic_error("The speech bubbles are not initialised");

    SpeechBubble& bubble = _speechBubblesPool->GetItem();
    bubble.SetMovementTarget(dialogPlayer.GetTransform(), dialogPlayer.AdditionalOffset(), dialogPlayer.Scale());
    bubble.ShowText(dialogData);
    dialogPlayer.SetSpeech(bubble);
    return bubble;
}

SpeechBubble& SpeechBubblesCreatorPooled::CreateSpeechBubble(Ref<DialogData> dialogData,
                                                             IDialogPlayerProvider& dialogPlayerProvider) {
    return CreateSpeechBubble(dialogData, dialogPlayerProvider.GetDialogPlayer());
}

}
