/*
 * Sells levels of one tire stat, either for coins or for a rewarded ad. Construct must come first,
 * then Initialize, which puts the card in coin mode, prices it from the stat and starts listening
 * to the button. A click goes by _isRv to one of two purchase paths; success ends in
 * SuccessfullUpgrade, which raises the stat's level, reprices the card and then tells listeners,
 * while failure plays its own animations. Repricing runs through SetPrice to UpdateIsAbleToBuy,
 * which sets the flag that background, fading, scale and glow follow.
 */
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"

#include "Engine/Engine.h"
#include "Engine/Particles/UIParticles.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Utility/StringUtility.h"
#include "GameCore/Utility/TMP_TextExtentions.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

using namespace Engine;
using namespace Kestrune::Modules::GameResources;
using namespace Tolvane2::Core::AnalyticsAndAdvertisement;

namespace Tolvane2::UI::UpgradeButtons {

void UpgradeButton::Construct(Ref<IGameResourcesService> gameResourcesService,
                              Ref<Audio::IGlobalAudioPlayer> audioPlayer, Ref<IGameAds> gameAds,
                              Ref<Tires::Properties::TireProperty> tireProperty) {
    _gameResourcesService = gameResourcesService;
    _audioPlayer = audioPlayer;
    _gameAds = gameAds;
    _associatedTireProperty = tireProperty;
}

void UpgradeButton::Initialize(int index) {
    _glowParticles->Stop(ParticleStopBehavior::StopEmittingAndClear);
    SetIsRv(false, 1);
    UpdateButtonLevel();
    for (const Ref<TweenAnimation>& glow : _glowAnimations) {
        // Staggers the glow by position: with the default 0.25 seconds, index 2 waits 0.5 seconds.
        // The delay is set before CreateTween so that the tween is built with it.
        glow->SetDelay(_glowDelayPerIndex * static_cast<float>(index));
        glow->CreateTween();
    }
    _button->Clicked.Add(this, &UpgradeButton::OnButtonClicked);
}

int UpgradeButton::TirePropertyPrice() const { return _associatedTireProperty->Price(); }

// Stores the mode and switches the price zones, but leaves _isAbleToBuy as it was, so follow it
// with UpdateIsAbleToBuy or a new price. With isRv set, a multiplier of 1 shows the single zone
// and 3 the multiple one; without isRv both are hidden.
void UpgradeButton::SetIsRv(bool isRv, int multiplier) {
    _isRv = isRv;
    _rvMultiplier = multiplier;
    const bool givesSeveral = isRv && IsMultipleRvMultipler();
    _rvPriceZoneSingle->SetActive(isRv && !givesSeveral);
    _rvPriceZoneMultiple->SetActive(givesSeveral);
    _priceStrikethrough->SetActive(isRv);
    if (givesSeveral) Helpers::TMP_TextExtentions::SetText(*_multipleRvGetLabel, multiplier, _rvMultipleGetPrefix);
}

void UpgradeButton::UpdateIsAbleToBuy() {
    // An ad needs no coins. Otherwise the purse must cover the price: at a price of 100, 100 coins
    // are enough and 99 are not.
    _isAbleToBuy = _isRv || _gameResourcesService->GetCount(ResourceType::Coins) >= _price;
    _cardBackground->SetSprite(_isAbleToBuy ? _availableBackground : _notAvailableBackground);
    for (const Ref<SceneObject>& object : _objectsToDisable) object->SetActive(_isAbleToBuy);
    for (const Ref<Graphic>& item : _itemsToFade) item->SetAlpha(_isAbleToBuy ? FULL_ALPHA : _fadedAlpha);
    ResetContentScale();
    UpdateGlow();
}

void UpgradeButton::SetPrice(int price) {
    _price = price;
    _levelLabel->Format(fmt::runtime(_levelFormat), _associatedTireProperty->Level());
    _priceLabel->Format("{}{}", Utilities::StringUtility::ConvertToKiloFormat(price), _pricePostfix);
    UpdateIsAbleToBuy();
}

void UpgradeButton::SuccessfullUpgrade(int addLevelsCount) {
    PlayAnimations(_successfulBuyAnimations);
    Tires::Properties::TireProperty& stat = *_associatedTireProperty;
    // SaturatingAdd holds a huge level at the integer limit instead of letting it overflow; the
    // additional level is passed back unchanged.
    stat.SetLevel(SaturatingAdd(stat.Level(), addLevelsCount), stat.AdditionalLevel());
    UpdateButtonLevel();
    // Raised last, so listeners find the new level and price already in place.
    UpdatedSuccessfully.Raise(*this, stat);
}

// Lists the authored fields; price, mode and the constructed services are runtime state and stay
// out.
void UpgradeButton::Describe(Fields& field) {
    field("_contentParent", _contentParent);
    field("_levelFormat", _levelFormat);
    field("_rvMultipleGetPrefix", _rvMultipleGetPrefix);
    field("_pricePostfix", _pricePostfix);
    field("_levelLabel", _levelLabel);
    field("_priceLabel", _priceLabel);
    field("_button", _button);
    field("_priceZoneParent", _priceZoneParent);
    field("_multipleRvGetLabel", _multipleRvGetLabel);
    field("_priceStrikethrough", _priceStrikethrough);
    field("_rvPriceZoneSingle", _rvPriceZoneSingle);
    field("_rvPriceZoneMultiple", _rvPriceZoneMultiple);
    field("_cardBackground", _cardBackground);
    field("_availableBackground", _availableBackground);
    field("_notAvailableBackground", _notAvailableBackground);
    field("_fadedAlpha", _fadedAlpha);
    field("_objectsToDisable", _objectsToDisable);
    field("_itemsToFade", _itemsToFade);
    field("_availableScale", _availableScale);
    field("_notAvailableScale", _notAvailableScale);
    field("_glowDelayPerIndex", _glowDelayPerIndex);
    field("_glowParticles", _glowParticles);
    field("_successfulBuyAnimations", _successfulBuyAnimations);
    field("_failedBuyAnimations", _failedBuyAnimations);
    field("_glowAnimations", _glowAnimations);
}

void UpgradeButton::OnButtonClicked() {
    if (_isRv)
        BuyForAd();
    else
        BuyForCoins();
}

void UpgradeButton::BuyForCoins() {
    // A price of 0 or less succeeds without touching the purse. Otherwise TryRemoveResources
    // decides, not _isAbleToBuy, which may be older than the last change in coins.
    const bool isPaid = _price <= 0 || _gameResourcesService->TryRemoveResources(ResourceType::Coins, _price);
    if (isPaid)
        SuccessfullUpgrade(1);
    else
        PlayAnimations(_failedBuyAnimations);
    _audioPlayer->PlayClickSound(isPaid);
}

void UpgradeButton::BuyForAd() {
    const std::string_view placement = IsMultipleRvMultipler() ? AnalyticsAdsConstants::REWARDED_UPGRADE_MULTIPLE
                                                               : AnalyticsAdsConstants::REWARDED_UPGRADE_SINGLE;
    // The result comes back through a callback, which tests its Ref before using the card. The
    // levels are then read from _rvMultiplier, so that must still hold the offer that was shown.
    _gameAds->ShowRewarded(placement, [self = Ref<UpgradeButton>(this)](bool success) {
        if (self) self->OnRvCompleted(success);
    });
}

void UpgradeButton::OnRvCompleted(bool success) {
    _audioPlayer->PlayClickSound(success);
    if (success) return SuccessfullUpgrade(_rvMultiplier);
    PlayAnimations(_failedBuyAnimations);
    RvFailed.Raise();
}

void UpgradeButton::UpdateGlow() {
    for (const Ref<TweenAnimation>& glow : _glowAnimations) {
        glow->GetSceneObject().SetActive(_isAbleToBuy);
        if (_isAbleToBuy)
            glow->Play();
        else
            glow->Pause();
    }
    if (_isAbleToBuy)
        _glowParticles->Play();
    else
        _glowParticles->Stop();
}

void UpgradeButton::ResetContentScale() {
    _contentParent->SetLocalScale(Vector3(_isAbleToBuy ? _availableScale : _notAvailableScale));
}

void UpgradeButton::PlayAnimations(const Animations& animations) {
    // Returns the content to its resting pose before the tweens are rebuilt, so a quick second tap
    // does not start them from a half-turned card.
    _contentParent->SetLocalRotation({});
    ResetContentScale();
    for (const Ref<TweenAnimation>& animation : animations) animation->RebuildAndPlay();
}

}
