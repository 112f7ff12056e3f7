/*
 * Drives the program through its real window and judges it by pixels, exit code and output. Where
 * a test needs a scene, it sets a small one of plain colours before the launch, so that a single
 * pixel tells the state. The window reacts some time after an input, which is why the pixels are
 * polled with Eventually.
 */
#include "Support/EndToEndTest.h"

namespace Testing {
namespace {

using namespace Engine;
using WindowTest = EndToEndTest;

constexpr Color RED{1, 0, 0};
constexpr Color BLUE{0, 0, 1};

TEST_F(WindowTest, ShowsTheSceneFollowsAResizeAndClosesCleanly) {
    UseScene(R"({"objects": [
        {"name": "Camera", "Camera": {"fieldOfView": 90, "backgroundColor": "#0000FF"}},
        {"name": "Mark", "position": [0, 2, 4], "MeshRenderer":
            {"mesh": "Quad", "material": "Materials/Unlit.json", "properties": {"_BaseColor": "#FF0000"}}}]})");
    const auto showsMarkAt = [this](Vector2 point) {
        return Eventually([&] { return Window().At(point) == RED && Window().At({point.x, 5}) == BLUE; });
    };
    Launch({200, 400});
    // At 90 degrees the view reaches 4 up at distance 4, so a mark at height 2 is three quarters
    // up the window: 300 of 400, and 150 of 200 after the resize.
    EXPECT_TRUE(showsMarkAt({100, 300}));
    Resize({600, 200});
    EXPECT_TRUE(showsMarkAt({300, 150}));
    SetFocused(false);
    EXPECT_EQ(Quit(), 0) << _game->Output();
}

TEST_F(WindowTest, AClickTurnsASwitchButAPressCutShortByLosingFocusDoesNot) {
    UseScene(R"({"objects": [{"name": "Screen", "RectTransform": {}, "Canvas": {}, "children": [
        {"name": "Switch", "RectTransform": {"position": [0, 480], "size": 400}, "Image": {"color": "#0000FF"},
         "Toggle": {"onObject": "On", "pressedScale": 0.5},
         "children": [{"name": "On", "RectTransform": {"size": 400}, "Image": {"color": "#FF0000"}}]}]}]})");
    const Vector2 middle{135, 360};
    // The switch is centred 120 pixels above the window's middle for 480 units, so its 400 units
    // are 100 pixels and end at x = 185. Pressed to half its size it ends at 160, which uncovers
    // this point.
    const Vector2 edge{178, 360};
    const auto shows = [this](Vector2 point, Color color) {
        return Eventually([&] { return Window().At(point) == color; });
    };
    Launch({270, 480});
    ASSERT_TRUE(shows(edge, BLUE));

    Press(middle);
    ASSERT_TRUE(shows(edge, BLACK));
    SetFocused(false);
    ASSERT_TRUE(shows(edge, BLUE));
    Release();
    SetFocused(true);

    // Had the cut-off press counted as well, this click would switch back off and leave the edge
    // blue.
    Click(middle);
    EXPECT_TRUE(shows(edge, RED));
    EXPECT_EQ(Quit(), 0) << _game->Output();
}

TEST_F(WindowTest, TypingReachesAFieldAndAHeldBackspaceEmptiesIt) {
    UseScene(R"({"objects": [{"name": "Screen", "RectTransform": {}, "Canvas": {}, "children": [
        {"name": "Field", "RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#0000FF"},
         "InputField": {"placeholder": "Empty"},
         "children": [{"name": "Empty", "RectTransform": {"size": 400}, "Image": {"color": "#FF0000"}}]}]}]})");
    const auto shows = [this](Color color) { return Window().At({135, 240}) == color; };
    Launch({270, 480});
    ASSERT_TRUE(Eventually([&] { return shows(RED); }));

    Click({135, 50});
    // Each attempt types the text again, so the field may hold it more than once. Hiding the red
    // placeholder takes only some text.
    ASSERT_TRUE(Eventually([&] {
        Type("Tire 7");
        return shows(BLUE);
    }));
    // The key goes down once and is not let up, so only its repetition can delete all the
    // characters.
    Xdotool({"keydown", "BackSpace"});
    EXPECT_TRUE(Eventually([&] { return shows(RED); }));
    EXPECT_EQ(Quit(), 0) << _game->Output();
}

TEST_F(WindowTest, WithoutASoundCardItSaysSoInALineAndGoesOn) {
    UseScene(R"({"objects": [{"name": "Camera", "Camera": {"backgroundColor": "#0000FF"},
        "AudioSource": {"clip": "Sounds/Tire/Roll.ogg", "playOnEnable": true}}]})");
    // An empty ALSA configuration defines no device, so opening the sound fails on a machine with
    // a sound card too.
    _environment = {"ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/dev/null"};
    Launch();
    EXPECT_TRUE(Eventually([&] { return Window().At({5, 5}) == BLUE; }));
    EXPECT_EQ(Quit(), 0);
    EXPECT_THAT(_game->Output(), AllOf(HasSubstr("no sound device"), Not(HasSubstr("ALSA"))));
}

TEST_F(WindowTest, WhatPreventsAStartIsSaidInALine) {
    struct Case {
        std::vector<std::string> command;
        int exitCode;
        const char* message;
    };
    // Exit code 1 stands for something missing around the program, such as a display or a file,
    // and 2 for a faulty command line.
    const Case cases[] = {
        {{"env", "-i", _program}, 1, "no display"},
        {{"env", "SDL_VIDEODRIVER=dummy", _program}, 1, "OpenGL ES 3"},
        {{_program, "--data-dir", _folder.Path(), "--config", "missing.json"}, 1, "missing.json: no such file"},
        {{_program, "--size", "540"}, 2, "'540' is not a size"},
        {{_program, "--config"}, 2, "--config needs a value"},
        {{_program, "--fast"}, 2, "unknown option '--fast'"},
    };
    for (const auto& [command, exitCode, message] : cases) {
        Process game(command, _folder.Path() / "refusal.log");
        EXPECT_EQ(game.Wait(), exitCode) << message;
        EXPECT_THAT(game.Output(), HasSubstr(message));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), exitCode == 2 ? 2 : 1) << "only a usage line may follow";
    }
}

}
}
