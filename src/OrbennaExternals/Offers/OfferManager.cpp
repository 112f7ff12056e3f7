#include "OrbennaExternals/Offers/OfferManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Orbenna/OrbennaKeys.h"
#include "Platform/UrlOpener.h"

namespace Kestrune::OrbennaExternals {

using namespace Engine;

int OfferManager::OrbennaLevel() { return World::Get<Preferences>().GetInt(OrbennaSpace::OrbennaKeys::LEVEL); }

bool OfferManager::WasShortcutPressed() { return World::Get<Input>().WasKeyPressed(Key{'S'}); }

void OfferManager::OnCreate() { World::Get<Application>().PauseChanged.Add(this, &OfferManager::OnApplicationPause); }

void OfferManager::LeaveThrough(std::string_view url) {
    canBeClosed = true;
    // After a refused link no return will come, and the window, which has hidden its buttons, would stay for ever.
    if (!World::Get<Platform::IUrlOpener>().Open(url)) OnApplicationPause(false);
}

void OfferManager::OnApplicationPause(bool isPaused) {
    if (!isPaused && isEnabled && std::exchange(canBeClosed, false)) OnReturned();
}

}
