/*
 * Puts a crate, a checkpoint, a death at a joint and launched riders in the way of the booted game
 * and checks what they do to life, income, progress and road. The fixture saves and boots in its
 * constructor, so a test begins with the tire still unlaunched; Launch starts the run, and RunFor
 * or RunUntil lets time pass until services and signals have done their work. Riders come from the
 * scene's own creator, placed through LaunchRider.
 */
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"
#include "GameCore/Level/RoadChunks/LevelChunksData.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Tire/Services/TireDistanceProgressService.h"
#include "GameCore/Tire/Services/TireIncomeService.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;
using Creatures::Creature;
using Level::Chunks::RoadChunk;

/// What the tire and the riders meet on the shipped road, with all the scene's services listening.
class EncountersTest : public PlayTest {
protected:
    EncountersTest() {
        SaveVeteran();
        Boot();
    }

    static Level::Road::RoadProgression& Progression() { return *FindComponent<Level::Road::RoadProgression>(); }

    /// A rider that would never tire, some metres before the end of the piece.
    static Creature& LaunchRider(Ref<RoadChunk> piece, float metres) {
        Vector3 position, forward;
        // FORWARD is a fixed axis and not the piece's own direction, so the point `metres` back
        // may lie beside a bending road. The search for the closest point brings it back onto the
        // piece and also yields the heading.
        piece->FindClosestPointInChunk(piece->EndPoint()->GetTransform().Position() - FORWARD * metres, position,
                                       forward);
        return FindComponent<Level::Obstacles::ObstaclesCreator>()->LaunchCreature(
            Assets::Load<Creatures::CreatureDataType>("Data/Riders/Biker.json"), position, LookRotation(forward), 1000,
            piece);
    }

    static bool IsRiding(const Creature& rider) { return rider.GetSceneObject().IsActiveSelf(); }
};

TEST_F(EncountersTest, ASmashCostsLifeByMassAndShowsItsMultipliedCoins) {
    Launch();
    RunFor(0.5);
    const auto& life = *FindComponent<Tires::Properties::TireLifeService>();
    const auto& income = *FindComponent<Tires::Properties::TireIncomeService>();
    const SceneObject& crate = Spawn(R"({"prefab": "Prefabs/Obstacles/Crate.json",
        "Obstacle": {"_coinsOnDestruction": 700, "_decreaseLifeTime": 10}})");
    crate.GetTransform().SetPosition(Tire().Position());
    const float used = life.LifePassedTime();
    // The crate has to go within 0.1 s, so life that merely runs out meanwhile stays inside the
    // tolerance of 0.1 below.
    ASSERT_TRUE(RunUntil([&] { return !crate.IsActiveSelf(); }, 0.1));

    const float share = Tire().MassProperty()->DamageLifeMultiplier();
    // With a multiplier near 1 the next check would also pass if mass were ignored. At 1.05 the
    // loss is 10.5 instead of 10, five times the tolerance away.
    ASSERT_GT(std::abs(share - 1), 0.05f);
    EXPECT_NEAR(life.LifePassedTime() - used, 10 * share, 0.1f);
    EXPECT_EQ(income.GainedObstaclesIncome(), 700);
    EXPECT_TRUE(Shows(std::to_string(RoundToInt(700 * income.IncomeMultiplier()))));
}

TEST_F(EncountersTest, LeavingAGroupPaysItsGiftAndClearsTheBestMark) {
    using Kestrune::Modules::GameResources::ResourceChangeSignal;
    auto& progress = *FindComponent<Tires::TireDistanceProgressService>();
    progress.SaveMaxNormalizedProgress(0.8f);
    Launch();
    int lastChange = 0;
    std::vector<int> gifts;
    Services().Resolve<SignalBus>()->Subscribe<ResourceChangeSignal>(
        this, [&](const ResourceChangeSignal& change) { lastChange = change.ChangeAmount; });
    // Notes the change that came last before this call, so the gift has to be paid by the time the
    // handler runs. A second group change would add a second element and fail the comparison.
    Progression().ChunkGroupChanged.Add(this, [&] { gifts.push_back(lastChange); });
    ReachCheckpoint();

    const auto level = Assets::Load<Level::Chunks::LevelChunksData>("Data/Levels/Forest.json");
    EXPECT_THAT(gifts, ElementsAre(level->AllChunkGroups()[0].GiftResourcesAmount()));
    EXPECT_EQ(progress.MaxNormalizedReachedPoint(), 0);
}

TEST_F(EncountersTest, ATireThatCoastsOverAJointDeadEntersTheNextPieceOnceRevived) {
    using namespace Kestrune::Modules::GameResources;
    Services().Resolve<IGameResourcesService>()->AddResource(ResourceType::Shields, 1);
    Launch();
    const Ref<RoadChunk> lastPiece = Progression().CurrentChunkGroup()->AllChunks().back();
    // The tire enters the last piece alive, so that the end of that piece is the joint it crosses
    // dead.
    Approach(lastPiece->StartPoint()->GetTransform(), 8);
    RunFor(0.7);
    Approach(lastPiece->EndPoint()->GetTransform(), 8);
    Tire().Die();
    RunFor(1);
    EXPECT_EQ(CurrentGroup(), 0);

    ASSERT_TRUE(RunUntil([this] { return Report().checkpoints == 1; }));
    EXPECT_EQ(CurrentGroup(), 1);
}

TEST_F(EncountersTest, ARiderFollowsTheRoadIntoTheNextPiece) {
    const auto& pieces = Progression().CurrentChunkGroup()->AllChunks();
    const Creature& rider = LaunchRider(pieces[1], 10);
    for (int second = 0; second < 12; ++second) {
        RunFor(1);
        Vector3 center, forward;
        pieces[2]->FindClosestPointInChunk(rider.Position(), center, forward);
        // Measured against piece 2 alone. The first look comes after one second, when a rider that
        // began 10 metres before the joint must already be within 4 of the piece.
        ASSERT_LT(glm::distance(rider.Position(), center), 4) << second;
    }
}

TEST_F(EncountersTest, ARiderOutlastsACheckpointOnlyWhileTheTireIsBehindIt) {
    const Ref<RoadChunk> lastPiece = Progression().CurrentChunkGroup()->AllChunks().back();
    const Creature& early = LaunchRider(lastPiece, 6);
    // The rider starts 6 metres short of the end, so it passes the checkpoint a little after its
    // launch. It is therefore still riding after exactly this time, and gone one second later.
    RunFor(Level::Chunks::ChunkSavePoint::CREATURE_LIFE_TIME_AFTER_PASSING);
    EXPECT_TRUE(IsRiding(early));
    RunFor(1);
    EXPECT_FALSE(IsRiding(early));

    Launch();
    ReachCheckpoint();
    const Creature& late = LaunchRider(lastPiece, 6);
    RunFor(1);
    EXPECT_FALSE(IsRiding(late));
}

}
}
