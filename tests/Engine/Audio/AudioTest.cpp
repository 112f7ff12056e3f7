/*
 * Measures what the mixer puts out and checks how sources, streams and sound files behave over
 * time. Tests that need to hear something open the loopback first, then step the world and render
 * one frame of samples in turn, keeping the highest peak of each ear. The test without a device
 * leaves the loopback closed and reads the playback time instead. The last two tests deal with
 * files alone and check lengths and errors.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundFile.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Interruption.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

class AudioTest : public Testing::WorldTest {
protected:
    /// The peak of each ear.
    Vector2 Listen(double seconds) {
        // Samples are interleaved, left then right, so one sixtieth of a second takes twice the
        // rate divided by 60.
        std::array<float, 2 * Audio::LOOPBACK_RATE / 60> samples{};
        Vector2 peak{};
        for (int frame = 0; frame < RoundToInt(seconds / FRAME); ++frame) {
            Step();
            World::Get<Audio>().RenderLoopback(samples);
            for (std::size_t i = 0; i < samples.size(); i += 2)
                peak = glm::max(peak, glm::abs(Vector2(samples[i], samples[i + 1])));
        }
        return peak;
    }

    // Listening on after the stop lets the rest of the sound run out, so it can't count towards
    // the next measurement.
    Vector2 PeakOf(AudioSource& source) {
        source.Play();
        const Vector2 peak = Listen(0.3);
        source.Stop();
        Listen(0.1);
        return peak;
    }
};

TEST_F(AudioTest, TheMixFollowsVolumesAndPlaces) {
    World::Get<Audio>().OpenLoopback();
    // The listener is turned half round, so a source at negative x is heard on its right.
    Spawn(R"({"Camera": {}, "rotation": [0, 180, 0]})");
    auto& plain = Spawn<AudioSource>(
        R"({"AudioSource": {"clip": "Sounds/Riders/Horn.ogg", "mixerGroup": {"AudioMixerGroup": {}}}})");
    const float full = PeakOf(plain).x;
    ASSERT_GT(full, 0.1f);

    auto& placed = Spawn<AudioSource>(
        R"({"position": [-5, 0, 0], "AudioSource": {"clip": "Sounds/Riders/Horn.ogg", "spatialBlend": 1}})");
    const Vector2 onTheRight = PeakOf(placed);
    EXPECT_GT(onTheRight.y, 3 * onTheRight.x);
    placed.GetTransform().SetPosition({-70, 0, 0});
    EXPECT_LT(PeakOf(placed).y, 0.001f);

    plain.SetVolume(0.5f);
    plain.MixerGroup()->SetVolume(0.5f);
    World::Get<Audio>().SetMasterVolume(0.5f);
    // The three halved volumes multiply: 0.5 * 0.5 * 0.5 = 0.125 of the full peak.
    EXPECT_NEAR(PeakOf(plain).x / full, 0.125f, 0.02f);

    Interruption::SetActive(true);
    EXPECT_LT(PeakOf(plain).x, 0.001f);
}

TEST_F(AudioTest, APileOfSoundsDoesNotClip) {
    World::Get<Audio>().OpenLoopback();
    auto& source = Spawn<AudioSource>(R"({"AudioSource": {"clip": "Sounds/Hits/Explosion.ogg"}})");
    // Eighty equal sounds start together, so their plain sum would go far beyond 1.
    for (int i = 0; i < 80; ++i) source.PlayOneShot(source.Clip());
    EXPECT_THAT(Listen(0.3).x, AllOf(testing::Gt(0.5f), testing::Le(1.01f)));
}

TEST_F(AudioTest, AStreamLoopsSurvivesAStallAndEnds) {
    World::Get<Audio>().OpenLoopback();
    auto& source = Spawn<AudioSource>(
        R"({"AudioSource": {"clip": "Sounds/Music/Intro.ogg", "loop": true, "pitch": 4, "playOnEnable": true}})");
    Listen(2);
    EXPECT_GT(Listen(0.5).x, 0.02f);

    // As stereo this is half a second rendered in one go, or 2 s of the clip at pitch 4, with no
    // step in between to feed the stream. The music must be back afterwards.
    std::vector<float> stall(Audio::LOOPBACK_RATE);
    World::Get<Audio>().RenderLoopback(stall);
    EXPECT_GT(Listen(0.3).x, 0.02f);

    source.SetLoop(false);
    // At pitch 4 this covers 9.6 s of the clip, which has to be enough to reach its end from
    // anywhere in a pass.
    Listen(2.4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(0.1).x, 0.001f);
}

TEST_F(AudioTest, WithoutADeviceSoundsKeepRealTimeAndWaitInTheBackground) {
    auto& source = Spawn<AudioSource>(R"({"AudioSource": {"clip": "Sounds/Tire/Roll.ogg", "pitch": 2}})");
    Time::SetTimeScale(0);
    source.Play();
    RunFor(0.5);
    World::Get<Application>().SetPaused(true);
    RunFor(2);
    World::Get<Application>().SetPaused(false);
    // Half a second at pitch 2 is 1 s of the clip, despite the time scale of 0. The two paused
    // seconds add nothing.
    EXPECT_NEAR(source.PlaybackTime(), 1, 0.01f);
    RunFor(0.55);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(source.Clip());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheLengthReadFromAFilesEndsIsTheDecoders) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::FullPath("Sounds")))
        if (file.path().extension() == ".ogg")
            EXPECT_EQ(SoundFile::LengthOf(file.path()), SoundFile(file.path()).Length()) << file.path();

    const std::string whole = Assets::ReadFile("Sounds/Rewards/NewRecord.ogg");
    const std::string cut = World::Settings().dataFolder / "Cut.ogg";
    // The first cut leaves little more than the head and the second lacks just the last byte. Both
    // must throw instead of giving a wrong length.
    for (const std::size_t size : {std::size_t{50}, whole.size() - 1}) {
        Files::Replace(cut, whole.substr(0, size));
        EXPECT_THROW(SoundFile::LengthOf(cut), DataError) << size;
    }
}

TEST_F(AudioTest, AMissingOrBrokenFileIsNamed) {
    for (const char* path : {"Sounds/Nothing.ogg", "Project.json"})
        EXPECT_THAT([&] { LoadResource<AudioClip>(path); }, ThrowsMessage<DataError>(HasSubstr(path)));
}

}
