/*
 * Fills a `TypeRegistry` with the engine's components and assets, some directly and others through
 * the functions of their modules.
 */
#include "Engine/EngineTypes.h"

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Particles/UIParticles.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Splines/SplineContainer.h"
#include "Engine/Splines/SplineInstantiate.h"
#include "Engine/Splines/SplineLayout.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/UiTypes.h"
#include "Engine/Video/VideoPlayer.h"

namespace Engine {

// Call it once the registry exists and before any of these types is looked up by name. `Add` needs
// a default constructor and sets up no injection. A new type whose name is already taken makes the
// registry throw.
void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<AudioSource, AudioMixerGroup>();
    types.Add<ParticleSystem, UIParticles>();
    types.Add<VirtualCamera, CameraNoise, CameraAvoidance, CameraDriver, TimelinePlayer>();
    RegisterRenderTypes(types);
    RegisterPhysicsTypes(types);
    types.Add<SplineContainer>();
    types.Add<SplineInstantiate, SplineClearing, SplineLayout>();
    types.Add<TweenAnimation>();
    RegisterUiTypes(types);
    types.Add<VideoPlayer>();
}

}
