/*
 * Makes module objects from JSON resources and lets routines wait for the SDK.
 */
#include "OrbennaExternals/ExternalModule.h"

#include "Engine/Data/Assets.h"
#include "Engine/Engine.h"
#include "Orbenna/OrbennaManager.h"

namespace Kestrune::OrbennaExternals {

using namespace Engine;

// For "DiscordManager" it loads "Resources/DiscordManager.json" and names the copy
// "[DiscordManager]".
SceneObject& CreateModuleObject(std::string_view name) {
    SceneObject& object = *Instantiate(Assets::Load<SceneObject>(fmt::format("Resources/{}.json", name)));
    object.SetName(fmt::format("[{}]", name));
    KeepAcrossScenes(object);
    return object;
}

Routine WaitForSdk() { co_await Until(OrbennaSpace::OrbennaManager::initialized); }

}
