/*
 * Keeps the best mark as a component that checks the tire on each update and listens for its
 * death. Construct has to come before OnStart, which reads the save data and subscribes to the
 * tire and the road.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Tire/Services/ITireDistanceProgressService.h"

namespace Tolvane2::Tires {

/// Moves the saved best mark on when the tire dies beyond it, and back to 0 with every new chunk group.
class TireDistanceProgressService final : public Engine::Component, public ITireDistanceProgressService {
public:
    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Tire> mainTire, Engine::Ref<Level::Road::IRoadProgression> roadProgression);

    float MaxNormalizedReachedPoint() const override;
    bool ReachedNewHighDistance() const override { return _reachedNewHighDistance; }
    float GetCurrentNormalizedProgress() const;
    void SaveMaxNormalizedProgress(float progress);

private:
    void OnStart() override;
    void OnUpdate() override { TryUpdadeMaxReachedDistance(); }
    void TryUpdadeMaxReachedDistance();
    void OnTireDied(Tire& tire);

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Tire> _mainTire;
    Engine::Ref<Level::Road::IRoadProgression> _roadProgression;
    // A new chunk group does not clear it, so later crossings stay silent.
    bool _reachedNewHighDistance = false;
    // The live check compares with this copy, which SaveMaxNormalizedProgress keeps equal to the
    // saved mark.
    float _currentMaxNormalizedProgress = 0;
};

}
