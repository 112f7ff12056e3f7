/*
 * Runs the widgets of the end screen one at a time: the counter and its sound, the row of
 * multipliers, the flying icons and the cutscene cover. Each test spawns its widget from JSON with
 * short, known timings, lets a set time pass and compares the state with what those timings give.
 * Events and sampled values are gathered in local vectors to check their order as well.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Ui.h"
#include "GameCore/UI/CutsceneCanvas.h"
#include "GameCore/UI/EndScreen/AnimatedCounter.h"
#include "GameCore/UI/EndScreen/CounterSound.h"
#include "GameCore/UI/EndScreen/MultipliersDisplayAnimation.h"
#include "GameCore/UI/EndScreen/StarsFlyAnimation.h"
#include "GameCore/UI/MovingDisplaysUI/MovingDisplaysScreen.h"
#include "Support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2::UI;
using namespace Tolvane2::UI::End;

using EndScreenWidgetsTest = WorldTest;

TEST_F(EndScreenWidgetsTest, ACounterWaitsThenBumpsAtEachHundredAndAtItsTarget) {
    auto& counter = Spawn<AnimatedCounter>(R"({"RectTransform": {}, "Text": {},
        "TweenAnimation": {"type": "PunchScale", "value": 1, "duration": 0.05, "autoPlay": false},
        "AnimatedCounter": {"_targetLabel": ".", "_startDelay": 1, "_postfix": " m", "_animations": ["."]}})");
    const Ref<Text> label = counter.GetComponent<Text>();
    const Ref<TweenAnimation> bump = counter.GetComponent<TweenAnimation>();
    counter.AnimateTo(0, 250, false);
    RunFor(0.9);
    EXPECT_EQ(label->GetText(), "+0 m");
    EXPECT_FALSE(bump->IsPlaying());

    // Values are kept in tens because a frame may land a little past a hundred: 104 is stored as
    // 10. The entries stand for the start, 100, 200 and the target of 250.
    std::vector<int> bumpedAtTens;
    for (int frame = 0; frame < 330; ++frame) {
        const bool wasPlaying = bump->IsPlaying();
        Step();
        // A bump is recorded on the frame in which it starts. It lasts 0.05 seconds, short enough
        // to be over before the next one, so each start is seen.
        if (bump->IsPlaying() && !wasPlaying) bumpedAtTens.push_back(counter.CurrentValue() / 10);
    }
    EXPECT_THAT(bumpedAtTens, ElementsAre(0, 10, 20, 25));
    EXPECT_EQ(label->GetText(), "+250 m");
}

TEST_F(EndScreenWidgetsTest, ANewCountReplacesTheOneUnderWay) {
    auto& counter = Spawn<AnimatedCounter>(R"({"RectTransform": {}, "Text": {},
        "AnimatedCounter": {"_targetLabel": ".", "_startDelay": 3, "_timeToAnimate": 1, "_useKiloFormat": true}})");
    counter.AnimateTo(0, 40, false);
    // Passing true skips the start delay of 3 seconds, so this count of 1 second is finished after
    // 1.1.
    counter.AnimateTo(1200, 1500, true);
    RunFor(1.1);
    EXPECT_EQ(counter.GetComponent<Text>()->GetText(), "+1.5k");
    // The first count would have run from 3 to 4 seconds. The clock is now at 5.1, so if it were
    // still alive the value would be 40.
    RunFor(4);
    EXPECT_EQ(counter.CurrentValue(), 1500);
}

TEST_F(EndScreenWidgetsTest, TheCountingSoundRisesOverWholeLoopsAndFades) {
    auto& sound =
        Spawn<CounterSound>(R"({"AudioSource": {}, "FadingAudioSource": {"_audioSource": ".", "_fadeTime": 0.1},
        "CounterSound": {"_audioSource": ".",
                         "_couningSound": {"SoundData": {"_audioClip": "Sounds/UI/CoinCount.ogg", "_loop": true}}}})");
    sound.Initialize();
    const Ref<AudioSource> source = sound.GetComponent<AudioSource>();
    const float loop = source->Clip()->Length();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(sound.GetRoundedPlayTime(-1), 0);

    // A time of 3.2 loops is rounded up to 4 whole ones. The pitch climbs from 1 to 1.2 over them,
    // so after 2 loops it stands at 1 + 0.2 * 2 / 4 = 1.1.
    sound.Play(3.2f * loop);
    RunFor(2 * loop);
    EXPECT_NEAR(source->Pitch(), 1.1f, 0.01f);
    EXPECT_GT(source->Volume(), 0.9f);
    // The extra 0.2 seconds cover the fade of 0.1 that follows the last loop.
    RunFor(2 * loop + 0.2);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.2f);
    EXPECT_EQ(source->Volume(), 0);
}

TEST_F(EndScreenWidgetsTest, TheArrowPicksTheCellThatItIsOverThereAndBack) {
    auto& row = Spawn<MultipliersDisplayAnimation>(R"({"RectTransform": {"size": [400, 100]},
        "MultipliersDisplayAnimation": {"_displaysParent": ".", "_arrow": "Arrow", "_maxPosition": [400, 0],
                                        "_allDispays": ["A", "B", "C"]},
        "children": [
          {"name": "Arrow", "RectTransform": {}},
          {"prefab": "Prefabs/UI/Screens/MultiplierCell.json", "name": "A", "RectTransform": {"size": 100}},
          {"prefab": "Prefabs/UI/Screens/MultiplierCell.json", "name": "B", "RectTransform": {"size": 200},
           "MultiplierDisplay": {"_multiplierValue": 5}},
          {"prefab": "Prefabs/UI/Screens/MultiplierCell.json", "name": "C", "RectTransform": {"size": 100},
           "MultiplierDisplay": {"_multiplierValue": 3}}]})");
    std::vector<int> entered;
    // The handler is attached before the first frame, so the cell where the arrow starts is
    // reported too.
    row.CurrentDisplayChanged.Add(this, [&](MultiplierDisplay& cell) { entered.push_back(cell.MultiplierValue()); });
    const RectTransform& arrow = RectTransform::Of(*row.GetTransform().Find("Arrow"));
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float x = arrow.AnchoredPosition().x;
        // The cells are 100, 200 and 100 wide and lie side by side, so their borders are at x =
        // 100 and x = 300. An arrow exactly on a border belongs to the cell on its left. The first
        // cell's 2 comes from the prefab.
        ASSERT_EQ(row.GetCurrentDisplay().MultiplierValue(), x <= 100 ? 2 : x <= 300 ? 5 : 3) << x;
    }
    EXPECT_THAT(entered, ElementsAre(2, 5, 3, 5, 2));
    // The arrow has returned to the first cell, which is therefore enlarged, while the last one
    // must be back at its normal size.
    EXPECT_FLOAT_EQ(row.GetTransform().Find("A/Fill")->LocalScale().y, 1.2f);
    EXPECT_FLOAT_EQ(row.GetTransform().Find("C/Fill")->LocalScale().y, 1);
    EXPECT_EQ(row.GetTransform().Find("B/Label")->GetComponent<Text>()->GetText(), "x5");
}

TEST_F(EndScreenWidgetsTest, LargeGiftsFlyAsFewerIcons) {
    const StarsFlyAnimation flight;
    // Up to 31 there is one icon for each unit. From 32 on the cases fit one icon for every 15,
    // rounded down, with a limit of 32: 300 / 15 = 20, and 9000 would give 600.
    for (const auto [amount, icons] : {std::pair{0, 0}, {31, 31}, {32, 2}, {300, 20}, {480, 32}, {9000, 32}})
        EXPECT_EQ(flight.GetGiftDisplaysAmount(amount), icons) << amount;
}

TEST_F(EndScreenWidgetsTest, AnIconArcsOntoItsTargetAndIsUsedAgain) {
    auto& screen = Spawn<SpentResources::MovingDisplaysScreen>(
        R"({"RectTransform": {}, "Canvas": {}, "children": [{"prefab": "Prefabs/UI/Screens/FlyingIcons.json"}]})");
    screen.Initialize();
    auto& icon = screen.PlayAnimation({100, 300}, {400, 300}, nullptr, 50);
    const float startScale = icon.GetTransform().LocalScale().x;
    EXPECT_NEAR(icon.GetTransform().Position().x, 100, 0.01f);
    RunFor(0.25);
    // Both ends are at a height of 300, so a y above 340 shows that the path is an arc.
    EXPECT_GT(icon.GetTransform().Position().y, 340);
    // The first icon is still in flight, so a second request must be given another one.
    EXPECT_NE(&screen.PlayAnimation({}, {}, nullptr, 0), &icon);

    ASSERT_TRUE(RunUntil([&] { return !icon.GetSceneObject().IsActiveSelf(); }));
    EXPECT_LT(glm::distance(icon.GetTransform().Position(), Vector3(400, 300, 0)), 0.01f);
    // An icon that has landed is switched off and handed out again, with its original scale
    // restored. Its reference stays usable for that reason.
    EXPECT_EQ(&screen.PlayAnimation({}, {}, nullptr, 0), &icon);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, startScale);
}

TEST_F(EndScreenWidgetsTest, TheCutsceneCoverHoldsThenFadesAndTheBarsLeaveTheScreen) {
    auto& cutscene = Spawn<CutsceneCanvas>(
        R"({"RectTransform": {}, "Canvas": {}, "children": [{"prefab": "Prefabs/UI/Screens/Cutscene.json"}]})");
    const Ref<CanvasGroup> cover = cutscene.GetComponentInChildren<CanvasGroup>(true);
    const RectTransform& bar = RectTransform::Of(*cutscene.GetTransform().Find("Bars/Bottom"));
    cutscene.Initialize();
    cutscene.ShowBarsImmediate();
    // The cover holds for 1 second and then fades over 2. At 2 seconds its alpha is 1 - (2 - 1) /
    // 2 = 0.5, and by 3.1 it has been switched off.
    cutscene.ScreenFadeOutWithDelay(1, 2);
    RunFor(0.9);
    EXPECT_EQ(cover->Alpha(), 1);
    EXPECT_GT(bar.ScreenRect().Max().y, 50);

    cutscene.HideBars();
    RunFor(1.1);
    EXPECT_NEAR(cover->Alpha(), 0.5f, 0.03f);
    // The top edge of the lower bar has reached y = 0, so no part of it is left on the screen.
    EXPECT_NEAR(bar.ScreenRect().Max().y, 0, 0.01f);
    RunFor(1.1);
    EXPECT_FALSE(cover->GetSceneObject().IsActiveSelf());
}

}
}
