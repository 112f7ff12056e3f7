/*
 * Starts the publishing SDK in the test's world and reads back its journal, one JSON entry on each
 * line. Calls picks entries by kind, and the event queries narrow those down, Contexts by way of
 * Records. The file is read anew for each query, so a result does not grow with later events.
 */
#include "Support/SdkTest.h"

#include <sstream>
#include <thread>

#include "Engine/Core/Application.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Platform/Desktop/TestAds/TestAdNetwork.h"

namespace Testing {

using namespace Engine;
using namespace OrbennaSpace;

void SdkTest::Configure(std::string_view settings) { World::Get<Application>().MergeSettings(Json::Parse(settings)); }

std::string SdkTest::StoredDocumentName() {
    // Needs a running world for the version: id "abc" and version "1.2" give "GameConfig_abc_1.2".
    return "GameConfig_" + OrbennaConfig::gameId() + "_" + World::Get<Application>().Version();
}

void SdkTest::StartSdk() {
    Orbenna::Init();
    Step(3);
    // The configuration is awaited in real time. After it, the SDK has 0.2 virtual seconds, or 12
    // frames, to finish.
    ASSERT_TRUE(Await([] { return OrbennaRemoteConfig::Get().initialized; }));
    ASSERT_TRUE(RunUntil(Orbenna::initialized, 0.2));
}

bool SdkTest::Await(const std::function<bool()>& condition) {
    // At least a millisecond each, so it gives up after 30 real seconds or more.
    for (int attempts = 0; attempts < 30'000 && !condition(); ++attempts) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step(1, 0);
    }
    // Asked once more, so that a success in the last frame still counts.
    return condition();
}

std::vector<Json> SdkTest::Calls(std::string_view call) const {
    std::vector<Json> entries;
    std::istringstream lines(_data.Read("events.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (Json entry = Json::Parse(line); entry["call"].AsText() == call) entries.push_back(std::move(entry));
    return entries;
}

std::vector<std::string> SdkTest::EventNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const Json& entry : Calls("SendEvent"))
        if (entry["event"].AsText().starts_with(prefix)) names.emplace_back(entry["event"].AsText());
    return names;
}

std::vector<Json> SdkTest::Records(std::string_view event) const {
    std::vector<Json> records;
    for (const Json& entry : Calls("SendEvent"))
        if (entry["event"].AsText() == event) records.push_back(entry["record"]);
    return records;
}

std::vector<std::string> SdkTest::Contexts(std::string_view event) const {
    std::vector<std::string> contexts;
    for (const Json& record : Records(event)) contexts.emplace_back(record["context"].AsText());
    return contexts;
}

Platform::Desktop::TestAdNetwork& SdkTest::AdNetwork() {
    // Throws std::bad_cast if the world uses another ad network.
    return dynamic_cast<Platform::Desktop::TestAdNetwork&>(World::Get<Platform::IAdMediation>());
}

}
