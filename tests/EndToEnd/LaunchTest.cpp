/*
 * Starts the game on a prepared save, clicks its launch button and follows the effect through the
 * save file.
 */
#include "Engine/Data/Json.h"
#include "Support/EndToEndTest.h"

namespace Testing {
namespace {

using LaunchTest = EndToEndTest;

TEST_F(LaunchTest, AClickOnTheLaunchButtonLaunchesTheTireAndIsSaved) {
    // Past the first death, so that no intro launches the tire by itself.
    _folder.Write("data/TireData.json", R"({"LifeLevel":3,"LaunchesCount":1,"FullDeathsCount":2})");
    const auto launches = [this] {
        return Engine::Json::Parse(_folder.Read("data/TireData.json").value())["LaunchesCount"].AsInteger();
    };
    Launch({270, 480});
    EXPECT_TRUE(Eventually([&] {
        Click({135, 77});
        return launches() > 1;
    }));
    EXPECT_EQ(Quit(), 0) << _game->Output();
    // The save began at 1, so the repeated clicks together must have launched exactly once.
    EXPECT_EQ(launches(), 2);
    EXPECT_THAT(_game->Output(), Not(HasSubstr("[Exception]")));
}

}
}
