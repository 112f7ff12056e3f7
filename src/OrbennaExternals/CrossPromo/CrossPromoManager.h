#pragma once

#include <string_view>

#include "OrbennaExternals/CrossPromo/CrossPromoData.h"
#include "OrbennaExternals/Offers/OfferManager.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

namespace CrossPromoPackageChecker {
/// False when the device cannot tell.
bool IsAppInstalled(std::string_view packageName);
}

/// Chooses the game to promote and the moments to show it, and remembers which games were clicked and paid for. It
/// stays off for the run without an enabled remote record, without games, or with a save file that cannot be used.
class CrossPromoManager final : public OfferManager {
public:
    /// Makes the module's object.
    static void Init();
    static Engine::Ref<CrossPromoManager> Instance();
    static bool Initialized();
    /// Only after `Init`; all off until the remote record has been read.
    static const CrossPromoData& GetCrossPromoData() { return Instance()->_data; }
    /// Null when no game has been chosen.
    static const CrossPromoItem* CurrentCrossPromoItem();
    static const std::vector<CrossPromoItem>& GetCrossPromoItems() { return Instance()->crossPromoDatabase->items; }
    static bool IsAppInstalled(const CrossPromoItem& item);

    /// Without any gate.
    static void Show(bool showImmediately);
    /// `Show`, if the level, the pacing and the creatives allow it.
    void TryShowCrossPromo(bool showImmediately);

private:
    void Describe(Engine::Fields& field) override { field("crossPromoDatabase", crossPromoDatabase); }
    void OnStart() override;
    void OnUpdate() override;
    void OnReturned() override;

    Engine::Routine InitRoutine();
    Engine::Routine UpdateRoutine();
    Engine::Routine GetNextCrossPromoDelayed();
    /// The gate that is shut, or empty.
    std::string_view ShutGate() const;
    void GetNextCrossPromo();
    const CrossPromoItem* GetFirstAvailableCrossPromo();
    static void ConstructPromotedUrl(CrossPromoItem& item);

    void OnReadyToShow();
    void OnDownloadButtonClicked();
    void RedirectToPlayStore() { LeaveThrough(_currentItem->PromotedUrl); }

    void CheckInstalledApps();
    /// Whether the game is installed; if so, its attribution is settled.
    bool CheckInstalledApp(const CrossPromoItem& item);
    CrossPromoAttribution* GetAttribution(const CrossPromoItem& item);
    void SaveAttribution(const CrossPromoItem& item);
    /// For a game that was installed without a click, which never pays.
    void IllegalAttribution(const std::string& packageName);
    void ReceiveReward(const CrossPromoItem& item, CrossPromoAttribution& attribution);

    Engine::Ref<CrossPromoItemsDatabase> crossPromoDatabase;
    bool isReadyToShow = false;
    bool isRequested = false;
    double nextShowTime = 0;  // game time
    CrossPromoSaveData crossPromoSaveData;

    CrossPromoData _data;
    const CrossPromoItem* _currentItem = nullptr;  // in the database
    bool _isInitialized = false;
};

}
