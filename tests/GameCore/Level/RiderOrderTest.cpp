/*
 * Guards the order of riders in the road prefabs. It walks the JSON files under Prefabs/Road,
 * reads each piece straight from its loaded asset without spawning it, and turns its launchers
 * into a text such as "Bandit 58, Biker 90". These texts are compared with a table kept in the
 * code, in both directions: a piece with riders that is new, changed, gone or stripped of them
 * fails.
 */
#include "Engine/Data/Assets.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "Support/WorldTest.h"

using namespace Engine;
using Tolvane2::Creatures::CreatureLauncher;
using Tolvane2::Level::Chunks::RoadChunk;

namespace {

/// Each road piece's riders in the order of its launchers, as saves know them: the rider and the metres along the
/// piece.
const std::map<std::string, std::string, std::less<>> SHIPPED_RIDERS = {
    {"Prefabs/Road/Desert/Arch.json", "Biker 58"},
    {"Prefabs/Road/Desert/Canyon.json", "Bandit 58"},
    {"Prefabs/Road/Desert/Highway.json", "Bandit 58, Biker 90"},
    {"Prefabs/Road/Desert/Oasis.json", "Bandit 58"},
    {"Prefabs/Road/Desert/Sidewinder.json", "Goblin 58"},
    {"Prefabs/Road/Forest/Farm.json", "Biker 58"},
    {"Prefabs/Road/Forest/Gorge.json", "Goblin 58"},
    {"Prefabs/Road/Forest/Meadow.json", "Goblin 58, Biker 90"},
    {"Prefabs/Road/Forest/WindmillHill.json", "Goblin 58"},
    {"Prefabs/Road/Forest/Woods.json", "Bandit 58"},
    {"Prefabs/Road/Winter/Cabins.json", "Goblin 58"},
    {"Prefabs/Road/Winter/Downhill.json", "Goblin 58, Bandit 90"},
    {"Prefabs/Road/Winter/Pass.json", "Biker 58"},
    {"Prefabs/Road/Winter/Pinewood.json", "Goblin 58"},
    {"Prefabs/Road/Winter/SkiJump.json", "Bandit 90"},
};

/// The launchers as the piece numbers them: its authored list, or else all of them in the order of its hierarchy.
std::string RidersOf(const RoadChunk& piece) {
    const auto authored = piece.AllCreatureLaunchersAsSpan();
    // The order is kept as found: sorting the launchers would hide the very change that the test
    // looks for.
    const std::vector<Ref<CreatureLauncher>> launchers = authored.empty()
                                                             ? piece.GetComponentsInChildren<CreatureLauncher>(true)
                                                             : std::vector(authored.begin(), authored.end());
    std::vector<std::string> riders;
    for (const Ref<CreatureLauncher>& launcher : launchers) {
        // In the piece's own space the result does not depend on where it stands. Rounding lets a
        // rider shift slightly, 57.6 and 58.4 both give 58, but a real move needs a new table
        // entry even if the order is unchanged.
        const Vector3 place = piece.GetTransform().InverseTransformPoint(launcher->GetTransform().Position());
        riders.push_back(fmt::format("{} {}", launcher->CreatureType()->Name(), RoundToInt(place.z)));
    }
    return fmt::format("{}", fmt::join(riders, ", "));
}

using RiderOrderTest = Testing::WorldTest;

TEST_F(RiderOrderTest, EveryRoadPieceKeepsTheOrderOfItsRidersThatSavesRelyOn) {
    std::map<std::string, std::string, std::less<>> found;
    const std::filesystem::path root = Assets::FullPath("");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::FullPath("Prefabs/Road"))) {
        if (entry.path().extension() != ".json") continue;
        // Forward slashes on every platform, as in the table's keys.
        const std::string file = entry.path().lexically_relative(root).generic_string();
        const auto* object = dynamic_cast<const SceneObject*>(&World::Get<Assets>().ObjectIn(file));
        // Prefabs that are no scene object or have no RoadChunk are passed over, and so are pieces
        // without riders, which need no table entry.
        const Ref<RoadChunk> piece = object ? object->GetComponent<RoadChunk>() : nullptr;
        if (const std::string riders = piece ? RidersOf(*piece) : ""; !riders.empty()) found[file] = riders;
    }
    // Without this, a folder that yields nothing would fail once for each table entry instead of
    // once.
    ASSERT_THAT(found, Not(IsEmpty()));

    for (const auto& [file, riders] : SHIPPED_RIDERS) found.try_emplace(file);  // a piece or its riders removed
    for (const auto& [file, riders] : found) {
        const auto shipped = SHIPPED_RIDERS.find(file);
        EXPECT_EQ(riders, shipped == SHIPPED_RIDERS.end() ? "" : shipped->second)
            << file << ": a saved rider kill names its launcher by its place among the piece's launchers, so in a "
            << "piece that has shipped they keep their order: one moved before another, inserted or removed makes runs "
            << "in progress bring back a killed rider and leave out one that lives. Put them back in order, or add a "
            << "new one after the others. Then, or for a new piece, write its order in SHIPPED_RIDERS.";
    }
}

}
