/*
 * Keeps the player's consent in the preferences and opens the consent window at start-up while it
 * is missing.
 */
#include "Orbenna/GDPR/GdprManager.h"

#include "Engine/Data/Preferences.h"
#include "Orbenna/GDPR/GdprPopup.h"
#include "Orbenna/OrbennaConfig.h"
#include "Orbenna/OrbennaKeys.h"

namespace OrbennaSpace {

using namespace Engine;

// Only a stored 1 counts as consent.
bool GdprManager::gdprConsent() { return World::Get<Preferences>().GetInt(OrbennaKeys::GDPR_CONSENT) == 1; }

void GdprManager::SetGdprConsent(bool hasConsent) {
    auto& preferences = World::Get<Preferences>();
    preferences.SetInt(OrbennaKeys::GDPR_CONSENT, hasConsent);
    // Saved at once, not left for a later save.
    preferences.Save();
}

std::string GdprManager::gdprTermOfUseLink() { return OrbennaConfig::termsOfUseUrl(); }

std::string GdprManager::gdprPrivacyPolicyLink() { return OrbennaConfig::privacyPolicyUrl(); }

void GdprManager::Initialization() {
    // Makes the window object even when consent is on record.
    GdprPopup::getInstance();
    if (!gdprConsent()) GdprPopup::ShowPopup();
}

}
