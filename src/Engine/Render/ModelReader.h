#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "Engine/Core/Object.h"

namespace Engine {

class Model;

/// Reads model files. It can read ahead on a thread of its own, which takes a third off the first scene's
/// load; each file is read once, by whichever thread comes to it first.
class ModelReader final : public Object {
public:
    /// Starts on every model under "Models/". Call it once.
    void ReadAhead();
    /// A file's failure is thrown here, whichever thread met it.
    std::shared_ptr<Model> Read(const std::string& path);

private:
    using Reading = std::shared_future<std::shared_ptr<Model>>;

    static Reading Defer(const std::string& path);

    std::map<std::string, Reading> _readings;
    std::jthread _thread;
};

}
