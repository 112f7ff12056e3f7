/*
 * Declares the component through which game code reads remote tuning values without including the
 * SDK's header.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameRemote.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// The game's section of the SDK's remote configuration, in the application context.
class VesmoroRemote final : public Engine::Component, public IGameRemote {
public:
    bool Loaded() const override;
    int InvisibleIncomePerLevel() const override;
    std::string AdsData() const override;
    std::string RateUsData() const override;
    std::string TireLifeData() const override;
    std::string TireMassData() const override;
    std::string TireIncomeData() const override;
    // Does nothing for an empty text. A DataError is caught and logged inside, so callers need no
    // handler for it.
    void OverrideObjectWithRemoteData(std::string_view data, Engine::Record target) override;
};

}
