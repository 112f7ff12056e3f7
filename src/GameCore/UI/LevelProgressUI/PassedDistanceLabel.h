#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::LevelProgress {

/// The metres since the launch, and a mark that swings in when the tire passes its best point.
class PassedDistanceLabel final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> mainTire,
                   Engine::Ref<Tires::ITireDistanceProgressService> tireDistanceProgressService);
    void SetDistance(int distance);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    void ShowNewRecord();

    Engine::Ref<Engine::Text> _passedDistanceLabel;
    Engine::Ref<Engine::SceneObject> _newRecordLabel;

    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Tires::ITireDistanceProgressService> _progressService;
    int _lastSetedDistance = 0;
};

}
