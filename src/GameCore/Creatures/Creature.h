#pragma once

#include <memory>

#include "Engine/Injection/Container.h"
#include "GameCore/Dialogs/DialogPlayer.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/PooledItem.h"
#include "GameCore/Level/Obstacles/Obstacle.h"

namespace Tolvane2::Creatures {

/// A rider: a pooled obstacle that drives along the road's centre lines at a swelling and ebbing speed, until it is
/// smashed or its time is up. It is no physics body: each frame it steps ahead and feels for the road below.
class Creature final : public Level::Obstacles::Obstacle,
                       public Engine::IInitializable,
                       public Pool::IResetable,
                       public Pool::IReleaseable<Creature>,
                       public Dialogs::IDialogPlayerProvider {
    using RoadChunk = Level::Chunks::RoadChunk;

public:
    static constexpr float RAY_THCIKNESS = 0.1f;      // the radius that feels for the road
    static constexpr float MIN_DISTANCE_TO_ROAD = 1;  // metres off the centre line before it steers back
    static constexpr float MAX_DELTA_TIME = 0.05f;    // a hitch must not throw it off the road

    /// Only the first call counts.
    void Initialize() override;
    void ResetData() override;
    void Release() override;

    /// Without a piece it drives straight on.
    void Spawn(Engine::Vector3 position, const Engine::Quaternion& rotation, Engine::Ref<RoadChunk> roadChunk);
    void Spawn(Engine::Vector3 position, const Engine::Quaternion& rotation, Engine::Ref<RoadChunk> roadChunk,
               float lifeTime);
    void ChangeChunk(Engine::Ref<RoadChunk> roadChunk) { _currentChunk = roadChunk; }
    /// Counted from now.
    void SetTotalLifeTime(float seconds);
    void UpdateLife(float deltaTime);
    void UpdateCurrentVelocity(float deltaTime);

    Dialogs::DialogPlayer& GetDialogPlayer() override;
    Engine::Ref<Engine::AudioSource> GetAudioSource() const { return _audioSource; }
    float DefaultLifeTime() const { return _defaultLifeTime; }
    float CurrentVelocity() const { return _currentVelocity; }
    void SetCurrentVelocity(float velocity) { _currentVelocity = velocity; }
    bool OscillationVelocityEnabled() const { return _oscillationVelocityEnabled; }
    void SetOscillationVelocityEnabled(bool isEnabled) { _oscillationVelocityEnabled = isEnabled; }
    bool SteeringEnabled() const { return _steeringEnabled; }
    void SetSteeringEnabled(bool isEnabled) { _steeringEnabled = isEnabled; }
    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override { Initialize(); }
    void OnUpdate() override;
    void OnShuttered() override;

    Engine::Vector3 MoveDirection() const;
    /// Returns the normal of the ground that it ends on; up in the air.
    Engine::Vector3 Move(float deltaTime);
    void Turn(Engine::Vector3 groundNormal, float deltaTime);

    float _defaultLifeTime = 20;                        // seconds
    Helpers::RangeFloat _defaultVelocityRange{15, 20};  // m/s
    float _gravity = -9;                                // m/s²
    float _restoreGravitySpeed = 5;                     // m/s² per second, after a jump ramp
    float _oscillationTime = 30;                        // seconds from slowest to slowest
    bool _defaultOscilationVelocityEnabled = true;
    bool _defaultSteerToCenterOfRoad = true;
    float _steerPower = 0.1f;                 // 0: along the road; 1: straight at the centre line
    float _directionChangeSmoothTime = 0.2f;  // seconds
    float _fullHeight = 1;                    // metres
    float _offsetFromGround = 0.5f;           // metres
    Engine::Vector3 _dialogOffset{0, 1, 0};
    float _dialogScale = 1.5f;
    float _rotationSpeed = 10;  // per second
    Engine::Ref<Audio::SoundData> _soundData;
    Engine::Ref<Engine::AudioSource> _audioSource;

    std::unique_ptr<Dialogs::DialogPlayer> _dialogPlayer;
    Engine::Ref<RoadChunk> _currentChunk;
    float _currentVelocity = 0;
    float _passedVelocityTime = 0;
    float _speedMultiplier = 1;
    float _currentGravity = 0;
    float _velocityY = 0;
    Engine::Vector3 _currentDirection{0};
    Engine::Vector3 _directionVelocity{0};
    Engine::Vector3 _forwardDirection = Engine::FORWARD;  // at its spawn
    Engine::Vector3 _previousFramePosition{0};
    Engine::Quaternion _targetRotation{};
    float _lifePassedTime = 0;
    float _totalLifeTime = 0;
    bool _oscillationVelocityEnabled = true;
    bool _steeringEnabled = true;
    bool _initialized = false;
};

}
