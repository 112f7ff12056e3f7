#pragma once

#include <string>

namespace OrbennaSpace {

/// Whether the player has accepted the terms, and where they can be read when the remote texts name no other place.
class GdprManager {
public:
    /// Shows the consent window unless consent is on record.
    static void init() { Initialization(); }

    static bool gdprConsent();
    static void SetGdprConsent(bool hasConsent);
    static std::string gdprTermOfUseLink();
    static std::string gdprPrivacyPolicyLink();

private:
    static void Initialization();
};

}
