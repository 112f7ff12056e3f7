#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {

enum class TireEmotion { Idle, Annoyance, Fury, Happy };

/// The tire as a character: its animations and its material.
class TireVisual final : public Engine::Component {
public:
    void PlayLaunchAnimation();
    void PlayUpgradeAnimation();
    void PlayToCameraTransitionAnimation();
    void PlayDefaultAnimation();
    /// "Faint", then "Dizzy" until another animation is played. The tire plays it when it dies, and the default one
    /// when it is revived.
    void PlayDeathAnimation();
    /// Ignored from a launch until the tire turns to the camera again.
    void PlayEmotion(TireEmotion emotion);
    void SetIsVisible(bool isVisible);

    Engine::Ref<Engine::Transform> MainVisualTransform() const { return _mainVisualTransform; }
    /// The tire's own, shared with nothing else.
    Engine::Material& MainMaterial() const;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Transform> _mainVisualTransform;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::Animator> _animator;
    bool _isLaunched = false;
};

}
