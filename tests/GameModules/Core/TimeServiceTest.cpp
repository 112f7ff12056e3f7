/*
 * Drives the time service with frames of chosen length and reads the resulting global time scale.
 */
#include "Engine/Injection/SignalBus.h"
#include "GameModules/Core/TimeService/TimeService.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Kestrune::Modules::TimeService;

class TimeServiceTest : public Testing::WorldTest {
protected:
    TimeServiceTest() {
        StartApplicationContext();
        _time = Services().Resolve<ITimeService>();
    }
    Ref<ITimeService> _time;
};

TEST_F(TimeServiceTest, AnimatesInRealTimeAfterTheDelayAndAHitchCountsLittle) {
    _time->SetTimeScaleImmediate(0.2f);
    _time->AnimateToTimeScale(1, 0.5f, 1.01f);
    Step(20, 0.05);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
    // These frames last a full second, twice the animation, yet the scale is only at 0.6, halfway
    // from 0.2 to 1, because long frames are not counted in full.
    Step(5, 0.2);
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 1e-4f);
    Step(6, 0.05);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(TimeServiceTest, APauseFreezesAnAnimationAndTheSignals) {
    TimeSignal last;
    Services().Resolve<SignalBus>()->Subscribe<TimeSignal>(this, [&](const TimeSignal& signal) { last = signal; });
    _time->AnimateToTimeScale(0.5f, 1, 0);
    Step(10, 0.05);
    EXPECT_GT(last.Delta, 0);

    _time->Pause();
    Step(100);
    EXPECT_EQ(Time::TimeScale(), 0);
    // Delta was positive before the pause, so this zero has to come from a signal sent during it.
    EXPECT_EQ(last.Delta, 0);

    _time->Unpause();
    // Half of the one second had run, 1 to 0.75, and Unpause restores that without a step.
    EXPECT_NEAR(Time::TimeScale(), 0.75f, 1e-4f);
    Step(11, 0.05);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

}
