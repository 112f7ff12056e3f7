/*
 * Reads the SDK's settings from the application's, as text, and starts the SDK through its hook.
 */
#include "Orbenna/OrbennaConfig.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"
#include "Orbenna/Orbenna.h"

namespace OrbennaSpace {

using namespace Engine;

void OrbennaConfig::init() { Orbenna::Init(); }

// Every closing slash goes, so "host//" gives "host" and paths can be added with their own slash.
std::string OrbennaConfig::serverUrl() {
    std::string url = Setting("serverUrl");
    while (url.ends_with('/')) url.pop_back();
    return url;
}

std::string OrbennaConfig::bundleId() { return std::string(World::Get<Application>().Setting("identifier").AsText()); }

std::string OrbennaConfig::Setting(std::string_view name) {
    return std::string(World::Get<Application>().Setting("sdk")[name].AsText());
}

}
