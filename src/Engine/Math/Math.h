#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

/// Space is left-handed: X right, Y up, Z forward, in metres; cross(right, up) = forward. Angles are degrees, and Euler
/// angles are applied Z, then X, then Y. Vectors start at zero, rotations and matrices as the identity. For what is
/// not here (`dot`, `cross`, `length`, `distance`, `inverse` ...) use GLM.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};

/// sRGB with straight alpha, 0 to 1. In assets: "#RRGGBB", "#RRGGBBAA" or an array of three or four numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend Color operator*(Color x, float factor) { return x * Color{factor, factor, factor, factor}; }
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

struct Rect {
    Vector2 min{};
    Vector2 size{};

    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

// Conversions to whole numbers saturate, and NaN gives 0.
int TruncateToInt(double value);
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }
inline int SaturatingMultiply(int a, int b) { return TruncateToInt(static_cast<double>(a) * b); }

/// Unlike `std::clamp` it takes crossed bounds; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// Linear along the shorter way, then normalised.
Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0 to `length`.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to the other, -180 to 180.
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// Critically damped following without overshoot; `velocity` is kept by the caller between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// Length 1, or zero for a vector no longer than 0.00001.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}
template <glm::length_t N>
float SquaredLength(glm::vec<N, float> vector) {
    return glm::dot(vector, vector);
}
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// 0 to 180; 0 when either has no length.
float Angle(Vector3 a, Vector3 b);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// Each angle 0 to 360.
Vector3 ToEuler(const Quaternion& rotation);
/// The identity for an axis without length.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The identity for a direction without length.
Quaternion LookRotation(Vector3 forward, Vector3 up = UP);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
float Angle(const Quaternion& a, const Quaternion& b);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);

/// Smooth gradient noise, 0 to 1 around a mean of 0.5, with about one swing per unit. The same in every run.
float PerlinNoise(float x, float y = 0);

}
