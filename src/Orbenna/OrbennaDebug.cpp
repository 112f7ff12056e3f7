/*
 * Turns logged exceptions into events. The log callback drops the other levels, cuts the texts to
 * one shared length budget and passes a record to the reporter held by the world, which queues it
 * unless an equal one already waits. An exception that arrives late enough after the last batch
 * sends the whole queue, itself included.
 */
#include "Orbenna/OrbennaDebug.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"
#include "Orbenna/Orbenna.h"
#include "Orbenna/SdkText.h"

namespace OrbennaSpace {

using namespace Engine;

namespace {

constexpr int MAX_REPORT_LENGTH = 9000;  // characters of scene, message and stack trace together
constexpr double SECONDS_BETWEEN_BATCHES = 5;

}

void OrbennaDebug::OrbennaEngineException::Describe(Fields& field) {
    field("scene", scene);
    field("exception", exception);
    field("stackTrace", stackTrace);
}

void OrbennaDebug::LogCallback(std::string_view condition, std::string_view stackTrace, LogLevel logType) {
    if (logType != LogLevel::Exception) return;
    const std::string scene = std::filesystem::path(World::Get<Scenes>().LoadedPath()).stem();
    const int budget = MAX_REPORT_LENGTH - SdkText::Length(scene);
    const std::string message(SdkText::First(condition, budget));
    // The trace gets what scene and message leave: a scene of 9 characters and a message of 991
    // leave it at most 8000.
    const std::string trace(SdkText::First(stackTrace, budget - SdkText::Length(message)));
    World::Get<OrbennaDebug>().Report({scene, message, trace});
}

void OrbennaDebug::Report(OrbennaEngineException record) {
    if (std::ranges::find(_exceptionList, record) == _exceptionList.end()) _exceptionList.push_back(std::move(record));
    if (Time::RealTime() - _lastEventTimestamp <= SECONDS_BETWEEN_BATCHES) return;

    // Set before sending, so that an exception logged during a send is queued and does not start a
    // nested batch.
    _lastEventTimestamp = Time::RealTime();
    for (const OrbennaEngineException& waiting : std::exchange(_exceptionList, {})) {
        try {
            Orbenna::SendEvent("unity_exception", ToJson(waiting));
        } catch (const std::exception& error) {
            Log::Info("{}", error.what());  // not as an exception, which would come back here
        }
    }
}

}
