/*
 * Plays the game's menus and run screens through a booted scene and checks what the upgrade cards,
 * the checkpoint and death screens, the shield offer and the canvas conversions do. Each test
 * calls Start first, which boots a saved game and then injects the main canvas and the end screen
 * again with PendingAds as their ad service. From then on a click on a rewarded button only stores
 * a callback, and the test decides when and how the ad ends by calling it. Coins, levels and icons
 * are read before and after that answer.
 */
#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/EndScreen/AnimatedCounter.h"
#include "GameCore/UI/EndScreen/EndScreen.h"
#include "GameCore/UI/EndScreen/MultipliersDisplayAnimation.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/MovingDisplaysUI/MovingDisplaysScreen.h"
#include "GameCore/UI/OffersUI/OfferDisplays.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "Support/PlayTest.h"
#include "Support/Pointer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;
using namespace Kestrune::Modules::GameResources;
using Core::AnalyticsAndAdvertisement::IGameAds;
using UI::UpgradeButtons::UpgradeButton;

constexpr std::string_view NO_AD = "NO AD AVAILABLE";

/// Holds each rewarded request until the test answers it.
struct PendingAds final : Object, IGameAds {
    // Each request overwrites this, so it names the button that asked last.
    std::string placement;
    // Empty until the first request, and calling an empty std::function throws, so a click must
    // come first. It is not cleared by use, which lets a test answer the same request twice.
    std::function<void(bool)> answer;

    // The name is copied into a string because a view need not outlive the call. A second request
    // replaces an unanswered one.
    void ShowRewarded(std::string_view asked, std::function<void(bool)> callback) override {
        placement = asked;
        answer = std::move(callback);
    }
    bool DisableAdsCheat() const override { return false; }
    void SetDisableAdsCheat(bool) override {}
    bool InterstitialsEnabled() const override { return false; }
    void SetInterstitialsEnabled(bool) override {}
    void Initialize() override {}
    void ShowBanner() override {}
    void SetInterstitialTimerDisplay(Ref<UI::InterstitialTimerDisplay>) override {}
    void RewardedButtonActive(std::string_view) override {}
    // The action is dropped without being run, so whatever a caller puts in it does not happen in
    // these tests.
    void ShowInterstitialWithTimer(std::string_view, Action) override {}
    void ShowInterstitialImmediate(std::string_view, Action) override {}
};

class ScreensTest : public PlayTest {
protected:
    // The save has to be prepared before Boot. The ad service goes into a child container, which
    // takes everything else from the game's own services, and running Construct again hands it to
    // the two screens that ask for ads here.
    void Start(int coins = 0) {
        SaveVeteran(coins);
        Boot();
        Container withAds(&Services());
        withAds.BindInstance<IGameAds>(_ads);
        withAds.Inject(Screens(), &UI::MainCanvas::Construct);
        withAds.Inject(*Screens().GetEndScreen(), &UI::EndScreen::Construct);
    }

    // Looked up anew at each call, so it does not hold on to a canvas from before a Reload.
    static UI::MainCanvas& Screens() { return *FindComponent<UI::MainCanvas>(); }
    static UI::UpgradeButtons::TireSetupButtons& Cards() { return *Screens().GetTireSetupButtons(); }
    static bool IsSteering() { return Screens().InputCanvas()->GetSceneObject().IsActiveSelf(); }
    static int IconsInFlight() { return static_cast<int>(FindComponents<UI::SpentResources::MovingDisplay>().size()); }

    // Levels go to the cards in the order of the span, which may hold no more than three. The
    // affordability update comes after the loop, so that it sees all the new levels together and
    // not a half-changed set.
    void SetLevels(std::array<int, 3> levels) {
        for (std::size_t i = 0; const Ref<UpgradeButton>& card : Cards().AllUpgradeButtonsAsSpan()) {
            card->AssociatedTireProperty()->SetLevel(levels[i++], 0);
            card->UpdateButtonLevel();
        }
        Cards().UpdateButtonsEnoughMoney();
    }

    // Drops the cards that ask for no ad, then those whose kind differs from the one wanted: with
    // true, a single-level ad card goes as well.
    static std::vector<Ref<UpgradeButton>> RewardedCards(bool areMultiple) {
        auto cards = Cards().AllUpgradeButtonsAsList();
        std::erase_if(cards, [=](auto card) { return !card->IsRv() || card->IsMultipleRvMultipler() != areMultiple; });
        return cards;
    }

    // A member and not a local of Start, since the screens go on calling it after Start has
    // returned.
    PendingAds _ads;
};

