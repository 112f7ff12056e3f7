/*
 * Checks what happens to events, routines and tweens when their owners are disabled, deactivated
 * or destroyed, even from within their own callbacks. Runner's routines leave their progress in
 * ticks, so a test can tell from one number how far each got. Exceptions thrown in handlers and
 * routines are gathered by the world and fetched with TakeExceptions. The tween tests step time
 * past known points and compare positions.
 */
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using LifetimeTest = Testing::WorldTest;

struct Runner final : Component {
    Routine Count(int limit) {
        for (; ticks < limit; ++ticks) co_await NextFrame();
    }
    // After stopping everything the routine still runs on to its next wait, so the 100 is added
    // and the 1000 is not.
    Routine StopAllAfterAFrame() {
        co_await NextFrame();
        StopAllRoutines();
        ticks += 100;
        co_await NextFrame();
        ticks += 1000;
    }
    static Routine Nothing() { co_return; }
    static Routine Fail() {
        co_await Seconds(0);
        throw std::runtime_error("inner failure");
    }
    // Nothing finishes without waiting, so a resume that nested on the stack would go 200,000
    // levels deep. Fail's exception comes out of the co_await, which leaves ticks at the limit
    // instead of -1.
    Routine AwaitMany() {
        for (; ticks < 200'000; ++ticks) co_await Nothing();
        co_await Fail();
        ticks = -1;
    }
    int ticks = 0;
};

TEST_F(LifetimeTest, AnEventSurvivesWhateverItsHandlersDo) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Object>();
    Object leaver;
    std::string calls;
    event->Add(this, [&] { calls += 'a', doomed.reset(); });
    event->Add(doomed.get(), [&] { calls += 'X'; });
    event->Add(&leaver, [&](int) {
        event->Remove(&leaver);
        // The handler destroys the event in the middle of its own call. The 'e' shows that its
        // captures are still usable then, and 'Y' must not be called any more.
        event->Add(this, [&] { calls += 'd', event.reset(), calls += 'e'; });
        event->Add(this, [&] { calls += 'Y'; });
        calls += 'b';
        throw std::runtime_error("handler failure");
    });
    event->Add(this, [&](int value) { calls += std::to_string(value); });

    // The first handler destroys doomed, so 'X' is skipped. The third removes itself, adds two
    // handlers that must wait for the next raise, and throws without keeping the last one from
    // adding "1".
    event->Raise(1);
    EXPECT_EQ(calls, "ab1");
    event->Raise(2);
    EXPECT_EQ(calls, "ab1a2de");
    EXPECT_THAT(TakeExceptions(), ElementsAre("handler failure"));
}

