/*
 * Checks the game's sound players: the pool of sources for 2D sounds, volume fades, and the pitch
 * that rises with quick repeats. The players are driven by time, through RunFor and Step or by
 * calling Update directly, and the results are read from the AudioSource they control. The click
 * sounds come from a shared data asset, so expected clips and volumes are compared with that asset
 * and not with fixed numbers.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "GameCore/Audio/FadingAudioSource.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Audio/PitchingAudioSource.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Tolvane2::Audio;
using namespace Tolvane2::Audio::DynamicAudioSources;
using enum FadeableAudio::FadeAudioState;

namespace {

class GameAudioTest : public Testing::WorldTest {
protected:
    Ref<GlobalAudioContainer> _clicks = Assets::Load<GlobalAudioContainer>("Data/Audio/GlobalAudioContainer.json");
};

TEST_F(GameAudioTest, TheGlobalPlayerSkipsSilenceAndReusesItsOldestSource) {
    auto& player = Spawn<GlobalAudioPlayer>(R"({"prefab": "Prefabs/Services/GlobalAudioPlayer.json"})");
    player.Initialize();
    const auto sources = player.GetComponentsInChildren<AudioSource>();
    SoundData withoutClip;
    player.Play2dSound(nullptr);
    player.Play2dSound(withoutClip);
    player.Play2dSound(_clicks->FailedClick(), 0);
    // The three calls above are silent and must not use up a source. These 32 plays then fill the
    // sources 0 to 31, so the failed click that follows comes round to source 0. Had the silent
    // calls counted, it would land on source 3.
    for (int i = 0; i < 32; ++i) player.Play2dSound(_clicks->SuccessfulClick(), 0.5f);
    player.PlayClickSound(false);

    EXPECT_EQ(sources.at(0)->Clip(), _clicks->FailedClick()->AudioClip());
    EXPECT_EQ(sources.at(0)->Volume(), _clicks->FailedClick()->Volume());
    EXPECT_EQ(sources.at(31)->Volume(), _clicks->SuccessfulClick()->Volume() / 2);
    EXPECT_TRUE(sources.at(31)->IsPlaying());
}

TEST_F(GameAudioTest, FadesTurnRoundSmoothlyAndChangeSoundsInSilence) {
    auto& fading = Spawn<FadingAudioSource>(R"({"AudioSource": {"clip": "Sounds/Tire/Roll.ogg", "loop": true},
        "FadingAudioSource": {"_audioSource": "."}})");
    const auto source = fading.GetComponent<AudioSource>();
    fading.FadeVolumeToZero();
    RunFor(0.5);
    fading.RaiseVolumeToFull();
    RunFor(0.25);
    // Half a second of fading leaves 0.5, and the rise goes on from there: 0.5 + 0.25 = 0.75.
    // Starting again from 0 would give 0.25.
    EXPECT_NEAR(source->Volume(), 0.75f, 0.01f);
    fading.FadeVolumeToZero(0);
    Step();
    EXPECT_EQ(fading.State(), FadedIdle);
    // A faded source keeps playing without sound, so a later rise does not have to start it.
    EXPECT_TRUE(source->IsPlaying());

    // From here no step runs, so the component above no longer touches the volume and only this
    // second fader does.
    FadeableAudio audio(source, 1, 0.5f, 1);
    std::string events;
    audio.Faded.Add(this, [&] { events += "faded "; });
    audio.FullyRaised.Add(this, [&] { events += "raised"; });
    audio.ChangeSoundSmooth(_clicks->FailedClick());
    audio.Update(1);
    EXPECT_EQ(source->Clip(), _clicks->FailedClick()->AudioClip());
    // The clip changes at the silent end of the fade, and the rise waits for the next update.
    EXPECT_EQ(source->Volume(), 0);
    for (int i = 0; i < 3; ++i) audio.Update(0.4f);
    EXPECT_EQ(source->Volume(), _clicks->FailedClick()->Volume());
    EXPECT_EQ(events, "faded raised");
}

TEST_F(GameAudioTest, QuickPlaysClimbInPitchAndSinkAfterAPause) {
    auto& pitching = Spawn<PitchingAudioSource>(R"({"AudioSource": {}, "PitchingAudioSource": {"_audioSource": "."}})");
    const auto source = pitching.GetComponent<AudioSource>();
    for (int i = 0; i < 10; ++i) {
        RunFor(0.1);
        pitching.Play(_clicks->SuccessfulClick());
    }
    RunFor(0.45);
    // The pitch holds at 1.5 for 0.45 s after the last play, is halfway down after 0.75 s and back
    // at exactly 1 after 1.05 s.
    EXPECT_NEAR(source->Pitch(), 1.5f, 0.001f);
    RunFor(0.3);
    EXPECT_NEAR(source->Pitch(), 1.25f, 0.03f);
    RunFor(0.3);
    EXPECT_EQ(source->Pitch(), 1);
}

}
