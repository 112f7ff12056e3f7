/*
 * Checks how the game's cameras hand over, shake, widen, avoid obstacles and follow the tire. Most
 * tests use the tire rig, which supplies the camera controller and a tire that Cruise brings up to
 * speed, while the nested depth camera is tested in a plain world. Tests change the world, let
 * time run and then read lens, position or heading. Obstacles are box colliders on the layer that
 * the tested component is told to watch.
 */
#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Render/Camera.h"
#include "GameCore/Camera/CameraHelpers.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/Tire/TireRig.h"

using namespace Engine;

namespace {

using CameraControllerTest = Testing::TireRig;
using Testing::WorldTest;

TEST_F(CameraControllerTest, HandsThePriorityOnAndIgnoresTheLiveCamera) {
    auto& other = Spawn<VirtualCamera>(R"({"VirtualCamera": {"priority": 3}, "disabled": ["VirtualCamera"]})");
    const CameraDriver& driver = *_cameras->GetComponent<CameraDriver>();
    _cameras->ActivateCamera(other, 2);
    // The camera is already live, so this call is ignored. Otherwise the blend time would become 0
    // instead of staying at 2.
    _cameras->ActivateCamera(other, 0);
    Step();
    EXPECT_EQ(driver.LiveCamera().Get(), &other);
    EXPECT_EQ(driver.DefaultBlendTime(), 2);

    _cameras->ActivateCamera(_cameras->TireFollowCamera(), 0);
    EXPECT_FALSE(other.IsEnabled());
    EXPECT_EQ(other.Priority(), 3);
}

TEST_F(CameraControllerTest, AJoltIsCappedAndDecaysToNothing) {
    const CameraNoise& noise = *_cameras->TireFollowCamera()->Noise();
    _cameras->Shake().StartShake(250, 1);
    _cameras->Shake().StartShake(5, 0);
    // The first jolt of 250 is capped at 100, and the weaker one of 5 does not replace it. Over
    // its one second it fades evenly, so half is left after 0.5 s.
    EXPECT_FLOAT_EQ(noise.AmplitudeGain(), 100);
    RunFor(0.5);
    EXPECT_NEAR(noise.AmplitudeGain(), 50, 1);
    RunFor(0.6);
    EXPECT_EQ(noise.AmplitudeGain(), 0);
}

TEST_F(CameraControllerTest, TheLensWidensWithSpeedAndASecondCameraCopiesIt) {
    auto& second = Spawn<Camera>(R"({"Camera": {"depth": 2}, "children": [{"name": "Main", "Camera": {"depth": 1,
        "fieldOfView": 33}}], "DepthCameraCopy": {"_ownCamera": ".", "_cameraToCopy": "Main"}})");
    const float atRest = _cameras->TireFollowCamera()->FieldOfView();
    Cruise();
    RunFor(1);
    EXPECT_NEAR(_cameras->TireFollowCamera()->FieldOfView() - atRest, 9, 0.3);
    EXPECT_EQ(second.FieldOfView(), 33);
}

TEST_F(WorldTest, ADepthCameraDrawsAfterTheCameraItIsNestedInThroughItsLensOfTheSameFrame) {
    // With a blend time of 0 the driver passes the virtual camera's lens on within the same step.
    SceneObject& main =
        Spawn(R"({"name": "Main", "Camera": {"farClipPlane": 120}, "CameraDriver": {"defaultBlendTime": 0},
        "children": [{"prefab": "Prefabs/DepthCamera.json", "DepthCameraCopy": {"_cameraToCopy": ".."}}]})");
    const Camera& depth = *main.GetTransform().Find("DepthCamera")->GetComponent<Camera>();
    const Camera& lens = *main.GetComponent<Camera>();
    EXPECT_GT(depth.Depth(), lens.Depth());
    auto& wide = Spawn<VirtualCamera>(R"({"VirtualCamera": {"fieldOfView": 68}})");
    // The value changes in every round, so a copy that lagged by a frame would show: it would
    // still be 68 when the lens is at 44.
    for (const float fieldOfView : {68.0f, 44.0f, 61.0f}) {
        wide.SetFieldOfView(fieldOfView);
        Step();
        EXPECT_EQ(lens.FieldOfView(), fieldOfView);
        EXPECT_EQ(depth.FieldOfView(), fieldOfView);
        EXPECT_EQ(depth.FarClipPlane(), 120);
    }
}

