/*
 * Reads the game's tuning values from the SDK's remote configuration and writes JSON texts over
 * settings objects. Callers check Loaded first, then pass a text from one of the getters back to
 * OverrideObjectWithRemoteData with the object to change.
 */
#include "GameCore/Core/AnalyticsAndAdvertisement/VesmoroRemote.h"

#include "Engine/Core/Log.h"
#include "Orbenna/Orbenna.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

using namespace Engine;
using OrbennaSpace::Orbenna;

bool VesmoroRemote::Loaded() const { return Orbenna::initialized(); }
int VesmoroRemote::InvisibleIncomePerLevel() const { return Orbenna::remoteConfig().InvisibleIncomePerLevel; }
std::string VesmoroRemote::AdsData() const { return Orbenna::remoteConfig().AdsData; }
std::string VesmoroRemote::RateUsData() const { return Orbenna::remoteConfig().RateUsData; }
std::string VesmoroRemote::TireLifeData() const { return Orbenna::remoteConfig().TireLifeData; }
std::string VesmoroRemote::TireMassData() const { return Orbenna::remoteConfig().TireMassData; }
std::string VesmoroRemote::TireIncomeData() const { return Orbenna::remoteConfig().TireIncomeData; }

void VesmoroRemote::OverrideObjectWithRemoteData(std::string_view data, Record target) {
    // An empty text means no override, so the target keeps its values and no error is logged.
    if (data.empty()) return;
    try {
        OverwriteFromJson(target, data);
    } catch (const DataError& error) {
        // Not rethrown, so the caller goes on with its next text.
        Log::Error("VesmoroRemote: A remote text was ignored: {}", error.what());
    }
}

}
