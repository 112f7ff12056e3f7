/*
 * Makes the types of the game's screens known to the engine's type registry, in one call. Types
 * are split between two registration calls, one of them for injected types. A new screen component
 * of this group needs its line here.
 */
#include "GameCore/UI/ScreenTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameCore/UI/CutsceneCanvas.h"
#include "GameCore/UI/EndScreen/AnimatedCounter.h"
#include "GameCore/UI/EndScreen/CounterSound.h"
#include "GameCore/UI/EndScreen/EndScreen.h"
#include "GameCore/UI/EndScreen/GiftsAnimation.h"
#include "GameCore/UI/EndScreen/MultipliersDisplayAnimation.h"
#include "GameCore/UI/EndScreen/StarsFlyAnimation.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/MovingDisplaysUI/MovingDisplaysScreen.h"
#include "GameCore/UI/OffersUI/OfferDisplays.h"
#include "GameCore/UI/UpgradeButtons/RvUpgradeButtonsBehavior.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"

namespace Tolvane2::UI {

void RegisterScreenTypes(Engine::TypeRegistry& types) {
    types.AddInjected<MainCanvas, EndScreen, End::GiftsAnimation, End::StarsFlyAnimation>();
    types.Add<CutsceneCanvas, End::AnimatedCounter, End::CounterSound, End::GiftDisplay>();
    types.Add<End::MultiplierDisplay, End::MultipliersDisplayAnimation, End::AdditionalResultStarsDisplay>();
    types.Add<UpgradeButtons::TireSetupButtons, UpgradeButtons::UpgradeButton>();
    types.AddInjected<UpgradeButtons::RvUpgradeButtonsBehavior>();
    // These have Construct methods but aren't registered as injected: the main canvas constructs
    // the panel, and the panel constructs its offer.
    types.Add<Offers::OfferDisplays, Offers::ResourceOfferRV>();
    types.Add<SpentResources::MovingDisplaysScreen, SpentResources::MovingDisplay>();
}

}
