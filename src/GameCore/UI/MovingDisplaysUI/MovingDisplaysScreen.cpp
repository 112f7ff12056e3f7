/*
 * Flies pooled icons between two points. MovingDisplaysScreen takes an icon from the pool and
 * starts it; the icon then advances itself in OnUpdate, reports its arrival and releases itself.
 * The screen must be initialised before the first flight, as that creates the pool.
 */
#include "GameCore/UI/MovingDisplaysUI/MovingDisplaysScreen.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"

using namespace Engine;

namespace Tolvane2::UI::SpentResources {

// Kept as the base for the scale curve; multiplying the current scale instead would compound from
// frame to frame and flight to flight.
void MovingDisplay::Initialize() { _defaultScale = _rectTransform->LocalScale(); }

void MovingDisplay::SetIcon(std::shared_ptr<Sprite> sprite) { _icon->SetSprite(std::move(sprite)); }

void MovingDisplay::PlayAnimation(Vector2 startPosition, Vector2 targetPosition, float yMultiplier) {
    GetSceneObject().SetActive(true);
    _startPosition = startPosition;
    _targetPosition = targetPosition;
    _maxAddToY = yMultiplier;
    _passedTime = 0;
    // Places the icon at its start at once, or a reused one would show where its last flight
    // ended.
    UpdateAnimation(0);
}

void MovingDisplay::UpdateAnimation(float deltaTime) {
    _passedTime += deltaTime;
    // Clamping makes a late frame land exactly on the end: 0.55 s of 0.5 s still gives 1.
    // _animationTime must be above 0, as the first call divides 0 by it.
    const float t = Clamp01(_passedTime / _animationTime);
    Vector2 position = Lerp(_startPosition, _targetPosition, _positionCurve.Evaluate(t));
    // From y 100 to 300 with the position curve at 0.5, a lift curve at 0.4 and a lift of 50 give
    // 200 + 20 = 220.
    position.y += _addToYCurve.Evaluate(t) * _maxAddToY;
    _rectTransform->SetPosition({position, 0});
    _rectTransform->SetLocalScale(_defaultScale * _scaleCurve.Evaluate(t));
}

void MovingDisplay::Release() {
    // Deactivated before the event, so a listener that reuses the icon straight away does not have
    // it switched off again.
    GetSceneObject().SetActive(false);
    Released.Invoke(*this);
}

void MovingDisplay::Describe(Fields& field) {
    field("_rectTransform", _rectTransform);
    field("_icon", _icon);
    field("_animationTime", _animationTime);
    field("_positionCurve", _positionCurve);
    field("_scaleCurve", _scaleCurve);
    field("_addToYCurve", _addToYCurve);
}

void MovingDisplay::OnUpdate() {
    UpdateAnimation(Time::DeltaTime());
    if (_passedTime < _animationTime) return;
    // Raised before Release, while the icon is still active and not yet free for another flight.
    MovedToDestination.Raise(*this);
    Release();
}

void MovingDisplaysScreen::Initialize() {
    _displaysPool = Pool::MonoStackPool<MovingDisplay>::CreateInitializableFast(
        _displayPrefab, 0, GetTransform(), true, [this](MovingDisplay& display) {
            // Subscribed in the pool's callback and not in PlayAnimation, where each reuse would
            // add another handler.
            display.MovedToDestination.Add(this, &MovingDisplaysScreen::OnDisplayArrived);
        });
}

MovingDisplay& MovingDisplaysScreen::PlayAnimation(Vector2 startPoint, Vector2 targetPoint,
                                                   std::shared_ptr<Sprite> icon, float yMultiplier) {
    if (!_displaysPool) throw std::logic_error("MovingDisplaysScreen is used before Initialize");
    MovingDisplay& display = _displaysPool->GetItem();
    display.SetIcon(std::move(icon));
    display.PlayAnimation(startPoint, targetPoint, yMultiplier);
    // The reference stands for this flight only; after arrival the same object may carry another
    // icon.
    return display;
}

void MovingDisplaysScreen::Describe(Fields& field) {
    field("_displayPrefab", _displayPrefab);
    field("_arrivalSound", _arrivalSound);
}

void MovingDisplaysScreen::OnDisplayArrived() {
    if (_arrivalSound) _arrivalSound->Play();
}

}
