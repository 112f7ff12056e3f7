#pragma once

#include <cstdint>
#include <sndfile.h>
#include <span>
#include <string>

namespace Engine {

/// An open sound file under the assets folder. Private to the engine.
class SoundFile {
public:
    /// Throws a `DataError` that names the file.
    explicit SoundFile(const std::string& path);
    ~SoundFile() { sf_close(_file); }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    /// In seconds. Throws as the constructor does, but spares setting up a decoder where the file's ends tell it.
    static float LengthOf(const std::string& path);

    int Channels() const { return _info.channels; }
    int SampleRate() const { return _info.samplerate; }
    std::size_t SampleCount() const { return static_cast<std::size_t>(_info.frames * _info.channels); }
    float Length() const { return static_cast<float>(_info.frames) / static_cast<float>(_info.samplerate); }

    void Seek(float seconds);
    /// Returns the part of `samples` that it has filled, the channels interleaved.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);

private:
    SF_INFO _info{};
    SNDFILE* _file;
};

}
