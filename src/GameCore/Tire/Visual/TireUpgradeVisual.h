#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {

class Tire;

/// Celebrates a bought upgrade: a hop, a sound, a jolt, and particles and a flash in the upgrade's colour.
class TireUpgradeVisual final : public Engine::Component {
public:
    void Construct(Engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer, Engine::Ref<Tire> tire,
                   Engine::Ref<CameraStuff::ICameraController> cameraController);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void Celebrate(Engine::ParticleSystem& particles, Engine::Color color);
    Engine::Routine Flash(Engine::Color color);

    Engine::Ref<Audio::SoundData> _upgradeSound;
    Engine::Ref<Engine::ParticleSystem> _lifeUpgradeParticles;
    Engine::Ref<Engine::ParticleSystem> _massUpgradeParticles;
    Engine::Ref<Engine::ParticleSystem> _incomeUpgradeParticles;
    // Authored, though nothing here reads them; they are kept so that the data loses nothing.
    float _animationTime = 1.5f;  // seconds
    float _fromTimeSizeMultiplier = 1.1f;
    CameraStuff::ShakeData _upgradeShake{5, 0.2f};
    float _colorAnimationTime = 1;  // seconds
    Engine::Curve _colorAnimationCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    Engine::Color _lifeUpgradeColor{0, 1, 0, 1};
    Engine::Color _massUpgradeColor{0, 0, 1, 1};
    Engine::Color _incomeUpgradeColor{1, 0.92156863f, 0.015686275f, 1};
    Engine::Color _defaultEmission;
    Engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    Engine::Ref<Tire> _tire;
    Engine::Ref<CameraStuff::ICameraController> _cameraController;
};

}
