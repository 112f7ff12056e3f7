/*
 * Loads the framework scene on top of a prepared save and plays through its panels, settings,
 * result screens, resource bar and tabs. The fixture brings up services, state machines and scene
 * in a fixed order, after which tests click objects found by their path below the canvas. Most
 * then let 0.35 seconds pass, enough for a panel to finish showing or hiding, before they look at
 * it. Screens are requested through the screens service or directly, and the results are read from
 * the objects, labels, saved files and log.
 */
#include "Engine/Data/Assets.h"
#include "Engine/UI/Ui.h"
#include "GameInfrastructure/StateMachine/ApplicationStateMachine.h"
#include "GameInfrastructure/StateMachine/GameplayStateMachine.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesConfig.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "GameModules/UI/Menu/Decorations.h"
#include "GameModules/UI/Menu/DynamicLayoutUI.h"
#include "GameModules/UI/Menu/ResourcePanelUI.h"
#include "GameModules/UI/Menu/SelectionScreen.h"
#include "GameModules/UI/RatePopup/RatePopupController.h"
#include "GameModules/UI/Templates/ResultScreens.h"
#include "GameModules/UI/Templates/StarsUI.h"
#include "Platform/Haptics.h"
#include "Support/Pixels.h"
#include "Support/Pointer.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Kestrune::Infrastructure::StateMachine;
using namespace Kestrune::Modules::GameResources;
using namespace Testing;
using Kestrune::UI::BaseUI;
using Kestrune::UI::UIState;

class FrameworkSceneTest : public WorldTest {
protected:
    FrameworkSceneTest() {
        // Written before the save system loads, since the resource service is initialized from
        // what was loaded. Keys and Values pair up by position: 120 of key 0 and 3 of key 2. Gems
        // are left out and so start at 0.
        _data.Write("Resources.json", R"({"resources":{"Keys":[0,2],"Values":[120,3]}})");
        StartApplicationContext();
        Services().Resolve<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem>()->Load();
        Services().Resolve<IGameResourcesService>()->Initialize();
        Services().Resolve<Application::ApplicationStateMachine>()->Initialize();
        World::Get<Scenes>().LoadNow("Scenes/Framework.json");
        Step();
        Services().Resolve<Kestrune::SceneFader::SceneFaderController>()->HideImmediately();
    }

    // Also reaches inactive children, which is how tests refer to panels that are still hidden.
    static Transform& At(std::string_view path) {
        return *Ref<Transform>(FindObject("Canvas")->GetTransform().Find(path));
    }
    static bool IsUp(std::string_view path) { return At(path).GetSceneObject().IsActiveInHierarchy(); }
    static bool IsReloading() {
        return Services()
            .Resolve<Application::ApplicationStateMachine>()
            ->IsIn<Application::LoadingSceneApplicationState>();
    }
    // The order of the labels is kept, so callers can check the arrangement as well as the texts.
    static std::vector<std::string> LabelsIn(std::string_view path) {
        std::vector<std::string> labels;
        for (const Ref<Text>& label : At(path).GetComponentsInChildren<Text>()) labels.push_back(label->GetText());
        return labels;
    }
};

TEST_F(FrameworkSceneTest, TheStartPanelEntersTheGameAndPanelsIgnoreRequestsInTransition) {
    const auto machine = Services().Resolve<Game::GameplayStateMachine>();
    EXPECT_TRUE(machine->IsIn<Game::GameState>());
    RunFor(6);
    EXPECT_NEAR(At("Decoration/Coin").Position().y, 960 + 50 - 330, 0.01f);
    machine->Enter<Game::StartGameState>();
    ASSERT_TRUE(Click(At("Start/Button")));
    EXPECT_TRUE(machine->IsIn<Game::GameState>());

    BaseUI& start = *At("Start").GetComponent<BaseUI>();
    // The click has just started hiding the panel, so this request arrives during a transition. It
    // has to be dropped altogether: its callback would fail the test.
    start.Show([] { FAIL(); });
    RunFor(0.35);
    EXPECT_FALSE(IsUp("Start"));
    std::optional<UIState> stateAtEnd;
    // ForceHide cuts this show short, yet the callback must still have run by the time it returns.
    // It sees Transition, because the state becomes Hidden only afterwards. Had it never run, the
    // empty optional would fail the comparison.
    start.Show([&] { stateAtEnd = start.State(); });
    start.ForceHide();
    EXPECT_EQ(stateAtEnd, UIState::Transition);
    EXPECT_EQ(start.State(), UIState::Hidden);

    ASSERT_TRUE(Click(At("Hud/Restart")));
    EXPECT_TRUE(IsReloading());
}