// The price is read before SetLevels and put back after it, so the wallet of price + 1 is known to
// cover one purchase and leave 1 coin.
TEST_F(ScreensTest, ACardSellsALevelOnlyForItsFullPriceUnlessItIsFree) {
    Start();
    UpgradeButton& mass = *Cards().MassUpgradeButton();
    const int price = mass.TirePropertyPrice();
    Services().Resolve<IGameResourcesService>()->AddResource(ResourceType::Coins, price + 1);
    SetLevels({1, 1, 1});
    mass.SetPrice(price);
    EXPECT_TRUE(mass.IsAbleToBuy());

    ASSERT_TRUE(Press("Mass"));
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(Saved("TireData")["MassLevel"].AsInteger(), 2);
    EXPECT_TRUE(Shows("LVL 2"));
    EXPECT_FALSE(Cards().LifeUpgradeButton()->IsAbleToBuy());

    // With 1 coin left the second press changes nothing. At a price of 0 the third one raises the
    // level and leaves the coin alone.
    ASSERT_TRUE(Press("Mass"));
    EXPECT_EQ(Tire().MassProperty()->Level(), 2);
    mass.SetPrice(0);
    ASSERT_TRUE(Press("Mass"));
    EXPECT_EQ(Tire().MassProperty()->Level(), 3);
    EXPECT_EQ(Coins(), 1);
}

// With 5 coins, the table fits a card becoming rewarded once it is two levels behind the highest:
// two cards in {3, 1, 1}, one in {3, 2, 1}, none in {2, 2, 1}. The first such card offers a single
// level, and a second one offers several.
TEST_F(ScreensTest, RewardedCardsAppearOnlyWhenNothingIsAffordable) {
    struct Case {
        std::array<int, 3> levels;
        int single;
        int multiple;
    };
    Start(5);
    for (const Case& given : {Case{{1, 1, 1}, 0, 0}, {{3, 1, 1}, 1, 1}, {{3, 2, 1}, 1, 0}, {{2, 2, 1}, 0, 0}}) {
        SetLevels(given.levels);
        EXPECT_THAT(RewardedCards(false), SizeIs(given.single)) << testing::PrintToString(given.levels);
        EXPECT_THAT(RewardedCards(true), SizeIs(given.multiple)) << testing::PrintToString(given.levels);
    }
    // The wallet holds 5, so adding the price less 5 makes exactly the income price. One
    // affordable card is enough to keep the single-level ad away, even with a gap of six levels.
    Services().Resolve<IGameResourcesService>()->AddResource(ResourceType::Coins, Tire().IncomeProperty()->Price() - 5);
    SetLevels({7, 7, 1});
    EXPECT_THAT(RewardedCards(false), IsEmpty());
}

TEST_F(ScreensTest, ARewardedCardGivesItsLevelsOnlyForAWatchedAd) {
    Start(5);
    SetLevels({3, 1, 1});
    // The Ref is kept because RewardedCards may give another answer once levels change. Here at()
    // throws on an empty list instead of reading past its end.
    const Ref<UpgradeButton> card = RewardedCards(true).at(0);
    const int level = card->AssociatedTireProperty()->Level();
    EXPECT_TRUE(Shows("GET X3"));

    ASSERT_TRUE(Click(*card->GetButton()));
    EXPECT_EQ(_ads.placement, "rew_upgrade_multiple");
    _ads.answer(false);
    EXPECT_TRUE(Shows(NO_AD));
    EXPECT_EQ(card->AssociatedTireProperty()->Level(), level);

    // The refused ad used up its request, so a new click is needed. A card at level 1 then ends at
    // 4, with the 5 coins untouched.
    ASSERT_TRUE(Click(*card->GetButton()));
    _ads.answer(true);
    EXPECT_EQ(card->AssociatedTireProperty()->Level(), level + 3);
    EXPECT_EQ(Coins(), 5);

    ASSERT_TRUE(Click(*RewardedCards(false).at(0)->GetButton()));
    EXPECT_EQ(_ads.placement, "rew_upgrade_single");
}

TEST_F(ScreensTest, ACheckpointOpensItsGiftAndContinuingBringsTheCardsBack) {
    Start();
    EXPECT_FALSE(IsSteering());
    Launch();
    EXPECT_TRUE(IsSteering());
    EXPECT_FALSE(Cards().IsOpened());

    ReachCheckpoint();
    EXPECT_FALSE(IsSteering());
    EXPECT_FALSE(Screens().GetEndScreen()->ContinueButton()->AcceptsInput());
    // More than one icon must be in the air at the same moment within 3 seconds.
    EXPECT_TRUE(RunUntil([] { return IconsInFlight() > 1; }, 3));

    ASSERT_TRUE(Press("Continue"));
    // The cards do not take a launch at the instant of the press; a second later they do.
    EXPECT_FALSE(Cards().LaunchButton()->AcceptsInput());
    RunFor(1);
    EXPECT_FALSE(Shows("Checkpoint Reached!"));
    EXPECT_TRUE(Cards().IsOpened());
    EXPECT_TRUE(Cards().LaunchButton()->AcceptsInput());
}

