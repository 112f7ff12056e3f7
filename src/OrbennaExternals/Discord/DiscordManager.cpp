/*
 * Decides when the community offer may appear and settles its reward. Once the SDK has started, a
 * routine reads the remote settings and then the save file into one state object, which the static
 * methods share. Join is saved before the link is opened, and the return to the application pays
 * and tells the window to go on. A join that was saved without its reward is paid at the next
 * start.
 */
#include "OrbennaExternals/Discord/DiscordManager.h"

#include "Engine/Engine.h"
#include "Orbenna/Orbenna.h"
#include "OrbennaExternals/Discord/DiscordEvents.h"
#include "OrbennaExternals/ExternalModule.h"
#include "OrbennaExternals/Offers/OfferTimings.h"

namespace Kestrune::OrbennaExternals::Discord {

using namespace Engine;
using OrbennaSpace::Orbenna;

namespace {

struct ModuleState final : Object {
    std::optional<DiscordData> data;
    DiscordSaveData discordSaveData;
    double nextShowTime = 0;  // game time
    bool isInitialized = false;
};

ModuleState& State() { return World::Get<ModuleState>(); }

}

void DiscordManager::Init() {
    CreateModuleObject("DiscordManager");
    DiscrodSaveLoadSystem::Initialize();
}

bool DiscordManager::Initialized() { return State().isInitialized; }

const std::optional<DiscordData>& DiscordManager::GetDiscordData() { return State().data; }

bool DiscordManager::Clicked() { return State().discordSaveData.clicked; }

bool DiscordManager::IsEnabled() { return State().data && State().data->enabled; }

bool DiscordManager::CanShowByTime() { return Time::GameTime() > State().nextShowTime; }

void DiscordManager::OnStart() {
    DiscordEvents::Get().OnJoinButtonClicked.Add(this, &DiscordManager::OnJoinButtonClicked);
    StartRoutine(InitRoutine());
}

void DiscordManager::OnUpdate() {
    if (Initialized() && WasShortcutPressed()) Show(true);
}

Routine DiscordManager::InitRoutine() {
    co_await WaitForSdk();
    ModuleState& state = State();
    state.data = ReadRemoteRecord<DiscordData>(Orbenna::remoteConfig().DiscordData);
    if (!state.data) co_return;
    BoundOfferTimings(*state.data);  // the game reads them too
    isEnabled = state.data->enabled;
    // The first show is due at this game time. With a `delayAfterStart` of 60 and a
    // `delayBetweenShows` of 300, a `TryShow` at 70 opens the window and sets the next time to
    // 370.
    state.nextShowTime = state.data->delayAfterStart;
    if (!isEnabled) co_return;

    const std::optional<DiscordSaveData> saved = DiscrodSaveLoadSystem::LoadData();
    // Without a usable record the offer stays uninitialised for this run, so `OnJoinButtonClicked`
    // will not write over the file.
    if (!saved) co_return;
    state.discordSaveData = *saved;
    state.isInitialized = !saved->clicked;
    // Covers a player who left through the link and did not come back in that run. If the reward
    // was already received, the routine ends without paying.
    if (saved->clicked) co_await ReceiveReward();
}

void DiscordManager::Show(bool showImmediately) {
    Orbenna::SendEvent("discord_shown", "");
    if (showImmediately)
        DiscordEvents::ShowWindowImmediately();
    else
        DiscordEvents::ShowindowWithDelay();
}

void DiscordManager::TryShow() {
    if (!Initialized() || !IsEnabled() || Clicked()) return;
    ModuleState& state = State();
    if (Time::GameTime() < state.nextShowTime) return Log::Info("OrbennaDiscord: Discord offer is not ready (time).");
    state.nextShowTime = Time::GameTime() + state.data->delayBetweenShows;
    Show(true);
}

void DiscordManager::OnJoinButtonClicked() {
    // A window that was shown past the gates must neither overwrite the save file nor wait for a return.
    if (!Initialized()) return DiscordEvents::HideDiscordWindow();
    Orbenna::SendEvent("discord_join", "");
    // Saved before the application is left, because the process may end while the player is away.
    UserFollowed();
    RedirectToDiscordChannel();
}

void DiscordManager::RedirectToDiscordChannel() { LeaveThrough(State().data->discordUrl); }

void DiscordManager::UserFollowed() {
    State().discordSaveData.clicked = true;
    DiscrodSaveLoadSystem::SaveData(State().discordSaveData);
}

void DiscordManager::OnReturned() {
    StartRoutine(ReceiveReward());
    DiscordEvents::HideDiscordWindow();
}

Routine DiscordManager::ReceiveReward() {
    // Nothing is marked as received until a listener exists. The flag is exchanged after the wait,
    // so when several of these routines wait together, the first one pays and the others end.
    co_await Until([] { return DiscordEvents::Get().OnReceiveReward.HasHandlers(); });
    ModuleState& state = State();
    if (std::exchange(state.discordSaveData.rewardReceived, true)) co_return;
    Orbenna::SendEvent("discord_reward", "");
    DiscrodSaveLoadSystem::SaveData(state.discordSaveData);
    Log::Info("Receiving reward for join : {}", state.data->reward);
    DiscordEvents::ReceiveReward(state.data->reward);
}

}
