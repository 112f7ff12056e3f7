#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/SoundFile.h"
#include "Engine/Math/Math.h"

namespace Engine {

class AudioClip;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    Vector3 direction{};  // in the listener's space; zero: from everywhere
    bool loops = false;
};

/// The voices of an OpenAL device, mixed through its limiter. Long clips are streamed; short ones are decoded once,
/// one in each frame after loading, or at their first use if that comes sooner. Private to the engine.
class AudioDevice {
public:
    /// Null when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

    AudioDevice(ALCdevice* device, ALCcontext* context, bool isLoopback);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Prepare(std::shared_ptr<const AudioClip> clip);
    /// Returns the voice, which is the caller's until `Stop` or `Release`; none when all are busy.
    std::optional<int> Start(const AudioClip& clip, float time, const VoiceSettings& settings);
    void Adjust(int voice, const VoiceSettings& settings);
    void Stop(int voice);
    /// Lets the voice play to its end: the device is always a little behind the game's clock.
    void Release(int voice);

    /// Once a frame.
    void Update();
    void SetPaused(bool isPaused);
    void Render(std::span<float> samples);

private:
    static constexpr std::size_t VOICE_COUNT = 64;
    static constexpr float LONGEST_DECODED = 5;          // seconds
    static constexpr std::size_t STREAM_BUFFERS = 12;    // over a second of stereo, to outlast a scene load
    static constexpr std::size_t STREAM_SAMPLES = 8192;  // in each buffer
    static constexpr std::size_t FILLS_PER_FRAME = 3;

    struct Voice {
        ALuint source = 0;
        bool isTaken = false;
        bool loops = false;
        std::optional<SoundFile> stream;
        std::array<ALuint, STREAM_BUFFERS> buffers{};
        std::size_t nextBuffer = 0;
    };

    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, std::vector<ALCint> attributes, bool isLoopback);
    static void Reset(Voice& voice);
    ALuint BufferOf(const AudioClip& clip);
    void Feed(Voice& voice);

    ALCdevice* _device;
    ALCcontext* _context;
    bool _isLoopback;
    std::array<Voice, VOICE_COUNT> _voices;
    std::unordered_map<const AudioClip*, ALuint> _buffers;  // clips last as long as the world
    std::vector<std::shared_ptr<const AudioClip>> _undecoded;
    std::array<std::int16_t, STREAM_SAMPLES> _streamSamples{};
};

}
