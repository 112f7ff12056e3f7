#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Model;
struct AnimationClip;

/// How one clip is played. A clip without an entry loops if it is the default state, and else returns to that.
struct AnimatorState {
    std::string clip;
    bool loops = false;
    std::string next;  // what follows it; empty: it holds its last pose
    float speed = 1;

    void Describe(Fields& field);
};

/// Leads to a clip when a trigger is set, or when a bool changes to `value`. A trigger without a transition leads to
/// the clip of its own name.
struct AnimatorTransition {
    std::string parameter;
    bool value = true;
    std::string to;

    void Describe(Fields& field);
};

/// Plays a model's clips on the objects below it, in scaled time, cross-fading from one to the next. A model with clips
/// comes with one. Fields: "model", "defaultState" (else "Idle", "Ride" or the first clip), "states", "transitions",
/// "fadeTime" and "speed". It starts over whenever it is enabled.
class Animator final : public EngineComponent {
public:
    /// Logs a warning when the trigger leads nowhere.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// Starts a clip without a fade, `normalizedTime` of the way through.
    void Play(std::string_view clip, float normalizedTime = 0);

    std::string_view CurrentState() const;

private:
    friend class Animators;

    struct Pose {
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1};
    };
    /// An object that some clip moves.
    struct Target {
        Ref<Transform> transform;
        int node = 0;
        Pose fadingFrom{};
    };

    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    void Enter(std::string_view clip, float fadeTime);
    const AnimatorTransition* FindTransition(std::string_view parameter, bool value) const;
    void Advance(float seconds);
    void ApplyPose();

    std::shared_ptr<const Model> _model;
    std::string _defaultState;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    float _fadeTime = 0.15f;  // seconds
    float _speed = 1;

    std::vector<Target> _targets;
    std::vector<std::string> _trueBools;
    const AnimationClip* _clip = nullptr;
    const AnimatorState* _state = nullptr;  // null when the clip has no entry
    float _time = 0;
    float _fadeLeft = 0;
};

}
