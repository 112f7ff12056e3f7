#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::UpgradeButtons {

/// The card of one of the tire's stats. A tap buys a level for coins or, while it is a rewarded card, levels for an ad.
/// Its panel constructs and initialises it, and tells it when to look at the purse again.
class UpgradeButton final : public Engine::Component {
public:
    static constexpr float FULL_ALPHA = 1;

    Engine::Event<UpgradeButton&, Tires::Properties::TireProperty&> UpdatedSuccessfully;
    Engine::Event<> RvFailed;

    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds,
                   Engine::Ref<Tires::Properties::TireProperty> tireProperty);
    /// The index staggers the cards' glow.
    void Initialize(int index);

    Engine::Ref<Engine::Button> GetButton() const { return _button; }
    Engine::Ref<Engine::RectTransform> PriceZoneParent() const { return _priceZoneParent; }
    Engine::Ref<Tires::Properties::TireProperty> AssociatedTireProperty() const { return _associatedTireProperty; }
    int TirePropertyPrice() const;
    bool IsAbleToBuy() const { return _isAbleToBuy; }
    bool IsRv() const { return _isRv; }
    bool IsMultipleRvMultipler() const { return _rvMultiplier > 1; }

    /// `multiplier` is the number of levels that the ad gives.
    void SetIsRv(bool isRv, int multiplier);
    void UpdateIsAbleToBuy();
    void UpdateButtonLevel() { SetPrice(TirePropertyPrice()); }
    /// Holds until the next level. A price of 0 is free.
    void SetPrice(int price);
    void SuccessfullUpgrade(int addLevelsCount);

private:
    using Animations = std::vector<Engine::Ref<Engine::TweenAnimation>>;

    void Describe(Engine::Fields& field) override;
    void OnButtonClicked();
    void BuyForCoins();
    void BuyForAd();
    void OnRvCompleted(bool success);
    void UpdateGlow();
    void ResetContentScale();
    void PlayAnimations(const Animations& animations);

    Engine::Ref<Engine::RectTransform> _contentParent;
    std::string _levelFormat = "LVL {0}";
    std::string _rvMultipleGetPrefix = "GET X";
    std::string _pricePostfix = " <sprite name=\"Star\">";
    Engine::Ref<Engine::Text> _levelLabel;
    Engine::Ref<Engine::Text> _priceLabel;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _priceZoneParent;
    Engine::Ref<Engine::Text> _multipleRvGetLabel;
    Engine::Ref<Engine::SceneObject> _priceStrikethrough;
    Engine::Ref<Engine::SceneObject> _rvPriceZoneSingle;
    Engine::Ref<Engine::SceneObject> _rvPriceZoneMultiple;
    Engine::Ref<Engine::Image> _cardBackground;
    std::shared_ptr<Engine::Sprite> _availableBackground;
    std::shared_ptr<Engine::Sprite> _notAvailableBackground;
    float _fadedAlpha = 0.5f;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToDisable;  // while the card cannot be bought
    std::vector<Engine::Ref<Engine::Graphic>> _itemsToFade;           // likewise
    float _availableScale = 1;
    float _notAvailableScale = 0.9f;
    float _glowDelayPerIndex = 0.25f;  // seconds
    Engine::Ref<Engine::UIParticles> _glowParticles;
    Animations _successfulBuyAnimations;
    Animations _failedBuyAnimations;
    Animations _glowAnimations;

    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    Engine::Ref<Tires::Properties::TireProperty> _associatedTireProperty;
    bool _isAbleToBuy = false;
    int _price = 0;
    bool _isRv = false;
    int _rvMultiplier = 1;
};

}
