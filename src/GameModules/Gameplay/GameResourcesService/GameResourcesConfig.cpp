/*
 * Names the fields of the currency table for the engine and finds a currency's row.
 */
#include "GameModules/Gameplay/GameResourcesService/GameResourcesConfig.h"

#include "Engine/Render/Sprite.h"

namespace Kestrune::Modules::GameResources {

void ResourceConfigData::Describe(Engine::Fields& field) {
    field("Type", Type);
    field("Name", Name);
    field("Icon", Icon);
    field("Color", Color);
}

const ResourceConfigData* GameResourcesConfig::GetResourceData(ResourceType type) const {
    // Compares `Type` alone, row by row. The result points into the vector, so adding or removing
    // rows can invalidate it.
    const auto row = std::ranges::find(resourceConfigData, type, &ResourceConfigData::Type);
    return row == resourceConfigData.end() ? nullptr : &*row;
}

void GameResourcesConfig::Describe(Engine::Fields& field) { field("resourceConfigData", resourceConfigData); }

}
