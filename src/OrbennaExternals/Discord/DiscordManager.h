#pragma once

#include "OrbennaExternals/Discord/DiscordData.h"
#include "OrbennaExternals/Offers/OfferManager.h"

namespace Kestrune::OrbennaExternals::Discord {

/// Paces the community offer and grants its reward. It cannot tell whether the player really joined: coming back after
/// Join is enough, in this run or at the next start.
class DiscordManager final : public OfferManager {
public:
    /// Makes the module's object.
    static void Init();
    /// The offer is on, and the player had not joined when this run began.
    static bool Initialized();
    /// Empty until the remote record has been read, and without one.
    static const std::optional<DiscordData>& GetDiscordData();
    static bool Clicked();
    static bool IsEnabled();
    static bool CanShowByTime();

    /// Without any gate.
    static void Show(bool showImmediately);
    /// Opens the window, unless the offer is off, taken or not yet due.
    static void TryShow();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnReturned() override;

    Engine::Routine InitRoutine();
    void OnJoinButtonClicked();
    void RedirectToDiscordChannel();
    static void UserFollowed();
    /// Grants the reward as soon as the game listens for it, so that it is never recorded without being paid.
    static Engine::Routine ReceiveReward();
};

}
