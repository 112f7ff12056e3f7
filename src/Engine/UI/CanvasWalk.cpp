/*
 * Walks the tree of a canvas, either to paint it or to find what a screen point hits. Both walks
 * carry an Inherited down by value, so what one rectangle adds reaches its descendants and not its
 * siblings. Painting visits a parent before its children and the children in order; hit testing
 * goes the opposite way, so that it meets the frontmost first. InheritedBy supplies the state from
 * above the canvas at the start.
 */
#include "Engine/UI/CanvasWalk.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Painter.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {
namespace {

// Half a step of an 8-bit colour channel; anything fainter would round to nothing.
constexpr float MIN_ALPHA = 0.5f / 255;

template <class T>
T* IfEnabled(const Ref<T>& part) {
    return part && part->IsEnabled() ? part.Get() : nullptr;
}

Rect Intersection(Rect a, Rect b) {
    const Vector2 min = glm::max(a.min, b.min);
    // Rectangles that lie apart give a size of 0 and not a negative one: 0 to 10 against 20 to 30
    // starts at 20 with size 0.
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

/// What a rectangle passes down to those within it.
struct Inherited {
    Color tint = WHITE;
    std::optional<Rect> clip;
    bool isShown = true;
    bool takesPointer = true;
    // The controls' feedback, applied in world space.
    float scale = 1;
    Vector3 offset{0};

    // Must be called from the root downwards, since each step builds on the last. Hiding, refusing
    // the pointer and clipping can only tighten on the way: nothing further in undoes them.
    void Enter(const RectTransform& rectangle) {
        const RectTransform::Parts& parts = rectangle.GetParts();
        if (parts.canvas && !parts.canvas->IsEnabled()) isShown = false;
        if (const CanvasGroup* group = IfEnabled(parts.group)) {
            tint.a *= group->Alpha();
            takesPointer = takesPointer && group->BlocksPointer();
        }
        if (IfEnabled(parts.mask)) clip = clip ? Intersection(*clip, rectangle.ScreenRect()) : rectangle.ScreenRect();
        tint = tint * rectangle.feedback.tint;
        if (rectangle.feedback.scale == 1) return;
        // Shrinks about the rectangle's centre, which therefore stays in place: with a centre at
        // 100 and a scale of 0.9 the offset is 10, and 10 + 0.9 * 100 is 100 again. It needs the
        // scale from above, so `scale` is updated afterwards.
        offset += rectangle.TransformPoint({rectangle.GetRect().Center(), 0}) * (1 - rectangle.feedback.scale) * scale;
        scale *= rectangle.feedback.scale;
    }

    Matrix4 PoseOf(const RectTransform& rectangle) const {
        return scale == 1 ? rectangle.LocalToWorld() : Compose(offset, {}, Vector3(scale)) * rectangle.LocalToWorld();
    }
};

// Leaves out the transform itself, as both walks enter it on their first visit. Thanks to this, a
// nested canvas that is walked on its own still gets the groups, masks and feedback of its
// ancestors.
Inherited InheritedBy(const Transform& transform) {
    const Transform* parent = transform.Parent();
    if (!parent) return {};
    Inherited inherited = InheritedBy(*parent);
    if (const auto* rectangle = dynamic_cast<const RectTransform*>(parent)) inherited.Enter(*rectangle);
    return inherited;
}

bool BelongsToWalk(const Transform& child) {
    // The child's own flag is enough, because the walk never goes below an inactive child.
    if (!child.GetSceneObject().IsActiveSelf()) return false;
    const auto* rectangle = dynamic_cast<const RectTransform*>(&child);
    const Canvas* canvas = rectangle ? rectangle->GetParts().canvas.Get() : nullptr;
    return !canvas || !canvas->HasSortingOrder();
}

struct PaintWalk {
    TriangleBatches& batches;
    bool isInWorld;
    float pixelsPerWorldUnit;

    void Visit(const Transform& transform, Inherited inherited) const {
        if (const auto* rectangle = dynamic_cast<const RectTransform*>(&transform)) {
            inherited.Enter(*rectangle);
            // A faded group ends the whole branch here, whereas a faint graphic is skipped alone
            // and its children are still visited.
            if (!inherited.isShown || inherited.tint.a < MIN_ALPHA) return;
            Graphic* graphic = IfEnabled(rectangle->GetParts().graphic);
            if (graphic && graphic->Alpha() >= MIN_ALPHA) Paint(*graphic, inherited.PoseOf(*rectangle), inherited);
        }
        for (const Transform* child : transform.Children())
            if (BelongsToWalk(*child)) Visit(*child, inherited);
    }

    void Paint(Graphic& graphic, const Matrix4& pose, const Inherited& inherited) const {
        // The second column of the pose is the image of the local y axis, so its length is the
        // world size of one unit.
        const float pixelsPerUnit = glm::length(Vector3(pose[1])) * pixelsPerWorldUnit;
        // Written as a negation so that NaN is turned away along with a collapsed scale.
        if (!(pixelsPerUnit > 1e-6f)) return;
        // The clip is in screen coordinates, so it is dropped for a canvas in the world.
        const BatchStyle style{.material = graphic.GetMaterial().get(),
                               .blend = graphic.IsAdditive() ? BlendMode::Additive : BlendMode::Alpha,
                               .clip = isInWorld ? std::nullopt : inherited.clip,
                               .testsDepth = !isInWorld || !graphic.DrawsOnTop()};
        Painter painter(batches, style, pose, inherited.tint, pixelsPerUnit);
        Guarded([&] { graphic.Paint(painter); });
    }
};

bool HasEnabledHandler(const RectTransform& rectangle) {
    return rectangle.GetParts().hasPointerHandler &&
           std::ranges::any_of(rectangle.GetSceneObject().Components(), [](const auto& component) {
               return component->IsEnabled() && dynamic_cast<IPointerHandler*>(component.get());
           });
}

RectTransform* OwnHit(RectTransform& rectangle, Vector2 point) {
    const Graphic* graphic = IfEnabled(rectangle.GetParts().graphic);
    // Three answers: false lets the point through even if there is a handler, true stops it even
    // without one, and an empty value makes it count only if an enabled handler is found here or
    // above.
    const std::optional<bool> blocks = graphic ? graphic->BlocksPointer() : std::nullopt;
    if (blocks == false || !(graphic || HasEnabledHandler(rectangle)) || !rectangle.ContainsScreenPoint(point))
        return nullptr;
    // The nearest rectangle with a handler takes the hit, so a label within a button answers with
    // the button.
    for (RectTransform* above = &rectangle; above; above = above->ParentRect())
        if (HasEnabledHandler(*above)) return above;
    return blocks ? &rectangle : nullptr;
}

RectTransform* HitWithin(Transform& transform, Inherited inherited, Vector2 point) {
    auto* rectangle = dynamic_cast<RectTransform*>(&transform);
    if (rectangle) inherited.Enter(*rectangle);
    // Alpha is not asked, so an invisible group still takes the pointer. A point outside the clip
    // rules out the whole branch.
    if (!inherited.isShown || !inherited.takesPointer || (inherited.clip && !inherited.clip->Contains(point)))
        return nullptr;
    // Later children are painted over earlier ones, and all of them over their parent, so the
    // parent's own hit is tried last.
    for (int i = transform.ChildCount() - 1; i >= 0; --i)
        if (BelongsToWalk(transform.Child(i)))
            if (RectTransform* hit = HitWithin(transform.Child(i), inherited, point)) return hit;
    return rectangle ? OwnHit(*rectangle, point) : nullptr;
}

}

void PaintCanvas(const Canvas& canvas, TriangleBatches& batches, const Camera* camera) {
    const Transform& top = canvas.GetTransform();
    float pixelsPerWorldUnit = 1;
    if (camera) {
        // Held at the near plane or beyond, so that a canvas level with the camera or behind it
        // does not give a division by zero or a negative size.
        const float distance = std::max(camera->WorldToViewportPoint(top.Position()).z, camera->NearClipPlane());
        // Screen height over the height visible at that distance: 1000 pixels, a half extent of
        // 0.5 and a distance of 10 give 1000 / 10 = 100 pixels per unit.
        pixelsPerWorldUnit = World::Get<Screen>().Size().y / (2 * camera->HalfExtent().y * distance);
    }
    PaintWalk{batches, camera != nullptr, pixelsPerWorldUnit}.Visit(top, InheritedBy(top));
}

RectTransform* HitCanvas(const Canvas& canvas, Vector2 screenPoint) {
    return HitWithin(canvas.GetTransform(), InheritedBy(canvas.GetTransform()), screenPoint);
}

}