TEST_F(ScreensTest, AFailedMultiplierKeepsItsCellAndAWatchedOnePaysOnce) {
    Start();
    Launch();
    RunFor(3);
    Tire().Die();
    EXPECT_TRUE(Shows("OUT OF ENERGY"));
    // Waits until the reward icons have landed, so that the counter and the wallet no longer move
    // when they are read.
    RunFor(2.5);
    EXPECT_EQ(IconsInFlight(), 0);
    const Ref<UI::End::AnimatedCounter> counter = FindComponent<UI::End::AnimatedCounter>();
    const int gained = counter->CurrentValue();
    const int paid = Coins();
    // With a gain of 0 the sums below would hold for any multiplier.
    ASSERT_GT(gained, 0);

    ASSERT_TRUE(Press("Claim"));
    const Ref<UI::End::MultipliersDisplayAnimation> row = FindComponent<UI::End::MultipliersDisplayAnimation>();
    // Read after the first press and used for the second, so the payment only matches if the row
    // stays on this cell through the failed ad.
    const int multiplier = row->GetCurrentDisplay().MultiplierValue();
    EXPECT_EQ(_ads.placement, "rew_multiply_reward");
    _ads.answer(false);
    RunFor(0.5);
    EXPECT_TRUE(Shows(NO_AD));
    EXPECT_EQ(Coins(), paid);

    ASSERT_TRUE(Press("Claim"));
    _ads.answer(true);
    RunFor(2);
    // The plain gain is already in the wallet, so only the rest is added: with 50 coins, a gain of
    // 10 and a multiplier of 3, the wallet goes to 70 and the counter to 30.
    EXPECT_EQ(Coins(), paid + gained * (multiplier - 1));
    EXPECT_EQ(counter->CurrentValue(), gained * multiplier);
    EXPECT_FALSE(Shows("CLAIM"));

    Reload();
    _ads.answer(true);  // for a screen that is gone
    EXPECT_EQ(Coins(), paid + gained * (multiplier - 1));
}

TEST_F(ScreensTest, ShieldsAreOfferedOnceOnEachLeg) {
    Start();
    // Fetched before the launch and kept, so the same button is watched over both legs.
    const Ref<Button> offer = Screens().GetOfferDisplays()->GetComponentInChildren<Button>(true);
    Launch();
    EXPECT_FALSE(offer->AcceptsInput());
    ASSERT_TRUE(Press("ShieldsOffer"));
    EXPECT_EQ(_ads.placement, "rew_shields_offer");
    _ads.answer(false);
    EXPECT_TRUE(Shows(NO_AD));
    EXPECT_EQ(Shields(), 0);

    ASSERT_TRUE(Press("ShieldsOffer"));
    _ads.answer(true);
    EXPECT_EQ(Shields(), 3);
    EXPECT_FALSE(offer->AcceptsInput());
    RunFor(0.5);
    // One icon flies for each shield given.
    EXPECT_EQ(IconsInFlight(), 3);

    ReachCheckpoint();
    ASSERT_TRUE(Press("Continue"));
    RunFor(3);
    Launch();
    // A new leg brings the offer back although it was taken on the last one, and a death closes
    // it.
    EXPECT_TRUE(RunUntil([&] { return offer->AcceptsInput(); }, 2));
    Tire().Die();
    EXPECT_FALSE(offer->AcceptsInput());
}

// The three points fit (viewport - 0.5) * size: on a canvas of 1000 by 2000, {1, 1} becomes {500,
// 1000} and the screen's zero corner {-500, -1000}.
TEST_F(ScreensTest, CanvasPointsAreMeasuredFromTheMiddle) {
    Start();
    const Vector2 half = RectTransform::Of(Screens()).Size() * 0.5f;
    EXPECT_EQ(Screens().ConvertViewportPositionToCanvas({0.5f, 0.5f}), Vector2(0));
    EXPECT_EQ(Screens().ConvertScreenPositionToCanvas({0, 0}), -half);
    EXPECT_EQ(Screens().ConvertViewportPositionToCanvas({1, 1}), half);
}

}
}
