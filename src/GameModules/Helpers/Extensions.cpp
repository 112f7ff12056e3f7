/*
 * Free helper functions over engine, glm and standard types: random draws, number and text
 * conversion, dates, transforms, routines and meshes. They keep no state of their own, so most can
 * be called in any order; what changes is the object passed in or the engine's shared random
 * generator. Several build on a neighbour: the vector roundings go through ToInts, the
 * whole-number Remap through the float one, and the four edge setters through SetMargin.
 */
#include "GameModules/Helpers/Extensions.h"

#include <fmt/chrono.h>

#include "Engine/Data/Assets.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/RectTransform.h"

namespace Kestrune::Extensions {

using namespace Engine;
using namespace std::chrono;

namespace {

// Applies one scalar rounding to each part, so (-1.5, 0.2, 2) with a floor gives (-2, 0, 2).
glm::ivec3 ToInts(Vector3 vector, int (*convert)(double)) {
    return {convert(vector.x), convert(vector.y), convert(vector.z)};
}

/// `edge` counts left, bottom, right, top.
void SetMargin(RectTransform& rect, int edge, float margin) {
    // The lower left corner relative to the anchor. Position 10, size -40 and pivot 0.5 give 10 +
    // 20 = 30, the left margin.
    const Vector2 low = rect.AnchoredPosition() - rect.SizeDelta() * rect.Pivot();
    // The upper right corner is negated so that inwards counts as positive there too: 30 - 40 =
    // -10 becomes a right margin of 10. All four are worked out because they are set together, and
    // three must come back unchanged.
    Vector4 margins(low, -(low + rect.SizeDelta()));
    margins[edge] = margin;
    rect.SetMargins(margins);
}

}

Color RandomColor() { return {Random::Value(), Random::Value(), Random::Value(), 1}; }

// The qualifier is needed: a bare FloorToInt would find this namespace's vector function instead
// of the engine's scalar one.
glm::ivec3 FloorToInt(Vector3 vector) { return ToInts(vector, Engine::FloorToInt); }
glm::ivec3 CeilToInt(Vector3 vector) { return ToInts(vector, Engine::CeilToInt); }
glm::ivec3 RoundToInt(Vector3 vector) { return ToInts(vector, Engine::RoundToInt); }

float Remap(float value, float oldMin, float oldMax, float newMin, float newMax) {
    return Lerp(newMin, newMax, InverseLerp(oldMin, oldMax, value));
}

int Remap(int value, int oldMin, int oldMax, int newMin, int newMax) {
    // The casts also select the float overload; with whole numbers the call would come back to
    // this function. 5 in 0..10 mapped to 0..3 is 1.5, so 1.
    const auto real = [](int number) { return static_cast<float>(number); };
    return TruncateToInt(Remap(real(value), real(oldMin), real(oldMax), real(newMin), real(newMax)));
}

// A probability of 1 or more is certain and uses up no random number.
bool RandomBool(float probability) { return probability >= 1 || Random::Value() < probability; }

int RandomRangeWithout(int min, int maxExclusive, int without) {
    if (without < min || without >= maxExclusive || maxExclusive - 1 == min) return Random::Range(min, maxExclusive);
    // Draws from a range one shorter and shifts the upper part over the gap. For 0 to 5 without 2
    // it draws 0 to 3: 0 and 1 stay, 2 and 3 become 3 and 4, all equally likely.
    const int drawn = Random::Range(min, maxExclusive - 1);
    return drawn < without ? drawn : drawn + 1;
}

std::string Remove(std::string source, std::string_view text) {
    if (const std::size_t place = source.find(text); place != std::string::npos) source.erase(place, text.size());
    return source;
}

std::string UppercaseWords(std::string text) {
    // Only a to z at the start or after a space change, so "two-part name" becomes "Two-part
    // Name".
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((i == 0 || text[i - 1] == ' ') && text[i] >= 'a' && text[i] <= 'z') text[i] += 'A' - 'a';
    return text;
}

std::string_view DeclOfNum(int number, std::string_view one, std::string_view few, std::string_view many) {
    // The remainder is taken before the absolute value, so the smallest int cannot overflow.
    const int units = std::abs(number % 10);
    // 11 to 14 take `many` although they end in 1 to 4, and so does 111: 111 % 100 / 10 is 1. 21
    // takes `one`.
    const bool isTeen = std::abs(number % 100) / 10 == 1;
    return isTeen || units == 0 || units > 4 ? many : units == 1 ? one : few;
}

std::int64_t InSeconds(Date date) { return (floor<seconds>(date) - sys_days(1y / January / 1)).count(); }

Date ConvertFromTimestamp(double unixSeconds) {
    constexpr double LIMIT = 9e9;  // what the clock's nanoseconds can hold
    // Clamping comes before the rounding because a number too large for the clock's integer has no
    // defined conversion. Not a number becomes the start of 1970.
    const duration<double> since(std::isnan(unixSeconds) ? 0 : Clamp(unixSeconds, -LIMIT, LIMIT));
    return Date(round<Date::duration>(since));
}

// Rounds to the nearest second, whereas InSeconds rounds down.
int ConvertToTimestamp(Date date) { return Engine::RoundToInt(duration<double>(date.time_since_epoch()).count()); }

std::string FormatedDateTime(Date date) { return fmt::format("{:%F %T}", fmt::gmtime(system_clock::to_time_t(date))); }

void SetToParent(Transform& transform, Ref<Transform> parent) {
    transform.SetParent(parent);
    // Reset after the change of parent, so that the zeros are relative to the new one. The scale
    // is left alone.
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalRotation({});
}

void DestroyAllChild(const Transform& transform) {
    for (const Transform* child : transform.Children()) Destroy(child->GetSceneObject());
}

int GetParentsCount(const Transform& transform) {
    return transform.Parent() ? 1 + GetParentsCount(*transform.Parent()) : 0;
}

// The list is taken by value so that the coroutine owns it while suspended. An empty list ends
// without waiting a frame.
Routine WaitAll(std::vector<RoutineHandle> routines) {
    while (std::ranges::any_of(routines, &RoutineHandle::IsRunning)) co_await NextFrame();
}

Ref<RectTransform> GetRectTransform(const Component& component) {
    return dynamic_cast<RectTransform*>(&component.GetTransform());
}

void SetLeft(RectTransform& rect, float margin) { SetMargin(rect, 0, margin); }
void SetBottom(RectTransform& rect, float margin) { SetMargin(rect, 1, margin); }
void SetRight(RectTransform& rect, float margin) { SetMargin(rect, 2, margin); }
void SetTop(RectTransform& rect, float margin) { SetMargin(rect, 3, margin); }

void DrawLine(RectTransform& line, Vector2 from, Vector2 to, float thickness) {
    // With the pivot in the middle of the left edge, the position is the line's start and the
    // rotation turns about it. From (0, 0) to (3, 4) the length is 5 and the angle about 53
    // degrees.
    line.SetPivot({0, 0.5f});
    line.SetAnchoredPosition(from);
    line.SetSize({glm::distance(from, to), thickness});
    line.SetLocalEulerAngles({0, 0, std::atan2(to.y - from.y, to.x - from.x) * RAD_TO_DEG});
}

Tween DoBlendShape(MeshRenderer& renderer, std::shared_ptr<const Mesh> shape, float weight, float duration) {
    const std::shared_ptr<const Mesh> start = renderer.GetMesh();
    // Checked before the renderer is touched, so a throw leaves its mesh in place.
    if (!start || !shape || start->vertices.size() != shape->vertices.size())
        throw std::invalid_argument("A blend shape needs as many vertices as its mesh");
    const auto blended = std::make_shared<Mesh>(*start);
    renderer.SetMesh(blended);
    // The captured pointers keep all three meshes alive while the tween runs. Each step starts
    // from `start`, not from the last result, so nothing accumulates: t = 0.5 at weight 0.8 is 0.4
    // of the way.
    return Tweens::Custom(renderer, duration, [=](float t) {
        for (std::size_t i = 0; i < blended->vertices.size(); ++i)
            blended->vertices[i] = LerpUnclamped(start->vertices[i], shape->vertices[i], t * weight);
        blended->RecalculateNormals();
        blended->RecalculateBounds();
    });
}

Bitmap CreateReadableTexture(std::string_view path) { return Bitmap::Decode(Assets::ReadFile(path)); }

}
