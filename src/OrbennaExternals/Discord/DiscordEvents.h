#pragma once

#include "Engine/Core/World.h"
#include "Engine/Scene/Component.h"

namespace Kestrune::OrbennaExternals::Discord {

/// How the manager, the window and the game talk to each other.
class DiscordEvents final : public Engine::Object {
public:
    Engine::Event<> OnShowWindowWithDelay;
    Engine::Event<> OnShowWindowImmediately;
    /// The player is back after joining.
    Engine::Event<> OnHideWindow;
    Engine::Event<> OnJoinButtonClicked;
    /// Whoever listens pays the coins: the reward is held back until somebody does.
    Engine::Event<int> OnReceiveReward;

    static DiscordEvents& Get() { return Engine::World::Get<DiscordEvents>(); }

    static void ShowindowWithDelay() { Get().OnShowWindowWithDelay.Raise(); }
    static void ShowWindowImmediately() { Get().OnShowWindowImmediately.Raise(); }
    static void HideDiscordWindow() { Get().OnHideWindow.Raise(); }
    static void JoinButtonClicked() { Get().OnJoinButtonClicked.Raise(); }
    static void ReceiveReward(int coins) { Get().OnReceiveReward.Raise(coins); }
};

/// The place for a game's own reaction to the reward. It pays nothing, so it belongs beside the component that does.
class DiscordRewardHandler final : public Engine::Component {
    void OnStart() override { DiscordEvents::Get().OnReceiveReward.Add(this, &DiscordRewardHandler::OnReceiveReward); }
    void OnReceiveReward(int /*coins*/) {}
};

}
