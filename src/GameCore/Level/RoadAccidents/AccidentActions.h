#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Helpers::ComponentMenuPath {

/// The heading under which an authoring tool lists the accident actions.
inline constexpr std::string_view ACCIDENT_ACTIONS_PATH = "Accident Actions/";

}

namespace Tolvane2::Level::RoadAccidents {

/// One thing that happens in an accident. Most do not care who set it off.
class AccidentAction : public Engine::Component {
public:
    virtual void PlayAccidentByTire(Tires::Tire& /*tire*/) { PlayAccidentWithoutTire(); }
    virtual void PlayAccidentWithoutTire() = 0;
};

/// Plays a clip of a model.
class AnimatorAccident final : public AccidentAction {
public:
    void PlayAccidentWithoutTire() override;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Animator> _animator;
    std::string _animationName = "Action";
};

/// Holds an object at the start of a path, and then drives it to the end.
class MoveBySplineAccident final : public AccidentAction {
public:
    static constexpr float MIN_SPEED = 0.1f;  // m/s: a curve that touches 0 must not stall it

    void PlayAccidentWithoutTire() override;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    float Progress() const { return Engine::Clamp01(_passedLenght / _totalCurveLenght); }
    void PlaceTarget(bool rotates);

    Engine::Ref<Engine::Transform> _moveTarget;
    Engine::Ref<Engine::SplineContainer> _spline;
    bool _rotateAlongSpline = true;
    float _moveSpeed = 10;                                   // m/s
    Engine::Curve _speedCurve = Engine::Curve::Constant(1);  // a factor along the path, from 0 to 1

    float _totalCurveLenght = 0;
    float _passedLenght = 0;
    bool _isPlayed = false;
};

class PlayParticlesAccident final : public AccidentAction {
public:
    void PlayAccidentWithoutTire() override;

private:
    void Describe(Engine::Fields& field) override;
    void PlayParticles();

    float _delayBeforePlay = 0;  // seconds
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
};

/// A sound from the scene of the accident.
class PlaySoundAccident final : public AccidentAction {
public:
    void PlayAccidentWithoutTire() override;
    void PlaySound();

private:
    void Describe(Engine::Fields& field) override;

    float _delayBeforePlay = 0;  // seconds
    Engine::Ref<Audio::SoundData> _soundToPlay;
    Engine::Ref<Engine::AudioSource> _audioSource;
};

/// A sound from the tire, for which the tire must have set the accident off.
class PlaySoundAtPlayerAccident final : public AccidentAction {
public:
    void PlayAccidentByTire(Tires::Tire& tire) override;
    void PlayAccidentWithoutTire() override;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Audio::SoundData> _soundToPlay;
};

/// Switches an object on or off.
class SetActiveAction final : public AccidentAction {
public:
    enum class ActionType { Activate, Disable, FlipActiveDisable };

    void PlayAccidentWithoutTire() override;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::SceneObject> _target;
    ActionType _actionType = ActionType::Activate;
};

}
