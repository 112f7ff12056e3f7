#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Data/Json.h"

namespace Engine {

/// The application as its host sees it: build settings, frame rate, and going to the background and back.
class Application final : public Object {
public:
    /// True when the application goes to the background, false when it returns. Losing focus counts as going.
    Event<bool> PauseChanged;
    /// Raised by the host once, before the world ends.
    Event<> Quitting;

    /// The value under a dotted path of the build settings, such as "sdk.gameId"; null when there is none.
    const Json& Setting(std::string_view path) const;
    /// Lays `settings` over the current ones, key by key.
    void MergeSettings(const Json& settings) { _settings.Merge(settings); }
    std::string Version() const { return std::string(Setting("version").AsText()); }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool isPaused);

    bool IsQuitRequested() const { return _isQuitRequested; }
    void Quit() { _isQuitRequested = true; }

private:
    Json _settings;
    int _targetFrameRate = 60;
    bool _isPaused = false;
    bool _isQuitRequested = false;
};

}
