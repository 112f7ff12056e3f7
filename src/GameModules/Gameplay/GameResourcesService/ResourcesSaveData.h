/*
 * Stores the currency counts as one entry of the save data.
 */
#pragma once

#include "GameModules/Core/SaveSystem/RootSaveData.h"
#include "GameModules/Gameplay/GameResourcesService/ResourceType.h"
#include "GameModules/Helpers/SaveData/SerializableDictionary.h"

namespace Kestrune::Modules::GameResources {

struct ResourcesSaveData final : SaveLoadSystem::RootSaveData {
    /* Having no value differs from an empty dictionary: only the former makes
       GameResourcesService::Initialize return early. */
    std::optional<SerializableDictionary<ResourceType, int>> resources;

    void Describe(Engine::Fields& field) override { field("resources", resources); }
};

}
