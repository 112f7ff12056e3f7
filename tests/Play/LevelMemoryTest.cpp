/*
 * Checks that killed riders and taken shields stay gone through a scene reload and a restart, come
 * back after the finish, and that a cleared group pays its bonus once. `Kill` and `VisitShield`
 * move the tire to the spot in question and let the game's own triggers do the rest.
 * `ExpectKilledRidersAndShield` launches before it looks, so each call must follow a fresh `Boot`
 * or `Reload`.
 */
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/KillChunkEnemiesService.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadAccidents/TireTrigger.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/PickUps/PickUpSpawnPoint.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;
using Creatures::CreatureLauncher;
using PickUps::PickUpType;

/// What a level remembers of its riders and shields.
class LevelMemoryTest : public PlayTest {
protected:
    static Level::KillChunkEnemiesService& Riders() { return *FindComponent<Level::KillChunkEnemiesService>(); }

    /// Sets off the launcher, and drops the tire on its rider.
    void Kill(const CreatureLauncher& launcher) {
        // The count from before is kept so that the wait below ends with this hit and not with an
        // earlier one.
        const int before = Report().ridersHit;
        Approach(launcher.GetComponentInChildren<Level::RoadAccidents::TireTrigger>()->GetTransform(), 0);
        // A launcher's rider does not exist until the trigger is touched. The search takes
        // whichever creature it finds, so no other should be about.
        ASSERT_TRUE(RunUntil([] { return !!FindComponent<Creatures::Creature>(); }, 1));
        Step(2);
        Approach(FindComponent<Creatures::Creature>()->GetTransform(), 0.5f);
        ASSERT_TRUE(RunUntil([&] { return Report().ridersHit > before; }, 1));
        Step();
    }

    /// Rolls onto the level's first piece with a shield, and returns that shield if it is on offer.
    Ref<PickUps::PickUp> VisitShield() {
        for (const auto& point : FindComponents<PickUps::PickUpSpawnPoint>()) {
            // Only the first shield point is ever visited. A null result thus means that its
            // shield is not on offer, while a level without such a point throws, so the two can't
            // be confused.
            if (point->GetPickUpType() != PickUpType::Shield) continue;
            Approach(point->GetComponentInParent<Level::Chunks::RoadChunk>()->StartPoint()->GetTransform(), 6);
            RunFor(1.2);
            for (const auto& pickUp : FindComponents<PickUps::PickUp>())
                if (pickUp->GetPickUpType() == PickUpType::Shield &&
                    glm::distance(pickUp->GetTransform().Position(), point->GetTransform().Position()) < 10)
                    return pickUp;
            return nullptr;
        }
        throw std::logic_error("The level has no shield");
    }

    void ExpectKilledRidersAndShield(int killedRiders, bool isShieldOffered) {
        Launch();
        EXPECT_EQ(Riders().EliminatedEnemiesCount(), killedRiders);
        EXPECT_EQ(!!VisitShield(), isShieldOffered);
    }
};

TEST_F(LevelMemoryTest, KilledRidersAndTakenShieldsStayGoneUntilTheFinish) {
    SaveVeteran();
    Boot();
    Launch();
    // `Kill` below takes the front launcher, which an empty list doesn't have.
    ASSERT_THAT(Riders().ActiveLaunchers().size(), testing::Gt(0));
    Kill(*Riders().ActiveLaunchers().front());
    const Ref<PickUps::PickUp> shield = VisitShield();
    ASSERT_TRUE(shield);
    const int shields = Shields();
    Tire().TeleportTo(shield->GetTransform().Position(), Tire().UnrotatedRotation());
    ASSERT_TRUE(RunUntil([&] { return Shields() > shields; }, 1));

    Tire().TeleportTo({0, -500, 0}, {});  // where the shield cannot save it
    Tire().Die();
    // A reload keeps the process and the `Boot` further down starts the game anew, so the same
    // expectation covers both what is held in memory and what was saved.
    Reload();
    ExpectKilledRidersAndShield(1, false);
    Boot();
    ExpectKilledRidersAndShield(1, false);

    ReachFinish();
    _data.Write("Levels.json", "{}");  // the same road again, as when the list of levels has looped
    Boot();
    ExpectKilledRidersAndShield(0, true);
}

TEST_F(LevelMemoryTest, TheLastRiderOfAGroupPaysTheBonusOnceHoweverOftenItWasListed) {
    SaveVeteran();
    Boot();
    Launch();
    Launcher().LaunchImmediate();
    int coinsAtKill = 0;
    std::vector<int> bonuses;
    // The coins are noted at each kill, so the difference taken when the group is cleared holds
    // the bonus alone, without the riders' own pay. This relies on the kill being announced before
    // the clearing.
    Riders().CreatureEliminated.Add(this, [&] { coinsAtKill = Coins(); });
    Riders().AllCreaturesEliminated.Add(this, [&] { bonuses.push_back(Coins() - coinsAtKill); });

    for (int killed = 0; const Ref<CreatureLauncher>& launcher : Riders().ActiveLaunchers()) {
        // Checked before every kill, the last included, so a bonus paid early fails here.
        EXPECT_THAT(bonuses, IsEmpty());
        Kill(*launcher);
        EXPECT_EQ(Riders().EliminatedEnemiesCount(), ++killed);
    }
    // With a multiplier of 1 the bonus would be 200 whether or not it was applied.
    ASSERT_GT(Tire().IncomeProperty()->TotalMoneyMultiplier(), 1);
    EXPECT_THAT(bonuses, ElementsAre(RoundToInt(200 * Tire().IncomeProperty()->TotalMoneyMultiplier())));
}

}
}
