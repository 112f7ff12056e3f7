/*
 * Plays a model's clips by writing sampled poses to the transforms of the objects that the clips
 * move. Triggers, bools, Play and the end of a clip all go through Enter, which picks the clip and
 * records the pose to fade from. Each frame the Animators system calls Advance on the enabled
 * animators, which moves the clock, applies the pose and then may enter the next clip.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Engine.h"
#include "Engine/Render/Model.h"

namespace Engine {

/// Advances the enabled animators once a frame.
class Animators final : public System {
public:
    std::vector<Animator*> enabled;

private:
    void OnAnimate() override {
        for (Animator* animator : enabled) animator->Advance(Time::DeltaTime());
    }
};

void AnimatorState::Describe(Fields& field) {
    field("clip", clip);
    field("loops", loops);
    field("next", next);
    field("speed", speed);
}

void AnimatorTransition::Describe(Fields& field) {
    field("parameter", parameter);
    field("value", value);
    field("to", to);
}

void Animator::SetTrigger(std::string_view name) {
    const AnimatorTransition* transition = FindTransition(name, true);
    Enter(transition ? transition->to : name, _fadeTime);
}

void Animator::SetBool(std::string_view name, bool value) {
    // Setting the value it already has does nothing, so a caller may do so every frame without
    // restarting the clip. A name that was never set counts as false.
    if (GetBool(name) == value) return;
    if (value)
        _trueBools.emplace_back(name);
    else
        std::erase(_trueBools, name);
    if (const AnimatorTransition* transition = FindTransition(name, value)) Enter(transition->to, _fadeTime);
}

bool Animator::GetBool(std::string_view name) const { return std::ranges::find(_trueBools, name) != _trueBools.end(); }

void Animator::Play(std::string_view clip, float normalizedTime) {
    Enter(clip, 0);
    // Half way through a clip of 2 seconds is 1 second. The pose itself shows with the next
    // Advance.
    if (_clip) _time = _clip->length * Clamp01(normalizedTime);
}

std::string_view Animator::CurrentState() const { return _clip ? std::string_view(_clip->name) : ""; }

void Animator::Describe(Fields& field) {
    field("model", _model);
    field("defaultState", _defaultState);
    field("states", _states);
    field("transitions", _transitions);
    field("fadeTime", _fadeTime);
    field("speed", _speed);
    // Names are checked as the fields are filled in, so that a misspelt clip is refused here and
    // not first met in play.
    if (!field.IsFilling() || !_model) return;

    const auto check = [this](const std::string& clip) {
        if (!clip.empty() && !_model->FindClip(clip)) throw DataError("the model has no clip '" + clip + "'");
    };
    check(_defaultState);
    for (const AnimatorTransition& transition : _transitions) check(transition.to);
    for (const AnimatorState& state : _states) {
        check(state.clip);
        check(state.next);
    }
}

void Animator::OnEnable() {
    if (!_model || _model->clips.empty()) return;
    if (_targets.empty()) Bind();
    _trueBools.clear();
    // Goes before joining the list, since Advance relies on a current clip.
    Enter(_defaultState, 0);
    World::Get<Animators>().enabled.push_back(this);
}

void Animator::OnDisable() { std::erase(World::Get<Animators>().enabled, this); }

void Animator::Bind() {
    // The first of these that the model has becomes the default; a default that came from the data
    // is kept.
    for (const char* usual : {"Idle", "Ride", _model->clips.front().name.c_str()})
        if (_defaultState.empty() && _model->FindClip(usual)) _defaultState = usual;
    for (int node = 0; node < std::ssize(_model->nodes); ++node) {
        const auto movesNode = [node](const AnimationClip& clip) { return !clip.nodes[node].IsEmpty(); };
        // Nodes that no clip moves are left out, so the animator never writes to their transforms.
        if (std::ranges::any_of(_model->clips, movesNode))
            _targets.push_back({GetTransform().Find(_model->nodes[node].path), node});
    }
}

void Animator::Enter(std::string_view name, float fadeTime) {
    const AnimationClip* clip = _model ? _model->FindClip(name) : nullptr;
    // An unknown name leaves the current clip playing.
    if (!clip) return Log::Warning("{}: the animator has no state '{}'", GetSceneObject().Path(), name);
    const auto state = std::ranges::find(_states, name, &AnimatorState::clip);
    _clip = clip;
    _state = state != _states.end() ? &*state : nullptr;
    _time = 0;
    _fadeLeft = fadeTime;
    // Taken from the objects as they stand, even in the middle of a fade, so that the new fade
    // starts without a jump.
    for (Target& target : _targets)
        if (const Transform* from = target.transform.Get())
            target.fadingFrom = {from->LocalPosition(), from->LocalRotation(), from->LocalScale()};
}

const AnimatorTransition* Animator::FindTransition(std::string_view parameter, bool value) const {
    for (const AnimatorTransition& transition : _transitions)
        if (transition.parameter == parameter && transition.value == value) return &transition;
    return nullptr;
}

void Animator::Advance(float seconds) {
    _time += seconds * _speed * (_state ? _state->speed : 1);
    _fadeLeft -= seconds;
    const bool loops = _state ? _state->loops : _clip->name == _defaultState;
    if (loops && _clip->length > 0) _time = Repeat(_time, _clip->length);
    ApplyPose();
    const std::string& next = _state ? _state->next : _defaultState;
    // Comes after ApplyPose, so that the pose at the clip's end is what the next one fades from.
    if (!loops && _time >= _clip->length && !next.empty()) Enter(next, _fadeTime);
}

void Animator::ApplyPose() {
    // With a fade time of 0.2 and 0.05 left, 0.75 of the fade is done and the weight is about
    // 0.84. A fade time of 0 never reaches the division, as _fadeLeft is then not above 0.
    const float weight = _fadeLeft > 0 ? glm::smoothstep(0.0f, 1.0f, 1 - _fadeLeft / _fadeTime) : 1;
    // Stepped keys switch things on and off, which a fade would spoil.
    const auto sample = [&](const auto& track, const auto& atRest, const auto& fadingFrom) {
        const auto value = track.Evaluate(_time, atRest);
        return weight < 1 && !track.isStepped ? Lerp(fadingFrom, value, weight) : value;
    };
    for (const Target& target : _targets) {
        if (!target.transform) continue;
        const Model::Node& rest = _model->nodes[target.node];
        const AnimationClip::NodeTracks& tracks = _clip->nodes[target.node];
        target.transform->SetLocalPosition(sample(tracks.position, rest.position, target.fadingFrom.position));
        target.transform->SetLocalRotation(sample(tracks.rotation, rest.rotation, target.fadingFrom.rotation));
        target.transform->SetLocalScale(sample(tracks.scale, rest.scale, target.fadingFrom.scale));
    }
}

}
