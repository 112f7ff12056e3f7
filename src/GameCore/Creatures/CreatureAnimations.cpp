/*
 * Counts down a random wait, fires one randomly picked animator trigger when it runs out, and then
 * draws the next wait.
 */
#include "GameCore/Creatures/CreatureAnimations.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"

namespace Tolvane2::Creatures {

using namespace Engine;

void CreatureAnimations::Describe(Fields& field) {
    field("_animator", _animator);
    field("_intervalRange", _intervalRange);
    field("_triggerActions", _triggerActions);
}

void CreatureAnimations::OnUpdate() {
    _timer -= Time::DeltaTime();
    if (_timer <= 0) PlayRandomAnimation();
}

void CreatureAnimations::PlayRandomAnimation() {
    // An empty list fires nothing, yet the wait still starts over, so the next try comes a full
    // interval later.
    if (const int count = static_cast<int>(_triggerActions.size()); count > 0)
        _animator->SetTrigger(_triggerActions[static_cast<std::size_t>(Random::Range(0, count))]);
    ResetTimer();
}

}
