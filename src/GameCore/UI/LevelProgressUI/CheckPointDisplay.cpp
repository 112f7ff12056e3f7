/*
 * Lights a checkpoint mark once its segment's progress reaches 1. At start it either shows the
 * finished state directly or waits for the progress event, and both ways lead through
 * PlayAnimation.
 */
#include "GameCore/UI/LevelProgressUI/CheckPointDisplay.h"

#include "Engine/Engine.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Image.h"
#include "GameCore/UI/LevelProgressUI/ChunkProgressDisplay.h"

namespace Tolvane2::UI::LevelProgress {

using namespace Engine;

void CheckPointDisplay::Describe(Fields& field) {
    field("_progressDisplay", _progressDisplay);
    field("_animations", _animations);
    field("_toActivate", _toActivate);
    field("_icon", _icon);
    field("_finishedColor", _finishedColor);
}

void CheckPointDisplay::OnStart() {
    // Goes before the check, because PlayAnimation switches these objects on again.
    for (const Ref<SceneObject>& object : _toActivate) object->SetActive(false);
    // A segment that is already full needs no tweens and no subscription.
    if (_progressDisplay->CurrentProgressAmount() >= 1) return PlayAnimation(false);
    _progressDisplay->ProgressChanged.Add(this, [this](ChunkProgressDisplay&, float progress) {
        if (progress >= 1) PlayAnimation(true);
    });
}

void CheckPointDisplay::PlayAnimation(bool playTweens) {
    // Progress can be reported as full repeatedly; the exchange lets only the first report
    // through.
    if (std::exchange(_animationPlayed, true)) return;
    for (const Ref<SceneObject>& object : _toActivate) object->SetActive(true);
    for (const Ref<TweenAnimation>& animation : _animations) {
        animation->GetSceneObject().SetActive(true);
        if (!playTweens) continue;
        animation->CreateTween();
        animation->Play();
    }
    _icon->SetColor(_finishedColor);
}

}
