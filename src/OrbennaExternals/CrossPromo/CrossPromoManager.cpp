/*
 * Picks the first promoted game without an attribution, decides when to offer it, and settles what
 * a click or an installation earns. Start-up waits for the SDK, reads the remote record and the
 * save file, settles games that are already installed, and then starts a poll of the saved level.
 * A choice raises the request event, and the gates stay shut until the ready event answers it. The
 * play button records the click before the player leaves for the store, and the return checks the
 * installation.
 */
#include "OrbennaExternals/CrossPromo/CrossPromoManager.h"

#include "Engine/Engine.h"
#include "Orbenna/Orbenna.h"
#include "OrbennaExternals/CrossPromo/CrossPromoEvents.h"
#include "OrbennaExternals/ExternalModule.h"
#include "OrbennaExternals/Offers/OfferTimings.h"
#include "OrbennaExternals/StoreLinks.h"
#include "Platform/Device.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

using namespace Engine;
using OrbennaSpace::Orbenna;

namespace {

constexpr float LEVEL_POLL_SECONDS = 1;
constexpr float NEXT_PROMOTION_DELAY = 0.5f;

struct ModuleState final : Object {
    Ref<CrossPromoManager> instance;
};

}

// A failed query counts as not installed, so it neither pays a reward nor writes an attribution.
bool CrossPromoPackageChecker::IsAppInstalled(std::string_view packageName) {
    try {
        return World::Get<Platform::IDevice>().IsAppInstalled(packageName);
    } catch (const std::exception&) {
        return false;
    }
}

void CrossPromoManager::Init() {
    World::Get<ModuleState>().instance = CreateModuleObject("CrossPromoManager").GetComponent<CrossPromoManager>();
    CrossPromoSaveLoadSystem::Initialize();
}

Ref<CrossPromoManager> CrossPromoManager::Instance() { return World::Get<ModuleState>().instance; }

bool CrossPromoManager::Initialized() { return Instance() && Instance()->_isInitialized; }

const CrossPromoItem* CrossPromoManager::CurrentCrossPromoItem() {
    return Instance() ? Instance()->_currentItem : nullptr;
}

bool CrossPromoManager::IsAppInstalled(const CrossPromoItem& item) {
    return CrossPromoPackageChecker::IsAppInstalled(item.packageName);
}

void CrossPromoManager::OnStart() {
    CrossPromoEvents::Get().OnDownloadButtonClicked.Add(this, &CrossPromoManager::OnDownloadButtonClicked);
    CrossPromoEvents::Get().OnReadyToShow.Add(this, &CrossPromoManager::OnReadyToShow);
    StartRoutine(InitRoutine());
}

void CrossPromoManager::OnUpdate() {
    if (_isInitialized && WasShortcutPressed()) Show(true);
}

Routine CrossPromoManager::InitRoutine() {
    co_await WaitForSdk();
    // Without a record the defaults apply, and their enabled = false ends the start-up just below.
    _data = ReadRemoteRecord<CrossPromoData>(Orbenna::remoteConfig().CrossPromoData).value_or(CrossPromoData());
    BoundOfferTimings(_data);
    isEnabled = _data.enabled;
    if (!isEnabled) co_return;

    const std::optional<CrossPromoSaveData> saved = CrossPromoSaveLoadSystem::LoadData();
    if (!saved || crossPromoDatabase->items.empty()) co_return;
    crossPromoSaveData = *saved;
    for (CrossPromoItem& item : crossPromoDatabase->items) ConstructPromotedUrl(item);
    CheckInstalledApps();
    _isInitialized = true;
    // Started before the level check, which can end this routine: a player below the threshold
    // gets a first game only through this poll.
    StartRoutine(UpdateRoutine());

    if (OrbennaLevel() < std::min(_data.showAfterLevel, _data.showWindowedAfterLevel)) co_return;
    GetNextCrossPromo();
    if (!_data.showAfterGameStart) co_return;
    co_await Until([this] { return isReadyToShow; });
    co_await Seconds(_data.delayAfterStart);
    // The gates still apply: with showAfterLevel 5 and showWindowedAfterLevel 3, a player at level
    // 4 has the creatives loaded but is refused here.
    TryShowCrossPromo(true);
}

