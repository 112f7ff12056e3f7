/*
 * Moves a value such as an alpha, a position or a rotation from where it stands to its shown or
 * hidden setting. `Show` and `Hide` of the base class lead to `Animate`, which records both ends
 * and enables the component. `OnUpdate` then writes a blend each frame and, when the animation is
 * over, disables the component and reports completion. The immediate forms write the setting
 * directly and leave the report to the base class.
 */
#include "GameCore/UI/Displayers/AnimatedDisplayers.h"

#include "Engine/Engine.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "GameModules/Helpers/Extensions.h"

namespace Tolvane2::Displayer {

using namespace Engine;

namespace {

template <class Vector>
bool IsSame(Vector a, Vector b) {
    // The bound is on the squared length, so settings less than 0.00001 apart count as the same.
    return SquaredLength(a - b) < 1e-10f;
}
// Exact comparison is enough, because `Animate` is given a copy of `_shown` or `_hidden`, not a
// computed value.
bool IsSame(float a, float b) { return a == b; }
// For unit quaternions the dot product is the cosine of half the angle between them, so this
// allows about 0.16 degrees.
bool IsSame(Quaternion a, Quaternion b) { return glm::dot(a, b) > 0.999999f; }

// A curve may carry a pose beyond its end, but not an alpha.
template <class T>
T Blend(T from, T to, float t) {
    return LerpUnclamped(from, to, t);
}
// Chosen over the template for floats: at a curve value of 1.1 an alpha going from 0 to 1 stays at
// 1, while a position going from 0 to 10 reaches 11.
float Blend(float from, float to, float t) { return Lerp(from, to, t); }

}

void TimedDisplayer::Describe(Fields& field) {
    DescribeTransitions(field);
    field("_delayBeforeShow", _delayBeforeShow);
    field("_dontDisableOnHide", _dontDisableOnHide);
    field("_hideOnInit", _hideOnInit);
}

// Kept apart for `SpriteDisplayer`, which authors these five fields but not the show delay or the
// two switches.
void TimedDisplayer::DescribeTransitions(Fields& field) {
    field("_showTime", _showTime);
    field("_showCurve", _showCurve);
    field("_delayBeforeHide", _delayBeforeHide);
    field("_hideTime", _hideTime);
    field("_hideCurve", _hideCurve);
}

void TimedDisplayer::Initialize() {
    // This is a full immediate hide, so listeners added before `Initialize` receive both hide
    // events.
    if (_hideOnInit) HideImmediate();
    SetEnabled(false);
}

void TimedDisplayer::SwitchOff() {
    if (!_dontDisableOnHide) Switched().SetActive(false);
}

template <class T>
void AnimatedDisplayer<T>::OnShowStarted() {
    Switched().SetActive(true);
    Animate(_shown, _showTime, _showCurve);
}

template <class T>
void AnimatedDisplayer<T>::OnShowImmediate() {
    // Written before the object is switched on, so that it does not appear at its old value.
    Write(_shown);
    Switched().SetActive(true);
}

template <class T>
void AnimatedDisplayer<T>::OnHideImmediate() {
    Write(_hidden);
    SwitchOff();
}

template <class T>
void AnimatedDisplayer<T>::Animate(T end, float duration, const Curve& curve) {
    _animation.SetAnimationData(IsSame(end, _shown) ? _delayBeforeShow : _delayBeforeHide, duration, curve);
    _animation.StartAnimation();
    // Starting from the present value avoids a jump when a show is interrupted: a hide that begins
    // at alpha 0.6 runs from 0.6 to 0, still over the full hide time.
    _start = Read();
    _end = end;
    _isInTransition = true;
    SetEnabled(true);
}

template <class T>
void AnimatedDisplayer<T>::OnUpdate() {
    if (!_isInTransition) return SetEnabled(false);  // its owner has not initialised it yet
    _animation.UpdateAnimation(Time::DeltaTime());
    Write(Blend(_start, _end, _animation.PassedTCurved()));
    if (!_animation.IsCompleted()) return;

    // Cleared before the completion event, since a listener may start the next transition from it,
    // and clearing afterwards would cut that one off.
    _isInTransition = false;
    SetEnabled(false);
    if (!IsSame(_end, _hidden)) return InvokeShowCompleted();
    // Comes before the event, so listeners find the object already switched off, unless it is set
    // to stay active.
    SwitchOff();
    InvokeHideCompleted();
}

template <class T>
void TransformDisplayer<T>::DescribeWith(Fields& field, std::string_view shownName, std::string_view hiddenName) {
    field("_target", _target);
    // The names come from the subclass, so one pair of members can be authored under different
    // names. `this->` is required because the base class depends on `T`.
    field(shownName, this->_shown);
    field(hiddenName, this->_hidden);
    TimedDisplayer::Describe(field);
}

template <class T>
SceneObject& TransformDisplayer<T>::Switched() const {
    return _target->GetSceneObject();
}

// The template members are defined in this source file, so they are instantiated here for the
// others. A displayer of a further value type in another source needs its own line, or it will not
// link.
template class AnimatedDisplayer<float>;
template class AnimatedDisplayer<Vector2>;
template class AnimatedDisplayer<Vector3>;
template class AnimatedDisplayer<Quaternion>;
template class TransformDisplayer<Vector3>;
template class TransformDisplayer<Quaternion>;

void AnchoredPositionDisplayer::Describe(Fields& field) {
    field("_target", _target);
    field("_showedPosition", _shown);
    field("_hiddenPosition", _hidden);
    TimedDisplayer::Describe(field);
}

SceneObject& AnchoredPositionDisplayer::Switched() const { return _target->GetSceneObject(); }
Vector2 AnchoredPositionDisplayer::Read() const { return _target->AnchoredPosition(); }
void AnchoredPositionDisplayer::Write(Vector2 value) { _target->SetAnchoredPosition(value); }

Vector3 PositionDisplayer::Read() const { return _target->LocalPosition(); }
void PositionDisplayer::Write(Vector3 value) { _target->SetLocalPosition(value); }

Vector3 ScaleDisplayer::Read() const { return _target->LocalScale(); }
void ScaleDisplayer::Write(Vector3 value) { _target->SetLocalScale(value); }

Quaternion RotationDisplayer::Read() const { return _target->LocalRotation(); }
void RotationDisplayer::Write(Quaternion value) { _target->SetLocalRotation(value); }

// The sizes start out equal, so the authored fields have to set them apart.
RectTransformSizeDisplayer::RectTransformSizeDisplayer() : AnimatedDisplayer({0, 0}, {0, 0}) {
    _showTime = 0.3f;
    _hideTime = 0.25f;
}

void RectTransformSizeDisplayer::Describe(Fields& field) {
    field("_content", _content);
    field("_showedSize", _shown);
    field("_hiddenSize", _hidden);
    TimedDisplayer::Describe(field);
}

SceneObject& RectTransformSizeDisplayer::Switched() const { return _content->GetSceneObject(); }
Vector2 RectTransformSizeDisplayer::Read() const { return _content->SizeDelta(); }
void RectTransformSizeDisplayer::Write(Vector2 value) { _content->SetSizeDelta(value); }

CanvasGroupDisplayer::CanvasGroupDisplayer() : AnimatedDisplayer(SHOWED_ALPHA, HIDED_ALPHA) {
    _showTime = _hideTime = 0.15f;
    // A hide thus takes 0.2 seconds by default, 0.05 of waiting and 0.15 of fading.
    _delayBeforeHide = 0.05f;
}

// The two alphas are not authored; they stay at the constants given to the constructor.
void CanvasGroupDisplayer::Describe(Fields& field) {
    field("_canvasGroup", _canvasGroup);
    field("_content", _content);
    TimedDisplayer::Describe(field);
}

float CanvasGroupDisplayer::Read() const { return _canvasGroup->Alpha(); }
void CanvasGroupDisplayer::Write(float value) { _canvasGroup->SetAlpha(value); }

void SpriteDisplayer::Describe(Fields& field) {
    field("_allSprites", _allSprites);
    DescribeTransitions(field);
}

// Replaces the timed version entirely, so the sprites are left at their full alphas and not
// hidden.
void SpriteDisplayer::Initialize() {
    // Only once: a second time, faded sprites would be taken for full ones.
    for (std::size_t i = _maxSpriteAlphas.size(); i < _allSprites.size(); ++i)
        _maxSpriteAlphas.push_back(_allSprites[i]->GetColor().a);
    SetSpritesAlpha(1);
    SetEnabled(false);
}

void SpriteDisplayer::SetSpritesAlpha(float factor) {
    _currentAlpha = factor;
    // Goes by the stored alphas, which are empty before `Initialize`; until then the factor is
    // kept but no sprite is touched.
    for (std::size_t i = _maxSpriteAlphas.size(); i-- > 0;)
        _allSprites[i]->SetColor(
            Kestrune::Extensions::WithAlpha(_allSprites[i]->GetColor(), _maxSpriteAlphas[i] * factor));
}

}
