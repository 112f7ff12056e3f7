/*
 * Eases a rectangle towards another's size plus a margin, keeping the velocity between calls.
 */
#include "GameCore/UI/SpeechBubbles/CopyRectSize.h"

#include "Engine/Engine.h"

using namespace Engine;

namespace Tolvane2::UI::SpeechBubbles {

void CopyRectSize::Describe(Fields& field) {
    field("_target", _target);
    field("_copySizeFrom", _copySizeFrom);
    field("_addToSize", _addToSize);
    field("_growSmoothTime", _growSmoothTime);
    field("_shrinkSmoothTime", _shrinkSmoothTime);
}

void CopyRectSize::UpdateSize() {
    const Vector2 desired = _copySizeFrom->Size() + _addToSize;
    // Within about 0.00001 units the size counts as reached, which spares the layout further
    // changes.
    if (SquaredLength(desired - _currentSize) < 1e-10f) return;

    // Going from 200 by 100 to 150 by 120 counts as growing, since one axis still needs room.
    const bool isShrinking = _currentSize.x >= desired.x && _currentSize.y >= desired.y;
    const float smoothTime = isShrinking ? _shrinkSmoothTime : _growSmoothTime;
    _currentSize = SmoothDamp(_currentSize, desired, _sizeVelocity, smoothTime, Time::DeltaTime());
    _target->SetSizeDelta(_currentSize);
}

}
