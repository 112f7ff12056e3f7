/*
 * Plays a finger by reporting touches to the current world's input, with one frame after each
 * report so that the game handles it before the next. A tap therefore takes two frames, one for
 * the press and one for the release.
 */
#include "Support/Pointer.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/UiSystem.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace Testing {
namespace {

void Report(TouchPhase phase, Vector2 point, int finger) {
    World::Get<Input>().ReportTouch(finger, phase, point);
    WorldTest::StepCurrent();
}

}

void PressAt(Vector2 point, int finger) { Report(TouchPhase::Began, point, finger); }

void DragTo(Vector2 point, int finger) { Report(TouchPhase::Moved, point, finger); }

void ReleaseAt(Vector2 point, int finger) { Report(TouchPhase::Ended, point, finger); }

void TapAt(Vector2 point) {
    PressAt(point);
    ReleaseAt(point);
}

Vector2 CenterOf(const Component& component) { return RectTransform::Of(component).ScreenRect().Center(); }

testing::AssertionResult Click(const Component& handler) {
    auto& ui = World::Get<UiSystem>();
    const Vector2 point = CenterOf(handler);
    // Checked before the tap, which would otherwise land on whatever covers the handler. The
    // object that is hit there only serves the message.
    if (!ui.IsReachable(RectTransform::Of(handler))) {
        const Ref<RectTransform> hit = ui.HitAt(point);
        return testing::AssertionFailure()
               << fmt::format("'{}' cannot be pressed at ({}, {}); there is {}", handler.GetSceneObject().Path(),
                              point.x, point.y, hit ? hit->GetSceneObject().Path() : "nothing");
    }
    TapAt(point);
    return testing::AssertionSuccess();
}

}
