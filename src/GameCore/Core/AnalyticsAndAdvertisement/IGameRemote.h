#pragma once

#include <string>
#include <string_view>

#include "Engine/Data/Fields.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// The remote settings as the game sees them. The texts are JSON, and empty where the configuration has none.
class IGameRemote {
public:
    virtual bool Loaded() const = 0;
    virtual int InvisibleIncomePerLevel() const = 0;
    virtual std::string AdsData() const = 0;
    virtual std::string RateUsData() const = 0;
    virtual std::string TireLifeData() const = 0;
    virtual std::string TireMassData() const = 0;
    virtual std::string TireIncomeData() const = 0;
    /// Sets the fields that `data` names. An empty or bad text changes nothing.
    virtual void OverrideObjectWithRemoteData(std::string_view data, Engine::Record target) = 0;

protected:
    ~IGameRemote() = default;
};

}
