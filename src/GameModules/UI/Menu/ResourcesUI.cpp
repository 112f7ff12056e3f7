/*
 * Builds a panel for each resource that the service reports, then follows the change signals.
 * `CreatePanel` serves both the first fill and a type that turns up later, and records the panel
 * by type so that a signal can find it. The layout keeps the places; a change only ever asks it
 * for slot 0.
 */
#include "GameModules/UI/Menu/ResourcesUI.h"

#include "Engine/Engine.h"
#include "GameModules/Core/AssetProvider/AssetProvider.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesConfig.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "GameModules/UI/Menu/DynamicLayoutUI.h"
#include "GameModules/UI/Menu/ResourcePanelUI.h"

using namespace Engine;
using namespace Kestrune::Modules::GameResources;

void ResourcesUI::Construct(Ref<IGameResourcesService> resourcesService, Ref<IAssetProvider> assetProvider,
                            Ref<SignalBus> signalBus) {
    _resourcesService = resourcesService;
    _assetProvider = assetProvider;
    _signalBus = signalBus;
}

void ResourcesUI::Describe(Fields& field) {
    field("ShownRecourcesCount", ShownRecourcesCount);
    field("_panelPrefab", _panelPrefab);
    field("_dynamicLayoutUI", _dynamicLayoutUI);
}

void ResourcesUI::OnStart() {
    // Loaded first, because `CreatePanel` reads it.
    _resourcesConfig = _assetProvider->Load<GameResourcesConfig>(AssetPath::GAME_RESOURCES_CONFIG);
    std::vector<Ref<ResourcePanelUI>> panels;
    for (const auto& [type, count] : _resourcesService->GetAllResources()) panels.push_back(CreatePanel(type, count));
    _dynamicLayoutUI->AddElements(panels);
    _signalBus->Subscribe<ResourceChangeSignal>(this, &ResourcesUI::OnResourceChanged);
}

void ResourcesUI::OnResourceChanged(const ResourceChangeSignal& change) {
    // For a type not seen before, `[]` adds an empty entry, which tests false and which
    // `CreatePanel` then fills. A known panel in slot 2 goes to 0, and those in 0 and 1 move to 1
    // and 2.
    if (const Ref<ResourcePanelUI> panel = _resourcePanels[change.ResourceType])
        _dynamicLayoutUI->MoveToIndex(panel, 0);
    else
        _dynamicLayoutUI->InsertElement(0, CreatePanel(change.ResourceType, 0));
    // Both branches leave a panel under this type. A new one was loaded with 0, so it counts from
    // there to the total.
    _resourcePanels[change.ResourceType]->SetResourceCount(change.TotalAfterChange);
}

Ref<ResourcePanelUI> ResourcesUI::CreatePanel(ResourceType type, int count) {
    const Ref<ResourcePanelUI> panel = _resourcePanels[type] = Instantiate(_panelPrefab, GetTransform());
    panel->Init(_resourcesConfig->GetResourceData(type));
    panel->LoadResourceCount(count);
    return panel;
}
