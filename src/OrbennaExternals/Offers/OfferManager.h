#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace Kestrune::OrbennaExternals {

/// What the managers of the two offers share: their window leads the player out of the application through a link, and
/// the offer is settled when the player is back.
class OfferManager : public Engine::Component {
public:
    /// The level that the SDK last saw started.
    static int OrbennaLevel();

protected:
    void OnCreate() override;

    /// Opens the link, and has the next return to the application end in `OnReturned`.
    void LeaveThrough(std::string_view url);
    virtual void OnReturned() = 0;
    /// The S key, which shows an offer past its gates.
    static bool WasShortcutPressed();

    bool isEnabled = false;

private:
    void OnApplicationPause(bool isPaused);

    bool canBeClosed = false;
};

}
