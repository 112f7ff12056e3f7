/*
 * Checks when the tire and the riders speak, and that the tire's face suits its words. `Mood`
 * reads the speech bubble and gives an empty string for silence, and the waiting helpers poll it.
 * The tests therefore compare moods and times, not the spoken text.
 */
#include "Engine/Animation/Animator.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Dialogs/DialogData.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubble.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;

class LevelDialogsTest : public PlayTest {
protected:
    // The coins pay for the upgrade cards that a test presses.
    LevelDialogsTest() { SaveVeteran(2000); }

    /// The name of the tint of what the speaker is saying, which tells the list that the line came from.
    static std::string Mood(Dialogs::IDialogPlayerProvider& speaker) {
        const auto bubble = speaker.GetDialogPlayer().GetSpeechBubble();
        return bubble ? bubble->CurrentDialog()->VisualData()->Name() : "";
    }
    bool TireSpeaksWithin(double seconds) {
        return RunUntil([this] { return !Mood(Tire()).empty(); }, seconds);
    }
    void LetTireFinish() {
        ASSERT_TRUE(RunUntil([this] { return Mood(Tire()).empty(); }));
    }
};

TEST_F(LevelDialogsTest, AtTheRampTheTireChatsNowAndThenWithTheFaceToMatch) {
    const std::map<std::string, std::string> faces = {
        {"Calm", "Idle"}, {"Grumpy", "Annoyance"}, {"Furious", "Fury"}, {"Happy", "Happy"}};
    Boot();
    EXPECT_FALSE(TireSpeaksWithin(1.5));
    ASSERT_TRUE(TireSpeaksWithin(1));
    for (int line = 0; line < 4; ++line) {
        const double began = Time::GameTime();
        EXPECT_EQ(Tire().GetComponentInChildren<Animator>()->CurrentState(), faces.at(Mood(Tire())));
        LetTireFinish();
        ASSERT_TRUE(TireSpeaksWithin(20));
        // Measured from the start of one line to the start of the next, so the gap may be anything
        // from 10 to 20 seconds.
        EXPECT_NEAR(Time::GameTime() - began, 15, 5.1);
    }
}

TEST_F(LevelDialogsTest, AnUpgradeGetsACommentUnlessTheTireIsSpeaking) {
    Boot();
    ASSERT_TRUE(TireSpeaksWithin(3));
    LetTireFinish();
    for (const char* card : {"Life", "Mass", "Income"}) {
        ASSERT_TRUE(Press(card));
        EXPECT_EQ(Mood(Tire()), card);
        // This upgrade comes while the tire is still commenting on the last one. Silence two
        // seconds later shows that it was neither queued nor allowed to prolong the speech.
        ASSERT_TRUE(Press("Life"));
        RunFor(2);
        EXPECT_EQ(Mood(Tire()), "");
    }
    EXPECT_FALSE(TireSpeaksWithin(7)) << "a comment restarts the wait for the next idle line";
    Launch();
    LetTireFinish();
    // Longer than the longest idle gap of 20 seconds, so the silence can't be chance.
    EXPECT_FALSE(TireSpeaksWithin(20.5));
}

TEST_F(LevelDialogsTest, RidersShoutAtMostEveryTenSeconds) {
    Boot();
    std::vector<std::string> moods;
    // The riders appear at 0, 4 and 11 seconds. The second is too early; the third speaks because
    // the ten seconds count from the last shout, not from the silent rider 7 seconds before.
    for (const double pause : {0, 4, 7}) {
        RunFor(pause);
        Creatures::Creature& rider = Services().Resolve<Level::Obstacles::IObstaclesCreator>()->LaunchCreature(
            Assets::Load<Creatures::CreatureDataType>("Data/Riders/Biker.json"), {0, 0.5f, 20}, {}, nullptr);
        Tire().CreatureSlowTimeDetector()->DetectedCreature.Raise(rider);
        moods.push_back(Mood(rider));
    }
    EXPECT_THAT(moods, ElementsAre("Rider", "", "Rider"));
}

}
}
