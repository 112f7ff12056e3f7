#pragma once

#include <chrono>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Random.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
class Mesh;
class MeshRenderer;
class RectTransform;
class Tween;
struct Bitmap;
}

/// Small helpers over the engine's and the language's types. Whatever is random draws from the engine's generator.
namespace Kestrune::Extensions {

// Colours and vectors

inline Engine::Color WithAlpha(Engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
inline Engine::Color MultiplyAlpha(Engine::Color color, float factor) { return WithAlpha(color, color.a * factor); }
Engine::Color RandomColor();

inline Engine::Vector2 Abs(Engine::Vector2 vector) { return glm::abs(vector); }
inline Engine::Vector3 ScaledBy(Engine::Vector3 a, Engine::Vector3 b) { return a * b; }
inline Engine::Vector2 WithX(Engine::Vector2 vector, float x) { return {x, vector.y}; }
inline Engine::Vector3 WithY(Engine::Vector3 vector, float y) { return {vector.x, y, vector.z}; }
inline Engine::Vector3 WithZ(Engine::Vector3 vector, float z) { return {vector.x, vector.y, z}; }
inline Engine::Vector3 AddX(Engine::Vector3 vector, float dx) { return vector + Engine::RIGHT * dx; }
inline Engine::Vector3 AddY(Engine::Vector3 vector, float dy) { return vector + Engine::UP * dy; }
inline Engine::Vector3 AddZ(Engine::Vector3 vector, float dz) { return vector + Engine::FORWARD * dz; }
inline Engine::Vector3 YtoZ(Engine::Vector2 vector) { return {vector.x, 0, vector.y}; }
glm::ivec3 FloorToInt(Engine::Vector3 vector);
glm::ivec3 CeilToInt(Engine::Vector3 vector);
glm::ivec3 RoundToInt(Engine::Vector3 vector);

// Numbers

/// Clamped to the new range; the whole-number form drops the fraction.
float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
int Remap(int value, int oldMin, int oldMax, int newMin, int newMax);
bool RandomBool(float probability = 0.5f);
/// 1 with that probability, else -1.
inline int RandomSign(float probability = 0.5f) { return RandomBool(probability) ? 1 : -1; }
/// From `min` up to, but without, `maxExclusive`, and not `without` unless there is nothing else.
int RandomRangeWithout(int min, int maxExclusive, int without);

// Lists

/// The nearest valid index.
template <class List>
int ClampWithSize(const List& list, int value) {
    return value < 0 ? 0 : std::min(value, static_cast<int>(std::size(list)) - 1);
}

template <class List>
int GetRandomIndex(const List& list) {
    return Engine::Random::Range(0, static_cast<int>(std::size(list)));
}

template <class List>
int GetRandomIndexWithout(const List& list, int without) {
    return RandomRangeWithout(0, static_cast<int>(std::size(list)), without);
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
auto& RandomItem(List& list) {
    if (std::empty(list)) throw std::out_of_range("There is nothing to choose from");
    return list[static_cast<std::size_t>(GetRandomIndex(list))];
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    Engine::RandomGenerator generator(Engine::Random::Shared().Next());
    for (auto n = static_cast<int>(list.size()); n >= 2; --n)
        std::iter_swap(list.begin() + n - 1, list.begin() + generator.Range(0, n));
    return list;
}

/// Up to `count` items, none of them twice.
template <class T>
std::vector<T> GetRandom(std::vector<T> list, std::size_t count) {
    Shuffle(list).resize(std::min(count, list.size()));
    return list;
}

template <class T>
void Populate(std::vector<T>& list, const T& value) {
    std::ranges::fill(list, value);
}

template <class T>
void MyResize(std::vector<T>& list, int size, const T& filler = T()) {
    list.resize(static_cast<std::size_t>(std::max(size, 0)), filler);
}

/// The items on one line, with commas between them.
template <class List>
std::string Print(const List& list) {
    return fmt::format("{}", fmt::join(list, ", "));
}

// Texts and dates

/// Without the first occurrence of `text`.
std::string Remove(std::string source, std::string_view text);
std::string UppercaseWords(std::string text);
/// The form of a counted word in languages that have three: for 1, for 2 to 4, and for 5 and more.
std::string_view DeclOfNum(int number, std::string_view one, std::string_view few, std::string_view many);

using Date = std::chrono::system_clock::time_point;
/// Whole seconds since the start of the year 1.
std::int64_t InSeconds(Date date);
Date ConvertFromTimestamp(double seconds);
int ConvertToTimestamp(Date date);
/// "2026-06-01 12:00:00", in UTC.
std::string FormatedDateTime(Date date);

// Scene objects

inline void SetActive(Engine::SceneObject& object) { object.SetActive(true); }
inline void SetInactive(Engine::SceneObject& object) { object.SetActive(false); }
inline void SetActive(const Engine::Component& component) { SetActive(component.GetSceneObject()); }
inline void SetInactive(const Engine::Component& component) { SetInactive(component.GetSceneObject()); }

/// At the parent's origin and unturned.
void SetToParent(Engine::Transform& transform, Engine::Ref<Engine::Transform> parent);
void DestroyAllChild(const Engine::Transform& transform);
int GetParentsCount(const Engine::Transform& transform);

inline bool Includes(Engine::LayerMask mask, int layer) { return mask.Contains(layer); }
inline bool Excludes(Engine::LayerMask mask, int layer) { return !mask.Contains(layer); }

/// Ends when all of the routines have.
Engine::Routine WaitAll(std::vector<Engine::RoutineHandle> routines);

/// Null when the component's object has a plain transform.
Engine::Ref<Engine::RectTransform> GetRectTransform(const Engine::Component& component);
// One edge's distance inwards from its anchor; the other edges stay.
void SetLeft(Engine::RectTransform& rect, float margin);
void SetBottom(Engine::RectTransform& rect, float margin);
void SetRight(Engine::RectTransform& rect, float margin);
void SetTop(Engine::RectTransform& rect, float margin);
/// Lays a rectangle from one point of its parent to another, as a line.
void DrawLine(Engine::RectTransform& line, Engine::Vector2 from, Engine::Vector2 to, float thickness);

// Meshes and pictures

/// Bends a copy of the renderer's mesh towards `shape`, all the way at a weight of 1. Throws `std::invalid_argument`
/// unless the two have as many vertices.
Engine::Tween DoBlendShape(Engine::MeshRenderer& renderer, std::shared_ptr<const Engine::Mesh> shape, float weight,
                           float duration);
/// The pixels of a picture among the assets, which a texture keeps only on the device.
Engine::Bitmap CreateReadableTexture(std::string_view path);

}
