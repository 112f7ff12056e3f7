/*
 * Keeps the currency counts in memory, with a copy in the save data. Initialize takes over the
 * saved counts; adding and removing both end in Change, which updates memory, saves and then
 * signals.
 */
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

#include "GameModules/Gameplay/GameResourcesService/ResourcesSaveData.h"

namespace Kestrune::Modules::GameResources {

using namespace Engine;
using SaveLoadSystem::SaveDataIds::RESOURCES;

void GameResourcesService::Initialize() {
    const auto& saved = _saveLoadSystem->GetData<ResourcesSaveData>(RESOURCES)->resources;
    // Without saved counts the dictionary stays as it is and no signal is fired.
    if (!saved) return;
    _resources = saved->GetDictionary();
    _signalBus->Fire(AllResourcesChangeSignal{_resources});
}

int GameResourcesService::GetCount(ResourceType type) const {
    const int* count = _resources.Find(type);
    return count ? *count : 0;
}

void GameResourcesService::AddResource(ResourceType type, int count) {
    if (count > 0) Change(type, count, SaturatingAdd(GetCount(type), count));
}

bool GameResourcesService::TryRemoveResources(ResourceType type, int count) {
    // The key is checked separately because GetCount gives 0 for a missing currency, which would
    // let a count of 0 through.
    if (!_resources.ContainsKey(type) || GetCount(type) < count) return false;
    // Subtracting as `double` keeps the difference from overflowing `int` before it is converted.
    Change(type, count, TruncateToInt(static_cast<double>(GetCount(type)) - count));
    return true;
}

void GameResourcesService::ClearResources() {
    _resources.Clear();
    _signalBus->Fire(AllResourcesChangeSignal{});
}

void GameResourcesService::Change(ResourceType type, int amount, int total) {
    // Memory comes first, so a listener that calls GetCount during the signal sees the new total.
    _resources[type] = total;
    _saveLoadSystem->GetData<ResourcesSaveData>(RESOURCES)->resources.emplace(_resources);
    _saveLoadSystem->Save<ResourcesSaveData>(RESOURCES);
    _signalBus->Fire(ResourceChangeSignal{type, amount, total});
}

void GameResourcesServiceInstaller::InstallBindings(Container& container) {
    container.Bind<IGameResourcesService, GameResourcesService>();
    const Ref<SignalBus> signalBus = container.Resolve<SignalBus>();
    signalBus->DeclareSignal<ResourceChangeSignal>();
    signalBus->DeclareSignal<AllResourcesChangeSignal>();
}

}
