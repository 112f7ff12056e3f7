/*
 * Plays short clips through VideoDecoder and a packaged video through VideoPlayer. Decoding takes
 * real time, so the tests poll with Eventually, calling Update or stepping the world until the
 * wanted state is reached. Update tells whether a new frame has arrived, and IsOver whether more
 * can follow.
 */
#include "Engine/Data/Assets.h"
#include "Engine/Render/Texture.h"
#include "Engine/Video/VideoDecoder.h"
#include "Engine/Video/VideoPlayer.h"
#include "Support/Pixels.h"
#include "Support/Process.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Testing;

class VideoTest : public WorldTest {
protected:
    /// Three frames of raw video, 0.1 s each: black, grey, white.
    std::string WriteClip() {
        std::string clip = "YUV4MPEG2 W8 H8 F10:1 Ip A1:1 C420\n";
        // A frame in 4:2:0 has 8 * 8 = 64 bytes of brightness and two colour planes of 4 * 4,
        // together 32. The value 0x80 in those means no colour, which leaves greys.
        for (const char brightness : {'\x10', '\x7E', '\xEB'})
            clip += "FRAME\n" + std::string(64, brightness) + std::string(32, '\x80');
        // The space and the # go into the URL unescaped, so the decoder has to take the rest of it
        // as a plain path.
        return "file://" + _data.Write("a clip #1.y4m", clip).string();
    }

    std::shared_ptr<Texture> _target = std::make_shared<Texture>(16, 16);
};

TEST_F(VideoTest, EndsUnlessItLoops) {
    VideoDecoder once(WriteClip(), _target, false);
    EXPECT_TRUE(Eventually([&] { return !once.Update() && once.IsOver(); }));
    EXPECT_EQ(CountLogged("VideoDecoder"), 0);

    VideoDecoder looping(WriteClip(), _target, true);
    int frames = 0;
    // The clip has three frames, so a seventh arrives only after it has started over twice.
    EXPECT_TRUE(Eventually([&] { return (frames += looping.Update()) > 6; }));
    EXPECT_FALSE(looping.IsOver());
}

TEST_F(VideoTest, AMissingOrBrokenFileIsLoggedAndEnds) {
    // Both decoders are told to loop and must still end, with one logged message each.
    for (const auto& file : {_data.Path() / "missing.mp4", _data.Write("broken.mp4", "no video")}) {
        VideoDecoder decoder("file://" + file.string(), _target, true);
        EXPECT_TRUE(Eventually([&] { return !decoder.Update() && decoder.IsOver(); })) << file;
    }
    EXPECT_EQ(CountLogged("VideoDecoder: "), 2);
}

TEST_F(VideoTest, APlayerShowsAPackagedVideoWhileTimeStandsStill) {
    auto& player = Spawn<VideoPlayer>(R"({"RectTransform": {}, "Canvas": {}, "children": [
        {"RectTransform": {"anchor": "Stretch"}, "RawImage": {}, "VideoPlayer": {"size": 120}}]})");
    player.ClearTarget(WHITE);
    Time::SetTimeScale(0);
    Step();
    EXPECT_THAT(Look().AtCenter(), IsColor(WHITE));

    player.SetUrl("file://" + Assets::FullPath("StreamingAssets/CrossPromo/kometto_video.mp4").string());
    auto shown = Look().bitmap.pixels;
    for (int change = 0; change < 3; ++change)
        ASSERT_TRUE(Eventually([&] {
            Step();
            // Keeps the new picture and returns the one before, so each round compares
            // neighbouring pictures.
            const auto before = std::exchange(shown, Look().bitmap.pixels);
            return before != shown;
        }));
    // A point near the top left corner. It is clearly more blue than red, which would fail if the
    // two channels were swapped.
    const Color32 sky = Look().At({5, 950});
    EXPECT_GT(sky.b, sky.r + 40);
}

}
