#pragma once

#include <array>

#include "Engine/Core/Ref.h"
#include "Platform/AdNetwork.h"

namespace Platform::Desktop {

/// The test network's bidder: it bids on the slots listed in "desktop.testAds.bidSlots" and on no others.
class TestAdBidding final : public Engine::Object, public IAdBidding {
public:
    void Initialize(std::string_view) override {}
    void SetAdNetwork(IAdMediation&) override {}
    void SetRichMediaVersions(const std::vector<std::string>&) override {}
    void UseCustomRichMediaPolicy() override {}
    void RequestBid(const BidRequest& request, std::function<void(const BidResult&)> answer) override;
};

/// The test network's ad-quality service: it analyses every ad that a watched unit loads, and blocks none unless told.
class TestAdQuality final : public Engine::Object, public IAdQuality {
public:
    void Initialize(const AdQualityConfig& config, IAdMediation& mediation) override;
    void Watch(AdFormat format, std::string_view adUnitId, std::string_view position) override;
    bool IsBlocked(AdFormat format, std::string_view) const override { return _isBlocked[Index(format)]; }

    /// Blocks the format's ad until another one loads.
    void Block(AdFormat format) { _isBlocked[Index(format)] = true; }

private:
    static std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }

    Engine::Ref<IAdMediation> _mediation;
    std::array<bool, AD_FORMAT_COUNT> _isBlocked{};
};

}
