#pragma once

#include <string_view>

#include "Engine/Core/Event.h"

namespace Platform {

/// Hands a link to the browser or the store. The player leaves the application for it, so `Application::PauseChanged`
/// reports a pause and a resume afterwards.
class IUrlOpener {
public:
    Engine::Event<std::string_view> Opened;

    virtual ~IUrlOpener() = default;

    /// Takes http, https and store ("market://") links. Anything else is refused with a warning and gives false.
    virtual bool Open(std::string_view url) = 0;
};

}
