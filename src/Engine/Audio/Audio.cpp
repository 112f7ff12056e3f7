/*
 * Keeps a list of playbacks and mirrors them to a sound device if there is one. Each frame, unless
 * paused, OnEffects works out gain, pitch and direction for each playback, starts or adjusts its
 * voice, moves its clock on and drops it at the end. That clock decides when a sound is over, and
 * the device only follows.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Interruption.h"
#include "Engine/Engine.h"
#include "Engine/Render/Camera.h"

namespace Engine {
namespace {

constexpr std::size_t USUAL_PLAYBACKS = 128;
// Above 0, so that the clock of a playback keeps moving on and a one-shot comes to its end.
constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 4;

/// NaN gives the lowest.
float LimitPitch(float pitch) { return pitch > MIN_PITCH ? std::min(pitch, MAX_PITCH) : MIN_PITCH; }

/// Falls with the distance as in the open air, and is eased out to nothing at `max`.
float Rolloff(float distance, float min, float max) {
    // With min 1 and max 10, a distance of 4 gives 1 / 4 * (1 - 3 / 9), about 0.17.
    return distance <= min ? 1 : min / distance * (1 - InverseLerp(min, max, distance));
}

}

Audio::Audio() {
    _playbacks.reserve(USUAL_PLAYBACKS);
    auto& application = World::Get<Application>();
    // PauseChanged tells only of changes, so the state at the start is read here.
    _isPaused = application.IsPaused();
    application.PauseChanged.Add(this, &Audio::OnPauseChanged);
}

// Defined here, where AudioDevice is a complete type, as unique_ptr needs to delete it.
Audio::~Audio() = default;

void Audio::OpenDevice() {
    if (!_device) _device = AudioDevice::OpenDefault();
    if (!_device) Log::Warning("There is no sound device: the game plays silently");
}

void Audio::OpenLoopback() {
    if (!_device) _device = AudioDevice::OpenLoopback(LOOPBACK_RATE);
}

void Audio::RenderLoopback(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    if (_device && !_isPaused) _device->Render(samples);
}

void Audio::OnPauseChanged(bool isPaused) {
    _isPaused = isPaused;
    if (_device) _device->SetPaused(isPaused);
}

void Audio::Prepare(std::shared_ptr<const AudioClip> clip) {
    if (_device) _device->Prepare(std::move(clip));
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(_playbacks, [&](const Playback& playback) {
        if (playback.source != &source || (playback.isOneShot && !oneShotsToo)) return false;
        // Only a device gives out voices, so one that is set means that _device is there.
        if (playback.voice != NO_VOICE) _device->Stop(playback.voice);
        return true;
    });
}

void Audio::OnEffects() {
    if (_isPaused) return;
    const Ref<Camera> listener = _device ? Camera::Main() : nullptr;
    // Without a camera the identity matrix puts the listener at the world's origin.
    const Matrix4 worldToListener = listener ? glm::inverse(listener->GetTransform().LocalToWorld()) : Matrix4(1);

    for (Playback& playback : _playbacks) {
        bool goesOn = false;
        Guarded([&] { goesOn = Advance(playback, worldToListener); });
        if (goesOn) continue;
        if (playback.voice != NO_VOICE) _device->Release(playback.voice);
        playback.source = nullptr;
    }
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.source; });
    if (_device) _device->Update();
}

bool Audio::Advance(Playback& playback, const Matrix4& worldToListener) {
    const VoiceSettings settings = SettingsOf(playback, worldToListener);
    // A device opened in the middle of a clip joins in at the playback's time. When no voice is to
    // be had, the playback goes on silently and asks again next frame.
    if (playback.voice != NO_VOICE)
        _device->Adjust(playback.voice, settings);
    else if (_device)
        playback.voice = _device->Start(*playback.clip, playback.time, settings).value_or(NO_VOICE);

    playback.time += Time::UnscaledDeltaTime() * settings.pitch;
    // The loop flag is read anew each frame, so a source that stops looping plays out the rest of
    // its clip.
    if (!settings.loops) return playback.time < playback.clip->Length();
    playback.time = Repeat(playback.time, playback.clip->Length());
    return true;
}

VoiceSettings Audio::SettingsOf(const Playback& playback, const Matrix4& worldToListener) const {
    const AudioSource& source = *playback.source;
    const float masterVolume = Interruption::IsActive() ? 0 : _masterVolume;
    VoiceSettings settings{.gain = masterVolume * source._volume * playback.volumeScale,
                           .pitch = LimitPitch(source._pitch),
                           .loops = source._loop && !playback.isOneShot};
    if (source._mixerGroup) settings.gain *= source._mixerGroup->Volume();
    if (source._spatialBlend > 0) {
        const Vector3 place = worldToListener * Vector4(source.GetTransform().Position(), 1);
        const float rolloff = Rolloff(glm::length(place), source._minDistance, source._maxDistance);
        // A blend of 0.5 and a rolloff of 0.4 give a factor of 0.7.
        settings.gain *= Lerp(1.0f, rolloff, source._spatialBlend);
        settings.direction = Lerp(FORWARD, Normalized(place), source._spatialBlend);
    }
    settings.gain = Clamp01(settings.gain);
    return settings;
}

}
