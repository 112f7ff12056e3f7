/*
 * Plain records that mirror the engine's vectors, colour and quaternion so that they can be stored
 * part by part. An explicit constructor copies an engine value in, a To... method builds one back,
 * and Describe names the parts for the engine's field visitor. The free functions at the end wrap
 * the constructors.
 */
#pragma once

#include "Engine/Data/Fields.h"

// The engine's values as records with named parts, for save files.
namespace Kestrune {

struct Vector2Serializable {
    float x = 0, y = 0;

    Vector2Serializable() = default;
    explicit Vector2Serializable(Engine::Vector2 value) : x(value.x), y(value.y) {}
    // Gives a two-part vector, whatever the name says.
    Engine::Vector2 ToVector3() const { return {x, y}; }

    void Describe(Engine::Fields& field) {
        // These names identify the parts in stored data, so renaming one cuts it off from what was
        // saved under the old name.
        field("x", x);
        field("y", y);
    }
};

struct Vector3Serializable {
    float x = 0, y = 0, z = 0;

    Vector3Serializable() = default;
    explicit Vector3Serializable(Engine::Vector3 value) : x(value.x), y(value.y), z(value.z) {}
    Engine::Vector3 ToVector3() const { return {x, y, z}; }

    void Describe(Engine::Fields& field) {
        field("x", x);
        field("y", y);
        field("z", z);
    }
};

struct ColorSerializable {
    // A default colour is fully transparent black, since alpha starts at 0 too.
    float r = 0, g = 0, b = 0, a = 0;

    ColorSerializable() = default;
    explicit ColorSerializable(Engine::Color value) : r(value.r), g(value.g), b(value.b), a(value.a) {}
    Engine::Color ToColor() const { return {r, g, b, a}; }

    void Describe(Engine::Fields& field) {
        field("r", r);
        field("g", g);
        field("b", b);
        field("a", a);
    }
};

struct QuaternionSerializable {
    // The default is all zeros, which is not the identity rotation; that would have w = 1.
    float x = 0, y = 0, z = 0, w = 0;

    QuaternionSerializable() = default;
    explicit QuaternionSerializable(const Engine::Quaternion& value) : x(value.x), y(value.y), z(value.z), w(value.w) {}
    // w goes first here, unlike in the field order above; swapping the order would give another
    // rotation.
    Engine::Quaternion ToQuaternion() const { return {w, x, y, z}; }

    void Describe(Engine::Fields& field) {
        field("x", x);
        field("y", y);
        field("z", z);
        field("w", w);
    }
};

namespace Extensions {
inline Vector2Serializable ToVector2Serializable(Engine::Vector2 value) { return Vector2Serializable(value); }
inline Vector3Serializable ToVector3Serializable(Engine::Vector3 value) { return Vector3Serializable(value); }
inline ColorSerializable ToColorSerializable(Engine::Color value) { return ColorSerializable(value); }
inline QuaternionSerializable ToQuaternionSerializable(const Engine::Quaternion& value) {
    return QuaternionSerializable(value);
}
}

}
