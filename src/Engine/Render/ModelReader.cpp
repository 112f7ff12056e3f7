/*
 * Reads model files through deferred futures, whose work is done by the first thread to wait for
 * the result. `ReadAhead` makes one for each file and lets a thread work through them, while
 * `Read` takes the one for its path, or makes a new one, and waits. A failure is stored in the
 * future and thrown from `Read`.
 */
#include "Engine/Render/ModelReader.h"

#include "Engine/Core/Files.h"
#include "Engine/Data/Assets.h"
#include "Engine/Render/GltfReader.h"

namespace Engine {

void ModelReader::ReadAhead() {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Assets::FullPath("Models"))) {
        if (file.path().extension() != ".glb") continue;
        const std::string path = file.path().lexically_relative(Assets::FullPath(""));
        _readings.emplace(path, Defer(path));
    }
    // The thread gets its own copy of the map, because `Read` removes entries from the original
    // meanwhile. The futures in both share their results.
    _thread = std::jthread([readings = _readings](const std::stop_token& stop) {
        for (const auto& [path, reading] : readings)
            if (!stop.stop_requested()) reading.wait();
    });
}

std::shared_ptr<Model> ModelReader::Read(const std::string& path) {
    const auto started = _readings.extract(path);
    return (started ? started.mapped() : Defer(path)).get();
}

ModelReader::Reading ModelReader::Defer(const std::string& path) {
    // It may run on the other thread, so it must not touch the world.
    return std::async(std::launch::deferred, [file = Assets::FullPath(path)] {
        const std::optional<std::string> bytes = Files::Read(file);
        if (!bytes) throw DataError("no such file");
        return std::make_shared<Model>(ReadGltf(*bytes));
    });
}

}
