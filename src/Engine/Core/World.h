#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Object.h"

namespace Engine {

/// A part of the engine with work in every frame. The calls are listed in the order of the frame; within one call,
/// systems run in the order in which they were first used.
class System : public Object {
public:
    virtual void OnInput() {}
    /// Once per physics step, after the components' `OnPhysicsStep`.
    virtual void OnSimulate() {}
    /// After the frame's physics steps, also when there were none; before `OnUpdate`.
    virtual void OnSimulated() {}
    /// After the routines; before `OnLateUpdate`.
    virtual void OnAnimate() {}
    virtual void OnCameras() {}
    /// For what follows the final poses: particles, trails, sound.
    virtual void OnEffects() {}
    virtual void OnLayout() {}
    virtual void OnDraw() {}
};

struct WorldSettings {
    std::filesystem::path assetsFolder{};
    std::filesystem::path dataFolder{};   // saves and preferences
    std::filesystem::path cacheFolder{};  // what may be deleted between runs
    std::uint64_t seed = 0;
    std::chrono::system_clock::time_point utcAtStart{};
};

/// One run of the engine: it owns the scenes and every service, and runs the frame. There is one at a time; the host
/// makes it, provides the platform's services, calls `Start` and then `RunFrame` for as long as it likes.
///
/// State that lasts "for the whole process" belongs in a service rather than in a static variable, so that a test can
/// quit and start again.
class World {
public:
    explicit World(WorldSettings settings);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs the first hooks, builds the application context, loads the first scene and runs the second hooks.
    void Start(const std::vector<Action>& beforeFirstScene = {}, const std::vector<Action>& afterFirstScene = {});
    void RunFrame(double realSeconds);

    static const WorldSettings& Settings();

    /// The world's one `T`, any `Object`. It is made on first use, unless it has to be provided. Services are destroyed
    /// after all scene objects, the last made first.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::default_initializable<T> && std::derived_from<T, Object>)
            return Provide<T>(std::make_unique<T>());
        else
            ThrowNotProvided(typeid(T));
    }

    template <class T>
    static T* Find() {
        return static_cast<T*>(FindService(IndexOf<T>()));
    }

    /// Makes `service` the answer to `Get<T>`, in place of any earlier one: how a platform's side of an interface
    /// comes in.
    template <class T, class Implementation>
    static Implementation& Provide(std::unique_ptr<Implementation> service) {
        Implementation& provided = *service;
        AddService(IndexOf<T>(), static_cast<T*>(&provided), std::move(service));
        return provided;
    }

private:
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    static void* FindService(std::size_t index);
    static void AddService(std::size_t index, void* service, std::unique_ptr<Object> owned);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    void RunSystems(void (System::*call)());

    WorldSettings _settings;
    std::vector<std::unique_ptr<Object>> _owned;
    std::vector<std::pair<void*, Handle>> _servicesByIndex;
    std::vector<System*> _systems;
};

}
