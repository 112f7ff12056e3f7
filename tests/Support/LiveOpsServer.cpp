#include "Support/LiveOpsServer.h"

#include "Engine/Core/Files.h"
#include "Orbenna/SdkText.h"

namespace Testing {

using namespace Engine;
namespace fs = std::filesystem;

LiveOpsServer::LiveOpsServer() {
    const fs::path example = Tolvane2::App::Game::ProjectFolder() / "examples/live-ops";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(example / "www"))
        if (entry.is_regular_file())
            Serve("/" + fs::relative(entry, example / "www").string(), {.body = ReadWithOwnAddress(entry)});

    Json config = Json::Parse(ReadWithOwnAddress(example / "config.json"));
    config.Merge(Json::Parse(R"({"desktop": {"browser": ""}})"));
    _folder.Write("config.json", config.ToString());
}

std::string LiveOpsServer::ReadWithOwnAddress(const fs::path& file) const {
    std::string text = Files::Read(file).value();
    OrbennaSpace::SdkText::ReplaceAll(text, "http://127.0.0.1:8765", Url());
    return text;
}

}