// Acts on a rise of the level, not on each poll, and several levels gained between two polls count
// as one rise. With showAfterLevel 5 and showWindowedAfterLevel 3, requestLevel is 2. A level
// gained while waiting for the creatives causes another try at the next poll.
Routine CrossPromoManager::UpdateRoutine() {
    // The creatives are asked for one level before they may be shown.
    const int requestLevel = SaturatingAdd(std::min(_data.showAfterLevel, _data.showWindowedAfterLevel), -1);
    int previousLevel = OrbennaLevel();
    while (true) {
        if (const int level = OrbennaLevel(); level > previousLevel) {
            if (!isReadyToShow && !isRequested && level >= requestLevel) GetNextCrossPromo();
            if (level >= _data.showAfterLevel) co_await Until([this] { return isReadyToShow; });
            previousLevel = level;
            TryShowCrossPromo(false);
        }
        co_await Seconds(LEVEL_POLL_SECONDS);
    }
}

void CrossPromoManager::Show(bool showImmediately) {
    const CrossPromoItem* item = CurrentCrossPromoItem();
    if (!item) return;
    Orbenna::SendEvent("crosspromo_shown", item->packageName);
    if (showImmediately)
        CrossPromoEvents::ShowWindowImmediately();
    else
        CrossPromoEvents::ShowWindowWithDelay();
}

void CrossPromoManager::TryShowCrossPromo(bool showImmediately) {
    if (!_isInitialized || !isEnabled) return;
    if (const std::string_view gate = ShutGate(); !gate.empty())
        return Log::Info("Crosspromo is not ready ({}).", gate);
    // Moved only when the gates are open, so a refused try costs no waiting time. With a delay of
    // 120, a show at game time 300 shuts the time gate until 420.
    nextShowTime = Time::GameTime() + _data.delayBetweenShows;
    Show(showImmediately);
}

// Levels are counted from showAfterLevel: with 5 and a step of 3, levels 5, 8 and 11 pass, while 6
// leaves a remainder of 1. A step of 0 would divide by zero, so it is handled apart and passes
// only at level 5 itself. The subtraction is done in 64 bits so that extreme settings cannot
// overflow.
std::string_view CrossPromoManager::ShutGate() const {
    const std::int64_t levelsPast = std::int64_t{OrbennaLevel()} - _data.showAfterLevel;
    if (levelsPast < 0) return "below minimum level";
    if (_data.controlByLevel) {
        const std::int64_t remainder = _data.showLevelStep == 0 ? levelsPast : levelsPast % _data.showLevelStep;
        if (remainder != 0) return "level step";
    } else if (Time::GameTime() < nextShowTime) {
        return "time";
    }
    return isReadyToShow ? "" : "video";
}

// The game and the flags are set before Requested is raised, because its listener reads the
// current game and the ready event later changes the flags. With no game left, the routines stop
// and isEnabled closes TryShowCrossPromo for the rest of the run.
void CrossPromoManager::GetNextCrossPromo() {
    _currentItem = GetFirstAvailableCrossPromo();
    isReadyToShow = false;
    isRequested = _currentItem != nullptr;
    if (isRequested) return CrossPromoEvents::Requested();

    StopAllRoutines();
    isEnabled = false;
    CrossPromoEvents::NotAvailable();
}

// Until the pause is over, the current game is still the one just installed.
Routine CrossPromoManager::GetNextCrossPromoDelayed() {
    co_await Seconds(NEXT_PROMOTION_DELAY);
    GetNextCrossPromo();
}

const CrossPromoItem* CrossPromoManager::GetFirstAvailableCrossPromo() {
    for (const CrossPromoItem& item : crossPromoDatabase->items)
        if (!GetAttribution(item)) return &item;
    return nullptr;
}

