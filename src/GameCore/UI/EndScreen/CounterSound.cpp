/*
 * Plays a sound for a requested time while its pitch climbs, then fades it out. Play rounds the
 * time up to whole clip lengths and hands it to the RaisePitch routine, which drives the volume
 * and pitch of the one audio source. Initialize has to come first, since it gives the source its
 * sound and silences it.
 */
#include "GameCore/UI/EndScreen/CounterSound.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Engine.h"
#include "GameCore/Audio/FadingAudioSource.h"
#include "GameCore/Audio/SoundData.h"

using namespace Engine;

namespace Tolvane2::UI::End {

void CounterSound::Initialize() {
    _audioSource->Initialize();
    _audioSource->ChangeSoundImmediately(_couningSound, false);
    _audioSource->JumpToZeroVolume();
}

float CounterSound::GetRoundedPlayTime(float playTime) const {
    // Without a positive time or a playable sound the result is 0, and the clip is not touched.
    if (playTime <= 0 || !Audio::IsPlayable(_couningSound)) return 0;
    const float length = _couningSound->AudioClip()->Length();
    // A clip of 0.8 s and a request of 3 s give ceil(3.75) = 4 loops, so 3.2 s.
    return length * std::ceil(playTime / length);
}

void CounterSound::Play(float playTime) {
    // Otherwise an earlier RaisePitch would go on setting the pitch and fade the new sound out at
    // its own end.
    StopAllRoutines();
    StartRoutine(RaisePitch(GetRoundedPlayTime(playTime)));
}

void CounterSound::Stop(bool stopImmediate) {
    if (stopImmediate)
        _audioSource->JumpToZeroVolume();
    else
        _audioSource->FadeVolumeToZero();
    // A stopped RaisePitch never reaches its own fade, which is why the volume is dealt with here.
    StopAllRoutines();
}

void CounterSound::Describe(Fields& field) {
    field("_couningSound", _couningSound);
    field("_audioSource", _audioSource);
    field("_targetPitch", _targetPitch);
    field("_normalPlayTime", _normalPlayTime);
    field("_extendedPlayTime", _extendedPlayTime);
}

Routine CounterSound::RaisePitch(float duration) {
    _audioSource->RaiseVolumeToFull();
    // A duration of 0 skips the loop, so there is no division by zero and the fade follows at
    // once.
    for (float passed = 0; passed < duration; co_await NextFrame()) {
        passed += Time::DeltaTime();
        _audioSource->SetPitch(Lerp(1.0f, _targetPitch, passed / duration));
    }
    _audioSource->FadeVolumeToZero();
}

}
