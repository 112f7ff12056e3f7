/*
 * Loads the shipped levels in the game scene and checks the road, the land beside it, checkpoints,
 * saved kills and shields, and sound. A test picks its level and start group by writing them into
 * the save data in memory and then loading the scene, which builds its road from them. That data
 * outlives the scene, so a test can load twice and see what the first run left behind. Ray casts
 * on named layers stand in for driving the whole road.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/LevelDetails/LevelMusic.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadSaveData.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/PickUps/PickUp.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Kestrune::Modules::SaveLoadSystem;
using namespace Tolvane2::Level;
using namespace Tolvane2::Level::Chunks;
using namespace Tolvane2::Level::Road;
using Tolvane2::Tires::Tire;

namespace {

/// The shipped levels in the game scene.
class LevelsTest : public Testing::WorldTest {
protected:
    LevelsTest() {
        StartApplicationContext();
        _saves = Services().Resolve<ISaveLoadSystem>();
        _saves->Load();
    }

    RoadSaveData& SavedRoad() const { return *_saves->GetData<RoadSaveData>(SaveDataIds::ROAD_DATA); }

    /// Returns once the whole road stands.
    RoadCreator& Load(int level, int startGroup) {
        // Set both values before LoadNow, since the scene builds its road from them. They are
        // changed in memory alone, so the save data must not be reloaded in between.
        _saves->GetData<Data::LevelsSaveData>(SaveDataIds::LEVELS)->LevelIndex = level;
        SavedRoad().StartChunkGroupIndex = startGroup;
        World::Get<Scenes>().LoadNow("Scenes/Game.json");
        Step(2);
        RoadCreator& road = *FindComponent<RoadCreator>();
        // Pieces arrive in rising order over several frames, and the last group holds just the
        // finish piece, so once that group has a piece the road is complete. A timeout is
        // reported, yet the road is still returned.
        EXPECT_TRUE(RunUntil([&] { return !road.AllChunkGroups().rbegin()->second->AllChunks().empty(); }, 1));
        return road;
    }

    Ref<ISaveLoadSystem> _saves;
};

std::optional<RaycastHit> Below(Vector3 point, std::string_view layer) {
    return Physics::Raycast(point + UP * 60.0f, -UP, 120, LayerMask::Of({layer}));
}

// Samples run from 0.01 to about 0.99 of the piece. A missing wall ends the function, because the
// next check needs its hit point; the caller then goes on with the next piece.
void ExpectDrivable(const RoadChunk& piece) {
    for (float progress = 0.01f; progress < 1; progress += 0.035f) {
        SCOPED_TRACE(fmt::format("{} at {}", piece.Name(), progress));
        Vector3 centre, forward, up;
        piece.ProgressSampler().GetPositionFromNormalized(progress, centre, forward, up);
        // For a unit vector 0.061 is a slope of about 3.5 degrees, up or down.
        EXPECT_LT(std::abs(forward.y), 0.061f);
        EXPECT_LT(Angle(forward, FORWARD), 60);

        // The cross products give right and left: up (0,1,0) with forward (0,0,1) makes (1,0,0).
        // Land must be absent 3.5 m out, where there is road, and present by the wall.
        for (const Vector3& side : {glm::cross(up, forward), glm::cross(forward, up)}) {
            EXPECT_TRUE(Below(centre + side * 3.5f, "Road"));
            EXPECT_FALSE(Below(centre + side * 3.5f, "Environment"));
            // Above the rocks, which are on the same layer.
            const auto wall = Physics::Raycast(centre + UP * 2.0f, side, 12, LayerMask::Of({"Wall"}));
            ASSERT_TRUE(wall);
            EXPECT_TRUE(Below(wall->point, "Environment"));
        }
    }
}

void ExpectSeamlessLandAt(const ConnectionPoint& joint) {
    for (const float side : {-250.0f, -60.0f, -9.0f, 9.0f, 60.0f, 250.0f}) {
        const auto before = Below(joint.Position() + Vector3(side, 0, -0.05f), "Environment");
        const auto after = Below(joint.Position() + Vector3(side, 0, 0.05f), "Environment");
        ASSERT_TRUE(before && after) << joint.GetSceneObject().Path() << " at " << side;
        EXPECT_NEAR(before->point.y, after->point.y, 0.1f);
    }
}

class EachLevelTest : public LevelsTest, public testing::WithParamInterface<int> {};

TEST_P(EachLevelTest, BuildsAnUnbrokenRoadFromEveryStartGroup) {
    // From group 0 the road has every piece of the level, so one pass is enough here. The joints
    // are checked for each start, as the pieces after the first then stand in other places.
    const int groups = Load(GetParam(), 0).LevelData()->GroupsCount();
    for (const auto& [index, piece] : FindComponent<RoadCreator>()->AllChunks()) ExpectDrivable(*piece);

    for (int start = 0; start < groups; ++start) {
        const RoadCreator& road = start == 0 ? *FindComponent<RoadCreator>() : Load(GetParam(), start);
        // Each later group has a checkpoint before it, the finish has none: 4 groups from start 1
        // give 4 - 1 - 1 = 2.
        EXPECT_THAT(road.AllSavePoints(), SizeIs(groups - start - 1));
        for (const auto& [index, piece] : road.AllChunks()) ExpectSeamlessLandAt(*piece->StartPoint());
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EachLevelTest, testing::Range(0, 3));

TEST_F(LevelsTest, OnlyALiveTireEntersAPieceOrReachesACheckpoint) {
    const RoadCreator& road = Load(1, 0);
    Tire& tire = *FindComponent<Tire>();
    const RoadChunk& next = *road.AllChunkGroups().at(1)->FirstChunk();
    const auto putAt = [&](float metres) {
        tire.TeleportTo(next.StartPoint()->Position() + Vector3(0, 0.6f, metres), {});
        Step(4);
    };
    for (const float metres : {-3.0f, 0.0f}) putAt(metres);
    ASSERT_TRUE(tire.IsFrozen());
    EXPECT_EQ(FindComponent<RoadProgression>()->CurrentChunk()->ChunkIndex(), 0);
    EXPECT_EQ(SavedRoad().StartChunkGroupIndex, 0);

    FindComponent<TireLauncher>()->LaunchImmediate();
    // The launched tire rolls in from 12 m back. Its entry has to register before the checkpoint,
    // so the save still holds 0 at first.
    putAt(-12);
    ASSERT_TRUE(RunUntil([&] { return FindComponent<RoadProgression>()->CurrentChunk().Get() == &next; }, 3));
    EXPECT_EQ(SavedRoad().StartChunkGroupIndex, 0) << "the piece comes first";
    EXPECT_TRUE(RunUntil([&] { return SavedRoad().StartChunkGroupIndex == 1; }, 1));
}

TEST_F(LevelsTest, KilledRidersAndTakenShieldsStayGone) {
    using namespace Tolvane2::Creatures;
    using namespace Tolvane2::PickUps;
    const auto count = [](PickUpType type) {
        return std::ranges::count(FindComponents<PickUp>(), type, [](auto& pickUp) { return pickUp->GetPickUpType(); });
    };
    // The forest's last leg opens with a piece that has a shield, and then one with a rider.
    const RoadCreator& road = Load(0, 2);
    const int first = road.AllChunks().begin()->first;
    road.AllChunks().at(first)->CreatePickUps();
    RunFor(0.7);
    const auto coins = count(PickUpType::StarCoin);
    EXPECT_EQ(count(PickUpType::Shield), 1);

    CreatureLauncher& launcher = *road.AllChunks().at(first + 1)->AllCreatureLaunchersAsSpan().front();
    // Raising the event by hand spares a real chase. The reload drops whatever was merely in
    // memory, so the kill must have been saved by the handler itself.
    launcher.CreatureKilled.Raise(launcher, *Assets::Load<Creature>("Prefabs/Riders/Biker.json"));
    _saves->Load();
    EXPECT_THAT(SavedRoad().DestroyedCreaturesIndexes, ElementsAre(ChunkSubIndex{first + 1, 0}));

    SavedRoad().PickedShieldsChunkIndex = {first};
    const RoadCreator& rebuilt = Load(0, 2);
    RunFor(0.7);
    EXPECT_EQ(count(PickUpType::Shield), 0);
    EXPECT_EQ(count(PickUpType::StarCoin), coins);
    EXPECT_TRUE(rebuilt.AllChunks().at(first + 1)->AllCreatureLaunchersAsSpan().front()->IsEliminated());
    EXPECT_FALSE(rebuilt.AllChunks().at(first + 2)->AllCreatureLaunchersAsSpan().front()->IsEliminated());

    for (const int piece : {first, first + 1}) rebuilt.AllChunks().at(piece)->UnloadAllAndDisable();
    RunFor(0.7);
    EXPECT_EQ(count(PickUpType::StarCoin), 0);
}

TEST_F(LevelsTest, TheAmbiencePlaysAtOnceAndTheLevelsMusicFromTheLaunch) {
    Load(2, 1);
    const AudioSource& music = *FindComponent<LevelMusic>()->GetComponent<AudioSource>();
    EXPECT_EQ(FindComponent<LevelMusic>()->GetMusicData()->Name(), "MusicWinter");
    EXPECT_TRUE(FindObject("Ambience")->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(music.IsPlaying());

    FindComponent<TireLauncher>()->LaunchImmediate();
    RunFor(1.2);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
}

}
