/*
 * Hands three referenced components to the injection container under their interfaces. The
 * references are described as fields and must be filled before the bindings are made.
 */
#pragma once

#include "Engine/Data/Fields.h"
#include "Engine/Injection/Installer.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/VesmoroAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/VesmoroAnalytics.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/VesmoroRemote.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// Binds the game's three views of the publishing SDK.
class AdsInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override {
        field("_ads", _ads);
        field("_analytics", _analytics);
        field("_remote", _remote);
    }

    void InstallBindings(Engine::Container& container) override {
        // An existing object is bound, not a new one, so state such as the interstitial switch is
        // shared by all who receive it from here.
        container.BindInstance<IGameAds>(_ads);
        container.BindInstance<IGameAnalytics>(_analytics);
        container.BindInstance<IGameRemote>(_remote);
    }

    Engine::Ref<VesmoroAds> _ads;
    Engine::Ref<VesmoroAnalytics> _analytics;
    Engine::Ref<VesmoroRemote> _remote;
};

}
