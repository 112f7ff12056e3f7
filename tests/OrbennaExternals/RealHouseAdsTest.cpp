/*
 * Plays the house ads in a real web view with its own helper process on a virtual display, and
 * judges them by the pixels on the screen. As the browser does not follow simulated time, waits
 * are polls: the game makes a step, then a condition is tried, until a colour, a link or a result
 * turns up. Taps at fixed places press the buttons of the page itself.
 */
#include <csignal>

#include "OrbennaExternals/CrossPromoAds/WebViewPlayer.h"
#include "OrbennaExternals/HouseAdsTest.h"
#include "Platform/Desktop/WebView/WebViewHost.h"
#include "Support/Pixels.h"
#include "Support/Process.h"
#include "Support/VirtualDisplay.h"

namespace {

using namespace Engine;
using namespace Testing;
using Platform::Desktop::WebViewHostFactory;
using testing::EndsWith;

// Places on the pages, in the screen's pixels.
constexpr Vector2 CLOSE_BUTTON{494, 914};
// 18 pixels from the centre of the button. White here is the sign to wait for before the ad can be
// closed.
constexpr Vector2 CLOSE_BUTTON_RIM{494, 932};
constexpr Vector2 INSTALL_BUTTON{270, 115};
constexpr Vector2 BANNER_BUTTON{466, 20};

/// The house ads in the real browser, which runs by the wall clock.
class RealHouseAdsTest : public HouseAdsTest {
protected:
    // Leaves only the first item, before StartAds, so the tests know which ad comes and can
    // compare its links by name.
    RealHouseAdsTest() { Items().resize(1); }

    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            Step();
            return condition();
        });
    }
    [[nodiscard]] bool PlayUntilShown(Vector2 point, Color color) {
        return PlayUntil([&] { return testing::Value(Look().At(point), IsColor(color)); });
    }
    // The green of the install button tells that the page has really been drawn, not merely
    // created.
    [[nodiscard]] bool PlayUntilPainted() {
        return PlayUntil([&] { return Look().Count(INSTALL_GREEN, 30) > 500; });
    }
    /// Of the middle of the screen, where no control of the page is.
    static std::vector<Color32> Middle() {
        // Leaves out a third of the pixels at either end, which drops the controls at the top and
        // bottom.
        const auto pixels = Look().bitmap.pixels;
        return {pixels.begin() + std::ssize(pixels) / 3, pixels.end() - std::ssize(pixels) / 3};
    }

    static constexpr Color INSTALL_GREEN{0.4f, 0.85f, 0.2f, 1};

    bool _hasLoaded = false;
    VirtualDisplay _display;
    // Declared after the display, so that the display exists before the factory is made.
    WebViewHostFactory& _browsers = World::Provide<Platform::IWebViewFactory>(std::make_unique<WebViewHostFactory>());
};

TEST_F(RealHouseAdsTest, ARewardedAdPlaysItsVideoAndIsClosedByItsButton) {
    StartAds();
    ShowRewarded();
    ASSERT_TRUE(PlayUntilPainted());
    // Noted while the page is open, because there is no newest view to ask once it is closed.
    const pid_t helper = _browsers.Newest()->HelperProcess();
    for (int change = 0; change < 3; ++change) {
        // Each round compares with a fresh picture, so three changes in a row mean moving pictures
        // and not one late repaint.
        ASSERT_TRUE(PlayUntil([before = Middle()] { return Middle() != before; }));
    }
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(Volume(), 0);

    Tap(INSTALL_BUTTON);
    ASSERT_TRUE(PlayUntil([&] { return !_links.empty(); }));
    EXPECT_THAT(_links, ElementsAre(EndsWith("wobblepop_video_fullscreen")));

    ASSERT_TRUE(PlayUntilShown(CLOSE_BUTTON_RIM, WHITE));
    EXPECT_THAT(_results, IsEmpty());
    Tap(CLOSE_BUTTON);
    ASSERT_TRUE(PlayUntil([&] { return !_browsers.Newest(); }));
    EXPECT_THAT(_results, ElementsAre(true));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Volume(), 1);
    // Signal 0 is not delivered and only asks whether the process exists. An error means that it
    // is gone.
    EXPECT_NE(kill(helper, 0), 0) << "the helper outlives its page";
}

TEST_F(RealHouseAdsTest, APlayableFollowsTheVideoAndCanBeWon) {
    StartAds(R"({"playableInterval": 0})");
    Ads::ShowInterstitialAd("test");
    ASSERT_TRUE(PlayUntilShown(CLOSE_BUTTON_RIM, WHITE));
    // Jellies are popped until the end card comes, where the same tap leads to the store.
    ASSERT_TRUE(PlayUntil([&] {
        Tap({310, 440});
        return !_links.empty();
    }));
    EXPECT_THAT(_links, Each(EndsWith("wobblepop_video_playable")));
}

TEST_F(RealHouseAdsTest, TheBannerCoversOnlyItsStripAndLeadsToTheStore) {
    StartAds();
    const std::vector<Color32> game = Middle();
    Ads::ShowBanner();
    ASSERT_TRUE(PlayUntilPainted());
    // Compared outside the matcher, so a failure does not print the pixels.
    EXPECT_TRUE(Middle() == game);
    Tap(BANNER_BUTTON);
    ASSERT_TRUE(PlayUntil([&] { return !_links.empty(); }));
    EXPECT_THAT(_links, ElementsAre(EndsWith("wobblepop_banner_banner")));
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(RealHouseAdsTest, AKilledHelperAMissingPageAndAMissingHelperEachEndTheShow) {
    StartAds();
    const auto expectEnd = [&](bool isRewarded) {
        ASSERT_TRUE(PlayUntil([&] { return !_results.empty(); }));
        // Time for a second result to arrive, which would break the match with exactly one below.
        Step(5);
        // Empties the list as well, so the next show is judged by its own result.
        EXPECT_THAT(std::exchange(_results, {}), ElementsAre(isRewarded));
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_EQ(Volume(), 1);
        EXPECT_FALSE(FindObject("WevViewObject"));
    };

    for (const auto& player : FindComponents<HouseAds::WebViewPlayer>())
        player->OnLoaded.Add(this, [this] { _hasLoaded = true; });
    ShowRewarded();
    ASSERT_TRUE(PlayUntil([&] { return _hasLoaded; }));
    EXPECT_EQ(Time::TimeScale(), 0);
    // A show that had loaded still pays when its helper dies. The two shows below cannot load and
    // pay nothing.
    kill(_browsers.Newest()->HelperProcess(), SIGKILL);
    expectEnd(true);

    std::filesystem::remove(_data.Path() / "cache/CrossPromoAds/fullscreen.html");
    ShowRewarded();
    expectEnd(false);

    // From here on _browsers must not be used, as it refers to the factory replaced here.
    World::Provide<Platform::IWebViewFactory>(std::make_unique<WebViewHostFactory>(_data.Path() / "missing"));
    ShowRewarded();
    expectEnd(false);
    EXPECT_EQ(CountLogged("cannot be started"), 1);
}

}
