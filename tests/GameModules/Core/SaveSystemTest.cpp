/*
 * Checks how saved records, preferences and currencies reach the disk and come back. Records are
 * fetched by id and type, changed through the returned reference and written as one JSON file
 * each; the wallet keeps its totals in such a record. A restart stands for a new run of the game:
 * the services are resolved anew and the files remain. The tests compare exact file text, feed in
 * damaged files and make writes fail.
 */
#include "Engine/Data/Preferences.h"
#include "GameCore/Level/RoadSaveData.h"
#include "GameCore/Tire/TireSaveData.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/SaveSystemExtensions.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesConfig.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Kestrune::Modules::GameResources;
using namespace Kestrune::Modules::SaveLoadSystem;
using Data::LevelsSaveData;
using Tolvane2::Level::RoadSaveData;
using Tolvane2::Tires::TireSaveData;

class SaveSystemTest : public Testing::WorldTest {
protected:
    SaveSystemTest() { StartAgain(); }

    // Both references are resolved again after the restart. Load comes before the wallet's
    // Initialize, which takes its totals from the loaded record.
    void StartAgain() {
        Restart();
        Spawn(R"({"SignalsInstaller": {}, "SaveSystemInstaller": {}, "GameResourcesServiceInstaller": {}})");
        _saves = Services().Resolve<ISaveLoadSystem>();
        _wallet = Services().Resolve<IGameResourcesService>();
        _saves->Load();
        _wallet->Initialize();
    }

    Ref<ISaveLoadSystem> _saves;
    Ref<IGameResourcesService> _wallet;
};

TEST_F(SaveSystemTest, FilesHaveTheirExactFormAndOldRecordsKeepTheirValues) {
    EXPECT_TRUE(std::filesystem::is_empty(_data.Path()));
    const Ref<RoadSaveData> road = _saves->GetData<RoadSaveData>("RoadData");
    road->PickedShieldsChunkIndex = {3};
    road->DestroyedCreaturesIndexes = {{5, 2}};
    _saves->GetData<TireSaveData>("TireData")->MaxNormalizedChunkProgress = 0.1f;
    _saves->SaveAll();
    const std::pair<const char*, const char*> files[] = {
        {"Settings.json", R"({"SoundVolume":1.0,"MusicVolume":1.0,"VibrationEnabled":true})"},
        {"AdaptivePerformance.json", R"({"AutoQualitySettings":true,"QualitySettings":2})"},
        {"Resources.json", R"({"resources":{"Keys":[],"Values":[]}})"},
        {"Levels.json", R"({"LevelIndex":0})"},
        {"RoadData.json",
         R"({"StartChunkGroupIndex":0,"PickedShieldsChunkIndex":[3],"DestroyedCreaturesIndexes":[{"ChunkIndex":5,"ItemIndex":2}]})"},
        {"TireData.json",
         R"({"LifeLevel":0,"MassLevel":0,"MoneyLevel":0,"AdditionalLifeLevels":0,"LaunchesCount":0,"MaxNormalizedChunkProgress":0.1,"FullDeathsCount":0})"},
        {"AdsData.json", R"({"CurrentLevelIndex":0,"StartLevelInvoked":false})"},
    };
    for (const auto& [name, content] : files) EXPECT_EQ(_data.Read(name), content);

    _saves->ClearAll();
    // Clearing leaves a record that is still held as it was; the empty one arrives with the next
    // run.
    EXPECT_TRUE(road->HasDestroyedCreature(5, 2));
    StartAgain();
    EXPECT_FALSE(_saves->GetData<RoadSaveData>("RoadData")->HasDestroyedCreature(5, 2));
}

