#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Object.h"
#include "Platform/AndroidBridge.h"

namespace Platform::Desktop {

/// Plays the phone's native side: it answers the consent prompt by itself, has no advertising id and no push token,
/// and writes what it is told to the `Journal`. Nothing leaves the computer.
class DesktopBridge : public Engine::Object, public IAndroidBridge {
public:
    Engine::Json CallStatic(std::string_view className, std::string_view method,
                            const Engine::Json::Array& arguments = {}) override;
    Engine::Json GetStatic(std::string_view className, std::string_view field) override;

private:
    void BeginSession();

    std::string _sessionId;
};

}
