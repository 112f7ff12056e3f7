#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/AdNetwork.h"

/// What the ads of every format tell analytics and attribution. The contexts' odd blanks and repeated keys are part of
/// the format that the back end reads.
namespace OrbennaSpace::AdReports {

/// The ad event that carries the ad's network, network placement and revenue.
void SendNetworkEvent(std::string_view eventName, std::string_view placement, const Platform::AdInfo& ad,
                      std::string_view context, bool batchMode = false);
/// One entry for each network that was asked.
void SendWaterfallInfo(std::string_view eventName, const Platform::Waterfall& waterfall);
/// "networks_info": the mediated networks with their versions.
void SendNetworkSdkInfo();

/// Reports a paid impression to the attribution service alone.
void TrackRevenue(const Platform::AdInfo& ad, std::optional<int> impressionsCount = {});
/// Counts a paid impression and reports it to the attribution service and the analytics plug-in.
void SendAdInfoAdjust(const Platform::AdInfo& ad);

/// The revenue of a thousand such impressions in cents, as contexts spell it.
std::string RevenueCpm(const Platform::AdInfo& ad);
/// The members from "network" to "revenue_cpm" and the closing brace, with which every context about an ad ends.
std::string AdMembers(const Platform::AdInfo& ad, std::string_view placementKey = "ad_info_placement");
std::string LoadedContext(const Platform::AdInfo& ad);
/// For an ad that was closed, paid for or clicked.
std::string ShownContext(const Platform::AdInfo& ad, std::string_view placement);
std::string FailureContext(Platform::AdFormat format, const Platform::AdErrorInfo& error);

}
