#pragma once

#include "Engine/Injection/Installer.h"
#include "Engine/Injection/SignalBus.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "GameModules/Gameplay/GameResourcesService/ResourceType.h"
#include "GameModules/Helpers/SaveData/SerializableDictionary.h"

namespace Kestrune::Modules::GameResources {

using ResourceCounts = Dictionary<ResourceType, int>;

struct ResourceChangeSignal {
    GameResources::ResourceType ResourceType{};
    int ChangeAmount = 0;  // positive for removing too
    int TotalAfterChange = 0;
};

/// Fired when the counts are loaded or cleared.
struct AllResourcesChangeSignal {
    ResourceCounts ResourcesValues;
};

/// The player's currencies. Every change is saved at once and then announced by a `ResourceChangeSignal`.
class IGameResourcesService {
public:
    virtual void Initialize() = 0;
    virtual int GetCount(ResourceType type) const = 0;
    virtual ResourceCounts GetAllResources() const = 0;
    /// Ignores a count of 0 or less. The total stops at the largest `int`.
    virtual void AddResource(ResourceType type, int count) = 0;
    /// False, with nothing changed, when the player has less or never had any.
    virtual bool TryRemoveResources(ResourceType type, int count) = 0;
    /// In memory only: the file follows with the next change.
    virtual void ClearResources() = 0;

protected:
    ~IGameResourcesService() = default;
};

class GameResourcesService final : public Engine::Object, public IGameResourcesService {
public:
    GameResourcesService(Engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                         Engine::Ref<Engine::SignalBus> signalBus)
        : _saveLoadSystem(saveLoadSystem), _signalBus(signalBus) {}

    void Initialize() override;
    int GetCount(ResourceType type) const override;
    ResourceCounts GetAllResources() const override { return _resources; }
    void AddResource(ResourceType type, int count) override;
    bool TryRemoveResources(ResourceType type, int count) override;
    void ClearResources() override;

private:
    void Change(ResourceType type, int amount, int total);

    Engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Engine::SignalBus> _signalBus;
    ResourceCounts _resources;
};

class GameResourcesServiceInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override;
};

}