TEST_F(FrameworkSceneTest, SettingsRowsKeepTheirControlsInStepAndSaveEachChange) {
    ASSERT_TRUE(Click(At("Hud/Settings")));
    RunFor(0.35);
    // Opening the panel alone must not write the file; only a change does.
    EXPECT_FALSE(_data.Read("Settings.json"));
    // The order matters for music: the toggle switches it off, then the click on the slider sets
    // about 0.5 and has to switch the toggle back on.
    for (const char* control : {"Music/Toggle", "Music/Slider", "Sound/Toggle", "Vibration/Toggle"})
        ASSERT_TRUE(Click(*At("Settings/Window/Body").Find(control)));
    const Json saved = Json::Parse(_data.Read("Settings.json").value());
    EXPECT_NEAR(saved["MusicVolume"].AsNumber(), 0.5, 0.01);
    // The fallbacks of -1 here and true below make a missing entry fail instead of passing for 0
    // or false.
    EXPECT_EQ(saved["SoundVolume"].AsNumber(-1), 0);
    EXPECT_FALSE(saved["VibrationEnabled"].AsBool(true) || World::Get<Platform::Haptics>().IsEnabled());
    EXPECT_TRUE(At("Settings/Window/Body/Music/Toggle").GetComponent<Toggle>()->IsOn());
    ASSERT_TRUE(Click(At("Settings/Window/Close")));
    RunFor(0.35);
    EXPECT_FALSE(IsUp("Settings"));
}

TEST_F(FrameworkSceneTest, TheWinScreenPlaysItsStarsAndATapOnEitherResultReloads) {
    using NewUI::ScreenID;
    const auto screens = Services().Resolve<NewUI::ScreensService>();
    // A request for an id that no screen registered is both logged and thrown.
    EXPECT_THROW(screens->ShowScreen(ScreenID::IngameUI), std::out_of_range);
    EXPECT_EQ(CountLogged("No IngameUI registered"), 1);

    // Two stars are asked for, so the left and then the middle one appear in turn, and the right
    // one stays off even after 2.8 seconds.
    screens->GetScreen<NewUI::WinUI>()->Show(2);
    RunFor(0.6);
    EXPECT_TRUE(IsUp("Win/Left") && !IsUp("Win/Middle"));
    RunFor(0.7 + 1.5);
    EXPECT_TRUE(IsUp("Win/Middle") && !IsUp("Win/Right"));
    EXPECT_NEAR(At("Win/Rays").LocalScale().x, 1.3225f, 0.01f);
    // Five is more than the left, middle and right stars can show; the animation has to reach the
    // last one and cope with the surplus.
    At("Win").GetComponent<NewUI::StarsUI>()->StartAnimation(5);
    RunFor(1.6);
    EXPECT_TRUE(IsUp("Win/Right"));

    screens->HideScreen(ScreenID::WinUI);
    screens->ShowScreen(ScreenID::LoseUI);
    RunFor(0.35);
    EXPECT_FALSE(IsUp("Win"));
    // The click goes to the screen itself, not to a button on it.
    ASSERT_TRUE(Click(At("Lose")));
    EXPECT_TRUE(IsReloading() && CountLogged("Lose closed") == 1);
}

TEST_F(FrameworkSceneTest, AScreenAskedForByClassIsTheEarliestRegisteredOfIt) {
    using NewUI::ScreenID;
    const auto screens = Services().Resolve<NewUI::ScreensService>();
    const Ref<NewUI::LoseUI> first = screens->GetScreen<NewUI::LoseUI>();
    ASSERT_TRUE(first);
    // A second one, registered later under the lowest id, which the win screen had.
    const auto& later =
        Spawn<NewUI::LoseUI>(R"({"prefab": "Prefabs/Framework/LoseScreen.json", "LoseUI": {"_id": "WinUI"}})");
    Step();
    // The clash of ids is logged, but the newcomer still takes the place. From here a lookup by id
    // finds the later screen, while a lookup by class goes by the order of registration and finds
    // the first.
    EXPECT_EQ(CountLogged("Screen is already WinUI registered"), 1);
    EXPECT_EQ(&screens->GetScreen(ScreenID::WinUI), &later);
    EXPECT_EQ(screens->GetScreen<NewUI::LoseUI>().Get(), first.Get());
    EXPECT_FALSE(screens->GetScreen<NewUI::WinUI>()) << "replaced";
}

