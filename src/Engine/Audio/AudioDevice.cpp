/*
 * Plays clips on a fixed pool of OpenAL sources, through the default output or rendered on demand
 * into a caller's buffer. `Start` takes a free voice and either attaches a whole decoded buffer or
 * opens a stream, which `Update` must then keep filled through `Feed`. A voice can be taken again
 * once nobody holds it and its source has fallen silent, so a released one finishes its sound
 * first. Decoded buffers are kept by clip address until the device is destroyed.
 */
#define AL_ALEXT_PROTOTYPES
#include "Engine/Audio/AudioDevice.h"

#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include "Engine/Audio/AudioClip.h"

namespace Engine {
namespace {

/// Without a sound card, each of the system's sound libraries complains at length, straight to the standard error.
ALCdevice* OpenDefaultQuietly() {
    // This copy is what puts the real standard error back afterwards; without one, the device is
    // opened noisily instead.
    const int errors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (errors < 0) return alcOpenDevice(nullptr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    ::dup2(errors, STDERR_FILENO);
    ::close(nowhere);
    ::close(errors);
    return device;
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

bool IsSounding(ALuint source) { return Query(source, AL_SOURCE_STATE) == AL_PLAYING; }

void Upload(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples) {
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() { return Open(OpenDefaultQuietly(), {}, false); }

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    return Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate},
        true);
}

std::unique_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, std::vector<ALCint> attributes, bool isLoopback) {
    if (!device) return nullptr;
    // The first 0 is the number of auxiliary sends and the second ends the list, so further pairs
    // must go before it.
    attributes.insert(attributes.end(),
                      {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    if (ALCcontext* context = alcCreateContext(device, attributes.data()))
        return std::make_unique<AudioDevice>(device, context, isLoopback);
    // The device gets an owner only together with a context, so here it has to be closed by hand.
    alcCloseDevice(device);
    return nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : _device(device), _context(context), _isLoopback(isLoopback) {
    // The al calls act on the current context, so this comes before them.
    alcMakeContextCurrent(_context);
    alDistanceModel(AL_NONE);  // distance is part of the gain that a voice is given
    for (Voice& voice : _voices) {
        alGenSources(1, &voice.source);
        alGenBuffers(STREAM_BUFFERS, voice.buffers.data());
    }
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // All of this needs the context to be current.
    for (Voice& voice : _voices) {
        alDeleteSources(1, &voice.source);
        alDeleteBuffers(STREAM_BUFFERS, voice.buffers.data());
    }
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioDevice::Prepare(std::shared_ptr<const AudioClip> clip) {
    // A clip of exactly 5 seconds is still decoded whole, as in `Start`; longer ones are streamed
    // and not queued. The shared pointer keeps the clip alive until its turn.
    if (clip->Length() <= LONGEST_DECODED) _undecoded.push_back(std::move(clip));
}

std::optional<int> AudioDevice::Start(const AudioClip& clip, float time, const VoiceSettings& settings) {
    // Silence alone is not enough: a stream that has run dry is silent for a moment, but still
    // belongs to its caller.
    const auto voice =
        std::ranges::find_if(_voices, [](const Voice& each) { return !each.isTaken && !IsSounding(each.source); });
    if (voice == _voices.end()) return std::nullopt;
    const int index = static_cast<int>(voice - _voices.begin());

    Reset(*voice);
    if (clip.Length() > LONGEST_DECODED) {
        voice->stream.emplace(clip.Path()).Seek(time);
        // Comes after the stream is set, which decides about `AL_LOOPING`, and before `Feed`,
        // which reads `loops` and starts the source.
        Adjust(index, settings);
        Feed(*voice);
    } else {
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcef(voice->source, AL_SEC_OFFSET, time);
        Adjust(index, settings);
        alSourcePlay(voice->source);
    }
    // Set last, so that a file that fails to open leaves the voice free.
    voice->isTaken = true;
    return index;
}

void AudioDevice::Adjust(int index, const VoiceSettings& settings) {
    Voice& voice = _voices.at(index);
    voice.loops = settings.loops;
    alSourcef(voice.source, AL_GAIN, settings.gain);
    alSourcef(voice.source, AL_PITCH, settings.pitch);
    // OpenAL's listener looks along -Z.
    alSource3f(voice.source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    // On a queue of buffers OpenAL's own looping would repeat the queue, not the file, so `Feed`
    // loops streams by seeking.
    alSourcei(voice.source, AL_LOOPING, settings.loops && !voice.stream);
}

void AudioDevice::Stop(int index) { Reset(_voices.at(index)); }

void AudioDevice::Release(int index) { _voices.at(index).isTaken = false; }

void AudioDevice::Reset(Voice& voice) {
    // A playing source does not accept a change of buffer, so it is halted first. Setting buffer 0
    // then empties the queue too, which frees the voice's stream buffers for refilling.
    alSourceRewind(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.stream.reset();
    voice.isTaken = false;
}

void AudioDevice::Update() {
    for (Voice& voice : _voices)
        if (voice.stream) Feed(voice);

    if (_undecoded.empty()) return;
    const std::shared_ptr<const AudioClip> clip = std::move(_undecoded.back());
    // Removed before decoding, so that a file that throws is not tried again in each frame. The
    // newest clip goes first.
    _undecoded.pop_back();
    BufferOf(*clip);
}

void AudioDevice::SetPaused(bool isPaused) {
    if (_isLoopback) return;  // it has no thread to stop
    if (isPaused)
        alcDevicePauseSOFT(_device);
    else
        alcDeviceResumeSOFT(_device);
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames, not samples: 960 floats are 480 stereo frames. `OpenLoopback` asks for
    // that format.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

ALuint AudioDevice::BufferOf(const AudioClip& clip) {
    if (const auto known = _buffers.find(&clip); known != _buffers.end()) return known->second;
    // Opened before the map gets its entry, so a failure here leaves no empty buffer behind as a
    // known one.
    SoundFile file(clip.Path());
    std::vector<std::int16_t> samples(file.SampleCount());
    ALuint& buffer = _buffers[&clip];
    alGenBuffers(1, &buffer);
    Upload(buffer, file, file.Read(samples));
    return buffer;
}

// Tops up the queue by at most three buffers a call, so an empty queue of 12 takes four frames to
// fill. At 48000 Hz in stereo, a buffer of 8192 samples lasts about 85 ms and the full queue about
// a second.
void AudioDevice::Feed(Voice& voice) {
    // Asked first: a source that runs dry after this is restarted in the next frame, without its old buffers.
    const bool wasSounding = IsSounding(voice.source);
    std::array<ALuint, STREAM_BUFFERS> played{};
    alSourceUnqueueBuffers(voice.source, Query(voice.source, AL_BUFFERS_PROCESSED), played.data());

    const std::size_t room = STREAM_BUFFERS - static_cast<std::size_t>(Query(voice.source, AL_BUFFERS_QUEUED));
    for (std::size_t i = 0; i < std::min(room, FILLS_PER_FRAME); ++i) {
        std::span<const std::int16_t> samples = voice.stream->Read(_streamSamples);
        // The end of the file shows as an empty read. A second empty read, after the rewind, ends
        // the filling instead of looping here forever.
        if (samples.empty() && voice.loops) {
            voice.stream->Seek(0);
            samples = voice.stream->Read(_streamSamples);
        }
        if (samples.empty()) break;
        // Buffers leave the queue in the order they entered it, so while there is room the next
        // one round the ring is free.
        const ALuint buffer = voice.buffers[voice.nextBuffer++ % STREAM_BUFFERS];
        Upload(buffer, *voice.stream, samples);
        alSourceQueueBuffers(voice.source, 1, &buffer);
    }

    if (wasSounding) return;
    // Covers both the first start and a restart after running dry. With nothing queued the stream
    // is over, and dropping it stops further feeding.
    if (Query(voice.source, AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(voice.source);
    else
        voice.stream.reset();
}

}
