#include "OrbennaExternals/Offers/Decorations.h"

#include "Engine/Engine.h"

namespace Kestrune::OrbennaExternals {

using namespace Engine;

void Rotator::Describe(Fields& field) {
    field("axis", axis);
    field("time", time);
    field("curva", curva);
}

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
