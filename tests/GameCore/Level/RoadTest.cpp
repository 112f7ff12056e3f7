/*
 * Builds a small road from templates given as JSON and checks its numbering, joints, progress,
 * checkpoints and unloading; further tests cover level choice, environment and the wall tool.
 * Build wires up three components in order: the creator lays the first pieces, and then the loader
 * and the progression attach to them. Later pieces come one a frame, so a test that wants the
 * whole road steps first. Entries and checkpoints are set off by raising their events, with no
 * tire in play.
 */
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/Road/RoadLoader.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/ChunkEnterPoint.h"
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"
#include "GameCore/Level/RoadChunks/ChunkWallColliders.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Level/RoadSaveData.h"
#include "GameCore/Level/TireLaunchRamp.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Kestrune::Modules::SaveLoadSystem;
using namespace Tolvane2::Level;
using namespace Tolvane2::Level::Chunks;
using namespace Tolvane2::Level::Road;

namespace {

// The corner is 10 m long and leaves to the right. Its spline reaches 5 m beyond either connection point.
constexpr std::string_view TEMPLATES = R"({"active": false, "children": [
  {"name": "Long", "SplineContainer": {"splines": [[[0, 0, 0], [0, 0, 30]], [[4, 0, 0], [4, 0, 30]]]},
   "RoadChunk": {"_startPoint": "A", "_endPoint": "B", "_mainDistanceSpline": ".", "_mainSplines": ["."]},
   "children": [{"name": "A", "ConnectionPoint": {}}, {"name": "B", "position": [0, 0, 30], "ConnectionPoint": {}}]},
  {"name": "Corner", "SplineContainer": {"splines": [[[0, 0, 0], [0, 0, 20]]]},
   "RoadChunk": {"_startPoint": "A", "_endPoint": "B", "_mainDistanceSpline": "."},
   "children": [{"name": "A", "position": [0, 0, 5], "ConnectionPoint": {}},
                {"name": "B", "position": [0, 0, 15], "rotation": [0, 90, 0], "ConnectionPoint": {}}]},
  {"name": "Checkpoint", "TireLaunchRamp": {}, "ChunkSavePoint": {"_ramp": "."}}]})";

// The pieces get the numbers 0 and 1 in group 0, 2 in group 1, 3 and 4 in group 2, and 5 in group
// 3. The finish piece follows as number 6 in a group of its own, 4.
constexpr std::string_view LEVEL = R"({"_finishChunk": "Long", "_allChunkGroups": [
  {"_chunks": ["Long", "Corner"]}, {"_chunks": ["Long"]}, {"_chunks": ["Long", "Long"]}, {"_chunks": ["Corner"]}]})";

/// Lets fields name the children of an object.
struct ChildSource final : FieldSource {
    explicit ChildSource(const SceneObject& parent) : parent(parent) {}

    bool IsAsset() const override { return true; }
    // Looks among the components of the named child for the first that the field's type accepts;
    // if none fits, the result is null.
    Object* Resolve(const Json& name, const ReferenceType& type) const override {
        for (const auto& component : parent.GetTransform().Find(name.AsText())->GetSceneObject().Components())
            if (type.accepts(*component)) return component.get();
        return nullptr;
    }

    const SceneObject& parent;
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.02f; }

class RoadTest : public Testing::WorldTest {
protected:
    RoadTest() {
        StartApplicationContext();
        _saves = Services().Resolve<ISaveLoadSystem>();
        _saves->Load();
    }

    void Build(int startGroup) {
        const ChildSource templates(Spawn(TEMPLATES));
        Record(_level).Read(Json::Parse(LEVEL), templates);
        const SceneObject& road = Spawn(R"({"position": [0, 2, 0], "RoadLoader": {}, "RoadProgression": {},
                                            "RoadCreator": {"_enterPointPrefab": "Prefabs/Road/EnterPoint.json"}})");
        _creator = road.GetComponent<RoadCreator>();
        _loader = road.GetComponent<RoadLoader>();
        _progression = road.GetComponent<RoadProgression>();
        Record(*_creator).Read(Json::Parse(R"({"_savePointPrefab": "Checkpoint"})"), templates);

