/*
 * Builds a small world with a straight road, a tire and its cameras, and gives derived tests short
 * commands to launch, steer and measure that tire. Build leaves the tire frozen, so a test calls
 * Launch or Cruise before it steers. The tire and the cameras found there are kept as shared
 * references, which a second Build after a Restart replaces.
 */
#include "GameCore/Tire/TireRig.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Injection/Installer.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/UI/PopUps/PopUpCreator.h"
#include "GameCore/VFX/InstancedParticlesPlayer.h"
#include "GameModules/Core/TimeService/TimeService.h"

using namespace Engine;
using namespace Tolvane2;

namespace Testing {
namespace {

// The spline runs from z = -100 to z = 800, so at 20 units a second a tire that starts at the
// origin has 40 seconds of road ahead.
constexpr std::string_view PLAIN = R"({
    "layer": "Road", "MeshRenderer": {"castsShadows": false}, "MeshCollider": {}, "SplineSampler": {},
    "SplineContainer": {"splines": [[[0, 0, -100], [0, 0, 800]]]},
    "SplineRoad": {"_generateOnStart": true, "resolution": 60, "_heightResoliton": 15, "m_width": 150, "_maxBumpHeight": 0}})";

constexpr std::string_view PLAYER = R"({"TireRigInstaller": {}, "children": [
    {"prefab": "Prefabs/Services/Cameras.json"}, {"prefab": "Prefabs/Services/GlobalAudioPlayer.json"},
    {"prefab": "Prefabs/Services/InstancedParticlesPlayer.json"}, {"prefab": "Prefabs/Tire/Tire.json"}]})";

/// The rig has no canvas, so its pop-ups go nowhere.
class TireRigInstaller final : public Installer, public UI::PopUp::IPopUpCreator {
    void ShowTextPopUpFromWorld(Vector3, std::string_view, float, float) override {}
    void ShowTextPopUpFromPixelSpace(Vector3, std::string_view, float, float) override {}
    void ShowIconTextPopUpFromWorld(Vector3, const Icon&, std::string_view, float, float) override {}
    void ShowIconTextPopUpFromPixelSpace(Vector3, const Icon&, std::string_view, float, float) override {}

    void InstallBindings(Container& container) override {
        container.BindInstance<UI::PopUp::IPopUpCreator>(this);
        container.BindInstance<Tires::Tire>(GetComponentInChildren<Tires::Tire>(true));
        container.BindInstance<CameraStuff::ICameraController>(
            GetComponentInChildren<CameraStuff::CameraController>(true));
        container.BindInstance<Audio::IGlobalAudioPlayer>(GetComponentInChildren<Audio::GlobalAudioPlayer>(true));
        container.BindInstance<VFX::IInstancedParticlesPlayer>(
            GetComponentInChildren<VFX::InstancedParticlesPlayer>(true));
    }
};

}

void TireRig::Build() {
    // PLAYER names this type as a string, so it is registered before that JSON is spawned.
    Types().Add<TireRigInstaller>();
    StartApplicationContext();
    Spawn(PLAIN);
    const SceneObject& player = Spawn(PLAYER);
    _tire = player.GetComponentInChildren<Tires::Tire>();
    _cameras = player.GetComponentInChildren<CameraStuff::CameraController>();
    player.GetComponentInChildren<Audio::GlobalAudioPlayer>()->Initialize();

    // The tire and the cameras refer to each other. Both are constructed before either is
    // initialized, so neither starts with its partner unset.
    _cameras->Construct(_tire);
    _tire->Construct(_cameras, Services().Resolve<Kestrune::Modules::TimeService::ITimeService>());
    _cameras->Initialize();
    _tire->Initialize();
    _tire->SetIsFrozen(true);
    _tire->TeleportTo({0, 0.5f, 0}, Quaternion());
    _cameras->TireFollowCamera()->ForceCameraPosition({0, 3, -4}, Quaternion());
    _cameras->ActivateCamera(_cameras->TireFollowCamera(), 0);
    Step(10);
}

// Values are restored while the tire may still be frozen, and the push comes last, once it can
// move. A frozen tire ignores steering, so input set before this call is lost.
void TireRig::Launch() {
    _tire->RestoreAllValues();
    _tire->SetIsFrozen(false);
    _tire->Movement()->Launch();
}

void TireRig::Cruise() {
    Launch();
    RunFor(2.5);
}

// The input is not cleared at the end. After Hold({1, 0}, true, 1) the tire goes on drifting
// through later RunFor calls until another input is set.
void TireRig::Hold(Vector2 input, bool isDrifting, double seconds) {
    _tire->Movement()->SetInput(input, isDrifting);
    RunFor(seconds);
}

// With x as the first argument the angle is measured from Z: a velocity of (1, 0, 1) gives 45,
// (-1, 0, 0) gives -90, and the vertical part is ignored.
float TireRig::Course() const {
    const Vector3 velocity = _tire->Movement()->Velocity();
    return std::atan2(velocity.x, velocity.z) * RAD_TO_DEG;
}

}
