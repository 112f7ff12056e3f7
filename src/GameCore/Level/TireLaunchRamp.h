#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

/// Where the tire waits for a launch: one at the start of the road and one at every checkpoint. The `TireLauncher`
/// drives it.
class TireLaunchRamp final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> TireStartPoint() const { return _tireStartPoint; }
    Engine::Ref<Engine::VirtualCamera> TirePreviewCamera() const { return _tirePreviewCamera; }
    /// Never shown: the follow camera starts from its pose.
    Engine::Ref<Engine::VirtualCamera> LaunchStartCamera() const { return _launchStartCamera; }

    /// While true, the road piece that holds the ramp is not unloaded.
    bool HasPlayerInside() const { return _hasPlayerInside; }
    void SetHasPlayerInside(bool hasPlayerInside) { _hasPlayerInside = hasPlayerInside; }

    /// Shows the ramp and rolls the frozen tire up to the start point.
    void PlayRollAnimation(Tires::Tire& tire);
    void StopTireAnimation();
    void SetRampVisible(bool isVisible);

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Transform> _tireStartPoint;
    Engine::Ref<Engine::VirtualCamera> _tirePreviewCamera;
    Engine::Ref<Engine::VirtualCamera> _launchStartCamera;
    std::vector<Engine::Ref<Engine::SceneObject>> _rampParts;
    Engine::Ref<Engine::Transform> _animationStartPoint;
    float _rollTime = 2;  // seconds
    Engine::Curve _moveCurve{Engine::Ease::OutCubic};
    Engine::Curve _rotateCurve{Engine::Ease::OutCubic};

    bool _hasPlayerInside = false;
    Engine::Tween _moveAnimation;
    Engine::Tween _rotateAnimation;
};

}
