/*
 * Hands out copies of templates and takes them back for reuse. `PoolService` finds or makes the
 * pool for a template and remembers which pool a copy in use came from; `Pool` moves its copies
 * between a stored and a spawned list. Stored copies are inactive children of the pool, and a copy
 * is handed out active and without a parent.
 */
#include "GameModules/Core/Pooling/PoolService.h"

#include "Engine/Engine.h"

namespace Pooling {

using namespace Engine;

void Pool::Initialize(Ref<IPoolableItemFactory> factory, Ref<PoolConfiguration> configuration) {
    _factory = factory;
    _poolConfiguration = configuration;
    // `CreateNewItem` stops at the capacity: with a capacity of 3, a preload of 5 makes 3.
    for (int i = 0; i < configuration->Preload; ++i) CreateNewItem();
}

Ref<Component> Pool::Spawn() {
    // A copy may have been destroyed along with a parent that it was given.
    std::erase(_storedItems, nullptr);
    // Copies that are gone must not count against the capacity.
    std::erase(_totalItems, nullptr);
    std::erase_if(_spawnedItems, [](const Use& use) { return !use.item; });

    if (_storedItems.empty()) CreateNewItem();
    // Copies join the list at the back, so the front one has been in use longest. Returning it
    // puts it in the empty store, from which it is taken below.
    if (_storedItems.empty() && _poolConfiguration->Recycle && !_spawnedItems.empty())
        Despawn(_spawnedItems.front().item, 0);
    if (_storedItems.empty()) return nullptr;

    const Ref<Component> item = _storedItems.front();
    _storedItems.erase(_storedItems.begin());
    _spawnedItems.push_back({item});
    item->GetTransform().SetParent(nullptr);
    item->GetSceneObject().SetActive(true);
    if (const auto poolable = item.As<IPoolable>()) poolable->OnSpawn();
    return item;
}

void Pool::Despawn(Ref<Component> item, float delay) {
    const auto use = std::ranges::find(_spawnedItems, item, &Use::item);
    if (!item || use == _spawnedItems.end()) return;
    // Recycling can take a copy whose delayed return is still pending, and that return would
    // otherwise end the next use early.
    use->delayedReturn.Stop();
    if (delay > 0) {
        use->delayedReturn = StartRoutine(DespawnLater(item, delay));
        return;
    }
    // Done before `OnDespawn`, so a handler that despawns the copy again finds nothing to return.
    _spawnedItems.erase(use);
    if (const auto poolable = item.As<IPoolable>()) poolable->OnDespawn();
    Store(item);
}

Routine Pool::DespawnLater(Ref<Component> item, float delay) {
    co_await Seconds(delay);
    Despawn(item, 0);
}

void Pool::CreateNewItem() {
    // The limit covers stored and spawned copies together. When it is reached nothing is made, so
    // `Spawn` has to look at the store again.
    const int capacity = _poolConfiguration->Capacity;
    if (capacity == 0 || std::ssize(_totalItems) < capacity)
        Store(_totalItems.emplace_back(_factory->Create(GetTransform())));
}

void Pool::Store(Ref<Component> item) {
    _storedItems.push_back(item);
    item->GetTransform().SetParent(GetTransform());
    item->GetSceneObject().SetActive(false);
}

void PoolService::Describe(Fields& field) {
    field("_defaultPoolConfig", _defaultPoolConfig);
    field("_poolConfigs", _poolConfigs);
}

void PoolService::Initialize() {
    for (const Ref<PoolConfiguration>& configuration : _poolConfigs) GetPool(configuration->Key);
}

Ref<Component> PoolService::SpawnItem(Ref<Component> prefab) {
    Pool& pool = GetPool(prefab);
    const Ref<Component> item = pool.Spawn();
    // The key is the scene object, so `Despawn` accepts any component on the copy. A recycled copy
    // replaces its own old link.
    if (item)
        _links[&item->GetSceneObject()] = {pool, item};
    else
        Log::Warning("PoolService: All copies of '{}' are in use.", prefab->Name());
    return item;
}

void PoolService::Despawn(Ref<Component> item, float delay) {
    // The link goes at once, even with a delay, so a second call before the copy is spawned again
    // only warns.
    const auto link = _links.extract(&item->GetSceneObject());
    if (!link || !link.mapped().item) return Log::Warning("PoolService: '{}' is not in use from a pool.", item->Name());
    link.mapped().pool->Despawn(link.mapped().item, delay);
}

Pool& PoolService::GetPool(Ref<Component> prefab) {
    // A missing entry is added as null, and `CreatePool` fills it.
    const Ref<Pool> pool = _pools[&prefab->GetSceneObject()];
    return pool ? *pool : CreatePool(GetPoolConfig(prefab));
}

Ref<PoolConfiguration> PoolService::GetPoolConfig(Ref<Component> prefab) {
    for (const Ref<PoolConfiguration>& configuration : _poolConfigs)
        if (&configuration->Prefab() == &prefab->GetSceneObject()) return configuration;
    // The clone is owned by this list, because the pool and its factory hold only a `Ref` to it.
    return *_clonedConfigs.emplace_back(_defaultPoolConfig->Clone(prefab));
}

Pool& PoolService::CreatePool(Ref<PoolConfiguration> configuration) {
    const Ref<IPoolableItemFactory> factory = _factories->GetFactory(configuration);
    Pool& pool = CreateObject(configuration->Prefab().Name() + " Pool", GetTransform()).AddComponent<Pool>();
    pool.Initialize(factory, configuration);
    _pools[&configuration->Prefab()] = pool;
    return pool;
}

void PoolInstaller::Describe(Fields& field) { field("_poolService", _poolService); }

void PoolInstaller::InstallBindings(Container& container) {
    container.BindInstance<IPoolService>(_poolService);
    container.Bind<PoolFactories>();
}

}
