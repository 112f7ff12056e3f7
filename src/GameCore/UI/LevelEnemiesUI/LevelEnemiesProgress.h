#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::LevelEnemies {

/// The "killed of total" bar of the riders panel. It is enabled only while its fill moves.
class LevelEnemiesProgress final : public Engine::Component {
public:
    void SetProgress(int killedEnemiesCount, int totalEnemiesCount, bool animate);

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    Engine::Ref<Engine::Image> _fillProgress;
    Engine::Ref<Engine::Text> _enemiesAmount;
    std::string _progressFormat = "{0}/{1}";
    float _progressChangeSpeed = 1;  // whole bars per second
    float _targetProgress = 0;
};

}
