#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Tolvane2::UI::SpeechBubbles {

/// A typewriter: reveals a UTF-8 message character by character, hesitating before spaces and punctuation. Its owner
/// passes in the seconds.
class SmoothTextUpdater {
public:
    /// All that is revealed so far.
    Engine::Event<std::string_view> TextUpdated;
    Engine::Event<std::string_view> AllMessageShowed;

    /// Reveals the first character at once.
    void ShowText(std::string_view message);
    void Update(float deltaTime);
    /// The pause before that character.
    float GetDelayForChar(char charValue) const;

    void Describe(Engine::Fields& field);

private:
    void ShowNextCharacter();

    float _normalPause = 0.05f;
    float _dotPause = 0.3f;
    float _commaPause = 0.2f;
    float _spacePause = 0.1f;

    std::string _targetMessage;
    std::size_t _characterIndexToShow = 0;  // in bytes
    bool _updateMessage = false;
    float _passedTime = 0;
    float _delay = 0;
};

}
