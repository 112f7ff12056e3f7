/*
 * Walks through the consent popup: which of its windows opens, what its buttons record and which
 * links it follows. The window's name tells the variant, release or test, with an accept or a
 * close button, and the stored GDPRConsent value decides between the last two. Under the GDPR the
 * mediation's own flow takes over and the popup stays away.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Orbenna/GDPR/GdprManager.h"
#include "Orbenna/GDPR/GdprPopup.h"
#include "Support/Pointer.h"
#include "Support/SdkTest.h"

using namespace Engine;
using namespace OrbennaSpace;

namespace {

class GdprPopupTest : public Testing::SdkTest {
protected:
    void Show() {
        Orbenna::ShowGDPRPopup();
        // Gives the popup two frames to appear before a test looks for its objects.
        Step(2);
    }
    void Press(std::string_view name) {
        ASSERT_TRUE(Testing::Click(*FindObject(name)->GetComponent<Button>()));
        Step();
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : FindComponents<Text>()) texts.push_back(text->GetText());
        return texts;
    }
    std::string LastLink() const { return std::string(Calls("OpenURL").back()["url"].AsText()); }
};

TEST_F(GdprPopupTest, AcceptingIsRememberedAndTheNextWindowOnlyCloses) {
    Configure(R"({"desktop": {"locale": "ru"}})");
    StartSdk();
    GdprManager::init();
    Step(2);
    EXPECT_TRUE(FindObject("ReleaseWithAccept"));
    EXPECT_THAT(Texts(), Contains("ПРИНЯТЬ"));
    Press("Confirm");
    EXPECT_FALSE(FindComponent<GdprPopup>(true));
    EXPECT_EQ(Stored().GetInt("GDPRConsent"), 1);
    EXPECT_THAT(Calls("SetHasUserConsent"), SizeIs(1));

    // With consent stored, init opens nothing by itself; a window asked for explicitly still
    // appears, but can just be closed.
    GdprManager::init();
    EXPECT_FALSE(FindObject("[GdprPopup]"));
    for (const char* button : {"Confirm", "Close"}) {
        Show();
        EXPECT_TRUE(FindObject("ReleaseWithClose"));
        Press(button);
        EXPECT_FALSE(FindObject("[GdprPopup]"));
    }
}

TEST_F(GdprPopupTest, ARequestClosedUnansweredRecordsNothingAndComesBack) {
    StartSdk();
    // The second round shows that closing without an answer leaves the request open.
    for (int round = 0; round < 2; ++round) {
        Show();
        EXPECT_TRUE(FindObject("ReleaseWithAccept"));
        Press("Close");
        EXPECT_FALSE(FindObject("[GdprPopup]"));
    }
    EXPECT_FALSE(Stored().HasKey("GDPRConsent"));
    EXPECT_THAT(Calls("SetHasUserConsent"), IsEmpty());
}

TEST_F(GdprPopupTest, WithoutBothLinksItIsATestWindowWithTheAuthoredTexts) {
    // The document brings just one of the two links, which is enough to turn the window into the
    // test variant. The link it does bring is used, and the other falls back on the authored
    // address.
    StoreDocument(R"({"localization": [{"code": "gdpr_term_of_use_link", "en": "https://remote.example/terms"}]})");
    StartSdk();
    Show();
    EXPECT_TRUE(FindObject("TestWithAccept"));
    EXPECT_THAT(Texts(), AllOf(Contains("Your Privacy"), Contains("ACCEPT")));

    Press("Terms");
    EXPECT_EQ(LastLink(), "https://remote.example/terms");
    Press("Privacy");
    EXPECT_EQ(LastLink(), "https://publisher.example/privacy");
    GdprPopup::OpenURL("https://other.example");
    EXPECT_EQ(LastLink(), "https://other.example");
}

TEST_F(GdprPopupTest, EuropeansGetTheMediationsFlowInstead) {
    // Has to be set before Show, which is where the choice between popup and mediation flow is
    // made.
    Configure(R"({"desktop": {"testAds": {"underGdpr": true}}})");
    Show();
    EXPECT_THAT(Calls("ShowConsentFlowForExistingUser"), SizeIs(1));
    EXPECT_FALSE(FindComponent<GdprPopup>(true));
}

}
