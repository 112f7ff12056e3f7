/*
 * Emits and moves the particles of one system, and carries play, stop and clear down the tree of
 * systems below it. Playing or emitting wakes a system, which puts it on the list of `Particles`.
 * From there `Simulate` first emits and then moves, until the system neither plays nor has
 * particles and drops off the list. `_isAwake` mirrors being on that list, so the two must change
 * together.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleLook.h"
#include "Engine/Particles/Particles.h"

namespace Engine {
namespace {

constexpr float TELEPORT_SPEED = 150;  // metres per second; a faster move leaves no trail
constexpr float SWAY_FREQUENCY = 5;    // radians per second

/// Visits the systems on `transform` and below it, without making a list of them.
template <class Visit>
void ForEachSystem(const Transform& transform, const Visit& visit) {
    if (const Ref<ParticleSystem> system = transform.GetComponent<ParticleSystem>()) visit(*system);
    for (const Transform* child : transform.Children()) ForEachSystem(*child, visit);
}

}

void ParticleSystem::Play() {
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system.PlayAlone(); });
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system._isPlaying = false; });
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    ForEachSystem(GetTransform(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    Wake();
    for (int i = 0; i < std::min(count, _settings.maxParticles); ++i) Spawn({});
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = false;
    ForEachSystem(GetTransform(),
                  [&](ParticleSystem& system) { isAlive |= system._isPlaying || !system._particles.empty(); });
    return isAlive;
}

void ParticleSystem::HideFromCameras() {
    _isSeenByCameras = false;
    _settings.localSpace = true;
}

void ParticleSystem::Describe(Fields& field) {
    _settings.Describe(field);
    field("emissionEnabled", _isEmissionEnabled);
}

void ParticleSystem::OnCreate() {
    _random = RandomGenerator(Random::Shared().Next());
    // `Spawn` keeps to this limit, so births do not make the vector reallocate.
    _particles.reserve(static_cast<std::size_t>(_settings.maxParticles));
    World::Get<Particles>().Expect();
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    _isPlaying = false;
    _particles.clear();
    // The list holds plain pointers, so a system must leave it before it goes away.
    if (std::exchange(_isAwake, false)) World::Get<Particles>().Remove(*this);
}

void ParticleSystem::OnDestroy() { World::Get<Particles>().Forget(); }

void ParticleSystem::PlayAlone() {
    if (!IsActiveAndEnabled() || (_isPlaying && _settings.looping)) return;
    Wake();
    _isPlaying = true;
    _time = -_settings.startDelay;
    _owed = 0;
    // `Wake` skips this for a system already awake, and the way moved before a restart would then
    // count for `rateOverDistance`.
    _lastPosition = GetTransform().Position();
}

void ParticleSystem::Wake() {
    // Bursts also come through here, while `Particles` is walking its list. The system is still
    // marked awake then, so nothing is added to the list during the walk.
    if (std::exchange(_isAwake, true)) return;
    _lastPosition = GetTransform().Position();
    _velocity = {};
    World::Get<Particles>().Add(*this);
}

bool ParticleSystem::Simulate() {
    const float seconds = _settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const Vector3 position = GetTransform().Position();
    Vector3 moved = position - std::exchange(_lastPosition, position);
    if (seconds > 0) {
        // At 60 frames per second the limit is 2.5 metres a frame. Beyond it the object counts as
        // not having moved, so particles inherit no speed from the jump either.
        if (glm::length(moved) > TELEPORT_SPEED * seconds) moved = {};
        _velocity = moved / seconds;
        if (_isPlaying) RunEmission(seconds, moved);
        MoveParticles(seconds);
    }
    _isAwake = _isPlaying || !_particles.empty();
    return _isAwake;
}

void ParticleSystem::MoveParticles(float seconds) {
    // Exponential decay makes drag independent of how time is cut into frames: a drag of 2 over
    // 0.5 seconds keeps about 37% of the speed.
    const float keptSpeed = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity.y -= _settings.gravity * particle.scale * seconds;
        particle.velocity *= keptSpeed;
        particle.position += particle.velocity * seconds;
        if (_settings.sway != 0) {
            const float swing = std::sin(particle.age * SWAY_FREQUENCY + particle.axis.y * PI);
            particle.position +=
                Vector3(particle.axis.x, 0, particle.axis.z) * (swing * _settings.sway * particle.scale * seconds);
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds, Vector3 moved) {
    const float from = _time;
    _time += seconds;
    if (_isEmissionEnabled && _time > 0) {
        EmitBursts(from, _time);
        const float end = _settings.looping ? _time : std::min(_time, _settings.duration);
        // Only time after the delay counts: at a rate of 10, a step from -0.05 to 0.15 owes 1.5,
        // so one particle is born and 0.5 is carried over.
        const float due =
            _settings.rate * (end - std::max(from, 0.0f)) + _settings.rateOverDistance * glm::length(moved);
        // The loop below leaves less than 1 owed, so it runs only after something was added here
        // and never divides by a `due` of 0. With 4 due and 4 owed, births lie 3/4, 2/4, 1/4 and 0
        // of the way back.
        if (due > 0) _owed = std::min(_owed + due, static_cast<float>(_settings.maxParticles));
        // Spread along the way that the object has come, or a fast one would leave clumps.
        for (; _owed >= 1; --_owed) Spawn(-moved * Clamp01((_owed - 1) / due));
    }

    if (_time < _settings.duration) return;
    _isPlaying = _settings.looping;
    // Keeps the overshoot: 1.05 into a duration of 1 becomes 0.05, and a loop then fires the
    // bursts of that first stretch at once.
    _time = std::fmod(_time, _settings.duration);
    if (_isPlaying && _isEmissionEnabled) EmitBursts(0, _time);
}

// The range is half open, so a burst right on the seam between two steps fires once, and one at 0
// fires in the first step after the delay.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : _settings.bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

void ParticleSystem::Spawn(Vector3 offset) {
    if (std::ssize(_particles) >= _settings.maxParticles) return;
    const auto draw = [this](Vector2 range) { return _random.Range(range.x, range.y); };
    const EmitterShape::Sample sample = _settings.shape.Pick(_random);
    Particle particle{.position = sample.position,
                      .velocity = sample.direction * draw(_settings.speed),
                      .axis = _random.OnUnitSphere(),
                      .color = _settings.startColor.Pick(_time / _settings.duration, _random),
                      .lifetime = draw(_settings.lifetime),
                      .size = draw(_settings.size),
                      .angle = draw(_settings.rotation),
                      .spin = draw(_settings.spin)};
    if (particle.axis.x < 0) particle.spin = -particle.spin;

    // World-space particles are cut loose from the object, so its place, scale and movement are
    // worked into them here. Local ones get the object's matrix when drawn, and their `scale`
    // stays 1.
    if (!_settings.localSpace) {
        const Transform& transform = GetTransform();
        particle.scale = MeanScale(transform.LocalToWorld());
        particle.position = transform.TransformPoint(particle.position) + offset;
        particle.velocity =
            transform.TransformDirection(particle.velocity) * particle.scale + _velocity * _settings.inheritVelocity;
    }
    _particles.push_back(particle);
}

}
