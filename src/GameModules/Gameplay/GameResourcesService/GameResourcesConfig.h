/*
 * Holds a table that gives each listed currency a name, an icon and a colour, loaded as a data
 * asset and searched by currency.
 */
#pragma once

#include "Engine/Data/Assets.h"
#include "GameModules/Gameplay/GameResourcesService/ResourceType.h"

namespace Engine {
class Sprite;
}

namespace Kestrune::Modules::GameResources {

/// Names under assets/Resources.
namespace AssetPath {
inline constexpr std::string_view GAME_RESOURCES_CONFIG = "Configs/GameResourcesConfig";
}

struct ResourceConfigData {
    // A row that leaves this unset counts as a Coins row.
    ResourceType Type = ResourceType::Coins;
    std::string Name;
    std::shared_ptr<Engine::Sprite> Icon;
    Engine::Color Color = Engine::WHITE;

    void Describe(Engine::Fields& field);
};

/// How each currency is shown.
class GameResourcesConfig final : public Engine::DataAsset {
public:
    // Nothing here enforces one row per currency, so the order decides between duplicates.
    std::vector<ResourceConfigData> resourceConfigData;

    /// The first row of that currency, or null.
    const ResourceConfigData* GetResourceData(ResourceType type) const;

private:
    void Describe(Engine::Fields& field) override;
};

}