TEST_F(SaveSystemTest, ABadFileGivesTheDefaultRecordAndSparesTheOthers) {
    _data.Write("Levels.json", R"({"Unknown":[1],"LevelIndex":4})");
    // Where LifeLevel 7 stands ahead of the fault, a record applied halfway would show 7 instead
    // of 0. The large numbers overflow an int and a float, and a whole record followed by two
    // million spaces is refused too. The last entry gives its length because it contains a zero
    // byte.
    const std::string bad[] = {"",
                               "{}",
                               "null",
                               "[]",
                               R"({"LifeLevel":7,"MassLe)",
                               R"({"LifeLevel":7,"MassLevel":"many"})",
                               R"({"LifeLevel":7,"MassLevel":99999999999})",
                               R"({"LifeLevel":7,"MaxNormalizedChunkProgress":1e99})",
                               R"({"LifeLevel":7,"x":)" + std::string(100'000, '['),
                               R"({"LifeLevel":7})" + std::string(2'000'000, ' '),
                               std::string("\xff\0\xfe", 3)};
    for (const std::string& content : bad) {
        _data.Write("TireData.json", content);
        StartAgain();
        EXPECT_EQ(_saves->GetData<TireSaveData>("TireData")->LifeLevel, 0) << content.substr(0, 60);
        EXPECT_EQ(_saves->GetData<LevelsSaveData>("Levels")->LevelIndex, 4);
    }
}

TEST_F(SaveSystemTest, AWrongIdOrTypeOrAFailedWriteLosesNothing) {
    // Written after the record was loaded with LevelIndex 0, so a 4 in the file means it was not
    // touched and a 0 that a save went through.
    _data.Write("Levels.json", R"({"LevelIndex":4})");
    _saves->Save<TireSaveData>("Levels");
    _saves->Save<TireSaveData>("Nothing");
    EXPECT_EQ(CountLogged("' not found in the provider."), 2);
    EXPECT_FALSE(_data.Read("Nothing.json"));

    // On Linux a write to /dev/full fails for lack of space. The link catches the temporary file
    // that a save writes first, so the real file keeps its old text.
    std::filesystem::create_symlink("/dev/full", _data.Path() / "Levels.json.tmp");
    _saves->Save<LevelsSaveData>("Levels");
    EXPECT_EQ(CountLogged("FileDataStreamer: Error writing to file at " + _data.Path().string() +
                          "/Levels.json. Exception: No space"),
              1);
    EXPECT_EQ(_data.Read("Levels.json"), R"({"LevelIndex":4})");
    _saves->Save<LevelsSaveData>("Levels");
    EXPECT_EQ(_data.Read("Levels.json"), R"({"LevelIndex":0})");
}

TEST_F(SaveSystemTest, PreferencesThatFailedToSaveGoOutWithTheNextSave) {
    auto& preferences = World::Get<Preferences>();
    preferences.SetInt("Answer", 42);
    std::filesystem::create_symlink("/dev/full", _data.Path() / "Preferences.json.tmp");
    preferences.Save();
    ASSERT_EQ(CountLogged("Preferences: Not saved"), 1);
    // Nothing has been set since the failure, so the value goes out only if it still counts as
    // unsaved.
    preferences.Save();
    EXPECT_THAT(_data.Read("Preferences.json").value_or(""), HasSubstr(R"("Answer":42)"));
}

TEST_F(SaveSystemTest, TheBinaryFormatterAndThePreferencesStreamerCarryARecordAcrossRuns) {
    RoadSaveData road;
    // 300 does not fit in one byte and -1 needs its sign, so a format that narrows the numbers
    // would lose them.
    road.DestroyedCreaturesIndexes = {{300, -1}};
    const BinaryDataFormatter formatter;
    PreferencesDataStreamer().Write("road", SaveSystemExtensions::Serialize(formatter, road));
    StartAgain();

    PreferencesDataStreamer streamer;
    std::string text;
    ASSERT_TRUE(SaveSystemExtensions::TryRead(streamer, "road", text));
    EXPECT_TRUE(SaveSystemExtensions::Deserialize<RoadSaveData>(formatter, text)->HasDestroyedCreature(300, -1));
    // Data cut to 20 characters gives an empty result instead of half a record.
    EXPECT_FALSE(SaveSystemExtensions::Deserialize<RoadSaveData>(formatter, text.substr(0, 20)));
    streamer.Delete("road");
    EXPECT_FALSE(streamer.Read("road"));
}

TEST_F(SaveSystemTest, CurrenciesAreSavedInOrderOfArrivalBeforeTheyAreAnnounced) {
    std::vector<std::string> heard;
    Services().Resolve<SignalBus>()->Subscribe<ResourceChangeSignal>(this, [&](const ResourceChangeSignal& change) {
        // The file is read inside the handler, so its text shows what was stored before the signal
        // went out.
        heard.push_back(fmt::format("{} {} {} {}", EnumName(change.ResourceType), change.ChangeAmount,
                                    change.TotalAfterChange, _data.Read("Resources.json").value()));
    });
    EXPECT_FALSE(_wallet->TryRemoveResources(ResourceType::Shields, 0));
    _wallet->AddResource(ResourceType::Coins, -5);
    _wallet->AddResource(ResourceType::Shields, 1);
    _wallet->AddResource(ResourceType::Coins, 50);
    EXPECT_FALSE(_wallet->TryRemoveResources(ResourceType::Coins, 51));
    EXPECT_TRUE(_wallet->TryRemoveResources(ResourceType::Shields, 1));
    // Removing nothing, adding -5 and asking for 51 of 50 coins leave no entry. Keys follow
    // arrival, Shields as 2 ahead of Coins as 0, and a total of zero keeps its key. The change
    // amount of a removal is positive.
    EXPECT_THAT(heard, ElementsAre(R"(Shields 1 1 {"resources":{"Keys":[2],"Values":[1]}})",
                                   R"(Coins 50 50 {"resources":{"Keys":[2,0],"Values":[1,50]}})",
                                   R"(Shields 1 0 {"resources":{"Keys":[2,0],"Values":[0,50]}})"));
    // 50 + INT_MAX would overflow; the total stops at INT_MAX.
    _wallet->AddResource(ResourceType::Coins, INT_MAX);
    StartAgain();
    EXPECT_EQ(_wallet->GetCount(ResourceType::Coins), INT_MAX);
    EXPECT_TRUE(Assets::LoadByName<GameResourcesConfig>(AssetPath::GAME_RESOURCES_CONFIG)
                    ->GetResourceData(ResourceType::Gems)
                    ->Icon);
}

TEST_F(SaveSystemTest, StoredDictionariesCopeWithRepeatedAndUnpairedKeys) {
    // Key 2 is paired with 5 and then with 7, and the later value wins. Key 0 has no value and is
    // left out, which leaves a count of 1.
    _data.Write("Resources.json", R"({"resources":{"Keys":[2,2,0],"Values":[5,7]}})");
    StartAgain();
    EXPECT_THAT(_wallet->GetAllResources().Count(), 1);
    EXPECT_EQ(_wallet->GetCount(ResourceType::Shields), 7);

    Kestrune::DictionarySerializable<int, std::string> authored;
    OverwriteFromJson(authored, R"({"keyValues":[{"Key":1,"Value":"a"},{"Key":1,"Value":"b"},{"Key":2,"Value":"c"}]})");
    authored[0] = "z";
    // In this form the first entry for a key stays: reading ends at the repeated 1, so "b" and the
    // later "c" are gone. The new key 0 goes to the end, unsorted.
    EXPECT_EQ(ToJson(authored), R"({"keyValues":[{"Key":1,"Value":"a"},{"Key":0,"Value":"z"}]})");
    EXPECT_EQ(CountLogged("repeats a key"), 1);
}

}
