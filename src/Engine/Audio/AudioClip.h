#pragma once

#include <memory>
#include <string>

#include "Engine/Data/Assets.h"

namespace Engine {

/// A mono or stereo sound file, such as "Sounds/UI/Click.ogg". Loading reads only its length; the samples are the
/// device's business.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& Path() const { return _path; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::string _path;
    float _length = 0;
};

/// Sounds that are turned up and down together, such as "Data/Audio/Groups/Music.json". Field: "volume".
class AudioMixerGroup final : public DataAsset {
public:
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

private:
    void Describe(Fields& field) override { field("volume", _volume); }

    float _volume = 1;
};

}
