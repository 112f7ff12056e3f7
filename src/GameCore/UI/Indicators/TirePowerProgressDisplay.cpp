/*
 * Shows the life left as a stack of filled images and keeps it near the tire on the canvas.
 * OnStart builds the layers and subscribes to the events that show, hide, shake or move the bar; a
 * change of the life level adds layers. The fills are refreshed in the late update, while the
 * position follows the camera's own event. Each layer knows only its range of seconds, so the same
 * time left is passed to all of them.
 */
#include "GameCore/UI/Indicators/TirePowerProgressDisplay.h"

#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Engine.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Image.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/Utility/MathUtility.h"

namespace Tolvane2::UI {

using namespace Engine;
using namespace Tires;
using Displayer::BaseDisplayer;
using Utilities::MathUtility::RemapClamped;

void NextProgressDisplay::UpdateFill(float totalLifeTimeLeft) const {
    _image->SetFillAmount(RemapClamped(totalLifeTimeLeft, _minLifeTime, _maxLifeTime, 0, 1));
}

void TirePowerProgressDisplay::Construct(Ref<Tire> tire, Ref<Properties::ITireLifeService> lifeService,
                                         Ref<MainCanvas> mainCanvas, Ref<Level::TireLauncher> tireLauncher) {
    _tire = tire;
    _lifeService = lifeService;
    _mainCanvas = mainCanvas;
    _tireLauncher = tireLauncher;
}

void TirePowerProgressDisplay::Describe(Fields& field) {
    field("_mainDisplayTransform", _mainDisplayTransform);
    field("_displayer", _displayer);
    field("_offsetFromTire", _offsetFromTire);
    field("_smoothTime", _smoothTime);
    field("_xPositionBounds", _xPositionBounds);
    field("_mainProgress", _mainProgress);
    field("_additionalProgressParent", _additionalProgressParent);
    field("_additionalProgressPrefab", _additionalProgressPrefab);
    field("_nextProgressTimeMultiplier", _nextProgressTimeMultiplier);
    field("_nextProgressColors", _nextProgressColors);
    field("_hitAnimations", _hitAnimations);
}

void TirePowerProgressDisplay::OnStart() {
    _displayer->Initialize();
    CreateNextDisplays();
    _tire->LifeProperty()->LevelChanged.Add(this, &TirePowerProgressDisplay::CreateNextDisplays);
    for (const Ref<TweenAnimation>& animation : _hitAnimations) animation->CreateTween();
    _tire->GetObstaclesDetector()->ObstacleDetected.Add(this, &TirePowerProgressDisplay::PlayHitAnimations);
    _displayer->HideImmediate();

    _tireLauncher->TireLaunched.Add(_displayer.Get(), &BaseDisplayer::Show);
    _tireLauncher->TireReachedCheckPoint.Add(_displayer.Get(), &BaseDisplayer::HideImmediate);
    // Leaving dummy mode and reviving both go through UpdateVisible, which asks again whether the
    // tire is driven instead of assuming it.
    _tire->InDummyModeChanged.Add(this, &TirePowerProgressDisplay::UpdateVisible);
    _tire->Died.Add(_displayer.Get(), &BaseDisplayer::Hide);
    _tire->Revived.Add(this, &TirePowerProgressDisplay::UpdateVisible);
    // The canvas position depends on the camera, so it is worked out after the camera has moved;
    // in a plain update it could lag behind the picture.
    Engine::World::Get<VirtualCameras>().Moved.Add(this, &TirePowerProgressDisplay::FollowTire);
}

void TirePowerProgressDisplay::UpdateVisible() {
    if (_tire->IsDriven())
        _displayer->Show();
    else
        _displayer->Hide();
}

void TirePowerProgressDisplay::CreateNextDisplays() {
    const Properties::TireLifeProperty& life = *_tire->LifeProperty();
    // At level 0 there is no upgrade to show, and the main bar is enough.
    if (life.Level() == 0) return;
    float covered = life.InitialLifeTimeMultiplied();
    float length = covered;
    // Ranges join end to end. With 10 initial seconds, 40 in total and a multiplier of 1.5, the
    // first layer covers 10 to 25 and the second 25 to 47.5, which passes 40 and ends the loop.
    // The limit on the index ends it too when the multiplier is so small that the sum hardly
    // grows.
    for (std::size_t i = 0; i < MAX_NEXT_DISPLAYS && covered < life.TotalLifeTime(); ++i) {
        length *= _nextProgressTimeMultiplier;
        CreateNextDisplay(i, covered, covered + length);
        covered += length;
    }
}

void TirePowerProgressDisplay::CreateNextDisplay(std::size_t index, float minLifeTime, float maxLifeTime) {
    // Each level change walks the ranges from the first again, so indices that already have a
    // layer are skipped. Indices must come in ascending order, as the new layer is appended.
    if (index < _nextProgressDisplays.size()) return;
    if (_nextProgressColors.empty()) throw std::logic_error("The life bar has no colours for its extra segments");
    const Ref<Image> image = Instantiate(_additionalProgressPrefab, _additionalProgressParent);
    // Colours repeat when there are more layers than colours: with three, the fourth layer takes
    // the first again.
    image->SetColor(_nextProgressColors[index % _nextProgressColors.size()]);
    _nextProgressDisplays.emplace_back(image, minLifeTime, maxLifeTime);
}

void TirePowerProgressDisplay::PlayHitAnimations() {
    for (const Ref<TweenAnimation>& animation : _hitAnimations) animation->RebuildAndPlay();
}

void TirePowerProgressDisplay::OnLateUpdate() {
    const float left = _lifeService->TireLifeTimeLeft();
    // With 10 initial seconds and 20 left, the main bar is full and a layer from 10 to 25 is two
    // thirds full; the main bar starts to drop only below 10.
    _mainProgress->SetFillAmount(RemapClamped(left, 0, _tire->LifeProperty()->InitialLifeTimeMultiplied(), 0, 1));
    for (const NextProgressDisplay& layer : _nextProgressDisplays) layer.UpdateFill(left);
}

void TirePowerProgressDisplay::FollowTire() {
    const Vector3 behindTire = _tire->Position() - _tire->Movement()->UnrotatedForward();
    Vector2 target = _mainCanvas->ConvertWorldPositionToCanvas(behindTire) + _offsetFromTire;
    // Bounds the target only sideways; the height follows the tire freely.
    target.x = _xPositionBounds.Clamp(target.x);
    // _velocity carries the smoothing's state from one call to the next, so nothing else should
    // write to it.
    _mainDisplayTransform->SetAnchoredPosition(
        SmoothDamp(_mainDisplayTransform->AnchoredPosition(), target, _velocity, _smoothTime, Time::DeltaTime()));
}

}
