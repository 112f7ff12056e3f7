/*
 * Checks the HUD widgets together with the real save, resource, audio and ad services of a started
 * application. Boot prepares those services, Place puts a prefab on a canvas of its own, and the
 * helpers press buttons or read labels by object name. A test changes a resource or setting, lets
 * time pass and then looks at both the label and the saved record. Tests of ads store their
 * configuration before they start the SDK.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/VesmoroAds.h"
#include "GameCore/UI/Indicators/InterstitialTimerDisplay.h"
#include "GameCore/UI/SettingsUI/SettingsScreen.h"
#include "GameCore/UI/Utility/ReloadButtons.h"
#include "GameCore/UI/Utility/SimpleMessageDisplay.h"
#include "GameModules/Core/LevelsService/LevelsService.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/UI/CoinsUI.h"
#include "Platform/Desktop/TestAds/TestAdNetwork.h"
#include "Platform/Desktop/TestAds/TestAdView.h"
#include "Platform/Haptics.h"
#include "Support/Allocations.h"
#include "Support/Pointer.h"
#include "Support/SdkTest.h"

namespace {

using namespace Engine;
using namespace Kestrune::Modules::GameResources;
using namespace Kestrune::Modules::SaveLoadSystem;
using namespace Tolvane2::UI;
using Kestrune::Modules::Levels::ILevelsService;
using Tolvane2::Audio::GlobalAudioPlayer;
using Tolvane2::Audio::IGlobalAudioPlayer;
using Tolvane2::Core::AnalyticsAndAdvertisement::IGameAds;
using Tolvane2::Core::AnalyticsAndAdvertisement::VesmoroAds;

// Counts the requests to load a level and loads nothing, so the scene with the button under test
// stays in place.
struct CountingLevels final : Object, ILevelsService {
    void LoadMainLevel() override { ++loads; }
    int loads = 0;
};

/// The parts of the HUD that need no tire, each alone on a canvas.
class HudWidgetsTest : public Testing::SdkTest {
protected:
    void SetUp() override { Boot(); }

    // Kept apart from SetUp so that a test can call it again after Restart, as a player would
    // start the game a second time. The saves are loaded before the resources are initialized.
    static void Boot() {
        StartApplicationContext();
        FindObject("Cover")->SetActive(false);
        Saves().Load();
        Resources().Initialize();
        auto& audio = Spawn<GlobalAudioPlayer>(R"({"prefab": "Prefabs/Services/GlobalAudioPlayer.json"})");
        audio.Initialize();
        Services().BindInstance<IGlobalAudioPlayer>(audio);
    }
    // The overrides are pasted right after the prefab's path, so a text that is not empty has to
    // begin with a comma. The canvas is returned, and callers search its children for the widget.
    static SceneObject& Place(std::string_view prefab, std::string_view overrides = "") {
        return Spawn(fmt::format(
            R"({{"RectTransform": {{}}, "Canvas": {{}}, "children": [{{"prefab": "Prefabs/{}.json" {}}}]}})", prefab,
            overrides));
    }
    Settings::SettingsScreen& OpenSettings() {
        auto& settings = *Place("UI/Hud/SettingsScreen").GetComponentInChildren<Settings::SettingsScreen>(true);
        settings.Initialize();
        settings.Show();
        // Show stops the game's time, yet the window has to finish opening within this half
        // second.
        RunFor(0.5);
        return settings;
    }

    // Sends a click through the pointer, so it fails if something else covers the button. The
    // ASSERT leaves this helper alone; the calling test goes on.
    static void Press(std::string_view name) { ASSERT_TRUE(Testing::Click(*FindObject(name)->GetComponent<Button>())); }
    static std::string TextOf(std::string_view name) {
        return FindObject(name)->GetComponentInChildren<Text>()->GetText();
    }
    // Services are looked up at each call and not stored, so these helpers still work in the world
    // that follows a Restart.
    static ISaveLoadSystem& Saves() { return *Services().Resolve<ISaveLoadSystem>(); }
    static IGameResourcesService& Resources() { return *Services().Resolve<IGameResourcesService>(); }
    static Data::SettingsSaveData& Record() { return *Saves().GetData<Data::SettingsSaveData>(SaveDataIds::SETTINGS); }
    static float Volume() { return World::Get<Audio>().MasterVolume(); }
};

TEST_F(HudWidgetsTest, EachCounterFollowsItsOwnCurrency) {
    // Starting from zero makes the label below show exactly the 1250 added here.
    Resources().ClearResources();
    Resources().AddResource(ResourceType::Coins, 1250);
    Place("UI/Hud/Counters");
    Step();
    EXPECT_EQ(TextOf("Coins"), "1.25k");

    Resources().AddResource(ResourceType::Shields, 3);
    RunFor(1);
    EXPECT_EQ(TextOf("Shields"), "3");
    EXPECT_EQ(TextOf("Coins"), "1.25k");

    // The signal is fired by hand and lists coins alone. The coin label follows it to 7 although
    // the balance is unchanged, and the shield label, which is not mentioned, must keep its 3.
    AllResourcesChangeSignal onlyCoins;
    onlyCoins.ResourcesValues[ResourceType::Coins] = 7;
    Services().Resolve<SignalBus>()->Fire(onlyCoins);
    RunFor(1);
    EXPECT_EQ(TextOf("Coins"), "7");
    EXPECT_EQ(TextOf("Shields"), "3");
}

TEST_F(HudWidgetsTest, AnAnimatedCounterWaitsThenCountsOnFromWhatItShows) {
    Resources().AddResource(ResourceType::Gems, 1000);
    Place("UI/Hud/Counter", R"(, "CoinsUI": {"_resourceType": "Gems", "_useKiloFormat": false, "_animatedCounter": true,
                                             "_delayBeforeAnimate": 0.5})");
    Step();
    // After the delay of 0.5 seconds the count takes 2. One second into it the label has covered
    // half of the 100 and shows 1050.
    Resources().AddResource(ResourceType::Gems, 100);
    RunFor(0.5);
    EXPECT_EQ(TextOf("Counter"), "1000");
    EXPECT_EQ(Testing::CountAllocations([&] { RunFor(1); }), 0);
    EXPECT_EQ(TextOf("Counter"), "1050");

    // The balance drops from 1100 to 50 while the label still shows 1050. The new count starts
    // from the label: halfway it shows (1050 + 50) / 2 = 550, where a start from the balance would
    // give 575.
    ASSERT_TRUE(Resources().TryRemoveResources(ResourceType::Gems, 1050));
    RunFor(1.5);
    EXPECT_EQ(TextOf("Counter"), "550");
    RunFor(1.1);
    EXPECT_EQ(TextOf("Counter"), "50");
}

TEST_F(HudWidgetsTest, SettingsPauseTheGameAndTheirSwitchesOutliveARestart) {
    Record().SoundVolume = 0.4f;
    Record().MusicVolume = 0.3f;
    const Settings::SettingsScreen& settings = OpenSettings();
    EXPECT_EQ(Time::TimeScale(), 0);
    // The sound is a switch between off and full, so opening the screen turns the saved 0.4 into
    // 1. The music volume has no such treatment and is still 0.3 after the restart.
    EXPECT_EQ(Record().SoundVolume, 1);
    EXPECT_EQ(FindObject("Window")->GetTransform().LocalScale(), Vector3(1)) << "it opens in spite of the pause";

    const Ref<Image> soundSwitch = FindObject("Switch")->GetComponent<Image>();
    const std::shared_ptr<Sprite> on = soundSwitch->GetSprite();
    Press("Sound");
    EXPECT_EQ(Volume(), 0);
    EXPECT_NE(soundSwitch->GetSprite(), on);
    Press("Vibration");
    Press("Close");
    EXPECT_FALSE(settings.IsOpened());
    EXPECT_EQ(Time::TimeScale(), 1);

    // The screen and the sprites above belong to the world that ends here. What follows is read
    // from the new one, which has nothing but the saves to go by.
    Restart();
    Boot();
    OpenSettings();
    EXPECT_EQ(Volume(), 0);
    EXPECT_FALSE(World::Get<Platform::Haptics>().IsEnabled());
    EXPECT_EQ(Record().MusicVolume, 0.3f);
    Press("Sound");
    EXPECT_EQ(Volume(), 1);
}

TEST_F(HudWidgetsTest, SettingsShowTheVersionOnceTheSdkIsUpAndLeadToThePrivacyDialog) {
    OpenSettings();
    EXPECT_EQ(TextOf("Version"), "");
    // The screen is already open when the SDK starts, so the label has to update by itself.
    StartSdk();
    Step();
    EXPECT_EQ(TextOf("Version"), "1.0.0");

    // The button is found before the dialog opens, so nothing of the same name in the dialog can
    // be taken for it.
    const Ref<Button> close = FindObject("Close")->GetComponent<Button>();
    Press("Privacy");
    RunFor(0.5);
    EXPECT_FALSE(Testing::Click(*close)) << "the dialog lies over the settings";
}

TEST_F(HudWidgetsTest, AMessageGoesAwayByItself) {
    auto& message = *Place("UI/Hud/Message").GetComponentInChildren<Utility::SimpleMessageDisplay>();
    message.Initialize();
    // The second round shows that the message can be used again, and its first check that the
    // earlier one is gone. It is visible at 1.5 seconds and hidden by 2.5.
    for (int time = 0; time < 2; ++time) {
        EXPECT_FALSE(FindObject("Label"));
        message.Show();
        RunFor(1.5);
        EXPECT_TRUE(FindObject("Label"));
        RunFor(1);
    }
}

TEST_F(HudWidgetsTest, TheCountdownRoundsUpAndGivesWayToTheAd) {
    // The one ad unit of the desktop network has the same id as the stored document, so the
    // request for an interstitial can be filled.
    Configure(R"({"desktop": {"testAds": {"adUnits": ["unit"]}}})");
    StoreDocument(R"({"ad_internals": {"interstitial_id": "unit"}})");
    StartSdk();
    const Ref<IGameAds> ads = Services().Resolve<IGameAds>();
    ads->Initialize();
    bool hasStarted = false;
    ads->InterstitialStarted.Add(this, [&] { hasStarted = true; });
    Place("UI/Hud/InterstitialTimer");
    Step();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The request is repeated on each poll until the ring appears, because an early one
            // may come before an ad can be shown.
            ads->ShowInterstitialWithTimer("int_test");
            return FindObject("Ring") != nullptr;
        },
        200));

    const Ref<Image> ring = FindObject("Ring")->GetComponent<Image>();
    // The countdown lasts 5 seconds, so 2.3 remain. Rounded up, the label says 3, and the ring is
    // filled to 2.3 / 5 = 0.46.
    RunFor(2.7);
    EXPECT_EQ(TextOf("InterstitialTimer"), "AD IN 3");
    EXPECT_NEAR(ring->FillAmount(), 0.46f, 0.01f);
    EXPECT_FALSE(hasStarted);
    RunFor(2.7);
    ASSERT_TRUE(hasStarted);
    AdNetwork().View(Platform::AdFormat::Interstitial)->Close();
    RunFor(0.5);
    EXPECT_FALSE(ring->IsActiveAndEnabled());
}

TEST_F(HudWidgetsTest, AnAuthoredCountdownOfAnyLengthEndsWithinHalfAMinute) {
    Configure(R"({"desktop": {"testAds": {"adUnits": ["unit"]}}})");
    StoreDocument(R"({"ad_internals": {"interstitial_id": "unit"}})");
    StartSdk();
    // The delay is close to the largest float. This instance is spawned by the test and not taken
    // from the services, so the display is handed to it below.
    IGameAds& ads = Spawn<VesmoroAds>(R"({"VesmoroAds": {"_delayBeforeShowInterstitial": 3e38}})");
    ads.Initialize();
    bool hasStarted = false;
    ads.InterstitialStarted.Add(this, [&] { hasStarted = true; });
    auto& display = *Place("UI/Hud/InterstitialTimer").GetComponentInChildren<InterstitialTimerDisplay>();
    Step();
    ads.SetInterstitialTimerDisplay(display);
    ASSERT_TRUE(RunUntil(
        [&] {
            ads.ShowInterstitialWithTimer("int_test");
            return FindObject("Ring") != nullptr;
        },
        200));

    // The countdown is limited to 30 seconds: at 29.5 the half second left is rounded up to 1, and
    // at 30.1 the ad has started.
    RunFor(29.5);
    EXPECT_EQ(TextOf("InterstitialTimer"), "AD IN 1");
    EXPECT_FALSE(hasStarted);
    RunFor(0.6);
    EXPECT_TRUE(hasStarted);
}

TEST_F(HudWidgetsTest, BothButtonsReloadButOnlyOneWipesTheSaves) {
    CountingLevels levels;
    // Vibration is on by default, so a value of false tells whether the saves were kept or wiped.
    Record().VibrationEnabled = false;
    Place("DevTools/RestartButton").GetComponentInChildren<Utility::RestartButton>()->Consrtuct(levels);
    Step();
    Press("RestartButton");
    EXPECT_EQ(levels.loads, 1);
    EXPECT_FALSE(Record().VibrationEnabled);

    Place("DevTools/ClearSavesButton").GetComponentInChildren<Utility::ClearSavesButton>()->Construct(Saves(), levels);
    Step();
    Press("ClearSavesButton");
    EXPECT_EQ(levels.loads, 2);
    // The record is fetched again after the wipe and holds the default.
    EXPECT_TRUE(Record().VibrationEnabled);
}

}
