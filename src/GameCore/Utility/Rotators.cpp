/*
 * Turns objects over time in two ways: SinRotation swings around the angles found at creation,
 * while RotateByX keeps adding to the current rotation.
 */
#include "GameCore/Utility/Rotators.h"

#include "Engine/Engine.h"

namespace Tolvane2 {

using namespace Engine;

void SinRotation::Describe(Fields& field) {
    field("rotateX", rotateX);
    field("amplitudeX", amplitudeX);
    field("frequencyX", frequencyX);
    field("rotateY", rotateY);
    field("amplitudeY", amplitudeY);
    field("frequencyY", frequencyY);
    field("rotateZ", rotateZ);
    field("amplitudeZ", amplitudeZ);
    field("frequencyZ", frequencyZ);
}

void SinRotation::OnCreate() { initialRotation = GetTransform().LocalEulerAngles(); }

void SinRotation::OnUpdate() {
    time += Time::DeltaTime();
    const auto swing = [this](bool isOn, float amplitude, float frequency) {
        // Frequency counts full swings per second: amplitude 10 at frequency 0.5 reaches 10 after
        // half a second and is back at 0 after one.
        return isOn ? amplitude * std::sin(time * frequency * 2 * PI) : 0;
    };
    const Vector3 offset{swing(rotateX, amplitudeX, frequencyX), swing(rotateY, amplitudeY, frequencyY),
                         swing(rotateZ, amplitudeZ, frequencyZ)};
    // Set from the starting angles instead of added, so errors do not build up; other changes to
    // the local rotation are overwritten.
    GetTransform().SetLocalEulerAngles(initialRotation + offset);
}

void RotateByX::Describe(Fields& field) {
    field("rotationSpeed", rotationSpeed);
    field("rotationSpeedZ", rotationSpeedZ);
    field("useNoise", useNoise);
    field("noiseAmplitude", noiseAmplitude);
    field("noiseFrequency", noiseFrequency);
}

void RotateByX::OnUpdate() {
    float speedX = rotationSpeed;
    if (useNoise) {
        noiseTime += Time::DeltaTime() * noiseFrequency;
        // An amplitude of 3 on a speed of 2 swings between 5 and -1, so the turn reverses for part
        // of the wave.
        speedX += noiseAmplitude * std::sin(noiseTime);
    }
    GetTransform().Rotate(Vector3(speedX, 0, rotationSpeedZ) * Time::DeltaTime());
}

}
