/*
 * Plays sounds through a fixed ring of sources filled by `Initialize`, which must run before the
 * first sound. Each sound takes the next source, set up afresh, and clicks requested by the
 * interface go the same way.
 */
#include "GameCore/Audio/GlobalAudioPlayer.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/UI/UiSystem.h"

using namespace Engine;

namespace Tolvane2::Audio {

void GlobalAudioContainer::Describe(Fields& field) {
    field("_successfulClick", _successfulClick);
    field("_failedClick", _failedClick);
}

void GlobalAudioPlayer::Initialize() {
    for (Ref<AudioSource>& source : _audioSources) source = Instantiate(_2dAudioSourcePrefab, GetTransform());
    World::Get<UiSystem>().ClickSoundRequested.Add(this, [this] { PlayClickSound(); });
}

void GlobalAudioPlayer::Play2dSound(Ref<SoundData> soundData, float volumeMultiplier) {
    // Returning before the index moves keeps a skipped sound from using up a source.
    if (!IsPlayable(soundData) || volumeMultiplier == 0) return;
    const Ref<AudioSource> source = _audioSources[_nextAudioSourceIndex];
    AudioExtensions::SetSoundData(source, soundData, volumeMultiplier);
    source->Play();
    // Wraps around: after source 31 comes (31 + 1) % 32 = 0.
    _nextAudioSourceIndex = (_nextAudioSourceIndex + 1) % SOUNDS_COUNT_2D;
}

void GlobalAudioPlayer::PlayClickSound(bool isActive) {
    Play2dSound(isActive ? _audioContainer->SuccessfulClick() : _audioContainer->FailedClick());
}

void GlobalAudioPlayer::Describe(Fields& field) {
    field("_audioContainer", _audioContainer);
    field("_2dAudioSourcePrefab", _2dAudioSourcePrefab);
}

}
