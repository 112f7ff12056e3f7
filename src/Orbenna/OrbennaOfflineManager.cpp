/*
 * A routine asks the server for the time about once a second; a missing time adds to an offline
 * total in the preferences, and a valid one sends that total as an event and clears it. Only the
 * start of the uncounted stretch lives in memory.
 */
#include "Orbenna/OrbennaOfflineManager.h"

#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "Orbenna/OrbennaKeys.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaServerManager.h"

namespace OrbennaSpace {

using namespace Engine;
using OrbennaKeys::OFFLINE_TIME;

void OrbennaOfflineManager::StartTracking() {
    CancelOfflineTask();
    _tracking = StartRoutine(*this, Track());
}

Routine OrbennaOfflineManager::Track() {
    while (true) {
        const double now = Time::RealTime();
        const HttpResponse response = co_await HttpCall(OrbennaServerManager::TimeRequest());
        if (OrbennaServerManager::TimeIn(response) == OrbennaServerManager::NO_TIME)
            CountOfflineTime(now);
        else
            ReportOfflineTime();
        co_await RealSeconds(1);
    }
}

void OrbennaOfflineManager::CountOfflineTime(double now) {
    // The first failure only marks the start. With WaitForSecounds at 5 and failures at 10, 13 and
    // 16, the third adds 6 seconds and the next stretch starts at 16.
    if (!_startTime) _startTime = now;
    const auto stretch = static_cast<float>(now - *_startTime);
    if (stretch < WaitForSecounds) return;

    auto& preferences = World::Get<Preferences>();
    preferences.SetFloat(OFFLINE_TIME, preferences.GetFloat(OFFLINE_TIME) + stretch);
    preferences.Save();
    _startTime = now;
}

void OrbennaOfflineManager::ReportOfflineTime() {
    _startTime.reset();
    auto& preferences = World::Get<Preferences>();
    const float seconds = preferences.GetFloat(OFFLINE_TIME);
    if (seconds == 0) return;

    OrbennaManager::SendEvent("offline_time", 0, 0, std::to_string(RoundToInt(seconds)));
    preferences.SetFloat(OFFLINE_TIME, 0);
    preferences.Save();
}

}
