#pragma once

#include "Engine/Scene/Component.h"

namespace Tolvane2::UI::World {

/// Keeps a world canvas in front of the 3D scene: at its start it takes every graphic below it, inactive ones too, out
/// of the depth test. That test belongs to a graphic's batch and not to its material, so materials stay shared.
class WorldSpaceCanvasOverlayUI final : public Engine::Component {
    void OnStart() override;
};

}