        _creator->Construct(_level, _saves, {}, {}, {});
        _loader->Construct(_creator, _saves);
        _progression->Construct(_creator);
        _creator->CreateRoad(startGroup, {});
        _loader->SubscribeToRoadSavePoints();
        _progression->Initialize();
    }

    RoadChunk& Piece(int index) const { return *_creator->AllChunks().at(index); }
    void Enter(int index) const { Piece(index).EnterPoint()->PlayerEntered.Raise(*Piece(index).EnterPoint()); }

    /// "chunk/group" for each piece, with a star for a checkpoint.
    std::string Layout() const {
        std::string layout;
        for (const auto& [index, piece] : _creator->AllChunks())
            layout += fmt::format("{}/{}{} ", piece->ChunkIndex(), piece->GroupIndex(),
                                  piece->PossibleSavePoint() ? "*" : "");
        return layout;
    }

    Ref<ISaveLoadSystem> _saves;
    LevelChunksData _level;
    Ref<RoadCreator> _creator;
    Ref<RoadLoader> _loader;
    Ref<RoadProgression> _progression;
};

TEST_F(RoadTest, BuildsTwoGroupsAtOnceAndKeepsTheNumbersFromAnyStart) {
    // Two groups stand without a single Step. From start 1 the numbers begin at 2, not 0, and from
    // start 3 the second group is the finish. Piece 5 has no star, since just the finish comes
    // after it.
    const std::string_view expected[] = {"0/0 1/0* 2/1* ", "2/1* 3/2 4/2* ", "3/2 4/2* 5/3 6/4 ", "5/3 6/4 "};
    for (int start = 0; start < 4; ++start) {
        Build(start);
        EXPECT_EQ(Layout(), expected[start]);
        EXPECT_EQ(_progression->CurrentChunkGroup()->GroupIndex(), start);
        EXPECT_THAT(_progression->CurrentChunk()->StartPoint()->Position(), IsNear(Vector3(0, 2, 0)));
    }
}

TEST_F(RoadTest, TheOtherPiecesFollowInOrderOneAFrameAndJoinEndToEnd) {
    Build(0);
    for (int frame = 0; frame < 12; ++frame) {
        const std::size_t before = _creator->AllChunks().size();
        Step();
        EXPECT_LE(_creator->AllChunks().size(), before + 1);
    }
    EXPECT_EQ(Layout(), "0/0 1/0* 2/1* 3/2 4/2* 5/3 6/4 ");
    EXPECT_EQ(CountLogged("Async Chunk Created! GroupIndex: 4. ChunkIndex: 6. Name: Long"), 1);
    // Piece 0 runs along Z to 30, corner 1 to 40 and turns right, and pieces 2 to 4 bring X to 90,
    // where the checkpoint stands at the joint. Corner 5 goes on to 100 and turns right again, so
    // the finish runs back from Z 40 to 10.
    EXPECT_THAT(Piece(4).PossibleSavePoint()->GetTransform().Position(), IsNear(Vector3(90, 2, 40)));
    EXPECT_THAT(Piece(6).EndPoint()->Position(), IsNear(Vector3(100, 2, 10)));
}

TEST_F(RoadTest, ProgressThroughAGroupIsItsShareOfTheDistance) {
    Build(0);
    const RoadChunkGroup& group = *_creator->AllChunkGroups().at(0);
    // Group 0 measures 30 + 10 = 40 m, so 35 m along gives 0.875. At 44 m the corner's spline
    // still goes on past its end point, but the progress has to stop at 1 and the position at 40.
    for (const float metres : {0.0f, 12.0f, 30.0f, 35.0f, 40.0f, 44.0f}) {
        const float reached = std::min(metres, 40.0f);
        EXPECT_NEAR(group.GetNormalizedProgress({3, 2, metres}, Piece(metres < 30 ? 0 : 1)), reached / 40, 0.001);

        Vector3 position, forward, normal;
        group.GetPositionFromNormalizedProgress(metres / 40, position, forward, normal);
        EXPECT_THAT(position, IsNear(Vector3(0, 2, reached)));
    }
    // A piece of another group gives 0, and a group without pieces counts as finished.
    EXPECT_EQ(group.GetNormalizedProgress({0, 2, 20}, Piece(2)), 0);
    EXPECT_EQ(RoadChunkGroup(0).GetNormalizedProgress({}, Piece(0)), 1);
}

