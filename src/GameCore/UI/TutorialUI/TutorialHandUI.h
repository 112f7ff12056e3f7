#pragma once

#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/PooledItem.h"

namespace Tolvane2::UI::Tutorial {

/// The pointing hand of the hints. Its idle motion runs only while it can be seen.
class TutorialHandUI final : public Engine::Component,
                             public Pool::IResetable,
                             public Pool::IReleaseable<TutorialHandUI> {
public:
    /// Once. The idle motion takes `timeMultiplier` times as long as authored.
    void Initialize(float timeMultiplier);

    void Show();
    void Show(Engine::Vector3 worldPosition, Engine::Vector3 scale);
    void SetPosition(Engine::Vector3 worldPosition, Engine::Vector3 scale);
    void Hide();
    void HideImmediate();
    void StopAllTweens();

    void ResetData() override {}
    void Release() override;

private:
    void Describe(Engine::Fields& field) override;

    std::vector<Engine::Ref<Engine::TweenAnimation>> _idleAnimations;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
};

}
