/*
 * Records the loudest sample of each frame over 25 seconds of play, and checks that hits rise well
 * above the usual level without reaching full scale.
 */
#include "Engine/Audio/Audio.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using MixTest = PlayTest;

TEST_F(MixTest, TheFirstRunNeverNeedsTheLimiterAndItsHitsStandOut) {
    constexpr float TURNED_DOWN = 0.25f;  // so that the limiter hides nothing
    Boot();
    auto& audio = World::Get<Audio>();
    audio.OpenLoopback();
    audio.SetMasterVolume(TURNED_DOWN);

    std::array<float, 2 * Audio::LOOPBACK_RATE / 60> samples{};
    std::vector<float> peaks;  // one for each frame
    const auto listen = [&] {
        audio.RenderLoopback(samples);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Dividing undoes the lowered volume: a sample of 0.2 counts as 0.8 of full scale.
        peaks.push_back(std::max(-lowest, highest) / TURNED_DOWN);
        // Never true, so the play lasts the full time.
        return false;
    };
    std::ignore = PlayUntil(listen, 25);
    ASSERT_GT(Report().obstaclesHit, 0);

    std::ranges::sort(peaks);
    const float usual = peaks[peaks.size() / 2];
    EXPECT_GT(usual, 0.05f);
    EXPECT_GT(peaks.back(), 3 * usual);
    EXPECT_LT(peaks.back(), 1);
}

}
}
