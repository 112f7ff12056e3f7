/*
 * Operates the developer tools as a user would, through presses, taps and clicks at screen
 * positions, and checks what becomes visible or what text appears. Most tests start with
 * SpawnTools, which fills _tools; the path helpers look up objects below it and so depend on that
 * call. The frame rate and floating text tests use objects of their own instead.
 */
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/DebugConsole.h"
#include "Engine/UI/Ui.h"
#include "GameCore/UI/HoldButton.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"
#include "GameModules/DevTools/FpsCounter.h"
#include "GameModules/QA/SceneCheatsHelper.h"
#include "GameModules/UI/PopUpText/PopUpTextService.h"
#include "Support/Pixels.h"
#include "Support/Pointer.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Kestrune;
using namespace Testing;

class DevToolsTest : public WorldTest {
protected:
    void SpawnTools() {
        StartApplicationContext();
        Step();
        // The fader can cover the screen and catch the pointer, so it has to go before a press can
        // reach the tools.
        Services().Resolve<SceneFader::SceneFaderController>()->HideImmediately();
        _tools = Spawn(R"({"prefab": "Prefabs/DevTools/DevTools.json"})").GetTransform();
        Step();
    }
    Transform& At(std::string_view path) const { return *Ref<Transform>(_tools->Find(path)); }
    bool IsShown(std::string_view path) const { return At(path).GetSceneObject().IsActiveInHierarchy(); }
    void Hold(std::string_view path, double seconds) {
        PressAt(CenterOf(At(path)));
        RunFor(seconds);
        ReleaseAt(CenterOf(At(path)));
    }
    // Tools may be inactive in the prefab, so the object is switched on and given a step before
    // its toggle is clicked. A failed assertion here leaves only this helper; the calling test
    // goes on.
    void Open(std::string_view tool) {
        At(tool).GetSceneObject().SetActive(true);
        Step();
        ASSERT_TRUE(Click(*At(tool).Find("Toggle")));
        Step(2);
    }

    Ref<Transform> _tools;
};

TEST_F(DevToolsTest, AShortHoldOrAnUnsetCodeOpensNothing) {
    World::Get<Application>().MergeSettings(Json::Parse(R"({"developerAccessCode": ""})"));
    SpawnTools();
    Hold("HotSpot", 4.9);
    // The extra second takes the total past the 5.05 that does open the panel, so a timer that
    // kept running after the release would show up here.
    RunFor(1);
    EXPECT_FALSE(IsShown("Access/Content"));
    Hold("HotSpot", 5.05);
    ASSERT_TRUE(Click(At("Access/Content/Window/Body/Login")));
    EXPECT_FALSE(IsShown("QAConsole"));
}

TEST_F(DevToolsTest, TheHoldButtonReportsOncePerPressAlsoWhileTimeStands) {
    SpawnTools();
    int held = 0;
    At("Hold").GetComponent<Fenwarrow::UI::CharacterUI::HoldButton>()->ButtonHeld.Add(this, [&] { ++held; });
    Time::SetTimeScale(0);
    // Time scale is 0, so the button has to count real time. The two short holds must not add up
    // to a report, and the 11 second one must report once, not repeat while it stays pressed.
    for (const double seconds : {4.9, 4.9, 11.0}) Hold("Hold", seconds);
    EXPECT_EQ(held, 1);
}

