/*
 * Makes a single pass at start, so graphics added later aren't covered.
 */
#include "GameCore/UI/PopUps/WorldSpaceCanvasOverlayUI.h"

#include "Engine/UI/Graphic.h"

namespace Tolvane2::UI::World {

void WorldSpaceCanvasOverlayUI::OnStart() {
    for (const auto& graphic : GetComponentsInChildren<Engine::Graphic>(true)) graphic->SetDrawsOnTop(true);
}

}
