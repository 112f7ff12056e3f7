#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Data/Assets.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Creatures {

class Creature;

/// A kind of rider as the screens show it, and the key of its pool.
class CreatureDataType final : public Engine::DataAsset {
public:
    const std::string& FancyName() const { return _fancyName; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return _icon; }
    const std::shared_ptr<Engine::Sprite>& DeadIcon() const { return _deadIcon; }

private:
    void Describe(Engine::Fields& field) override;

    std::string _fancyName;
    std::shared_ptr<Engine::Sprite> _icon;
    std::shared_ptr<Engine::Sprite> _deadIcon;
};

/// The template of each kind of rider.
class CreaturePrefabsContainer final : public Engine::DataAsset {
public:
    struct Entry {
        Engine::Ref<CreatureDataType> Key;
        Engine::Ref<Creature> Value;

        void Describe(Engine::Fields& field);
    };

    std::span<const Entry> PrefabsMap() const { return _prefabsMap; }

private:
    void Describe(Engine::Fields& field) override;

    std::vector<Entry> _prefabsMap;
};

}