TEST_F(RoadTest, FindsTheNearestCentreLineOrElseTheStartPoint) {
    Build(0);
    Vector3 position, forward;
    // Piece 2 heads along X from Z 40, which puts its second spline, 4 m to the right, at Z 36.
    // That is 1 m from the point sideways, the first one 3 m.
    EXPECT_TRUE(Piece(2).FindClosestPointInChunk({10, 5, 37}, position, forward));
    EXPECT_THAT(position, IsNear(Vector3(10, 2, 36)));
    EXPECT_THAT(forward, IsNear(RIGHT));

    Piece(0).FindClosestPointInChunk({2, 2, 15}, position, forward);
    EXPECT_THAT(position, IsNear(Vector3(0, 2, 15))) << "the earlier line wins a tie";

    // The corner names no main splines, so the search fails and hands back its start point.
    EXPECT_FALSE(Piece(1).FindClosestPointInChunk({0, 2, 38}, position, forward));
    EXPECT_THAT(position, IsNear(Vector3(0, 2, 30)));
}

TEST_F(RoadTest, ACheckpointIsOnDiskBeforeItIsAnnounced) {
    Build(0);
    Step(12);
    int heard = -1;
    // Reloading inside the listener throws away unsaved changes, so a right answer proves that the
    // save was written before the event.
    _loader->PlayerReachedSavePoint.Add(this, [&] {
        _saves->Load();
        heard = _loader->LoadStartChunkGroupIndex(4);
    });
    for (const auto [piece, nextGroup] : {std::pair(1, 1), std::pair(4, 3)}) {
        Piece(piece).PossibleSavePoint()->PlayerDetected.Raise(*Piece(piece).PossibleSavePoint());
        EXPECT_EQ(heard, nextGroup);
    }
    EXPECT_EQ(CountLogged("Saved Chunk Index: 3"), 1);

    // With 3 stored, the argument is the number of groups: 2 groups cap it at 1, and 0 groups or a
    // stored -1 end at 0.
    EXPECT_EQ(_loader->LoadStartChunkGroupIndex(2), 1);
    EXPECT_EQ(_loader->LoadStartChunkGroupIndex(0), 0);
    _saves->GetData<RoadSaveData>(SaveDataIds::ROAD_DATA)->StartChunkGroupIndex = -1;
    EXPECT_EQ(_loader->LoadStartChunkGroupIndex(4), 0);
}

TEST_F(RoadTest, AnnouncesPiecesAndGroupsAndUnloadsBehindTheTireButNotUnderIt) {
    Build(0);
    Step(12);
    std::string heard;
    _progression->CurrentChunkChanged.Add(this,
                                          [&](RoadChunk& piece) { heard += fmt::format("{} ", piece.ChunkIndex()); });
    _progression->ChunkGroupChanged.Add(this, [&](Ref<RoadChunkGroup> from, Ref<RoadChunkGroup> to) {
        heard += fmt::format("({}>{}) ", from->GroupIndex(), to->GroupIndex());
    });
    const Ref<TireLaunchRamp> ramp = Piece(1).PossibleSavePoint()->Ramp();
    ramp->SetHasPlayerInside(true);
    // Entering the current piece again is silent, and a new piece is announced before its group.
    for (const int piece : {0, 1, 1, 2, 3}) Enter(piece);
    EXPECT_EQ(heard, "1 2 (0>1) 3 (1>2) ");

    const auto isLoaded = [&](int piece) { return Piece(piece).GetSceneObject().IsActiveSelf(); };
    // 12 s pass here, enough to unload piece 0, while the occupied ramp holds piece 1. Its wait
    // starts when the ramp is left: after 38 * 0.25 = 9.5 s it is still there, after 10.5 s it is
    // gone.
    Step(48, 0.25);
    EXPECT_FALSE(isLoaded(0));
    ramp->SetHasPlayerInside(false);
    Step(38, 0.25);
    EXPECT_TRUE(isLoaded(1));
    Step(4, 0.25);
    EXPECT_FALSE(isLoaded(1));
    EXPECT_TRUE(isLoaded(3));
}

