/*
 * Enters the game's types into the engine's type registry in one call. RegisterGameTypes first
 * hands the registry to the registration functions of the larger areas, such as roads, tires and
 * screens, and then adds the remaining types itself, among them audio, particles and displayers.
 * It keeps no state: the results land in the registry that the caller passes in.
 */
#include "GameCore/GameTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/Audio/FadingAudioSource.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Audio/PitchingAudioSource.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/AdsInstaller.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/OfferLoaders.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/OrbennaStarter.h"
#include "GameCore/Core/FlowTypes.h"
#include "GameCore/Level/Obstacles/RoadObjectTypes.h"
#include "GameCore/Level/Road/RoadTypes.h"
#include "GameCore/Tire/TireTypes.h"
#include "GameCore/Tutorial/StoryTypes.h"
#include "GameCore/UI/Displayers/AnimatedDisplayers.h"
#include "GameCore/UI/HoldButton.h"
#include "GameCore/UI/HudTypes.h"
#include "GameCore/UI/ScreenTypes.h"
#include "GameCore/Utility/ChangePickUpsToSpawnPoints.h"
#include "GameCore/Utility/Rotators.h"
#include "GameCore/VFX/InstancedParticleSystem.h"
#include "GameCore/VFX/InstancedParticlesPlayer.h"

namespace Tolvane2 {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Level::Road::RegisterRoadTypes(types);
    RegisterRoadObjectTypes(types);
    Tires::RegisterTireTypes(types);
    Core::RegisterFlowTypes(types);
    UI::RegisterHudTypes(types);
    UI::RegisterScreenTypes(types);
    RegisterStoryTypes(types);

    types.Add<Audio::SoundData, Audio::GlobalAudioContainer, Audio::GlobalAudioPlayer>();
    types.Add<Audio::DynamicAudioSources::FadingAudioSource, Audio::DynamicAudioSources::PitchingAudioSource>();
    types.Add<VFX::GameParticlesData, VFX::InstancedParticlesPlayer>();
    // The particle system goes through AddInjected while its data and player above go through Add,
    // so the three cannot share one call.
    types.AddInjected<VFX::InstancedParticleSystem>();
    types.Add<SinRotation, RotateByX>();
    types.Add<Utilities::ChangePickUpsToSpawnPoints>();
    types.Add<Displayer::SimpleDisplayer, Displayer::ComplexDisplayer, Displayer::AnchoredPositionDisplayer>();
    types.Add<Displayer::PositionDisplayer, Displayer::ScaleDisplayer, Displayer::RotationDisplayer>();
    types.Add<Displayer::RectTransformSizeDisplayer, Displayer::CanvasGroupDisplayer, Displayer::SpriteDisplayer>();
    // The ads and analytics types of this namespace take the injected form on the next line; the
    // split follows the kind of registration, not the subject.
    types.Add<Core::AnalyticsAndAdvertisement::AdsInstaller, Core::AnalyticsAndAdvertisement::VesmoroRemote>();
    types.AddInjected<Core::AnalyticsAndAdvertisement::VesmoroAds, Core::AnalyticsAndAdvertisement::VesmoroAnalytics>();
    types.AddInjected<Core::RateUsPopUpLoader, Core::DiscordLoader>();
    types.Add<Core::OrbennaStarter>();
    // Written out from the outermost namespace because this button lives outside Tolvane2,
    // although its header sits among the game's UI; a plain UI:: would be looked up in
    // Tolvane2::UI.
    types.Add<Fenwarrow::UI::CharacterUI::HoldButton>();
}

}
