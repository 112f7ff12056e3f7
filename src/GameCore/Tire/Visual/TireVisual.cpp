/*
 * Passes the game's calls on as triggers to one animator. The only state that changes here is the
 * launched flag, set by the launch animation and cleared by the turn to the camera, and it gates
 * the emotions alone.
 */
#include "GameCore/Tire/Visual/TireVisual.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "Engine/Render/MeshRenderer.h"

using namespace Engine;

namespace Tolvane2::Tires {

void TireVisual::PlayLaunchAnimation() {
    _isLaunched = true;
    _animator->SetTrigger("Launch");
}

void TireVisual::PlayUpgradeAnimation() { _animator->SetTrigger("Upgrade"); }

void TireVisual::PlayToCameraTransitionAnimation() {
    _isLaunched = false;
    _animator->SetTrigger("ToCameraIdle");
}

void TireVisual::PlayDefaultAnimation() { _animator->SetTrigger("Default"); }

void TireVisual::PlayDeathAnimation() { _animator->SetTrigger("Faint"); }

void TireVisual::PlayEmotion(TireEmotion emotion) {
    // Death and the default animation leave the flag as it is, so a tire revived during a run
    // still ignores emotions.
    if (_isLaunched) return;
    switch (emotion) {
        case TireEmotion::Idle: break;
        case TireEmotion::Annoyance: _animator->SetTrigger("Annoyance"); break;
        case TireEmotion::Fury: _animator->SetTrigger("Fury"); break;
        case TireEmotion::Happy: _animator->SetTrigger("Happy"); break;
    }
}

// Switches the renderers and not their scene objects, which stay as active as they were.
void TireVisual::SetIsVisible(bool isVisible) {
    for (const Ref<MeshRenderer>& part : _mainVisualTransform->GetComponentsInChildren<MeshRenderer>(true))
        part->SetEnabled(isVisible);
}

Material& TireVisual::MainMaterial() const { return _meshRenderer->GetMaterial(); }

void TireVisual::Describe(Fields& field) {
    field("_mainVisualTransform", _mainVisualTransform);
    field("_meshRenderer", _meshRenderer);
    field("_animator", _animator);
}

}
