/*
 * Chooses the consent screen, records the player's answer and opens the legal links. `ShowPopup`
 * leads either to the mediation's flow or to the single window held in `PopupState`. Accepting
 * ends in `ClickClose`, which drops that window, so the next `getInstance` builds a new one.
 */
#include "Orbenna/GDPR/GdprPopup.h"

#include "Engine/Data/Assets.h"
#include "Engine/Engine.h"
#include "Orbenna/GDPR/GdprManager.h"
#include "Orbenna/OrbennaLocalization.h"
#include "Platform/AdNetwork.h"
#include "Platform/UrlOpener.h"

namespace OrbennaSpace {

using namespace Engine;

namespace {

constexpr std::string_view TERMS_KEY = "gdpr_term_of_use_link";
constexpr std::string_view PRIVACY_KEY = "gdpr_privacy_policy_link";

struct PopupState final : Object {
    Ref<GdprPopup> instance;
};

// A localized text wins, then the build settings for the two known links; any other key is
// returned unchanged and so taken as an address.
std::string AddressOf(std::string_view key) {
    auto& texts = OrbennaLocalization::Get();
    if (!texts.NoLocalizationKey(key)) return texts.GetLocalizedText(key);
    if (key == TERMS_KEY) return GdprManager::gdprTermOfUseLink();
    if (key == PRIVACY_KEY) return GdprManager::gdprPrivacyPolicyLink();
    return std::string(key);
}

}

void GdprPopup::Describe(Fields& field) {
    field("releaseWindowWithAccept", releaseWindowWithAccept);
    field("releaseWindowWithClose", releaseWindowWithClose);
    field("testWindowWithAccept", testWindowWithAccept);
    field("testWindowWithClose", testWindowWithClose);
}

void GdprPopup::ShowPopup() {
    auto& mediation = World::Get<Platform::IAdMediation>();
    if (mediation.IsUserUnderGdpr())
        mediation.ShowConsentFlowForExistingUser([] {});
    else
        getInstance().ShowPopupInternal();
}

GdprPopup& GdprPopup::getInstance() {
    Ref<GdprPopup>& instance = World::Get<PopupState>().instance;
    if (!instance) {
        instance = Instantiate(Assets::LoadByName<GdprPopup>("GdprPopup"));
        instance->GetSceneObject().SetName("[GdprPopup]");
        KeepAcrossScenes(instance->GetSceneObject());
    }
    return *instance;
}

void GdprPopup::ShowPopupInternal() {
    const auto& texts = OrbennaLocalization::Get();
    // Both links must have texts; if just one is missing, the test form is used.
    const bool isRelease = !texts.NoLocalizationKey(TERMS_KEY) && !texts.NoLocalizationKey(PRIVACY_KEY);
    // With consent already given there is nothing to accept, so the panel only offers to close.
    if (GdprManager::gdprConsent())
        (isRelease ? releaseWindowWithClose : testWindowWithClose)->SetActive(true);
    else
        (isRelease ? releaseWindowWithAccept : testWindowWithAccept)->SetActive(true);
    GetSceneObject().SetActive(true);
}

void GdprPopup::ClickAccept() {
    // Both the mediation and the preferences must learn of the consent before `ClickClose`
    // destroys this object.
    World::Get<Platform::IAdMediation>().SetHasUserConsent(true);
    GdprManager::SetGdprConsent(true);
    ClickClose();
}

void GdprPopup::ClickClose() {
    // Cleared first, so that a later `getInstance` does not hand out the window being destroyed.
    World::Get<PopupState>().instance = nullptr;
    GetSceneObject().SetActive(false);
    Destroy(GetSceneObject());
}

void GdprPopup::OpenURL(std::string_view key) { World::Get<Platform::IUrlOpener>().Open(AddressOf(key)); }

}
