#pragma once

namespace Tolvane2::Tires::Properties {

/// The coins of a leg: the stretch from a launch to a checkpoint, the finish or a final death.
class ITireIncomeService {
public:
    /// From what was smashed since the launch, before the multiplier.
    virtual int GainedObstaclesIncome() const = 0;
    /// What the last leg paid.
    virtual int LastMainGainedIncome() const = 0;
    virtual float IncomeMultiplier() const = 0;
    /// Pays the last leg `multiplier` more times.
    virtual void RepeatAddLastIncome(float multiplier) = 0;

protected:
    ~ITireIncomeService() = default;
};

}
