/*
 * Steps a camera driver through changes of virtual camera and checks the view it produces. The
 * driver shares its object with the real camera, so its transform is the view, while each virtual
 * camera keeps a transform of its own. Blending, following with noise, and obstacle avoidance are
 * tested in turn.
 */
#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Render/Camera.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

class CamerasTest : public Testing::WorldTest {
protected:
    Vector3 View() const { return _driver.GetTransform().Position(); }

    CameraDriver& _driver = Spawn<CameraDriver>(R"({"Camera": {}, "CameraDriver": {}})");
};

TEST_F(CamerasTest, BlendsToTheHighestPriorityWithoutEverJumping) {
    auto& first = Spawn<VirtualCamera>(R"({"VirtualCamera": {"priority": 1, "fieldOfView": 40}})");
    auto& second = Spawn<VirtualCamera>(R"({"position": [10, 0, 0], "VirtualCamera": {"fieldOfView": 80}})");
    Step();
    EXPECT_EQ(View().x, 0);
    second.SetPriority(2);
    RunFor(0.5);
    EXPECT_NEAR(View().x, 5, 0.01f);
    // Half way through the blend the position is 5 and the field of view (40 + 80) / 2 = 60.
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 60, 0.1f);

    // The camera goes away in mid-blend, so the view must travel back from where it is. The 65
    // frames last a little over a second.
    Destroy(second.GetSceneObject());
    for (int frame = 0; frame < 65; ++frame) {
        const float before = View().x;
        Step();
        ASSERT_NEAR(View().x, before, 0.35f);
    }
    EXPECT_EQ(View().x, 0);

    _driver.SetDefaultBlendTime(0);
    Spawn(R"({"position": [0, 7, 0], "VirtualCamera": {"priority": 1}})");
    Step();
    // Both cameras have priority 1, and the newer one wins.
    EXPECT_EQ(View().y, 7);
    EXPECT_FALSE(_driver.LiveCamera() == Ref<VirtualCamera>(first));
}

TEST_F(CamerasTest, ADraggedCameraGoesOnFromAForcedPoseAndShakesOnlyTheView) {
    auto& camera = Spawn<VirtualCamera>(R"({"name": "Target", "children": [{"CameraNoise": {},
        "VirtualCamera": {"follow": "..", "lookAt": "..", "followOffset": [0, 3, -8]}}]})");
    camera.ForceCameraPosition({20, 0, 0}, {});
    Step();
    // The follow offset keeps its height of 3 and distance of 8 but takes the side the camera was
    // forced to, hence x = 8 and not z = -8.
    EXPECT_LT(glm::distance(View(), {8, 3, 0}), 0.001f);
    EXPECT_LT(Angle(_driver.GetTransform().Forward(), -View()), 0.1f);

    camera.Noise()->SetAmplitudeGain(50);
    RunFor(0.4);
    EXPECT_GT(Angle(_driver.GetTransform().Forward(), -View()), 0.3f);
    EXPECT_LT(glm::distance(camera.GetTransform().Position(), {8, 3, 0}), 0.001f);
}

TEST_F(CamerasTest, AvoidanceMovesInAtOnceAndOutGently) {
    Spawn(R"({"position": [0, 0, -6], "BoxCollider": {"size": [10, 10, 2]}})");
    auto& avoidance = Spawn<CameraAvoidance>(
        R"({"children": [{"position": [0, 0, -10], "CameraAvoidance": {}, "VirtualCamera": {"lookAt": ".."}}]})");
    Step();
    // The box spans z from -7 to -5, so the view stops just in front of its near face.
    EXPECT_NEAR(View().z, -4.7f, 0.05f);
    avoidance.SetAvoidObstacles(false);
    Step();
    EXPECT_GT(View().z, -5.2f);
    RunFor(3);
    EXPECT_NEAR(View().z, -10, 0.05f);
}

}
