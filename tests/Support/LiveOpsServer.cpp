/*
 * Registers every regular file of the example's web folder as an answer, then writes a copy of its
 * settings that leads to this server. The base class has bound the port by then, so Url is already
 * final.
 */
#include "Support/LiveOpsServer.h"

#include "Engine/Core/Files.h"

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

LiveOpsServer::LiveOpsServer(float firstAnswerDelay) {
    const fs::path example = Tolvane2::App::Game::ProjectFolder() / "examples/live-ops";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(example / "www")) {
        if (!entry.is_regular_file()) continue;
        // "www/configs/a.json" is served as "/configs/a.json", and its first part, "configs",
        // earns it the delay.
        const fs::path path = fs::relative(entry, example / "www");
        Serve("/" + path.string(), {.body = Files::Read(entry).value(),
                                    .delaySeconds = path.begin()->string() == "configs" ? firstAnswerDelay : 0});
    }

    Json config = Json::Parse(Files::Read(example / "config.json").value());
    config.Merge(Json::Parse(fmt::format(R"({{"sdk": {{"serverUrl": "{}"}}, "desktop": {{"browser": ""}}}})", Url())));
    _folder.Write("config.json", config.ToString());
}

}