TEST_F(RoadTest, LevelsLoopAndANegativeIndexIsTheFirst) {
    auto& provider = Spawn<LevelDataProvider>(R"({"prefab": "Prefabs/Services/Road.json"})");
    // With three levels, 3 wraps to index 0 and 7 to 1. Being first goes by the saved number, not
    // by the level shown, so 3 is not first; LevelIndex lifts negatives to 0 but does not wrap.
    const std::tuple<int, std::string_view, bool> cases[] = {
        {0, "Forest", true}, {3, "Forest", false}, {7, "Desert", false}, {-2, "Forest", true}};
    for (const auto& [saved, name, isFirst] : cases) {
        _saves->GetData<Data::LevelsSaveData>(SaveDataIds::LEVELS)->LevelIndex = saved;
        provider.LoadCurrentLevelData();
        EXPECT_EQ(provider.CurrentLevelData()->Name(), name);
        EXPECT_EQ(provider.IsFirstLevel(), isFirst);
        EXPECT_EQ(provider.LevelIndex(), std::max(saved, 0));
    }
    EXPECT_THAT([&] { Spawn<LevelDataProvider>(R"({"LevelDataProvider": {}})").LoadCurrentLevelData(); },
                ThrowsMessage<DataError>(HasSubstr("no levels")));
}

TEST_F(RoadTest, ALevelShowsItsEnvironmentOrElseTheDefault) {
    auto& provider = Spawn<LevelDataProvider>(R"({"LevelDataProvider": {}})");
    Services().BindInstance<ILevelDataProvider>(provider);
    const auto sunOf = [&](Ref<LevelChunksData> level) {
        provider.SetCustomCurrentLevel(level);
        const Light& sun = Spawn<Light>(R"({"Light": {}, "LevelVisualUpdater": {"_sunLight": ".",
            "_defaultEnvironmentData": {"LevelEnvironmentData": {"_fogColor": "#000000"}}}})");
        Step();
        return sun.ColorTemperature();
    };
    // Build has not run, so this level is empty and the default environment has to show.
    EXPECT_EQ(sunOf(_level), 11136);
    EXPECT_EQ(World::Get<Graphics>().atmosphere.fogColor, BLACK);
    EXPECT_FALSE(FindObject("Backdrop"));

    EXPECT_LT(sunOf(Assets::Load<LevelChunksData>("Data/Levels/Desert.json")), Light::NEUTRAL_TEMPERATURE);
    EXPECT_TRUE(FindObject("Backdrop"));
}

TEST_F(RoadTest, TheWallToolLinesTheRoadUntilItGetsTooNarrow) {
    Spawn(R"({"layer": "Road", "BoxCollider": {"center": [0, -1, 10], "size": [10.5, 2, 25]},
              "BoxCollider#2": {"center": [0, -1, 40], "size": [4, 2, 35]}})");
    auto& tool = Spawn<ChunkWallColliders>(R"({"children": [{"name": "Wall", "active": false},
        {"ChunkWallColliders": {"_wallColliderPrefab": "../Wall"}}]})");
    tool.SamplePoints();

    std::vector<Vector3> walls;
    for (const Transform* wall : tool.GetTransform().Children()) {
        walls.push_back(wall->Position());
        EXPECT_THAT(wall->LocalScale(), IsNear(Vector3(1, 1, 10)));
    }
    // The wide box spans X -5.25 to 5.25 and Z -2.5 to 22.5, the other is 4 m wide up to 57.5.
    // Walls 10 m long therefore fit at Z 5 and 15, and the next, from 20 to 30, would reach the
    // narrow part. The left side comes first.
    EXPECT_THAT(walls, ElementsAre(IsNear(Vector3(-6, 0, 5)), IsNear(Vector3(-6, 0, 15)), IsNear(Vector3(6, 0, 5)),
                                   IsNear(Vector3(6, 0, 15))));
}

}
