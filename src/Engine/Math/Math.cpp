/*
 * Scalar, vector and rotation helpers that settle their edge cases inside: NaN, zero lengths and
 * rounding past a bound. The three `SmoothDamp` overloads share `Damp`, the angle functions build
 * on `Repeat`, and the noise blends the slopes that `Gradient` hashes from lattice points. Apart
 * from the velocity passed to `SmoothDamp`, nothing is kept between calls.
 */
#include "Engine/Math/Math.h"

#include <cstdint>
#include <limits>

namespace Engine {
namespace {

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // A step of zero, below zero or NaN leaves both the value and the velocity alone.
    if (!(deltaTime > 0)) return current;
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    // Approximates exp(-x). It stays between 0 and 1 for any x above zero, so a long frame cannot
    // make the motion blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T offset = current - target;
    const T push = (velocity + omega * offset) * deltaTime;
    const T next = target + (offset + push) * decay;
    // Positive when `next` lies beyond the target as seen from `current`: from 0 towards 10, a
    // `next` of 11 gives 10 * 1. The result is then the target itself, at rest.
    const bool overshoots = glm::dot(target - current, next - target) > 0;
    velocity = overshoots ? T(0) : (velocity - omega * push) * decay;
    return overshoots ? target : next;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Expects a unit vector. Near the vertical, the cross product with `UP` would shrink to zero,
    // so another axis takes its place.
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? UP : -FORWARD, direction));
}

/// The slope that the noise has at a lattice point, applied to an offset from that point.
float Gradient(int x, int y, float offsetX, float offsetY) {
    // The casts keep the sign bits of a negative `y` out of the half that holds `x`. Without the
    // added 1, the point (0, 0) would stay 0 through both mixing steps.
    std::uint64_t hash = (std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y)) + 1;
    hash = (hash ^ hash >> 31) * 0x9E3779B97F4A7C15u;
    hash = (hash ^ hash >> 29) * 0xBF58476D1CE4E5B9u;
    const auto slope = [hash](int shift) { return static_cast<float>(hash >> shift & 0xFF) / 127.5f - 1; };
    return slope(56) * offsetX + slope(40) * offsetY;
}

}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is sorted out first because `Clamp` lets it through, and converting it to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

Quaternion LerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
    // product picks the shorter way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

float Repeat(float value, float length) {
    // `floor` also wraps negative values: -30 with length 360 gives -30 + 360 = 330. The clamp
    // catches results that rounding pushes outside.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// For value 3 and length 2, `Repeat` gives 3 within 4, and 2 - |3 - 2| = 1, on the way back.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    // Landing on the target itself avoids jitter around it. A negative step moves away from it.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const float squared = SquaredLength(normal);
    // Dividing by the squared length lets the normal have any length; one too short to divide by
    // leaves the vector unchanged.
    return squared < std::numeric_limits<float>::min() ? vector
                                                       : vector - normal * (glm::dot(vector, normal) / squared);
}

float Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can bring the cosine just past 1, for which `acos` would give NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * RAD_TO_DEG;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // From `FORWARD` to `RIGHT` about `UP` is +90. Opposite vectors have no clear side and give
    // +180.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = degrees * DEG_TO_RAD;
    // The rightmost factor acts first.
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where the rotation takes `FORWARD`; a positive pitch looks down, hence
    // the minus on its y.
    const Vector3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vector3 angles(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {  // looking straight up or down, where yaw and roll are the same turn
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const auto wrap = [](float radians) {
        const float degrees = radians * RAD_TO_DEG;
        // Tiny negative angles from rounding become 0 instead of nearly 360, while -90 becomes
        // 270.
        return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3(0)) return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    if (right == Vector3(0)) right = AnyPerpendicular(forward);
    // The up axis is computed anew from the other two, so the columns stay perpendicular even if
    // `up` leans towards `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // Taking |w| treats both signs of a quaternion alike and keeps the angle within 180. `atan2`
    // stays accurate for small turns, where `acos` would not.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Matrix4 Compose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

float PerlinNoise(float x, float y) {
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    // Saturating keeps the neighbour of the largest int from overflowing.
    const int right = SaturatingAdd(left, 1);
    const int top = SaturatingAdd(bottom, 1);
    // For an infinite coordinate the difference is NaN, which `Clamp01` turns into 0.
    const float u = Clamp01(x - std::floor(x));
    const float v = Clamp01(y - std::floor(y));
    // Flat at both ends, so neighbouring cells join without a crease. At a lattice point the only
    // corner with weight has offset zero, so the noise there is 0.5.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float below = LerpUnclamped(Gradient(left, bottom, u, v), Gradient(right, bottom, u - 1, v), fade(u));
    const float above = LerpUnclamped(Gradient(left, top, u, v - 1), Gradient(right, top, u - 1, v - 1), fade(u));
    return Clamp01(0.5f + LerpUnclamped(below, above, fade(v)));
}

}
