#pragma once

#include <span>
#include <vector>

#include "Engine/Math/Random.h"
#include "Engine/Particles/ParticleSettings.h"
#include "Engine/Scene/Component.h"

namespace Engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// In the world's space, or in its system's with "localSpace".
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    Vector3 axis{};  // a mesh spins about it; it also sets the phase of swaying and flipping
    Color color{};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float scale = 1;  // the object's, at birth
    float angle = 0;
    float spin = 0;
};

/// Emits, moves and shows particles; its fields are those of `ParticleSettings`. `Play`, `Stop`, `Clear` and `IsAlive`
/// take in the systems below it, so that an effect is a tree of them. A system without particles that does not play is
/// in no per-frame list, and one that does allocates nothing. Disabling it clears it.
class ParticleSystem final : public EngineComponent {
public:
    /// Starts over, except for a loop that is running. Living particles live on.
    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear();
    /// From this system alone, at once, whether or not it plays.
    void Emit(int count);

    /// This system has been started and has not reached its end.
    bool IsPlaying() const { return _isPlaying; }
    /// Playing, or with particles left.
    bool IsAlive() const;
    std::span<const Particle> LivingParticles() const { return _particles; }

    /// While off, the system plays on without its rates and bursts. Field: "emissionEnabled".
    void SetEmissionEnabled(bool isEnabled) { _isEmissionEnabled = isEnabled; }
    /// Particles per second.
    void SetEmissionRate(float rate) { _settings.rate = rate; }
    const ParticleColor& StartColor() const { return _settings.startColor; }
    void SetStartColor(const ParticleColor& color) { _settings.startColor = color; }
    void SetPlayOnEnable(bool playOnEnable) { _settings.playOnEnable = playOnEnable; }
    const ParticleSettings& Settings() const { return _settings; }

    /// Leaves the drawing to the UI, in the object's own space.
    void HideFromCameras();

private:
    friend class Particles;

    void Describe(Fields& field) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PlayAlone();
    void Wake();
    /// Returns whether anything is left to do.
    bool Simulate();
    void MoveParticles(float seconds);
    void RunEmission(float seconds, Vector3 moved);
    void EmitBursts(float from, float to);
    /// `offset` is from where the object is now, in the world.
    void Spawn(Vector3 offset);

    ParticleSettings _settings;
    bool _isEmissionEnabled = true;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    Vector3 _lastPosition{};
    Vector3 _velocity{};
    float _time = 0;  // into the duration; negative during the delay
    float _owed = 0;  // the fraction of a particle that the rates have yet to emit
    bool _isPlaying = false;
    bool _isAwake = false;
    bool _isSeenByCameras = true;
};

}
