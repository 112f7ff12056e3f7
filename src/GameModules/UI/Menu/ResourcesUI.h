/*
 * Ties the resource service, the change signals and the layout of the panels together. `Construct`
 * supplies the services, `OnStart` builds the first panels from them, and from then on
 * `OnResourceChanged` moves, adds and recounts panels.
 */
#pragma once

#include <map>

#include "Engine/Scene/Component.h"
#include "GameModules/Gameplay/GameResourcesService/ResourceType.h"

class ResourcePanelUI;

namespace Engine {
class SignalBus;
}
namespace Kestrune::Modules::Core::AssetProvider {
class IAssetProvider;
}
namespace Kestrune::Modules::GameResources {
class GameResourcesConfig;
class IGameResourcesService;
struct ResourceChangeSignal;
}
namespace UI::UIElements::Layouts {
class DynamicLayoutUI;
}

/// The currency bar: a panel for each currency that the player has had, the one that changed last in front.
class ResourcesUI final : public Engine::Component {
    using IAssetProvider = Kestrune::Modules::Core::AssetProvider::IAssetProvider;
    using IGameResourcesService = Kestrune::Modules::GameResources::IGameResourcesService;
    using ResourceType = Kestrune::Modules::GameResources::ResourceType;

public:
    int ShownRecourcesCount = 4;

    // Must run before `OnStart`, which uses all three.
    void Construct(Engine::Ref<IGameResourcesService> resourcesService, Engine::Ref<IAssetProvider> assetProvider,
                   Engine::Ref<Engine::SignalBus> signalBus);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnResourceChanged(const Kestrune::Modules::GameResources::ResourceChangeSignal& change);
    // Also records the panel in `_resourcePanels`, in place of any entry for that type. Giving it
    // a slot in the layout is left to the caller.
    Engine::Ref<ResourcePanelUI> CreatePanel(ResourceType type, int count);

    Engine::Ref<ResourcePanelUI> _panelPrefab;
    Engine::Ref<::UI::UIElements::Layouts::DynamicLayoutUI> _dynamicLayoutUI;
    Engine::Ref<IGameResourcesService> _resourcesService;
    Engine::Ref<IAssetProvider> _assetProvider;
    Engine::Ref<Engine::SignalBus> _signalBus;
    // Empty until `OnStart` loads it.
    Engine::Ref<Kestrune::Modules::GameResources::GameResourcesConfig> _resourcesConfig;
    // Finds the panel that a signal is about. It is sorted by type and says nothing about the
    // order on the bar, which the layout keeps.
    std::map<ResourceType, Engine::Ref<ResourcePanelUI>> _resourcePanels;
};
