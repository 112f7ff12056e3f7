#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Math.h"

namespace Engine {

class AudioClip;
class AudioDevice;
class AudioSource;
struct VoiceSettings;

/// All that is sounding. What plays and for how long is kept on the engine's clock and never asked of the device, so
/// the game runs the same with one as without. Until a host opens one, nothing is decoded.
class Audio final : public System {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    Audio();
    ~Audio() override;

    /// 0 to 1.
    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume) { _masterVolume = Clamp01(volume); }

    // For the host.
    /// On a machine without a sound device it logs a warning, and the game plays silently.
    void OpenDevice();
    /// A device that mixes only when it is asked to, for tests.
    void OpenLoopback();
    /// Fills `samples` with what comes next from the loopback device: left, right, left, right ...
    void RenderLoopback(std::span<float> samples);

private:
    friend class AudioClip;
    friend class AudioSource;

    static constexpr int NO_VOICE = -1;

    struct Playback {
        const AudioSource* source = nullptr;  // it stops its playbacks when it is disabled
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1;
        bool isOneShot = false;
        float time = 0;  // seconds into the clip
        int voice = NO_VOICE;
    };

    void OnEffects() override;
    void OnPauseChanged(bool isPaused);
    void Prepare(std::shared_ptr<const AudioClip> clip);
    void Stop(const AudioSource& source, bool oneShotsToo);
    /// Returns whether it goes on.
    bool Advance(Playback& playback, const Matrix4& worldToListener);
    VoiceSettings SettingsOf(const Playback& playback, const Matrix4& worldToListener) const;

    std::unique_ptr<AudioDevice> _device;
    std::vector<Playback> _playbacks;
    float _masterVolume = 1;
    bool _isPaused = false;
};

}
