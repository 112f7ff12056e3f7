/*
 * Runs the engine as one current world, which the static service functions work on. A service is
 * found by a number given to its type, owned in the order of making and, if it is a `System`, also
 * listed for the frame's calls. `RunFrame` moves the clock first, lets input, physics, updates and
 * drawing follow, and destroys marked objects only after the systems have drawn.
 */
#include "Engine/Core/World.h"

#include <stdexcept>

#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/ComponentCalls.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {
namespace {

World* current = nullptr;

World& Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

}

World::World(WorldSettings settings) : _settings(std::move(settings)) {
    if (current) throw std::logic_error("There is a world already");
    current = this;
    Time::Reset(_settings.utcAtStart);
    Random::Seed(_settings.seed);
    // Made first so that they go last, and so that input is fresh for every other system.
    Get<RoutineScheduler>();
    Get<ComponentCalls>();
    Get<SceneGraph>();
    Get<Input>();
}

World::~World() {
    Get<SceneGraph>().DestroyEverything();
    Get<RoutineScheduler>().Clear();
    _systems.clear();
    // The object is out of `_owned` before its destructor runs at the end of the loop body. If
    // that destructor makes a new service, it lands at the back and this loop destroys it too.
    while (!_owned.empty()) {
        const std::unique_ptr<Object> last = std::move(_owned.back());
        _owned.pop_back();
    }
    current = nullptr;
}

void World::Start(const std::vector<Action>& beforeFirstScene, const std::vector<Action>& afterFirstScene) {
    for (const Action& hook : beforeFirstScene) Guarded(hook);
    Get<Scenes>().StartApplication();
    Get<Scenes>().LoadNow(Get<Scenes>().PathOf(0));
    for (const Action& hook : afterFirstScene) Guarded(hook);
}

void World::RunFrame(double realSeconds) {
    auto& components = Get<ComponentCalls>();
    Time::BeginFrame(realSeconds);
    RunSystems(&System::OnInput);
    components.RunStarts();
    // The call that returns false also ends the step phase, so from `OnSimulated` on `DeltaTime`
    // is the frame's length again.
    while (Time::NextPhysicsStep()) {
        components.Run(FrameCall::PhysicsStep);
        RunSystems(&System::OnSimulate);
    }
    RunSystems(&System::OnSimulated);
    components.Run(FrameCall::Update);
    Get<RoutineScheduler>().Advance();
    RunSystems(&System::OnAnimate);
    components.Run(FrameCall::LateUpdate);
    RunSystems(&System::OnCameras);
    RunSystems(&System::OnEffects);
    RunSystems(&System::OnLayout);
    RunSystems(&System::OnDraw);
    Get<SceneGraph>().DestroyMarked();
    Get<Scenes>().RunBackgroundWork();
}

void World::RunSystems(void (System::*call)()) {
    for (std::size_t i = 0; i < _systems.size(); ++i)  // a system may bring another to life
        Guarded([&] { (_systems[i]->*call)(); });
}

const WorldSettings& World::Settings() { return Current()._settings; }

std::size_t World::NextIndex() {
    // Counts on across worlds, since `IndexOf` keeps a type's number in a static.
    static std::size_t count = 0;
    return count++;
}

void* World::FindService(std::size_t index) {
    if (!current || index >= current->_servicesByIndex.size()) return nullptr;
    const auto& [service, handle] = current->_servicesByIndex[index];
    return handle.IsAlive() ? service : nullptr;
}

void World::AddService(std::size_t index, void* service, std::unique_ptr<Object> owned) {
    World& world = Current();
    if (index >= world._servicesByIndex.size()) world._servicesByIndex.resize(index + 1);
    // `service` points to the `T` part, which need not be where the `Object` part begins, and
    // `Find` casts it back to exactly `T`. A service replaced here stays owned until the world
    // ends.
    world._servicesByIndex[index] = {service, owned->GetHandle()};
    if (auto* system = dynamic_cast<System*>(owned.get())) world._systems.push_back(system);
    world._owned.push_back(std::move(owned));
}

void World::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("The platform has not provided " + TypeName(type));
}

}
