#pragma once

#include "Engine/Injection/Installer.h"
#include "GameModules/Core/Pooling/PoolFactories.h"

namespace Pooling {

/// A pooled component may implement this to hear of its uses.
class IPoolable {
public:
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;

protected:
    ~IPoolable() = default;
};

/// The copies of one template. Free ones wait inactive under this object.
class Pool final : public Engine::Component {
public:
    /// Also preloads.
    void Initialize(Engine::Ref<IPoolableItemFactory> factory, Engine::Ref<PoolConfiguration> configuration);

    bool HasFreeItems() const { return !_storedItems.empty(); }
    /// Active and at the top of the scene; null when the pool is exhausted.
    Engine::Ref<Engine::Component> Spawn();
    void Despawn(Engine::Ref<Engine::Component> item, float delay);

private:
    struct Use {
        Engine::Ref<Engine::Component> item;
        Engine::RoutineHandle delayedReturn{};  // must not hit the copy's next use
    };

    void CreateNewItem();
    void Store(Engine::Ref<Engine::Component> item);
    Engine::Routine DespawnLater(Engine::Ref<Engine::Component> item, float delay);

    std::vector<Engine::Ref<Engine::Component>> _storedItems;
    std::vector<Use> _spawnedItems;  // the oldest first
    std::vector<Engine::Ref<Engine::Component>> _totalItems;
    Engine::Ref<PoolConfiguration> _poolConfiguration;
    Engine::Ref<IPoolableItemFactory> _factory;
};

/// Pools scene objects by their template, which is given as one of its components. An exhausted pool answers null.
class IPoolService {
public:
    /// Makes the pools of the authored configurations now instead of on first use.
    virtual void Initialize() = 0;

    template <class T>
    Engine::Ref<T> Spawn(Engine::Ref<T> prefab) {
        const Engine::Ref<Engine::Component> item = SpawnItem(prefab);
        return item ? item->GetComponent<T>() : nullptr;
    }

    /// The copy keeps its local pose.
    template <class T>
    Engine::Ref<T> Spawn(Engine::Ref<T> prefab, Engine::Ref<Engine::Transform> parent) {
        const Engine::Ref<T> item = Spawn(prefab);
        if (item) item->GetTransform().SetParent(parent, false);
        return item;
    }

    template <class T>
    Engine::Ref<T> Spawn(Engine::Ref<T> prefab, Engine::Vector3 position, const Engine::Quaternion& rotation,
                         Engine::Ref<Engine::Transform> parent = {}) {
        const Engine::Ref<T> item = Spawn(prefab);
        if (!item) return item;
        item->GetTransform().SetParent(parent);
        item->GetTransform().SetPositionAndRotation(position, rotation);
        return item;
    }

    /// After `delay` scaled seconds.
    virtual void Despawn(Engine::Ref<Engine::Component> item, float delay = 0) = 0;

    template <class T>
    Engine::Ref<T> SpawnAndDespawnInTime(Engine::Ref<T> prefab, float timeToDespawn, Engine::Vector3 position,
                                         const Engine::Quaternion& rotation,
                                         Engine::Ref<Engine::Transform> parent = {}) {
        const Engine::Ref<T> item = Spawn(prefab, position, rotation, parent);
        if (item) Despawn(item, timeToDespawn);
        return item;
    }

    /// Whether the template's pool has a free copy.
    virtual bool HasItemsToSpawn(Engine::Ref<Engine::Component> prefab) = 0;

protected:
    ~IPoolService() = default;

private:
    virtual Engine::Ref<Engine::Component> SpawnItem(Engine::Ref<Engine::Component> prefab) = 0;
};

class PoolService final : public Engine::Component, public IPoolService {
public:
    void Construct(Engine::Ref<PoolFactories> factories) { _factories = factories; }

    void Initialize() override;
    void Despawn(Engine::Ref<Engine::Component> item, float delay) override;
    bool HasItemsToSpawn(Engine::Ref<Engine::Component> prefab) override { return GetPool(prefab).HasFreeItems(); }

private:
    struct Link {
        Engine::Ref<Pool> pool;
        Engine::Ref<Engine::Component> item;
    };

    void Describe(Engine::Fields& field) override;
    Engine::Ref<Engine::Component> SpawnItem(Engine::Ref<Engine::Component> prefab) override;
    Pool& GetPool(Engine::Ref<Engine::Component> prefab);
    Engine::Ref<PoolConfiguration> GetPoolConfig(Engine::Ref<Engine::Component> prefab);
    Pool& CreatePool(Engine::Ref<PoolConfiguration> configuration);

    Engine::Ref<PoolConfiguration> _defaultPoolConfig;  // for templates without one of their own
    std::vector<Engine::Ref<PoolConfiguration>> _poolConfigs;
    Engine::Ref<PoolFactories> _factories;
    std::vector<std::unique_ptr<PoolConfiguration>> _clonedConfigs;
    std::map<const Engine::SceneObject*, Engine::Ref<Pool>> _pools;  // by template
    std::map<const Engine::SceneObject*, Link> _links;               // by copy in use
};

class PoolInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override;

    Engine::Ref<PoolService> _poolService;
};

}
