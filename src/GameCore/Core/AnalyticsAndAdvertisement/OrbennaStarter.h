#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Tolvane2::Core {

enum class InitializationStatus { NotInitilaized, Initialized, Failed };

/// Starts the SDK with a time limit, for a scene that wants to be told the outcome.
class OrbennaStarter final : public Engine::Component {
public:
    /// The callback is called once; a start that throws counts as failed.
    void Initialize(std::function<void(InitializationStatus)> onInitialized);
    InitializationStatus Status() const { return _status; }

private:
    void Describe(Engine::Fields& field) override;
    Engine::Routine WaitForInitialization(float limit);
    void Report(bool isInitialized);

    float _waitToFailTime = 10;  // scaled seconds, at most half a minute
    std::function<void(InitializationStatus)> _onInitializedAction;
    InitializationStatus _status = InitializationStatus::NotInitilaized;
};

}
