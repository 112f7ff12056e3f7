/*
 * Checks what passes between the game and the desktop around it: opened links and the pause they
 * cause, journal lines, bridge calls and installed apps. Effects are read back from a script's
 * output, from listeners or from the journal.
 */
#include "Engine/Core/Application.h"
#include "Platform/AndroidBridge.h"
#include "Platform/Desktop/DesktopUrlOpener.h"
#include "Platform/Desktop/Journal.h"
#include "Platform/Device.h"
#include "Support/SdkTest.h"

using namespace Engine;
using namespace Platform;

namespace {

using OutsideServicesTest = Testing::SdkTest;

TEST_F(OutsideServicesTest, OnlyWebAndStoreLinksReachTheBrowserAndNoShellReadsThem) {
    // The script ends each argument with a bar and renames its file when done, so the wait below
    // never finds half a text.
    const auto browser =
        _data.Write("browser", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.out\"");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    Desktop::DesktopUrlOpener opener(browser);

    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://a b", "market://"})
        EXPECT_FALSE(opener.Open(url)) << url;
    EXPECT_TRUE(World::Get<IUrlOpener>().Open("market://details?id=com.example.game"));
    // A shell would replace $(id) and split at the semicolon and the ampersand. The single bar at
    // the end of the output shows that the link arrived whole, as one argument.
    EXPECT_TRUE(opener.Open("https://games.example/?a=$(id);b=`id`&c"));
    ASSERT_TRUE(Await([&] { return _data.Read("browser.out").has_value(); }));
    EXPECT_EQ(_data.Read("browser.out"), "https://games.example/?a=$(id);b=`id`&c|");
}

TEST_F(OutsideServicesTest, ALinkPausesAndResumesOnceWhetherOrNotABrowserTakesTheFocus) {
    auto& application = World::Get<Application>();
    std::vector<bool> pauses;
    application.PauseChanged.Add(this, [&](bool isPaused) { pauses.push_back(isPaused); });
    World::Get<IUrlOpener>().Open("https://games.example");
    RunFor(3);
    EXPECT_THAT(pauses, ElementsAre(true, false));

    World::Get<IUrlOpener>().Open("https://games.example");
    // Stands for a browser that takes the focus. The pause is not reported twice, and no resume
    // follows while the focus is away.
    application.SetPaused(true);
    RunFor(3);
    EXPECT_THAT(pauses, ElementsAre(true, false, true));
}

TEST_F(OutsideServicesTest, TheJournalStaysWithinItsSize) {
    const std::string filler(Desktop::Journal::MAX_FILE_SIZE / 2 - 100, 'x');
    for (int i = 0; i < 5; ++i) Desktop::Journal::Write("fill", {{"number", i}, {"text", filler}});
    ASSERT_THAT(Calls("fill"), SizeIs(1));
    EXPECT_EQ(Calls("fill")[0]["number"].AsInteger(), 4);
    EXPECT_LE(_data.Read("events.old.jsonl")->size(), Desktop::Journal::MAX_FILE_SIZE);
}

TEST_F(OutsideServicesTest, TheBridgeRecordsTheReviewAndRefusesWhatItDoesNotKnow) {
    auto& bridge = World::Get<IAndroidBridge>();
    bridge.CallStatic(AndroidClass::STORE_REVIEW, "showRatePopup");
    EXPECT_THAT(Calls("showRatePopup"), SizeIs(1));
    // The method is known, but not for this class.
    EXPECT_THROW(bridge.CallStatic(AndroidClass::ANALYTICS, "showRatePopup"), std::invalid_argument);

    Configure(R"({"desktop": {"installedApps": ["com.example.other"]}})");
    EXPECT_TRUE(World::Get<IDevice>().IsAppInstalled("com.example.other"));
    // Only a part of the installed name, which must not count as a match.
    EXPECT_FALSE(World::Get<IDevice>().IsAppInstalled("com.example"));
}

}