TEST_F(DevToolsTest, TheQaConsoleHidesEveryKindOfContentAndWinsThroughTheScenesHelper) {
    using namespace Infrastructure::StateMachine::Game;
    SpawnTools();
    Services().Bind<GameplayStatesFactory>();
    Services().Bind<GameplayStateMachine>();
    Services().Resolve<GameplayStateMachine>()->Initialize();
    const SceneObject& screen =
        Spawn(R"({"RectTransform": {}, "Canvas": {}, "QAHideCanvasContent": {}, "SceneCheatsHelper": {},
        "Image": {"color": [1, 1, 1, 0.6]}, "QAHideGraphicElementContent": {}, "children": [{"QAHideObjectContent": {}}]})");
    // One string carries the canvas, graphic and object variants together with the button label,
    // so a single comparison shows that all of them switched together.
    const auto state = [&] {
        return fmt::format("{} {} {} {}", screen.GetComponent<Canvas>()->IsEnabled(),
                           screen.GetComponent<Image>()->Alpha(),
                           screen.GetTransform().Child(0).GetSceneObject().IsActiveSelf(),
                           At("QAConsole/Panel/HideUI/Label").GetComponent<Text>()->GetText());
    };
    Open("QAConsole");
    ASSERT_TRUE(Click(At("QAConsole/Panel/HideUI")));
    EXPECT_EQ(state(), "false 0 false Show UI");
    ASSERT_TRUE(Click(At("QAConsole/Panel/HideUI")));
    // The alpha has to return to the 0.6 it was spawned with; a plain reset to 1 would fail.
    EXPECT_EQ(state(), "true 0.6 true Hide UI");
    ASSERT_TRUE(Click(At("QAConsole/Panel/Result/Win")));
    EXPECT_TRUE(Services().Resolve<GameplayStateMachine>()->IsIn<WinGameState>());
}

TEST_F(DevToolsTest, TheDebugConsoleShowsTheLogFilteredByLevel) {
    LogHistory::StartRecording();
    SpawnTools();
    // Logged before the console is opened, so the lines must come from the recorded history. The
    // %s has to pass through as ordinary text, since no argument goes with it.
    for (int i = 0; i < 3; ++i) Log::Info("An ordinary line with %s in it");
    Log::Warning("A warning");
    Open("Log");
    const Ref<DebugConsole> console = At("Log/Console").GetComponent<DebugConsole>();
    EXPECT_EQ(console->ShownCount(), 4);
    EXPECT_GT(Look().Count({1, 0.78f, 0.1f, 1}, 60), 20);

    const Rect rect = console->GetRectTransform().ScreenRect();
    TapAt({rect.min.x + 22, rect.Max().y - 22});  // the first filter
    Step();
    // The three ordinary lines drop out of the four and the warning stays.
    EXPECT_EQ(console->ShownCount(), 1);
}

TEST_F(DevToolsTest, TenTapsInTheCornerShowTheFrameRate) {
    DeveloperUtilities::FpsCounterActivator::Initialize();
    Step();
    // Each pass taps two places, and the check at its top proves that nine passes are not enough;
    // the tenth brings the counter up.
    for (int tap = 0; tap < 10; ++tap) {
        EXPECT_FALSE(FindObject("Counter"));
        TapAt({530, 950});
        TapAt({500, 950});
    }
    const auto label = [](const char* name) { return FindObject(name)->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(label("Lowest"), "00");
    // Frames of 1/7.5 s give 7.5 per second, shown as 07 with a leading zero. The single 1/1500 s
    // frame would be 1500, but the label stops at 999.
    Step(59, 1 / 7.5);
    Step(1, 1 / 1500.0);
    EXPECT_EQ(label("Lowest") + ' ' + label("Highest"), "07 999");
}

TEST_F(DevToolsTest, FloatingTextsGrowToTheirLimitDriftAndAreReused) {
    const Transform& messages = Spawn(R"({"prefab": "Prefabs/Framework/PopUpTexts.json"})").GetTransform();
    const auto service = Services().Resolve<Modules::PopUpText::IPopUpTextService>();
    Step();
    EXPECT_EQ(messages.ChildCount(), 5);
    for (int i = 0; i < 21; ++i) service->ShowPopUp("Hello", {100, 200, 0});
    RunFor(1.7);
    // The 21st request does not raise the number of visible texts above 20.
    EXPECT_EQ(messages.GetComponentsInChildren<Text>().size(), 20u);
    RunFor(0.1);
    // After 1.8 seconds the text has risen 300 from the 200 it was shown at.
    EXPECT_NEAR(messages.Child(0).Position().y, 500, 0.01f);
    service->ShowPopUp("Again", {}, Vector2(50));
    EXPECT_EQ(messages.GetComponentsInChildren<Text>().size(), 1u);
    // The first child takes the new size, so the finished text was used again rather than another
    // one added.
    EXPECT_EQ(RectTransform::Of(messages.Child(0)).Size(), Vector2(50));
}

}
