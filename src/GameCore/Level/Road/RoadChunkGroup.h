#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::Road {

/// The placed pieces of one leg, in road order. Progress through it runs from 0 to 1 in proportion to the distance.
class RoadChunkGroup final : public Engine::Object {
public:
    static constexpr float MIN_LENGHT = 0.01f;  // metres

    explicit RoadChunkGroup(int groupIndex) : _groupIndex(groupIndex) {}

    int GroupIndex() const { return _groupIndex; }
    std::span<const Engine::Ref<Chunks::RoadChunk>> AllChunks() const { return _roadChunks; }
    /// Throws for an empty group.
    Engine::Ref<Chunks::RoadChunk> FirstChunk() const { return _roadChunks.at(0); }
    void AddChunk(Engine::Ref<Chunks::RoadChunk> chunk);

    /// 1 for a group without length; otherwise 0 when `currentChunk` is not one of its pieces.
    float GetNormalizedProgress(Engine::Vector3 position, Engine::Ref<Chunks::RoadChunk> currentChunk) const;
    /// Throws for an empty group.
    void GetPositionFromNormalizedProgress(float normalizedDistance, Engine::Vector3& position,
                                           Engine::Vector3& forward, Engine::Vector3& normal) const;

private:
    float ShareOf(const Chunks::RoadChunk& chunk) const;

    std::vector<Engine::Ref<Chunks::RoadChunk>> _roadChunks;
    float _totalGroupLenght = 0;  // metres
    int _groupIndex;
};

}
