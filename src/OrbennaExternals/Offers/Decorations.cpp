#include "OrbennaExternals/Offers/Decorations.h"

#include "Engine/Engine.h"
#include "Orbenna/SdkTimings.h"

namespace Kestrune::OrbennaExternals {

using namespace Engine;
using namespace OrbennaSpace::SdkTimings;

namespace {

/// A cycle of a second to an hour. A shorter one would turn or swell in every frame, and one of no time at all would
/// jump between its ends; so below a second it is a second.
float Cycle(float seconds) { return Bounded(seconds, 1.0f, static_cast<float>(LONGEST_PACE), 1.0f); }

}

void Rotator::Describe(Fields& field) {
    field("axis", axis);
    field("time", time);
    field("curva", curva);
}

void Rotator::OnCreate() { time = {Cycle(time.x), Cycle(time.y)}; }

void Rotator::OnEnable() { Turn(); }

void Rotator::Turn() {
    const Vector3 from = GetTransform().LocalEulerAngles();
    _turn = Tweens::Between(*this, from, from + axis * 360.0f, Random::Range(time.x, time.y),
                            [this](Vector3 angles) { GetTransform().SetLocalEulerAngles(angles); })
                .SetEase(curva)
                .SetRealTime()
                .OnComplete([this] { Turn(); });
}

void UpDownScaler::Describe(Fields& field) {
    field("randomStartTime", randomStartTime);
    field("scaleAmplitude", scaleAmplitude);
    field("scaleTime", scaleTime);
    field("ease", ease);
}

void UpDownScaler::OnCreate() {
    randomStartTime = {BoundedWait(randomStartTime.x, LONGEST_ON_SCREEN),
                       BoundedWait(randomStartTime.y, LONGEST_ON_SCREEN)};
    scaleTime = Cycle(scaleTime);
    startScale = GetTransform().LocalScale();
    finishScale = startScale + scaleAmplitude;
}

void UpDownScaler::OnDisable() {
    StopAllRoutines();
    Tweens::KillAll(GetTransform());
}

Routine UpDownScaler::Pulse() {
    co_await Seconds(Random::Range(randomStartTime.x, randomStartTime.y));
    for (bool isGrowing = true;; isGrowing = !isGrowing) {
        const Tween step = Tweens::Scale(GetTransform(), isGrowing ? finishScale : startScale, scaleTime * 0.5f);
        step.SetEase(ease).SetRealTime();
        co_await Until([step] { return !step.IsActive(); });
    }
}

}
