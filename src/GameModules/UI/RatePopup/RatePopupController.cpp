/*
 * Requests a rating at most once, with a saved flag as the memory. A request reaches the
 * controller, which checks the flag, hands over to the installed provider, saves the flag and
 * raises an event. The auto shower makes such a request after a delay and listens for the event to
 * remove itself.
 */
#include "GameModules/UI/RatePopup/RatePopupController.h"

#include "Engine/Data/Assets.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "GameModules/UI/RatePopup/CustomRatePopupUI.h"
#include "Platform/AndroidBridge.h"

namespace Kestrune::Features::RatePopup {

using namespace Engine;

namespace {

constexpr std::string_view SHOWN_KEY = "RatePopupShown";
constexpr const char* DIALOG_NAME = "CustomRatePopupUI";
constexpr float AUTO_SHOW_SECONDS = 180;

}

void AndroidRatePopupProvider::ShowRatePopup() {
    World::Get<Platform::IAndroidBridge>().CallStatic(Platform::AndroidClass::STORE_REVIEW, "showRatePopup");
}

void AndroidCustomRatePopupProvider::ShowRatePopup() {
    // The dialog gets the store's provider handed in, so it can open the store review without
    // knowing which platform class does it.
    const Ref<BaseRatePopupCustomView> dialog = Instantiate(Assets::LoadByName<BaseRatePopupCustomView>(DIALOG_NAME));
    dialog->GetSceneObject().SetName(DIALOG_NAME);
    // Keeps the dialog alive if another scene loads while it is open.
    KeepAcrossScenes(dialog->GetSceneObject());
    dialog->Initialize(std::make_unique<AndroidRatePopupProvider>());
}

RatePopupController& RatePopupController::Get() { return World::Get<RatePopupController>(); }

void RatePopupController::Initialize() { Get().ratePopupProvider = std::make_unique<AndroidCustomRatePopupProvider>(); }

bool RatePopupController::IsRatePopupShown() { return World::Get<Preferences>().GetInt(SHOWN_KEY) == 1; }

void RatePopupController::ShowRatePopup() {
    if (!Get().ratePopupProvider || IsRatePopupShown()) return;
    Log::Info("RatePopup: Showing Rate Popup window...");
    Get().ratePopupProvider->ShowRatePopup();
    // The flag is saved before the event is raised, so a listener that asks `IsRatePopupShown`
    // already gets true.
    World::Get<Preferences>().SetInt(SHOWN_KEY, 1);
    World::Get<Preferences>().Save();
    Get().OnRatePopupShown.Raise();
}

void RatePopupAutoShower::OnEnable() {
    RatePopupController::Get().OnRatePopupShown.Add(this, [this] { Destroy(GetSceneObject()); });
}

Routine RatePopupAutoShower::ShowLater() {
    co_await RealSeconds(AUTO_SHOW_SECONDS);
    RatePopupController::ShowRatePopup();
}

}
