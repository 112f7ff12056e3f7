/*
 * Builds displayers that ease one value between two settings, in layers. `TimedDisplayer` holds
 * the timing and the switching of an object, `AnimatedDisplayer` runs the transition for a value
 * type, and the concrete classes bind that value to a transform, a rectangle, a canvas group or
 * sprites. The show and hide hooks are final in the middle layer, so a concrete class supplies
 * `Read`, `Write`, `Switched` and its authored fields. New settings do not redirect a running
 * transition, which keeps the end it was started with.
 */
#pragma once

#include "GameCore/Forward.h"
#include "GameCore/Helpers/CurvedAnimationT.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

namespace Tolvane2::Displayer {

/// The timing that all animated displayers share, in scaled seconds. The component is enabled only during a transition,
/// so an idle one costs nothing.
class TimedDisplayer : public BaseDisplayer {
public:
    void Initialize() override;

    // The delays and times are read as a transition starts, so set them before `Show` or `Hide`;
    // the immediate forms ignore them.
    float DelayBeforeShow() const { return _delayBeforeShow; }
    void SetDelayBeforeShow(float seconds) { _delayBeforeShow = seconds; }
    float ShowTime() const { return _showTime; }
    void SetShowTime(float seconds) { _showTime = seconds; }
    float DelayBeforeHide() const { return _delayBeforeHide; }
    void SetDelayBeforeHide(float seconds) { _delayBeforeHide = seconds; }
    float HideTime() const { return _hideTime; }
    void SetHideTime(float seconds) { _hideTime = seconds; }

protected:
    /// What is switched on for a show and off after a hide.
    virtual Engine::SceneObject& Switched() const = 0;

    void Describe(Engine::Fields& field) override;
    void DescribeTransitions(Engine::Fields& field);
    void SwitchOff();

    float _delayBeforeShow = 0;
    float _showTime = 0.5f;
    Engine::Curve _showCurve = Engine::Curve::EaseInOut();
    float _delayBeforeHide = 0;
    float _hideTime = 0.5f;
    Engine::Curve _hideCurve = Engine::Curve::EaseInOut();
    // One animation serves both directions, since a new transition replaces the one under way.
    Helpers::CurvedAnimationT _animation;

private:
    // Leaves the switched object active after a hide, at its hidden value.
    bool _dontDisableOnHide = false;
    // Without this, `Initialize` leaves the value and the object as authored, and `IsHidden` stays
    // false until a first hide completes.
    bool _hideOnInit = false;
};

/// Animates one value between its shown and its hidden setting. A transition counts as a hide when it ends on the
/// hidden setting, so the two must differ.
template <class T>
class AnimatedDisplayer : public TimedDisplayer {
protected:
    AnimatedDisplayer(T shown, T hidden) : _shown(shown), _hidden(hidden) {}

    // Must give the value as it stands now, because `Animate` starts the next transition from it.
    virtual T Read() const = 0;
    // Must accept values beyond both settings where a curve overshoots, except for floats, which
    // are clamped.
    virtual void Write(T value) = 0;

    T _shown;
    T _hidden;

private:
    void OnShowStarted() final;
    // The object is not switched at the start of a hide, only at its end; otherwise the transition
    // could not be seen.
    void OnHideStarted() final { Animate(_hidden, _hideTime, _hideCurve); }
    void OnShowImmediate() final;
    void OnHideImmediate() final;
    void OnUpdate() final;
    void Animate(T end, float duration, const Engine::Curve& curve);

    // What `Read` gave when the transition began, which need not be the opposite setting.
    T _start{};
    T _end{};
    // Keeps `OnUpdate` from writing the empty `_start` and `_end` when the component is enabled
    // before any transition.
    bool _isInTransition = false;
};

// Slides a rectangle by its anchored position. Both settings default to zero, so at least one has
// to be authored or set.
class AnchoredPositionDisplayer final : public AnimatedDisplayer<Engine::Vector2> {
public:
    AnchoredPositionDisplayer() : AnimatedDisplayer({0, 0}, {0, 0}) {}

    Engine::Ref<Engine::RectTransform> Target() const { return _target; }
    Engine::Vector2 ShowedPosition() const { return _shown; }
    // Does not move the rectangle; the new setting is used from the next show.
    void SetShowedPosition(Engine::Vector2 position) { _shown = position; }
    Engine::Vector2 HiddenPosition() const { return _hidden; }
    void SetHiddenPosition(Engine::Vector2 position) { _hidden = position; }
    /// At once and without events.
    void SetPosition(Engine::Vector2 position) { Write(position); }

private:
    void Describe(Engine::Fields& field) override;
    Engine::SceneObject& Switched() const override;
    Engine::Vector2 Read() const override;
    void Write(Engine::Vector2 value) override;

    Engine::Ref<Engine::RectTransform> _target;
};

/// Animates a part of a transform's local pose.
template <class T>
class TransformDisplayer : public AnimatedDisplayer<T> {
public:
    Engine::Ref<Engine::Transform> Target() const { return _target; }
    // Change the target between transitions: one under way would go on writing to the new target,
    // from the start read off the old one.
    void SetTarget(Engine::Ref<Engine::Transform> target) { _target = target; }

protected:
    using AnimatedDisplayer<T>::AnimatedDisplayer;
    void DescribeWith(Engine::Fields& field, std::string_view shownName, std::string_view hiddenName);
    Engine::SceneObject& Switched() const final;

