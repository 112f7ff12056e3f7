/*
 * Drives the rate popup by clicking its card and checks when a store review is requested and when
 * the popup is offered at all. The tests look the dialog up in the scene by name and count review
 * requests among the recorded SDK calls. Initialize has to run before a popup can appear.
 */
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "GameModules/UI/RatePopup/RatePopupController.h"
#include "Support/Pointer.h"
#include "Support/SdkTest.h"

namespace {

using namespace Engine;
using Kestrune::Features::RatePopup::RatePopupController;
using Testing::Click;

class RatePopupTest : public Testing::SdkTest {
protected:
    static Ref<SceneObject> Dialog() { return FindObject("CustomRatePopupUI"); }
    static Transform& Part(const std::string& path) { return *Dialog()->GetTransform().Find("Card/" + path); }
    static int LitStars() {
        const auto full = LoadResource<Sprite>("Sprites/Icons/Star.png");
        // A star is lit when its image shows the Star.png sprite.
        return static_cast<int>(std::ranges::count(Part("Stars").GetComponentsInChildren<Image>(), full,
                                                   [](const Ref<Image>& image) { return image->GetSprite(); }));
    }
};

TEST_F(RatePopupTest, OnlyFiveSubmittedStarsLeadToTheStore) {
    struct Case {
        int stars;
        const char* button;
        std::size_t reviews;
    };
    RatePopupController::Initialize();
    for (const auto& [stars, button, reviews] :
         {Case{0, "Submit", 0}, {4, "Submit", 0}, {5, "Cancel", 0}, {5, "Submit", 1}}) {
        // Without this, the answer given in one round could keep the popup away in the next.
        Stored().DeleteAll();
        RatePopupController::ShowRatePopup();
        RunFor(0.4);
        if (stars > 0) ASSERT_TRUE(Click(Part(fmt::format("Stars/{}", stars))));
        // An untouched row shows five lit stars, yet submitting it requests no review: a star has
        // to be clicked first.
        EXPECT_EQ(LitStars(), stars > 0 ? stars : 5);
        ASSERT_TRUE(Click(Part(button)));
        RunFor(0.4);
        EXPECT_FALSE(Dialog());
        EXPECT_THAT(Calls("showRatePopup"), SizeIs(reviews)) << stars << " " << button;
    }
}

TEST_F(RatePopupTest, TheAutoShowerAsksAfterThreeMinutesAndNobodyAsksAgain) {
    RatePopupController::ShowRatePopup();
    EXPECT_FALSE(RatePopupController::IsRatePopupShown()) << "there is no provider yet";
    RatePopupController::Initialize();
    const Ref<SceneObject> shower = Spawn(R"({"RatePopupAutoShower": {}})");
    // 179 one-second frames stop just short of three minutes; three more make 182 and pass the
    // mark of 180.
    Step(179, 1);
    EXPECT_FALSE(Dialog());
    Step(3, 1);
    EXPECT_TRUE(Dialog());
    EXPECT_FALSE(shower);

    // The popup was shown but not answered before this restart, and that is enough to suppress it
    // afterwards.
    Restart();
    RatePopupController::Initialize();
    RatePopupController::ShowRatePopup();
    EXPECT_FALSE(Dialog());
}

}
