/*
 * Runs a timeline against the game clock. Play and OnUpdate both go through AdvanceTo, which
 * applies moves and activations for the new time and then fires the cues passed since the last
 * one. Stop gives up the camera override if there are shots.
 */
#include "Engine/Animation/TimelinePlayer.h"

#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Engine.h"

namespace Engine {

void TimelinePlayer::Play() {
    if (!IsActiveAndEnabled()) return;
    _isPlaying = true;
    _startTime = Time::GameTime();
    // Lies before the start, so that cues at time 0 are still due in AdvanceTo(0).
    _time = -1;
    AdvanceTo(0);
}

void TimelinePlayer::Stop() {
    if (std::exchange(_isPlaying, false) && !_shots.empty()) World::Get<VirtualCameras>().Override(nullptr);
}

void TimelinePlayer::Describe(Fields& field) {
    field("duration", _duration);
    field("playOnStart", _playOnStart);
    field("shots", _shots);
    field("activations", _activations);
    field("moves", _moves);
    field("triggers", _triggers);
    field("sounds", _sounds);
    field("particles", _particles);
    field("signals", _signals);
}

void TimelinePlayer::OnStart() {
    if (_playOnStart) Play();
}

void TimelinePlayer::OnUpdate() {
    if (!_isPlaying) return;
    // The same sum as in `Seconds`, so that a routine that waits for the duration wakes in this very frame.
    const bool hasEnded = Time::GameTime() >= _startTime + _duration;
    AdvanceTo(hasEnded ? _duration : static_cast<float>(Time::GameTime() - _startTime));
    // A cue may have stopped the player, and then Finished isn't raised.
    if (!hasEnded || !_isPlaying) return;
    // Stopping first lets a handler of Finished call Play again.
    Stop();
    Finished.Raise();
}

void TimelinePlayer::AdvanceTo(float time) {
    const float previous = std::exchange(_time, time);
    const auto fireDue = [&](const auto& cues) {
        // Going from 1.0 to 1.5 fires cues at 1.2 and 1.5 but not one at 1.0, which was due the
        // time before.
        for (const auto& cue : cues)
            if (_isPlaying && cue.time > previous && cue.time <= time) Guarded([&] { cue.Fire(); });
    };

    for (const TimelineMove& move : _moves) move.Apply(time);
    for (const TimelineActivation& activation : _activations) activation.Apply(time);
    fireDue(_shots);
    fireDue(_triggers);
    fireDue(_sounds);
    fireDue(_particles);
    fireDue(_signals);
}

}
