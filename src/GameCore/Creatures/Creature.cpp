/*
 * Moves a creature along the road and handles its life from Spawn to Release. An update eases the
 * heading towards the road's direction, takes a step, sets the creature on the ground or lets it
 * fall, and turns it to match the step and the slope. Release, reached when the life time runs out
 * or through OnShuttered, switches the object off and tells its listeners. Spawn does not restore
 * speed, gravity or the steering switches; ResetData does.
 */
#include "GameCore/Creatures/Creature.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Utility/LayersUtility.h"
#include "GameCore/Utility/TagsUtility.h"

namespace Tolvane2::Creatures {

using namespace Engine;

namespace {

// Squared, so it stands for a step of 0.00001 units. A shorter one gives no dependable direction
// to normalise.
constexpr float MIN_SQUARED_STEP_TO_TURN = 1e-10f;

// Drops the height, so that headings stay level and only _velocityY moves a creature up or down.
Vector3 Flattened(Vector3 vector) { return {vector.x, 0, vector.z}; }

}

void Creature::Describe(Fields& field) {
    Obstacle::Describe(field);
    field("_defaultLifeTime", _defaultLifeTime);
    field("_defaultVelocityRange", _defaultVelocityRange);
    field("_gravity", _gravity);
    field("_restoreGravitySpeed", _restoreGravitySpeed);
    field("_oscillationTime", _oscillationTime);
    field("_defaultOscilationVelocityEnabled", _defaultOscilationVelocityEnabled);
    field("_defaultSteerToCenterOfRoad", _defaultSteerToCenterOfRoad);
    field("_steerPower", _steerPower);
    field("_directionChangeSmoothTime", _directionChangeSmoothTime);
    field("_fullHeight", _fullHeight);
    field("_offsetFromGround", _offsetFromGround);
    field("_dialogOffset", _dialogOffset);
    field("_dialogScale", _dialogScale);
    field("_rotationSpeed", _rotationSpeed);
    field("_soundData", _soundData);
    field("_audioSource", _audioSource);
}

void Creature::Initialize() {
    // The flag is set at once and repeated calls do nothing, which lets GetDialogPlayer call this
    // each time to be sure that the player exists.
    if (std::exchange(_initialized, true)) return;
    _dialogPlayer = std::make_unique<Dialogs::DialogPlayer>(GetTransform(), _dialogOffset, _dialogScale);
    ResetData();
    _previousFramePosition = Position();
}

Dialogs::DialogPlayer& Creature::GetDialogPlayer() {
    Initialize();
    return *_dialogPlayer;
}

// Call it before Spawn, not after: it would replace a life time given to Spawn with the default
// one.
void Creature::ResetData() {
    SetInvokeShuttered(true);
    SetTotalLifeTime(_defaultLifeTime);
    _currentDirection = GetTransform().Forward();
    _speedMultiplier = 1;
    _currentVelocity = _defaultVelocityRange.Min;
    _currentGravity = _gravity;
    _oscillationVelocityEnabled = _defaultOscilationVelocityEnabled;
    _steeringEnabled = _defaultSteerToCenterOfRoad;
}

void Creature::Spawn(Vector3 position, const Quaternion& rotation, Ref<RoadChunk> roadChunk) {
    Spawn(position, rotation, roadChunk, _defaultLifeTime);
}

void Creature::Spawn(Vector3 position, const Quaternion& rotation, Ref<RoadChunk> roadChunk, float lifeTime) {
    GetTransform().SetPositionAndRotation(position, rotation);
    _forwardDirection = GetTransform().Forward();
    _currentChunk = roadChunk;
    SetTotalLifeTime(lifeTime);
    // Needs the position, forward direction and chunk set above. Starting on the wanted heading
    // spares the creature a turn in its first frames.
    _currentDirection = MoveDirection();
    _previousFramePosition = position;
    GetSceneObject().SetActive(true);

    if (!_audioSource || !Audio::IsPlayable(_soundData)) return;
    Audio::AudioExtensions::SetSoundData(_audioSource, _soundData);
    _audioSource->Play();
}

void Creature::Release() {
    if (_audioSource) _audioSource->Stop();
    GetSceneObject().SetActive(false);
    // Raised last, so that a handler may spawn the creature again at once without having it
    // switched off afterwards.
    Released.Invoke(*this);
}

void Creature::OnShuttered() {
    GetDialogPlayer().EndCurrentDialog();
    Release();
}

void Creature::SetTotalLifeTime(float seconds) {
    _lifePassedTime = 0;
    _totalLifeTime = seconds;
}

void Creature::UpdateLife(float deltaTime) {
    _lifePassedTime += deltaTime;
    if (_lifePassedTime >= _totalLifeTime) Release();
}

void Creature::UpdateCurrentVelocity(float deltaTime) {
    if (!_oscillationVelocityEnabled) return;
    _passedVelocityTime += deltaTime;
    // The cosine runs smoothly from 0 to 1 and back. With an _oscillationTime of 2 s the speed is
    // at Min at 0 s, at Max after 1 s and at Min again after 2 s.
    _currentVelocity = _defaultVelocityRange.Lerp(0.5f - std::cos(2 * PI * _passedVelocityTime / _oscillationTime) / 2);
}

void Creature::OnUpdate() {
    // Nothing moves or ages while time stands still.
    if (Time::DeltaTime() <= 0) return;
    // A long frame counts as MAX_DELTA_TIME at most, which limits the length of a step and the
    // loss of life time.
    const float deltaTime = std::min(Time::DeltaTime(), MAX_DELTA_TIME);

    UpdateCurrentVelocity(deltaTime);
    // Matters after a ramp has set the gravity to 0. With _gravity at -10 and a restore speed of
    // 5, full weight is back after 2 s.
    _currentGravity = MoveTowards(_currentGravity, _gravity, _restoreGravitySpeed * deltaTime);
    _velocityY += _currentGravity * deltaTime;
    _currentDirection = SmoothDamp(_currentDirection, MoveDirection(), _directionVelocity, _directionChangeSmoothTime,
                                   Time::DeltaTime());

    // Move runs first, as the argument: Turn needs both its ground normal and the step it has just
    // made.
    Turn(Move(deltaTime), deltaTime);
    // Stays last, because it may release the creature, and nothing should move it after that.
    UpdateLife(deltaTime);
}

Vector3 Creature::MoveDirection() const {
    // Without a chunk the creature keeps to the heading it was spawned with.
    if (!_currentChunk) return Normalized(Flattened(_forwardDirection));

    Vector3 center;
    Vector3 along;
    _currentChunk->FindClosestPointInChunk(Position(), center, along);
    Vector3 direction = Flattened(along);
    const Vector3 toCenter = Flattened(center - Position());
    // Close to the centre line the vector is too short to steer by. Further out, a _steerPower of
    // 0 follows the road and 1 heads straight for the centre.
    if (_steeringEnabled && glm::length(toCenter) >= MIN_DISTANCE_TO_ROAD)
        direction = Lerp(direction, Normalized(toCenter), _steerPower);
    return Normalized(direction);
}

Vector3 Creature::Move(float deltaTime) {
    _previousFramePosition = Position();
    const Vector3 velocity = _currentDirection * (_currentVelocity * _speedMultiplier) + UP * _velocityY;
    const Vector3 ahead = _previousFramePosition + velocity * deltaTime;

    // The cast starts above the new position and ends _offsetFromGround below it, where the ground
    // lies for a standing creature. With a height of 2 and an offset of 0.5 it runs from 1.5 above
    // to 0.5 below.
    const auto ground = Physics::SphereCast(ahead + UP * (_fullHeight - _offsetFromGround), RAY_THCIKNESS, -UP,
                                            _fullHeight, Helpers::LayersUtility::RoadOnlyLayer());
    // In the air the step is taken as it is, the fall speed goes on building up, and UP stands in
    // for the ground's normal.
    if (!ground) {
        GetTransform().SetPosition(ahead);
        return UP;
    }

    // A ramp takes its weight away, so that it sails off the lip and sinks only as gravity comes back.
    if (ground->collider->GetSceneObject().Tag() == Utilities::TagsUtility::JUMP_RAMP) _currentGravity = _velocityY = 0;
    // Takes back the gravity added in this frame, so standing builds up no fall speed: with
    // _gravity at -10 and a frame of 0.1 s, 0 became -1 in OnUpdate and returns to 0 here. The
    // bounds need _gravity to be zero or negative.
    _velocityY = Clamp(_velocityY - _gravity * deltaTime, _gravity, 0);
    GetTransform().SetPosition(ground->point + UP * _offsetFromGround);
    return ground->normal;
}

void Creature::Turn(Vector3 groundNormal, float deltaTime) {
    const Vector3 step = Position() - _previousFramePosition;
    // The step includes its height, so the creature pitches with a slope. When it hardly moves,
    // the last target rotation is kept.
    if (SquaredLength(step) >= MIN_SQUARED_STEP_TO_TURN) _targetRotation = LookRotation(Normalized(step), groundNormal);
    GetTransform().SetRotation(Lerp(GetTransform().Rotation(), _targetRotation, _rotationSpeed * deltaTime));
}

}
