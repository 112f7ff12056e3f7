/*
 * Measures how far the tire has come in the current chunk group and compares that with the best
 * mark. The mark lives in the save data, with a copy here for the check made on each update.
 * Passing the copy while rolling only raises an event; the mark itself moves when the tire dies,
 * or goes back to 0 when the chunk group changes.
 */
#include "GameCore/Tire/Services/TireDistanceProgressService.h"

#include "Engine/Engine.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

using namespace Engine;
namespace SaveDataIds = Kestrune::Modules::SaveLoadSystem::SaveDataIds;

namespace Tolvane2::Tires {

void TireDistanceProgressService::Construct(Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                                            Ref<Tire> mainTire, Ref<Level::Road::IRoadProgression> roadProgression) {
    _saveLoadSystem = saveLoadSystem;
    _mainTire = mainTire;
    _roadProgression = roadProgression;
}

float TireDistanceProgressService::MaxNormalizedReachedPoint() const {
    return _saveLoadSystem->GetData<TireSaveData>(SaveDataIds::TIRE_DATA)->MaxNormalizedChunkProgress;
}

float TireDistanceProgressService::GetCurrentNormalizedProgress() const {
    return _roadProgression->CurrentChunkGroup()->GetNormalizedProgress(_mainTire->Position(),
                                                                        _roadProgression->CurrentChunk());
}

// Does not compare, so a lower value also replaces the mark; the reset to 0 relies on that. The
// event comes last, so that listeners find the new mark already stored.
void TireDistanceProgressService::SaveMaxNormalizedProgress(float progress) {
    _currentMaxNormalizedProgress = progress;
    _saveLoadSystem->GetData<TireSaveData>(SaveDataIds::TIRE_DATA)->MaxNormalizedChunkProgress = progress;
    _saveLoadSystem->Save<TireSaveData>(SaveDataIds::TIRE_DATA);
    MaxNormalizedPointChanged.Raise(progress);
}

void TireDistanceProgressService::OnStart() {
    _currentMaxNormalizedProgress = MaxNormalizedReachedPoint();
    _mainTire->Died.Add(this, &TireDistanceProgressService::OnTireDied);
    _roadProgression->ChunkGroupChanged.Add(this, [this] { SaveMaxNormalizedProgress(0); });
}

void TireDistanceProgressService::TryUpdadeMaxReachedDistance() {
    // Once the flag is set, the progress is no longer worked out here.
    if (_reachedNewHighDistance || !_mainTire->IsAliveAndRolling()) return;
    if (GetCurrentNormalizedProgress() <= _currentMaxNormalizedProgress) return;
    _reachedNewHighDistance = true;
    ReachedNewHighDistanceWhileAlive.Raise();
}

void TireDistanceProgressService::OnTireDied(Tire& tire) {
    const float progress = GetCurrentNormalizedProgress();
    // A tie is no new best: with a mark of 0.6, a death at 0.6 changes nothing, while one at 0.65
    // is saved.
    if (progress <= MaxNormalizedReachedPoint()) return;
    SaveMaxNormalizedProgress(progress);
    ReachedNewMaxPoint.Raise(tire);
}

}
