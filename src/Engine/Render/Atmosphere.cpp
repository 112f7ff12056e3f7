#include "Engine/Render/Atmosphere.h"

#include "Engine/Data/Fields.h"
#include "Engine/Render/Graphics.h"

namespace Engine {

void Atmosphere::Describe(Fields& field) {
    field("skybox", skybox);
    field("fogColor", fogColor);
    field("fogStart", fogStart);
    field("fogDensity", fogDensity);
}

void SceneAtmosphere::OnEnable() { World::Get<Graphics>().atmosphere = _atmosphere; }

void SceneAtmosphere::OnDisable() { World::Get<Graphics>().atmosphere = {}; }

}
