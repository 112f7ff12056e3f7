/*
 * Makes the rendering components known to the type registry, together with the importer for
 * models. It only fills the registry that it is given, and creates none of these components
 * itself.
 */
#include "Engine/Render/RenderTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Render/Atmosphere.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/PostProcessVolume.h"
#include "Engine/Render/PropsRenderer.h"
#include "Engine/Render/ShaderWarmUp.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TrailRenderer.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Light, SceneAtmosphere, PostProcessVolume, ShaderWarmUp>();
    types.Add<MeshRenderer, PropsRenderer, SpriteRenderer, TrailRenderer, Animator>();
    // Files are matched to `Model::Import` by this extension.
    types.AddImporter(".glb", Model::Import);
}

}