TEST_F(FrameworkSceneTest, AScreenSwitchedOnOrOffByOthersAnswersTheNextRequest) {
    using NewUI::ScreenID;
    const auto screens = Services().Resolve<NewUI::ScreensService>();
    screens->ShowScreen(ScreenID::LoseUI);
    RunFor(0.35);
    ASSERT_TRUE(IsUp("Lose"));
    // Bypasses the service. If the screen went on believing it was shown, the next ShowScreen
    // would have nothing to do and it would stay off.
    At("Lose").GetSceneObject().SetActive(false);
    Step();
    screens->ShowScreen(ScreenID::LoseUI);
    RunFor(0.35);
    EXPECT_TRUE(IsUp("Lose")) << "switched off, it counts as hidden";

    // The opposite case: the screen was never shown through the service, yet HideScreen must act
    // on it.
    At("Win").GetSceneObject().SetActive(true);
    Step();
    screens->HideScreen(ScreenID::WinUI);
    RunFor(0.35);
    EXPECT_FALSE(IsUp("Win")) << "switched on, it counts as shown";
}

TEST_F(FrameworkSceneTest, AScreenUnderASwitchedOffCanvasAnswersWhatItWasAskedWhenTheCanvasReturns) {
    using NewUI::ScreenID;
    const auto screens = Services().Resolve<NewUI::ScreensService>();
    // Both references are taken while the canvas is on and remain in use after it is switched off.
    SceneObject& canvas = *FindObject("Canvas");
    SceneObject& lose = At("Lose").GetSceneObject();
    screens->ShowScreen(ScreenID::LoseUI);
    RunFor(0.35);
    ASSERT_TRUE(IsUp("Lose") && !IsUp("Win"));

    canvas.SetActive(false);
    Step();
    // Nothing under an inactive canvas is active in the hierarchy, so the outcome can be checked
    // only after it returns. Both requests must be remembered until then.
    screens->HideScreen(ScreenID::LoseUI);
    screens->ShowScreen(ScreenID::WinUI);
    RunFor(0.35);
    canvas.SetActive(true);
    RunFor(3);
    EXPECT_FALSE(IsUp("Lose")) << "hidden while the canvas was off";
    EXPECT_TRUE(IsUp("Win")) << "shown while the canvas was off";
    // The fade has to be complete as well: being active with a partial alpha would not do.
    EXPECT_FLOAT_EQ(At("Win").GetComponent<CanvasGroup>()->Alpha(), 1);

    canvas.SetActive(false);
    lose.SetActive(true);  // by other code, where the screen cannot notice
    screens->HideScreen(ScreenID::LoseUI);
    RunFor(0.35);
    canvas.SetActive(true);
    // One step is all it gets, so the screen must not start a visible hiding animation once the
    // canvas is back.
    Step();
    EXPECT_FALSE(IsUp("Lose")) << "switched on while the canvas was off, it counts as shown";
}

TEST_F(FrameworkSceneTest, TheRewardListIsEmptyEachTimeItOpens) {
    const auto config = Assets::LoadByName<GameResourcesConfig>(AssetPath::GAME_RESOURCES_CONFIG);
    At("Rewards").GetComponent<BaseUI>()->Initialize();
    // The second round fails if the 250 of the first is still listed beside the 7.
    for (const int count : {250, 7}) {
        ASSERT_TRUE(Click(At("Hud/Rewards")));
        At("Rewards").GetComponent<NewUI::ResultWindow>()->SetReward(*config->GetResourceData(ResourceType::Gems),
                                                                     count);
        RunFor(0.35);
        EXPECT_THAT(LabelsIn("Rewards/Window/Body/List"), ElementsAre(std::to_string(count)));
        ASSERT_TRUE(Click(At("Rewards/Window/Body/Get")));
        // Lets the window finish closing, since a panel in transition ignores the request to open
        // again.
        RunFor(0.35);
    }
}

