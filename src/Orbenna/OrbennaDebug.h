#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"

namespace OrbennaSpace {

/// Reports logged exceptions as events, in batches at least five real seconds apart and without repeats in a batch.
/// A batch goes out only when a new exception comes.
class OrbennaDebug final : public Engine::Object {
public:
    /// Ignores every level but `Exception`.
    static void LogCallback(std::string_view condition, std::string_view stackTrace, Engine::LogLevel logType);

private:
    struct OrbennaEngineException {
        std::string scene;
        std::string exception;
        std::string stackTrace;

        void Describe(Engine::Fields& field);
        bool operator==(const OrbennaEngineException&) const = default;
    };

    void Report(OrbennaEngineException record);

    double _lastEventTimestamp = 0;
    std::vector<OrbennaEngineException> _exceptionList;
};

}
