/*
 * Places the marker from the service's best progress, once at the start and again on each change
 * it reports.
 */
#include "GameCore/UI/Indicators/MaxReachedPointDisplay.h"

#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Tire/Services/ITireDistanceProgressService.h"

namespace Tolvane2::UI {

using namespace Engine;

void MaxReachedPointDisplay::Describe(Fields& field) {
    field("_icon", _icon);
    field("_parentProgress", _parentProgress);
}

void MaxReachedPointDisplay::OnStart() {
    UpdatePosition(_distanceProgressService->MaxNormalizedReachedPoint());
    _distanceProgressService->MaxNormalizedPointChanged.Add(this, &MaxReachedPointDisplay::UpdatePosition);
}

void MaxReachedPointDisplay::UpdatePosition(float progress) {
    progress = Clamp01(progress);
    const bool isWorthShowing = progress >= MIN_AVAILABLE_PROGRESS;
    GetSceneObject().SetActive(isWorthShowing);
    // In a parent 0 wide and 400 high, a progress of 0.25 puts the icon at (0, 100). Below 0.05
    // the object is switched off and the icon keeps its last place.
    if (isWorthShowing) _icon->SetAnchoredPosition(_parentProgress->Size() * progress);
}

}
