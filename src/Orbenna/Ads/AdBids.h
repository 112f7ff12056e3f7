#pragma once

#include <string>

#include "Platform/AdNetwork.h"

/// The bidder's part in setting up an ad unit.
namespace OrbennaSpace::AdBids {

bool IsEnabled();
void Initialize();

/// Attaches the bid for a slot, or its error, to the ad unit, and then calls `next`. Without a bidder or a slot it
/// calls `next` at once. `formatName` is the format's name in events.
void BidThen(Platform::AdFormat format, std::string formatName, std::string adUnitId,
             const Platform::BidRequest& request, Engine::Action next);

}
