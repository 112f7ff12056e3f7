#pragma once

#include <string>
#include <vector>

#include "GameCore/Audio/SoundData.h"

namespace Tolvane2::Dialogs {

/// The look that lines of one mood share.
class DialogVisualsData final : public Engine::DataAsset {
public:
    /// Bubbles do not play it: a line has a voice of its own.
    Engine::Ref<Audio::SoundData> Sound() const { return _sound; }
    Engine::Color GetColor() const { return _color; }

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Audio::SoundData> _sound;
    Engine::Color _color = Engine::WHITE;
};

/// A line: messages that a speech bubble shows one after another.
class DialogData final : public Engine::DataAsset {
public:
    Engine::Ref<DialogVisualsData> VisualData() const { return _visualData; }
    /// Null for a silent line.
    Engine::Ref<Audio::SoundData> VoiceToPlay() const { return _voiceToPlay; }
    /// Scaled seconds, for each message.
    float WaitTimeBeforeHide() const { return _waitTimeBeforeHide; }
    const std::vector<std::string>& Messages() const { return _messages; }

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<DialogVisualsData> _visualData;
    Engine::Ref<Audio::SoundData> _voiceToPlay;
    float _waitTimeBeforeHide = 3;
    std::vector<std::string> _messages;
};

}
