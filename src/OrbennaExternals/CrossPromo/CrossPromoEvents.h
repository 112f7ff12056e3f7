#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/World.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

/// How the manager, the window, the widget and the loader of the creatives talk to each other.
class CrossPromoEvents final : public Engine::Object {
public:
    Engine::Event<> OnShowWindowWithDelay;
    Engine::Event<> OnShowWindowImmediately;
    Engine::Event<> OnHideWindow;
    Engine::Event<> OnDownloadButtonClicked;
    /// A game has been chosen, and its creatives are wanted.
    Engine::Event<> OnRequested;
    Engine::Event<> OnReadyToShow;
    /// No game is left to promote.
    Engine::Event<> OnNotAvailable;
    Engine::Event<int> OnReceiveReward;

    static CrossPromoEvents& Get() { return Engine::World::Get<CrossPromoEvents>(); }

    static void ShowWindowWithDelay() { Get().OnShowWindowWithDelay.Raise(); }
    static void ShowWindowImmediately() { Get().OnShowWindowImmediately.Raise(); }
    static void HideWindow() { Get().OnHideWindow.Raise(); }
    static void DownloadButtonClicked() { Get().OnDownloadButtonClicked.Raise(); }
    static void Requested() { Get().OnRequested.Raise(); }
    static void ReadyToShow() { Get().OnReadyToShow.Raise(); }
    static void NotAvailable() { Get().OnNotAvailable.Raise(); }
    static void ReceiveReward(int coins) { Get().OnReceiveReward.Raise(coins); }
};

}
