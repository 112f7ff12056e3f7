#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Ease.h"
#include "Engine/Math/Math.h"

/// What a `TimelinePlayer` is authored from. Fields have the names of the members; times are seconds from its start.
namespace Engine {

class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
class SceneObject;
class Transform;
class VirtualCamera;

/// Shows a camera, whatever the priorities, until the next shot or the end.
struct TimelineShot {
    float time = 0;
    Ref<VirtualCamera> camera;
    float blend = 0;  // seconds; 0 cuts

    void Fire() const;
    void Describe(Fields& field);
};

/// The object is active from `start` to `end` and inactive otherwise. Give an object only one.
struct TimelineActivation {
    Ref<SceneObject> object;
    float start = 0;
    float end = std::numeric_limits<float>::infinity();

    void Apply(float time) const;
    void Describe(Fields& field);
};

/// A local pose, or parts of one. Each part runs between the keys that have it.
struct TimelineKey {
    float time = 0;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;  // Euler degrees, so that 720 is two turns
    std::optional<Vector3> scale;
    Ease ease = Ease::Linear;  // of the way to this key
    float arc = 0;             // metres: the height of a hop on the way to this key's position

    void Describe(Fields& field);
};

struct TimelineMove {
    Ref<Transform> target;
    std::vector<TimelineKey> keys;

    void Apply(float time) const;
    void Describe(Fields& field);
};

struct TimelineTrigger {
    float time = 0;
    Ref<Animator> animator;
    std::string trigger;

    void Fire() const;
    void Describe(Fields& field);
};

/// A one-shot of `clip` on the source, or without one the source's own clip.
struct TimelineSound {
    float time = 0;
    Ref<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;

    void Fire() const;
    void Describe(Fields& field);
};

struct TimelineParticles {
    float time = 0;
    Ref<ParticleSystem> system;
    bool stop = false;

    void Fire() const;
    void Describe(Fields& field);
};

/// Calls `OnMessage` on the receiver's components.
struct TimelineSignal {
    float time = 0;
    Ref<SceneObject> receiver;
    std::string message;
    std::string argument;

    void Fire() const;
    void Describe(Fields& field);
};

}
