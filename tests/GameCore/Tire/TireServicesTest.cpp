/*
 * Plays one leg in the real game scene, from launch to final death, and checks that the distance
 * record and the coin payout agree with what the tire did. The fixture writes the saved records
 * before the game starts and then waits for the tire to appear.
 */
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Services/TireDistanceProgressService.h"
#include "GameCore/Tire/Services/TireIncomeService.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Kestrune::Modules::GameResources;
using namespace Tolvane2::Tires;

namespace {

/// The game scene of a returning player.
class TireServicesTest : public Testing::WorldTest {
protected:
    TireServicesTest() {
        _data.Write("TireData.json",
                    R"({"LaunchesCount": 9, "FullDeathsCount": 9, "MaxNormalizedChunkProgress": 0.02})");
        _game->Start();
        // A timeout is reported with EXPECT because ASSERT returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<Tire>()); }, 30));
        RunFor(2.5);
    }

    static int Coins() { return Services().Resolve<IGameResourcesService>()->GetCount(ResourceType::Coins); }
};

TEST_F(TireServicesTest, AFinalDeathPaysOnlyThisLegAndMovesTheBestMark) {
    Tire& tire = *FindComponent<Tire>();
    auto& income = *FindComponent<Properties::TireIncomeService>();
    auto& progress = *FindComponent<TireDistanceProgressService>();
    // Coins picked up before the launch belong to no leg. The launch has to drop these 1000, or
    // they would swell the payout below.
    income.CollectObstacleCoins(1000);
    FindComponent<Tolvane2::Level::TireLauncher>()->LaunchImmediate();
    EXPECT_EQ(income.GainedObstaclesIncome(), 0);
    Step(5);
    EXPECT_FALSE(progress.ReachedNewHighDistance());
    RunFor(3);
    EXPECT_TRUE(progress.ReachedNewHighDistance());

    income.CollectObstacleCoins(30);
    FindComponent<Properties::TireLifeService>()->TakeHit(100);
    // The balance is read right before and right after Die with no frame between, so the
    // difference is that payment alone.
    const int before = Coins();
    tire.Die();
    const int paid = Coins() - before;
    EXPECT_GT(paid, 30);
    EXPECT_EQ(paid, tire.IncomeProperty()->CalculateTotalMoney(false, income.GainedObstaclesIncome(),
                                                               tire.LocalDistanceCalculator()));
    EXPECT_EQ(progress.MaxNormalizedReachedPoint(), progress.GetCurrentNormalizedProgress());

    // The last payout is added twice more, which makes three in all: a payout of 50 would leave
    // the balance 150 above its start.
    income.RepeatAddLastIncome(2);
    EXPECT_EQ(Coins(), before + 3 * paid);
}

}
