#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::Road {

class RoadCreator;

class IRoadLoader {
public:
    /// The checkpoint has been saved.
    Engine::Event<Chunks::ChunkSavePoint&> PlayerReachedSavePoint;

    /// The saved start group, brought within the level.
    virtual int LoadStartChunkGroupIndex(int totalGroupsCount) const = 0;

protected:
    ~IRoadLoader() = default;
};

/// Remembers the last checkpoint reached, so that the next run starts there.
class RoadLoader final : public Engine::Component, public IRoadLoader {
    using ISaveLoadSystem = Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem;

public:
    void Construct(Engine::Ref<RoadCreator> roadCreator, Engine::Ref<ISaveLoadSystem> saveLoadSystem);

    int LoadStartChunkGroupIndex(int totalGroupsCount) const override;
    /// Once, after the road has been created. Covers the checkpoints that are still to be built.
    void SubscribeToRoadSavePoints();

private:
    void Subscribe(Engine::Ref<Chunks::ChunkSavePoint> savePoint);
    void OnPlayerEnteredSavePoint(Chunks::ChunkSavePoint& savePoint);

    Engine::Ref<RoadCreator> _roadCreator;
    Engine::Ref<ISaveLoadSystem> _saveLoadSystem;
};

}