TEST_F(CameraControllerTest, AvoidanceIsOnOnlyWhileSomethingIsNearAndAMomentLonger) {
    auto& avoidance = Spawn<CameraAvoidance>(R"({"position": [20, 3, 0], "CameraAvoidance": {},
        "CameraCollider": {"_cameraCollider": ".", "_layers": ["Environment"]}})");
    Step(2);
    EXPECT_FALSE(avoidance.AvoidObstacles());
    // The box is 1 wide, so its near face is at 20.3, only 0.3 from the camera.
    SceneObject& rock = Spawn(R"({"position": [20.8, 3, 0], "layer": "Environment", "BoxCollider": {"size": 1}})");
    Step(2);
    EXPECT_TRUE(avoidance.AvoidObstacles());
    rock.SetActive(false);
    // Avoidance outlasts the obstacle: still on after 0.4 s, off after 0.6 s.
    RunFor(0.4);
    EXPECT_TRUE(avoidance.AvoidObstacles());
    RunFor(0.2);
    EXPECT_FALSE(avoidance.AvoidObstacles());
}

TEST_F(CameraControllerTest, ACraneRisesInFrontOfAWallWithItsAimKeptAndComesDownAgain) {
    SceneObject& pivot = Spawn(R"({"position": [40, 3, 0], "children": [
        {"position": [4, 0, 0], "rotation": [0, -90, 0], "CameraCrane": {"_layers": ["Wall"]}}]})");
    const Transform& camera = pivot.GetComponentInChildren<Tolvane2::CameraStuff::CameraCrane>()->GetTransform();
    SceneObject& wall = Spawn(R"({"position": [42.5, 3, 0], "layer": "Wall", "BoxCollider": {"size": 1}})");
    RunFor(1);
    // The wall's near face is at 42, which is 2 from the pivot. The camera stops there and rises
    // so that its distance of 4 is kept: 4 * 4 - 2 * 2 = 12, and the height is the root of that.
    EXPECT_NEAR(camera.LocalPosition().x, 2, 0.05);
    EXPECT_NEAR(camera.LocalPosition().y, std::sqrt(12.0), 0.05);
    // The pivot is the origin of the local space and is not rotated, so the negated position
    // points straight at it.
    EXPECT_LT(Angle(camera.Forward(), -camera.LocalPosition()), 0.5);
    wall.SetActive(false);
    RunFor(1);
    EXPECT_NEAR(camera.LocalPosition().y, 0, 0.05);
}

TEST_F(CameraControllerTest, SwingsBehindAFrozenTireThatWasCarriedSideways) {
    Cruise();
    _tire->SetIsFrozen(true);
    _tire->TeleportTo(_tire->Position() + RIGHT * 5.0f, Quaternion());
    // The tire is frozen and has no motion to follow, yet within 0.75 s the camera has to be
    // behind it again.
    RunFor(0.75);
    EXPECT_LT(Angle(_cameras->VerticalForward(), FORWARD), 5);
}

TEST_F(CameraControllerTest, CirclesTheTireAfterAFailedRevive) {
    struct Revive final : Object, Tolvane2::Level::ITireRevive {
        bool IsReviving() const override { return false; }
    } revive;
    // Bound before the death camera is spawned, so that the service is already there when the
    // prefab starts.
    Services().BindInstance<Tolvane2::Level::ITireRevive>(revive);
    Spawn(R"({"prefab": "Prefabs/Tire/DeathCamera.json"})");
    Cruise();
    _tire->Die();
    revive.ReviveFailed.Raise();
    // The turn is measured only after six seconds, when the camera has settled into circling at 50
    // degrees per second.
    RunFor(6);

    const Vector3 heading = _cameras->VerticalForward();
    RunFor(1);
    EXPECT_NEAR(Angle(heading, _cameras->VerticalForward()), 50, 1);
    EXPECT_NEAR(_cameras->WorldToViewportPoint(_tire->Position()).x, 0.5, 0.05);
}

}
