#pragma once

#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Data/Json.h"

namespace Platform::Desktop {

/// Where the desktop puts what a phone would send out: one JSON object a line in "events.jsonl" in the data folder,
/// each beginning with "call". A full file becomes "events.old.jsonl", in place of the one before.
class Journal final : public Engine::Object {
public:
    static constexpr std::size_t MAX_FILE_SIZE = 2 << 20;

    Engine::Event<const Engine::Json&> Written;

    static void Write(std::string_view call, Engine::Json::Members details = {});

private:
    void Append(const std::string& line);

    bool _hasWarned = false;
};

}
