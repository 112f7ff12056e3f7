#pragma once

#include "Engine/Animation/TimelineTracks.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Plays a cutscene in scaled time, moving on in `OnUpdate`. At the end things stay as they
/// are, and the view returns to the live virtual camera with the default blend.
///
/// Fields: "duration", "playOnStart", and the lists "shots", "activations", "moves", "triggers", "sounds", "particles"
/// and "signals" (see TimelineTracks.h).
class TimelinePlayer final : public EngineComponent {
public:
    /// It has played to its end.
    Event<> Finished;

    /// From the start, which is applied before this returns.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    float Duration() const { return _duration; }

private:
    void Describe(Fields& field) override;
    void OnStart() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    void AdvanceTo(float time);

    float _duration = 1;
    bool _playOnStart = false;
    std::vector<TimelineShot> _shots;
    std::vector<TimelineActivation> _activations;
    std::vector<TimelineMove> _moves;
    std::vector<TimelineTrigger> _triggers;
    std::vector<TimelineSound> _sounds;
    std::vector<TimelineParticles> _particles;
    std::vector<TimelineSignal> _signals;

    double _startTime = 0;
    float _time = 0;  // all up to and including it has fired
    bool _isPlaying = false;
};

}
