/*
 * Shows the player's steering on screen in two ways. The button visual polls IGameInput in each
 * update and eases its image towards an idle, pressed or drift colour, with an alpha that follows
 * the launch count. The direction visual reads the tire's movement instead, easing its colour in
 * late update and its position whenever the virtual cameras report a move. Both need Construct
 * before they start.
 */
#include "GameCore/UI/InputUI/InputVisuals.h"

#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameModules/Helpers/Extensions.h"

namespace Tolvane2::UI {

using namespace Engine;
using Kestrune::Extensions::MultiplyAlpha;
using Kestrune::Extensions::WithAlpha;

namespace {

// Moves all four channels along one straight line, so hue and alpha arrive together. With a gap of
// length 0.5, speed 2 and a 0.02 s frame, the step is 0.04, or 8% of the gap. Equal colours take
// the first branch, which avoids dividing by zero.
void MoveColorTowards(Image& image, Color target, float speed) {
    const Color gap = target - image.GetColor();
    const float distance = glm::length(Vector4(gap.r, gap.g, gap.b, gap.a));
    const float step = speed * Time::DeltaTime();
    image.SetColor(distance <= step ? target : image.GetColor() + gap * (step / distance));
}

}

void InputButtonVisual::Describe(Fields& field) {
    field("_image", _image);
    field("_useOnPositiveInput", _useOnPositiveInput);
    field("_launchesToFullFade", _launchesToFullFade);
    field("_fadeCurve", _fadeCurve);
    field("_colorChangeSpeed", _colorChangeSpeed);
    field("_defaultColor", _defaultColor);
    field("_pressedColor", _pressedColor);
    field("_driftColor", _driftColor);
}

void InputButtonVisual::Construct(Ref<IGameInput> gameInput, Ref<Level::TireLauncher> tireLauncher) {
    _gameInput = gameInput;
    _tireLauncher = tireLauncher;
}

void InputButtonVisual::OnStart() {
    // Comes first because the starting colour below is multiplied by the alpha it sets.
    RecalculateAlpha();
    _image->SetColor(MultiplyAlpha(_defaultColor, _alpha));
    _tireLauncher->TireLaunched.Add(this, &InputButtonVisual::RecalculateAlpha);
}

void InputButtonVisual::RecalculateAlpha() {
    const int launches = _tireLauncher->LaunchesCount();
    // With the default of 20, the fifth launch reads the curve at 0.25 and the twentieth switches
    // the object off.
    GetSceneObject().SetActive(launches < _launchesToFullFade);
    _alpha = Clamp01(_fadeCurve.Evaluate(InverseLerp(0, _launchesToFullFade, launches)));
}

void InputButtonVisual::OnUpdate() {
    const float steering = _gameInput->CurrentInput().x;
    const bool isPressed = _useOnPositiveInput ? steering > DEAD_ZONE : steering < 0;
    const Color color = !isPressed ? _defaultColor : _gameInput->IsDrifting() ? _driftColor : _pressedColor;
    MoveColorTowards(*_image, MultiplyAlpha(color, _alpha), _colorChangeSpeed);
}

void InputDirectionVisual::Describe(Fields& field) {
    field("_directionIcon", _directionIcon);
    field("_rectTransform", _rectTransform);
    field("_worlfOffsetFromTire", _worlfOffsetFromTire);
    field("_offsetFromTire", _offsetFromTire);
    field("_moveSmoothTime", _moveSmoothTime);
    field("_useOnPositiveInput", _useOnPositiveInput);
    field("_deadZone", _deadZone);
    field("_changeColorSpeed", _changeColorSpeed);
    field("_maxAlpha", _maxAlpha);
    field("_normalInputColor", _normalInputColor);
    field("_driftInputColor", _driftInputColor);
}

void InputDirectionVisual::Construct(Ref<Tires::Tire> tire, Ref<MainCanvas> mainCanvas) {
    _tireMovement = tire->Movement();
    _mainCanvas = mainCanvas;
}

// Starting transparent makes the arrow fade in after each enabling.
void InputDirectionVisual::OnEnable() { _directionIcon->SetColor(_emptyColor); }

void InputDirectionVisual::OnStart() {
    // Tied to the camera event so that the projection onto the canvas uses the camera's new
    // position.
    Engine::World::Get<VirtualCameras>().Moved.Add(this, &InputDirectionVisual::FollowTire);
}

void InputDirectionVisual::OnLateUpdate() { MoveColorTowards(*_directionIcon, TargetColor(), _changeColorSpeed); }

void InputDirectionVisual::FollowTire() {
    const Vector2 target =
        _mainCanvas->ConvertWorldPositionToCanvas(_tireMovement->Position() + _worlfOffsetFromTire) + _offsetFromTire;
    _rectTransform->SetAnchoredPosition(
        SmoothDamp(_rectTransform->AnchoredPosition(), target, _velocity, _moveSmoothTime, Time::DeltaTime()));
}

Color InputDirectionVisual::TargetColor() const {
    // The left arrow flips the sign, so an input of -0.6 is a strength of 0.6 there and -0.6 on
    // the right arrow. With the defaults that gives alpha 0.3 normally; in a drift the alpha stays
    // at 0.5 and the colour goes 60% of the way to the drift one.
    const float strength = _tireMovement->CurrentInput().x * (_useOnPositiveInput ? 1 : -1);
    if (strength < _deadZone) return _emptyColor;
    if (_tireMovement->IsDrifting()) return WithAlpha(Lerp(_normalInputColor, _driftInputColor, strength), _maxAlpha);
    return WithAlpha(_normalInputColor, strength * _maxAlpha);
}

}
