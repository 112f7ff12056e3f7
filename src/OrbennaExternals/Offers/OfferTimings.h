#pragma once

#include "Orbenna/SdkTimings.h"

namespace Kestrune::OrbennaExternals {

/// Holds the times of an offer's remote record, which both offers name alike, to values that work: none below 0, the
/// paces at most an hour and the waits before and within the window at most half a minute.
template <class OfferData>
void BoundOfferTimings(OfferData& data) {
    using namespace OrbennaSpace::SdkTimings;
    constexpr auto LONGEST = static_cast<float>(LONGEST_PACE);
    data.showCloseButtonAfterTime = BoundedWait(data.showCloseButtonAfterTime, LONGEST_ON_SCREEN);  // real seconds
    data.delayBetweenShows = BoundedWait(data.delayBetweenShows, LONGEST);                          // game seconds
    data.delayAfterStart = BoundedWait(data.delayAfterStart, LONGEST);                              // game seconds
    data.delayBeforeShow = BoundedWait(data.delayBeforeShow, LONGEST_ON_SCREEN);
}

}
