#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI {

/// Marks the player's best point in the current chunk group. The marker moves along the diagonal of a rectangle, so
/// one without width makes it rise straight.
class MaxReachedPointDisplay final : public Engine::Component {
public:
    static constexpr float MIN_AVAILABLE_PROGRESS = 0.05f;

    void Construct(Engine::Ref<Tires::ITireDistanceProgressService> service) { _distanceProgressService = service; }
    void UpdatePosition(float progress);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<Engine::RectTransform> _icon;
    Engine::Ref<Engine::RectTransform> _parentProgress;
    Engine::Ref<Tires::ITireDistanceProgressService> _distanceProgressService;
};

}