TEST_F(LifetimeTest, ARoutineOutlastsDisablingButNotDeactivation) {
    auto& runner = CreateObject("Runner").AddComponent<Runner>();
    const RoutineHandle routine = runner.StartRoutine(runner.Count(100));
    runner.SetEnabled(false);
    Step(3);
    // The routine runs to its first wait as soon as it is started, so three steps make three
    // ticks.
    EXPECT_EQ(runner.ticks, 3);
    // Going inactive ends the routine for good; becoming active again does not resume it.
    runner.GetSceneObject().SetActive(false);
    runner.GetSceneObject().SetActive(true);
    Step(3);
    EXPECT_EQ(runner.ticks, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LifetimeTest, ARoutineStopsItselfAndItsSiblingsAtItsNextWait) {
    auto& runner = CreateObject("Runner").AddComponent<Runner>();
    runner.StartRoutine(runner.StopAllAfterAFrame());
    runner.StartRoutine(runner.Count(5000));
    Step(5);
    // The first routine resumes first and stops Count before it can add a tick, so exactly 100
    // remains.
    EXPECT_EQ(runner.ticks, 100);
}

TEST_F(LifetimeTest, NestedRoutinesCostNoStackAndPassFailuresUp) {
    auto& runner = CreateObject("Runner").AddComponent<Runner>();
    runner.StartRoutine(runner.AwaitMany());
    Step(2);
    EXPECT_EQ(runner.ticks, 200'000);
    EXPECT_THAT(TakeExceptions(), ElementsAre("inner failure"));
}

TEST_F(LifetimeTest, ATweenGoesOnWhileItsTargetIsInactiveAndDiesWithIt) {
    SceneObject& object = CreateObject("Target");
    bool isComplete = false;
    const Tween tween =
        Tweens::Move(object.GetTransform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { isComplete = true; });
    object.SetActive(false);
    RunFor(0.5);
    EXPECT_NEAR(object.GetTransform().Position().x, 5, 1e-3f);
    // Destroying the target half way ends the tween without calling OnComplete.
    Destroy(object);
    RunFor(1);
    EXPECT_FALSE(tween.IsActive() || isComplete);
}

TEST_F(LifetimeTest, SequencesLoopTheirStepsInOrderAndRealTimeIgnoresTheScale) {
    Transform& target = CreateObject("Target").GetTransform();
    std::vector<float> seen;
    Time::SetTimeScale(0);
    const Tween frozen = Tweens::DelayedCall(*this, 0.1f, [] { FAIL(); });
    // One pass lasts 0.2 + 0.1 + 0.2 = 0.5 s, as the joined scale runs beside the first move. At
    // 0.55 s the second pass has just begun from 0, and at 1 s both are done. The callback sees x
    // = 1 in each pass and OnComplete sees 3 once.
    Sequence(*this)
        .Append(Tweens::LocalMove(target, {1, 0, 0}, 0.2f))
        .Join(Tweens::Scale(target, 2, 0.1f))
        .AppendCallback([&] { seen.push_back(target.LocalPosition().x); })
        .AppendInterval(0.1f)
        .Append(Tweens::LocalMove(target, {3, 0, 0}, 0.2f))
        .SetLoops(2)
        .SetRealTime()
        .OnComplete([&] { seen.push_back(target.LocalPosition().x); });
    RunFor(0.55);
    EXPECT_LT(target.LocalPosition().x, 1) << "the second pass starts over";
    RunFor(0.45);
    EXPECT_THAT(seen, ElementsAre(1, 1, 3));
    EXPECT_TRUE(frozen.IsPlaying());
}

TEST_F(LifetimeTest, AuthoredPunchesAndShakesMoveAndComeBackEveryTime) {
    for (const char* type : {"PunchScale", "ShakeScale"}) {
        auto& animation = Spawn<TweenAnimation>(
            fmt::format(R"({{"scale": 2, "TweenAnimation": {{"type": "{}", "value": 0.5}}}})", type));
        const Transform& target = animation.GetTransform();
        // The first round relies on the animation playing by itself after the spawn; the second is
        // started by PlayFromStart. The exact comparison with 2 shows that no offset builds up
        // between rounds.
        for (int round = 0; round < 2; ++round, animation.PlayFromStart()) {
            RunFor(0.1);
            EXPECT_GT(glm::distance(target.LocalScale(), Vector3(2)), 0.2f) << type;
            RunFor(1);
            EXPECT_EQ(target.LocalScale(), Vector3(2)) << type;
        }
    }
}

TEST_F(LifetimeTest, PlayingFromTheStartKeepsTheTweenWhereRebuildingTakesUpNewSettings) {
    auto& animation =
        Spawn<TweenAnimation>(R"({"TweenAnimation": {"type": "Move", "value": [10, 0, 0], "duration": 1}})");
    const Transform& target = animation.GetTransform();
    RunFor(1.05);
    ASSERT_EQ(target.LocalPosition().x, 10);

    animation.SetDuration(2);
    // The target is back at its start at once, without a step. The duration set above has no
    // effect yet, so the move still ends within 1.05 s.
    animation.PlayFromStart();
    EXPECT_EQ(target.LocalPosition().x, 0);
    RunFor(1.05);
    EXPECT_EQ(target.LocalPosition().x, 10) << "the tween made for one second";

    animation.RebuildAndPlay();
    EXPECT_EQ(target.LocalPosition().x, 0);
    RunFor(1.05);
    EXPECT_LT(target.LocalPosition().x, 9.5f) << "a new tween of two seconds";
    RunFor(1);
    EXPECT_EQ(target.LocalPosition().x, 10);
}

}