TEST_F(FrameworkSceneTest, TheCurrencyThatChangedLastSlidesToTheFrontAndCountsUp) {
    const auto wallet = Services().Resolve<IGameResourcesService>();
    wallet->AddResource(ResourceType::Gems, 100);
    RunFor(0.25);
    // Gems have moved to the front and are halfway through counting from 0 to 100.
    EXPECT_THAT(LabelsIn("Hud/ResourceBar"), ElementsAre("50", "120", "3"));
    RunFor(0.3);

    auto& layout = *At("Hud/ResourceBar").GetComponent<::UI::UIElements::Layouts::DynamicLayoutUI>();
    // Refers to the panel itself, so it stays valid when the panel's index in the layout changes
    // below.
    const Transform& shields = layout[2].GetTransform();
    const float before = shields.Position().x;
    wallet->AddResource(ResourceType::Shields, 1);
    // The slide starts from where the panel stands; it must not jump within the call that adds the
    // resource.
    EXPECT_NEAR(shields.Position().x, before, 0.01f);
    RunFor(0.6);
    EXPECT_LT(shields.Position().x, before - 300);
    EXPECT_THAT(LabelsIn("Hud/ResourceBar"), ElementsAre("4", "100", "120"));

    // Shields go from first to last, which makes gems the new layout[0], and those are destroyed
    // on the next line. Two panels remain after the empty AddElements, with shields at index 1 and
    // nothing at index 2.
    layout.MoveToIndex(layout[0], 2);
    Destroy(layout[0].GetSceneObject());
    Step();
    layout.AddElements({});
    EXPECT_EQ(layout.GetIndexByElement(shields.GetComponent<ResourcePanelUI>()), 1);
    EXPECT_THROW(layout[2], std::out_of_range);
    EXPECT_EQ(layout[0].GetFade(4), 0);
}

TEST_F(FrameworkSceneTest, TabsReportOnlyAChangeOfSelection) {
    std::vector<SelectButtonsID> selected;
    At("Hud/TabBar").GetComponent<SelectionScreen>()->OnSelectedButtonChanged.Add(this, [&](SelectButtonsID id) {
        selected.push_back(id);
    });
    for (const char* tab : {"Battle", "Shop", "Shop", "Runes"}) ASSERT_TRUE(Click(*At("Hud/TabBar").Find(tab)));
    RunFor(0.35);
    // Battle is selected from the start and the second Shop click changes nothing, so four clicks
    // give two reports.
    EXPECT_THAT(selected, ElementsAre(SelectButtonsID::Shop, SelectButtonsID::Runes));
    EXPECT_EQ(At("Hud/TabBar/Shop/Label").LocalScale(), Vector3(0));
    EXPECT_EQ(At("Hud/TabBar/Runes/Label").LocalScale(), Vector3(1));
}

// Compares the same screen area with the logo on and off, which shows that it really draws
// something and is not merely present.
TEST_F(FrameworkSceneTest, TheStartPanelShowsItsBannerLogo) {
    Transform& logo = At("Start/Logo");
    ASSERT_TRUE(logo.GetComponent<BannerAnimation>());
    // Measured once before the logo is switched off, so both samples walk the same grid, one pixel
    // in every 8 each way, and equal indices mean equal positions.
    const Rect area = RectTransform::Of(logo).ScreenRect();
    const auto sample = [&] {
        const Picture picture = Look();
        std::vector<Color32> pixels;
        for (float x = area.min.x; x < area.Max().x; x += 8)
            for (float y = area.min.y; y < area.Max().y; y += 8) pixels.push_back(picture.At({x, y}));
        return pixels;
    };
    const std::vector<Color32> shown = sample();
    logo.GetSceneObject().SetActive(false);
    Step();
    const std::vector<Color32> hidden = sample();
    int changed = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) changed += shown[i] != hidden[i] ? 1 : 0;
    EXPECT_GT(changed, std::ssize(shown) / 2) << "of " << shown.size() << " pixels of the logo";
}

TEST_F(FrameworkSceneTest, TheRatePromptAsksAfterThreeMinutesAndThenGoes) {
    using Kestrune::Features::RatePopup::RatePopupController;
    RatePopupController::Initialize();
    // 178 seconds stay just short of the 180 and the next three pass them, 181 in all.
    Step(178, 1);
    EXPECT_TRUE(FindObject("RatePrompt"));
    EXPECT_FALSE(FindObject("CustomRatePopupUI"));
    Step(3, 1);
    EXPECT_TRUE(FindObject("CustomRatePopupUI"));
    EXPECT_FALSE(FindObject("RatePrompt"));
    // Asked of the class, so it still answers after the prompt object has gone.
    EXPECT_TRUE(RatePopupController::IsRatePopupShown());
}

}
