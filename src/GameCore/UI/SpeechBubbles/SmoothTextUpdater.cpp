/*
 * Reveals a message step by step: ShowText starts it, Update counts the seconds, and each step
 * raises the text shown so far.
 */
#include "GameCore/UI/SpeechBubbles/SmoothTextUpdater.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Data/Fields.h"

using namespace Engine;

namespace Tolvane2::UI::SpeechBubbles {

void SmoothTextUpdater::Describe(Fields& field) {
    field("_normalPause", _normalPause);
    field("_dotPause", _dotPause);
    field("_commaPause", _commaPause);
    field("_spacePause", _spacePause);
}

void SmoothTextUpdater::ShowText(std::string_view message) {
    _targetMessage = message;
    _characterIndexToShow = 0;
    // An empty message stops any running one and raises neither event.
    _updateMessage = !message.empty();
    if (_updateMessage) ShowNextCharacter();
}

void SmoothTextUpdater::Update(float deltaTime) {
    if (!_updateMessage) return;
    _passedTime += deltaTime;
    if (_passedTime >= _delay) ShowNextCharacter();
}

float SmoothTextUpdater::GetDelayForChar(char charValue) const {
    switch (charValue) {
        case ' ': return _spacePause;
        case ',': return _commaPause;
        case '.': return _dotPause;
        default: return _normalPause;
    }
}

void SmoothTextUpdater::ShowNextCharacter() {
    const std::string_view message = _targetMessage;
    // Skips to the start of the next character, so a two-byte "é" moves the index by 2 and is
    // never cut in half.
    do ++_characterIndexToShow;
    while (_characterIndexToShow < message.size() && !Utf8::BeginsCharacter(message[_characterIndexToShow]));
    _passedTime = 0;

    const bool wasLast = _characterIndexToShow == message.size();
    _updateMessage = !wasLast;
    // The pause depends on the character still to come: after "Hi" in "Hi, you" it is the comma's.
    if (!wasLast) _delay = GetDelayForChar(message[_characterIndexToShow]);
    // The view points into the stored message, so a listener that keeps the text has to copy it.
    TextUpdated.Raise(message.substr(0, _characterIndexToShow));
    if (wasLast) AllMessageShowed.Raise(_targetMessage);
}

}
