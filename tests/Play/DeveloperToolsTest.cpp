/*
 * Works the developer panel in a booted game with pointer and keyboard: a long press brings up the
 * code window, and the right code unlocks the console and the performance tester. The console is
 * judged by coins, reachable buttons and the reloaded level, the tester by comparing pictures of
 * the scene. The veteran save has to be written before the boot, which loads it.
 */
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/DevTools/PerfomanceTester.h"
#include "Support/Pixels.h"
#include "Support/PlayTest.h"
#include "Support/Pointer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Kestrune::DeveloperUtilities;

class DeveloperToolsTest : public PlayTest {
protected:
    void SetUp() override {
        SaveVeteran();
        Boot();
    }

    static Transform& At(std::string_view path) {
        return *Ref<Transform>(FindComponent<DeveloperPanel>()->GetTransform().Find(path));
    }
    static bool IsShown(std::string_view path) { return At(path).GetSceneObject().IsActiveInHierarchy(); }

    void Hold(std::string_view path) {
        PressAt(CenterOf(At(path)));
        // 5.2 s in all, as a short press does not open anything.
        Step(52, 0.1);
        ReleaseAt(CenterOf(At(path)));
    }
    void Tap(std::string_view path) {
        ASSERT_TRUE(Click(At(path))) << path;
        Step(2);
    }
    /// In place of what the field holds, up to four characters.
    void Type(std::string_view field, std::string_view text) {
        Tap(field);
        // Enough to clear the "0000" of a failed login before the right code is typed.
        for (int i = 0; i < 4; ++i) {
            World::Get<Input>().ReportKeyPress(Key::Backspace);
            Step();
        }
        World::Get<Input>().ReportText(text);
        Step();
    }
    void LogIn(std::string_view code) {
        Type("Access/Content/Window/Body/InputField", code);
        Tap("Access/Content/Window/Body/Login");
    }
    // Read from the application's settings, so the tests follow when the code changes.
    static std::string_view AccessCode() { return World::Get<Application>().Setting("developerAccessCode").AsText(); }

    /// The picture without the screens, which move in real time and show the switches themselves.
    static std::vector<Color32> Scene() {
        const auto canvases = FindComponents<Canvas>();
        // The canvases are off only while the picture is taken, so that the next click finds its
        // button again.
        for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(false);
        const Picture picture = Look();
        for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(true);
        return picture.bitmap.pixels;
    }
};

TEST_F(DeveloperToolsTest, TheRightCodeOpensTheConsoleWhichAddsCoinsHidesTheUiAndReloads) {
    Hold("HotSpot");
    LogIn("0000");
    // A wrong code leaves the window open for another try.
    EXPECT_TRUE(IsShown("Access/Content"));
    EXPECT_FALSE(IsShown("QAConsole"));
    LogIn(AccessCode());
    EXPECT_FALSE(IsShown("Access/Content"));

    Tap("QAConsole/Toggle");
    Tap("QAConsole/Panel/Coins/Add");
    EXPECT_EQ(Coins(), 1000);

    const auto canLaunch = [] {
        return std::ranges::any_of(Tolvane2::Playtest::GameView::ReachableButtons(),
                                   [](const Ref<Button>& button) { return button->Name() == "Launch"; });
    };
    // Checked first, so that its absence below can only come from hiding the UI.
    EXPECT_TRUE(canLaunch());
    Tap("QAConsole/Panel/HideUI");
    EXPECT_FALSE(canLaunch());

    // This reference turns empty when its object is destroyed, which is how the wait below notices
    // that the level was really loaded anew.
    const Ref<Tolvane2::Tires::Tire> before = Tire();
    // Not a number, so nothing may be loaded. The panel, which a reload hides, is still there.
    Type("QAConsole/Panel/Level/InputField", "abc");
    Tap("QAConsole/Panel/Level/Load");
    EXPECT_TRUE(IsShown("QAConsole/Panel"));
    Type("QAConsole/Panel/Level/InputField", "3");
    Tap("QAConsole/Panel/Level/Load");
    // With coins to spend the launch is locked, but the cards are back.
    ASSERT_TRUE(RunUntil([&] { return !before && !Tolvane2::Playtest::GameView::ReachableButtons().empty(); }));
    EXPECT_EQ(Coins(), 1000);

    EXPECT_FALSE(IsShown("QAConsole"));
    // The console is hidden after the reload but stays unlocked: a long press brings it back
    // without the code.
    Hold("Hold");
    EXPECT_TRUE(IsShown("QAConsole"));
}

TEST_F(DeveloperToolsTest, EachControlOfThePerformanceTesterChangesThePicture) {
    Hold("HotSpot");
    LogIn(AccessCode());
    Tap("Performance/Toggle");
    // Moving things would make any two pictures differ. With time stopped, a difference can only
    // come from the control that was clicked.
    Time::SetTimeScale(0);
    RunFor(0.5);
    const std::vector<Color32> usual = Scene();

    std::vector<std::string> switches;
    for (const auto& button : At("Performance/Panel").GetComponentsInChildren<PerfomanceTesterButton>()) {
        const std::string& name = switches.emplace_back(button->GetComponentInChildren<Text>()->GetText());
        ASSERT_TRUE(Click(*button));
        EXPECT_FALSE(Scene() == usual) << name;
        // The second click has to bring back exactly the usual picture, which also gives the next
        // switch the same starting point.
        ASSERT_TRUE(Click(*button));
        EXPECT_TRUE(Scene() == usual) << name;
    }
    EXPECT_THAT(switches, ElementsAre("Skybox", "Shadows", "Post Processing", "Vignette"));

    const auto sliders = At("Performance/Panel").GetComponentsInChildren<Slider>();
    ASSERT_THAT(sliders, SizeIs(2));
    for (const Ref<Slider>& slider : sliders) {
        // Taken anew for each slider, because the one before is not moved back.
        const std::vector<Color32> before = Scene();
        ASSERT_TRUE(Click(*slider));
        EXPECT_FALSE(Scene() == before);
    }
}

}
}
