#pragma once

#include "Engine/Data/Preferences.h"
#include "Orbenna/Orbenna.h"
#include "Support/WorldTest.h"

namespace Platform::Desktop {
class TestAdNetwork;
}

namespace Testing {

/// A world for the publishing SDK, with what it sends read back from "events.jsonl".
class SdkTest : public WorldTest {
protected:
    /// Lays JSON over the build settings, until the next `Restart`.
    static void Configure(std::string_view settings);
    /// Has `document` be the stored copy of the remote configuration.
    void StoreDocument(std::string_view document) const { _data.Write(StoredDocumentName(), document); }
    static std::string StoredDocumentName();
    /// Starts the SDK and waits until it is initialised.
    void StartSdk();
    /// Runs frames in which no virtual time passes, for as long as it takes another thread to make `condition` true.
    [[nodiscard]] bool Await(const std::function<bool()>& condition);

    /// The journal's entries of one kind.
    std::vector<Engine::Json> Calls(std::string_view call) const;
    /// The names of the events that begin with `prefix`, in order.
    std::vector<std::string> EventNames(std::string_view prefix = "") const;
    /// The records of the events of that name.
    std::vector<Engine::Json> Records(std::string_view event) const;
    std::vector<std::string> Contexts(std::string_view event) const;

    static Engine::Preferences& Stored() { return Engine::World::Get<Engine::Preferences>(); }
    static Platform::Desktop::TestAdNetwork& AdNetwork();
};

}
