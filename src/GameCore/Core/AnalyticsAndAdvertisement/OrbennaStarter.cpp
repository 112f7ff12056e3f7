/*
 * Starts the SDK and turns its readiness, which is polled once per frame, into a single status and
 * callback. Initialize either sets the waiting routine going or, if the start fails, reports
 * failure at once; both ways end in Report.
 */
#include "GameCore/Core/AnalyticsAndAdvertisement/OrbennaStarter.h"

#include "Engine/Engine.h"
#include "Orbenna/Orbenna.h"
#include "Orbenna/SdkTimings.h"

namespace Tolvane2::Core {

using namespace Engine;
using OrbennaSpace::Orbenna;

void OrbennaStarter::Describe(Fields& field) { field("_waitToFailTime", _waitToFailTime); }

void OrbennaStarter::Initialize(std::function<void(InitializationStatus)> onInitialized) {
    _onInitializedAction = std::move(onInitialized);
    const bool hasStarted = Guarded([this] {
        Orbenna::Init();
        using namespace OrbennaSpace::SdkTimings;
        // Bounded, so that a mistyped wait cannot keep the caller without an answer.
        StartRoutine(WaitForInitialization(BoundedWait(_waitToFailTime, LONGEST_ON_SCREEN)));
    });
    if (!hasStarted) Report(false);
}

Routine OrbennaStarter::WaitForInitialization(float limit) {
    for (float waited = 0; waited < limit && !Orbenna::initialized(); waited += Time::DeltaTime()) co_await NextFrame();
    // Asked afresh after the loop, so an SDK that became ready in the last frame before the limit
    // still counts as a success.
    Report(Orbenna::initialized());
}

void OrbennaStarter::Report(bool isInitialized) {
    if (isInitialized)
        Log::Info(R"(<color="green"><b>Orbenna Initialized Successfully!</b></color>)");
    else
        Log::Error(R"(<color="red">Orbenna Failed To Initialize!</color>)");
    // Set before the callback, so a listener that reads Status() already sees the outcome.
    _status = isInitialized ? InitializationStatus::Initialized : InitializationStatus::Failed;
    if (_onInitializedAction) _onInitializedAction(_status);
}

}