void CrossPromoManager::ConstructPromotedUrl(CrossPromoItem& item) {
    item.PromotedUrl = AttributedStoreUrl(item.androidPromotedUrl, "CrossPromo", item.creativeName);
}

void CrossPromoManager::OnReadyToShow() {
    isReadyToShow = true;
    isRequested = false;
}

void CrossPromoManager::OnDownloadButtonClicked() {
    // The last game can be taken while a delayed show is on its way.
    if (!_currentItem) return CrossPromoEvents::HideWindow();
    Orbenna::SendEvent("crosspromo_clicked", _currentItem->packageName);
    // Saved before leaving, so the click still counts if the game is closed while the player is in
    // the store and the installation is found at the next start.
    SaveAttribution(*_currentItem);
    RedirectToPlayStore();
}

// wasRewarded is read first because CheckInstalledApp can set the flag. If the game is not
// installed, the window is hidden and the same game stays current. If it was paid just now, the
// window is left to the reward animation; if it was paid earlier, it is hidden here.
void CrossPromoManager::OnReturned() {
    const CrossPromoAttribution* attribution = GetAttribution(*_currentItem);
    const bool wasRewarded = attribution && attribution->rewardReceived;
    const bool isInstalled = CheckInstalledApp(*_currentItem);
    if (isInstalled) StartRoutine(GetNextCrossPromoDelayed());
    // A reward closes the window by its animation.
    if (!isInstalled || wasRewarded) CrossPromoEvents::HideWindow();
}

void CrossPromoManager::CheckInstalledApps() {
    for (const CrossPromoItem& item : crossPromoDatabase->items) CheckInstalledApp(item);
}

bool CrossPromoManager::CheckInstalledApp(const CrossPromoItem& item) {
    if (!IsAppInstalled(item)) return false;
    CrossPromoAttribution* attribution = GetAttribution(item);
    if (!attribution) {
        IllegalAttribution(item.packageName);
    } else if (attribution->clicked) {
        Log::Info("App {} is installed.", item.packageName);
        if (!attribution->rewardReceived) ReceiveReward(item, *attribution);
    }
    return true;
}

// Points into the vector, so the result holds only until the next push_back in SaveAttribution or
// IllegalAttribution.
CrossPromoAttribution* CrossPromoManager::GetAttribution(const CrossPromoItem& item) {
    auto& attributions = crossPromoSaveData.attributions;
    const auto found = std::ranges::find(attributions, item.packageName, &CrossPromoAttribution::packageName);
    return found == attributions.end() ? nullptr : &*found;
}

void CrossPromoManager::SaveAttribution(const CrossPromoItem& item) {
    if (GetAttribution(item)) return Log::Info("App {} already exists in the list.", item.packageName);
    crossPromoSaveData.attributions.push_back({.packageName = item.packageName, .clicked = true});
    CrossPromoSaveLoadSystem::SaveData(crossPromoSaveData);
    Log::Info("App {} is redirected and added to the list.", item.packageName);
}

void CrossPromoManager::IllegalAttribution(const std::string& packageName) {
    crossPromoSaveData.attributions.push_back({.packageName = packageName, .clicked = true, .rewardReceived = true});
    CrossPromoSaveLoadSystem::SaveData(crossPromoSaveData);
    Log::Info("App {} already installed.", packageName);
}

// The flag is saved before the coins are sent out, so an interruption between the two cannot lead
// to a second payment.
void CrossPromoManager::ReceiveReward(const CrossPromoItem& item, CrossPromoAttribution& attribution) {
    Orbenna::SendEvent("crosspromo_rewarded", item.packageName);
    attribution.rewardReceived = true;
    CrossPromoSaveLoadSystem::SaveData(crossPromoSaveData);
    Log::Info("Receiving reward for {} : {}", item.packageName, _data.reward);
    CrossPromoEvents::ReceiveReward(_data.reward);
}

}
