/*
 * Carries out the tracks of a timeline. Moves and activations have an Apply that sets their state
 * from the time alone, while the other tracks have a Fire that acts once, on a camera, animator,
 * sound source, particle system or the receiver's components. The Describe methods name the fields
 * to be authored.
 */
#include "Engine/Animation/TimelineTracks.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Engine {
namespace {

using KeyPart = std::optional<Vector3> TimelineKey::*;

/// Level before the first key that has the part and after the last; none when no key has it.
std::optional<Vector3> Sample(std::span<const TimelineKey> keys, KeyPart part, float time) {
    const TimelineKey* previous = nullptr;
    for (const TimelineKey& key : keys) {
        // A key without this part is passed over: with positions at 0 and 2 seconds and only a
        // rotation at 1, the position runs straight from 0 to 2.
        if (!(key.*part)) continue;
        // Relies on keys sorted by time. A time equal to a key's goes past it, so of two keys at
        // the same time the later one holds, and the two times given to InverseLerp below always
        // differ.
        if (time < key.time) {
            if (!previous) return key.*part;
            const float progress = InverseLerp(previous->time, key.time, time);
            // A parabola over the uneased progress, 0 at both keys and at full height half way. An
            // arc of 2 metres gives 1.5 at a quarter of the way: 2 * 4 * 0.25 * 0.75.
            const float hop = part == &TimelineKey::position ? key.arc * 4 * progress * (1 - progress) : 0;
            return LerpUnclamped(*(previous->*part), *(key.*part), Evaluate(key.ease, progress)) + UP * hop;
        }
        previous = &key;
    }
    return previous ? previous->*part : std::nullopt;
}

}

void TimelineShot::Fire() const { World::Get<VirtualCameras>().Override(camera, blend); }

void TimelineShot::Describe(Fields& field) {
    field("time", time);
    field("camera", camera);
    field("blend", blend);
}

void TimelineActivation::Apply(float time) const {
    // The end is exclusive: with a start of 1 and an end of 3, the object is active at 1 and
    // inactive at 3.
    if (object) object->SetActive(time >= start && time < end);
}

void TimelineActivation::Describe(Fields& field) {
    field("object", object);
    field("start", start);
    field("end", end);
}

void TimelineKey::Describe(Fields& field) {
    field("time", time);
    field("position", position);
    field("rotation", rotation);
    field("scale", scale);
    field("ease", ease);
    field("arc", arc);
}

void TimelineMove::Apply(float time) const {
    if (!target) return;
    // A part that no key has leaves the target's own value as it is.
    if (const auto position = Sample(keys, &TimelineKey::position, time)) target->SetLocalPosition(*position);
    if (const auto rotation = Sample(keys, &TimelineKey::rotation, time)) target->SetLocalEulerAngles(*rotation);
    if (const auto scale = Sample(keys, &TimelineKey::scale, time)) target->SetLocalScale(*scale);
}

void TimelineMove::Describe(Fields& field) {
    field("target", target);
    field("keys", keys);
    if (!std::ranges::is_sorted(keys, {}, &TimelineKey::time))
        throw DataError("keys must be in the order of their times");
}

void TimelineTrigger::Fire() const { animator->SetTrigger(trigger); }

void TimelineTrigger::Describe(Fields& field) {
    field("time", time);
    field("animator", animator);
    field("trigger", trigger);
}

void TimelineSound::Fire() const {
    if (clip)
        source->PlayOneShot(clip, volume);
    else
        source->Play();
}

void TimelineSound::Describe(Fields& field) {
    field("time", time);
    field("source", source);
    field("clip", clip);
    field("volume", volume);
}

void TimelineParticles::Fire() const {
    if (stop)
        system->Stop();
    else
        system->Play();
}

void TimelineParticles::Describe(Fields& field) {
    field("time", time);
    field("system", system);
    field("stop", stop);
}

void TimelineSignal::Fire() const {
    // The first component that takes the message ends the search; those after it aren't asked.
    for (const Ref<Component>& component : receiver->GetComponents<Component>())
        if (component->OnMessage(message, argument)) return;
    Log::Error("Nothing on {} takes the signal {}", receiver->Path(), message);
}

void TimelineSignal::Describe(Fields& field) {
    field("time", time);
    field("receiver", receiver);
    field("message", message);
    field("argument", argument);
}

}
