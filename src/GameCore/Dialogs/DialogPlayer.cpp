/*
 * Chains a speaker's lines through one bubble: each time the bubble starts to hide, the oldest
 * waiting line is shown in it, and when none is left the player unsubscribes and lets go of the
 * bubble.
 */
#include "GameCore/Dialogs/DialogPlayer.h"

#include "GameCore/Dialogs/DialogData.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubble.h"

using namespace Engine;

namespace Tolvane2::Dialogs {

using UI::SpeechBubbles::SpeechBubble;

void DialogPlayer::SetSpeech(SpeechBubble& speechBubble) {
    _speechBubble = speechBubble;
    speechBubble.StartHiding.Add(this, &DialogPlayer::OnSpeechBubbleStartHiding);
}

void DialogPlayer::AddNextDialog(Ref<DialogData> nextDialog) {
    const bool isWaiting = std::ranges::find(_dialogs, nextDialog) != _dialogs.end();
    const bool isOnScreen = _speechBubble && _speechBubble->CurrentDialog() == nextDialog;
    if (!isWaiting && !isOnScreen) _dialogs.push_back(nextDialog);
}

void DialogPlayer::EndCurrentDialog() {
    if (!_speechBubble) return;
    // The queue is emptied before the bubble hides, since a StartHiding with lines still waiting
    // would show the next one instead of ending the speech.
    _dialogs.clear();
    _speechBubble->Hide();
}

void DialogPlayer::OnSpeechBubbleStartHiding(SpeechBubble& speechBubble) {
    if (_dialogs.empty()) {
        speechBubble.StartHiding.Remove(this, &DialogPlayer::OnSpeechBubbleStartHiding);
        _speechBubble = nullptr;
        return;
    }
    const Ref<DialogData> next = _dialogs.front();
    _dialogs.erase(_dialogs.begin());
    speechBubble.ShowText(next);
}

}
