#pragma once

#include "Engine/Core/Object.h"

namespace Platform {

enum class HapticTap { Light, Medium, Heavy, Selection };

/// The device's vibration motor, reached with `World::Get`. This base is a device without one, such as the desktop; a
/// phone provides its own.
class Haptics : public Engine::Object {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    void Tap(HapticTap tap) {
        if (_isEnabled) Vibrate(tap);
    }

private:
    virtual void Vibrate(HapticTap) {}

    bool _isEnabled = true;
};

}
