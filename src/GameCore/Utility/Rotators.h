#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Tolvane2 {

/// Rocks its object to and fro about the rotation that it was created with. Degrees, and cycles per second.
class SinRotation final : public Engine::Component {
public:
    /// Both concern the z axis only.
    void SetAmplitude(float amplitude) { amplitudeZ = amplitude; }
    void SetFrequency(float frequency) { frequencyZ = frequency; }

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnUpdate() override;

    bool rotateX = true;
    float amplitudeX = 30;
    float frequencyX = 1;
    bool rotateY = false;
    float amplitudeY = 30;
    float frequencyY = 1;
    bool rotateZ = false;
    float amplitudeZ = 30;
    float frequencyZ = 1;
    Engine::Vector3 initialRotation{0};
    float time = 0;
};

/// Spins its object about its own x and z axes, in degrees per second; the noise makes the x speed waver.
class RotateByX final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    float rotationSpeed = 90;
    float rotationSpeedZ = 0;
    bool useNoise = false;
    float noiseAmplitude = 15;
    float noiseFrequency = 1;
    float noiseTime = 0;
};

}