    Engine::Ref<Engine::Transform> _target;
};

// Slides a transform by its local position, so both settings are relative to the parent.
class PositionDisplayer final : public TransformDisplayer<Engine::Vector3> {
public:
    PositionDisplayer() : TransformDisplayer(Engine::Vector3(0), Engine::Vector3(0)) {}

    Engine::Vector3 ShowedPosition() const { return _shown; }
    void SetShowedPosition(Engine::Vector3 position) { _shown = position; }
    Engine::Vector3 HiddenPosition() const { return _hidden; }
    void SetHiddenPosition(Engine::Vector3 position) { _hidden = position; }

private:
    void Describe(Engine::Fields& field) override { DescribeWith(field, "_showedPosition", "_hiddenPosition"); }
    Engine::Vector3 Read() const override;
    void Write(Engine::Vector3 value) override;
};

class ScaleDisplayer final : public TransformDisplayer<Engine::Vector3> {
public:
    // The hidden default is a hundredth of the full size, not zero, and the switch-off removes
    // what remains. Halfway through the blend the scale is 0.505.
    ScaleDisplayer() : TransformDisplayer(Engine::Vector3(1), Engine::Vector3(0.01f)) {}

    Engine::Vector3 ShowedScale() const { return _shown; }
    void SetShowedScale(Engine::Vector3 scale) { _shown = scale; }
    Engine::Vector3 HiddenScale() const { return _hidden; }
    void SetHiddenScale(Engine::Vector3 scale) { _hidden = scale; }

private:
    void Describe(Engine::Fields& field) override { DescribeWith(field, "_showedScale", "_hiddenScale"); }
    Engine::Vector3 Read() const override;
    void Write(Engine::Vector3 value) override;
};

class RotationDisplayer final : public TransformDisplayer<Engine::Quaternion> {
public:
    RotationDisplayer() : TransformDisplayer(Engine::Quaternion(), Engine::Quaternion()) {}

    // Euler degrees.
    Engine::Vector3 ShowedRotation() const { return Engine::ToEuler(_shown); }
    // Only the resulting rotation is kept, not the angles: 370 degrees about one axis is the same
    // setting as 10, so a full extra turn cannot be asked for.
    void SetShowedRotation(Engine::Vector3 degrees) { _shown = Engine::Euler(degrees); }
    Engine::Vector3 HiddenRotation() const { return Engine::ToEuler(_hidden); }
    void SetHiddenRotation(Engine::Vector3 degrees) { _hidden = Engine::Euler(degrees); }

private:
    void Describe(Engine::Fields& field) override { DescribeWith(field, "_showedRotation", "_hiddenRotation"); }
    Engine::Quaternion Read() const override;
    void Write(Engine::Quaternion value) override;
};

// Opens and closes a rectangle through its size delta. The two sizes have no setters and can only
// be authored.
class RectTransformSizeDisplayer final : public AnimatedDisplayer<Engine::Vector2> {
public:
    RectTransformSizeDisplayer();

private:
    void Describe(Engine::Fields& field) override;
    Engine::SceneObject& Switched() const override;
    Engine::Vector2 Read() const override;
    void Write(Engine::Vector2 value) override;

    Engine::Ref<Engine::RectTransform> _content;
};

// Fades a canvas group and switches `_content`, which is authored separately and so may be another
// object than the group's.
class CanvasGroupDisplayer final : public AnimatedDisplayer<float> {
public:
    static constexpr float SHOWED_ALPHA = 1;
    static constexpr float HIDED_ALPHA = 0;

    CanvasGroupDisplayer();

private:
    void Describe(Engine::Fields& field) override;
    Engine::SceneObject& Switched() const override { return *_content; }
    float Read() const override;
    void Write(float value) override;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::SceneObject> _content;
};

/// Fades sprites in the world between nothing and their full alphas, and switches its own object. The full alphas are
/// those that the sprites have at the first `Initialize`, so a sprite authored at 0.5 shows at 0.5. A later
/// `Initialize` keeps them: by then the sprites may be faded, and would otherwise never come back to full.
class SpriteDisplayer final : public AnimatedDisplayer<float> {
public:
    SpriteDisplayer() : AnimatedDisplayer(1, 0) {}

    void Initialize() override;
    // May be called directly, which changes the alphas without events. A factor of 0.5 puts a
    // sprite with a full alpha of 0.5 at 0.25.
    void SetSpritesAlpha(float factor);

private:
    void Describe(Engine::Fields& field) override;
    Engine::SceneObject& Switched() const override { return GetSceneObject(); }
    float Read() const override { return _currentAlpha; }
    void Write(float value) override { SetSpritesAlpha(value); }

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _allSprites;
    // Matches `_allSprites` by index, so the sprites must keep their order after the first
    // `Initialize`.
    std::vector<float> _maxSpriteAlphas;
    // The factor last set, not the alpha of a sprite. The sprites may differ in full alpha, so a
    // transition starts from this shared value.
    float _currentAlpha = 1;
};

// Keep other sources from instantiating these again; the source file beside this header does it
// once.
extern template class AnimatedDisplayer<float>;
extern template class AnimatedDisplayer<Engine::Vector2>;
extern template class AnimatedDisplayer<Engine::Vector3>;
extern template class AnimatedDisplayer<Engine::Quaternion>;
extern template class TransformDisplayer<Engine::Vector3>;
extern template class TransformDisplayer<Engine::Quaternion>;

}
