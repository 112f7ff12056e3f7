/*
 * Looks up build settings by dotted path and raises the pause event when the state really changes.
 */
#include "Engine/Core/Application.h"

#include <utility>

namespace Engine {

const Json& Application::Setting(std::string_view path) const {
    const Json* value = &_settings;
    // "sdk.gameId" steps into "sdk" here and leaves "gameId" for the last lookup.
    for (std::size_t dot = 0; (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1))
        value = &(*value)[path.substr(0, dot)];
    return (*value)[path];
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) != isPaused) PauseChanged.Raise(isPaused);
}

}
