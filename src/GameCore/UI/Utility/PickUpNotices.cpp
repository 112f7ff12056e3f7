/*
 * Turns the tire's pick-up events into notices on the screen. Both components subscribe to the
 * same PickUpDetected event in OnStart, so their tire must be constructed before that, and each
 * filters by type. One keeps a running count in a displayer; the other keeps no count and asks for
 * a pop-up each time.
 */
#include "GameCore/UI/Utility/PickUpNotices.h"

#include "Engine/Engine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Text.h"
#include "GameCore/PickUps/PickUp.h"
#include "GameCore/PickUps/PickUpDetector.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/PopUps/PopUpCreator.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

namespace Tolvane2::UI::Utility {

using namespace Engine;
using namespace PickUps;

void RecentlyGainedStars::Describe(Fields& field) {
    field("_gainedStarsLabel", _gainedStarsLabel);
    field("_displayer", _displayer);
}

void RecentlyGainedStars::OnStart() {
    _displayer->Initialize();
    _displayer->HideImmediate();
    _mainTire->GetPickUpDetector()->PickUpDetected.Add(this, &RecentlyGainedStars::OnPickUpDetected);
    // Show, hide and clear form a chain: the finished show starts the hide, and the finished hide
    // sets the count back to 0.
    _displayer->ShowCompleted.Add(this, [this] { _displayer->Hide(); });
    _displayer->HideCompleted.Add(this, &RecentlyGainedStars::ClearCounter);
}

void RecentlyGainedStars::OnPickUpDetected(PickUp& pickUp) {
    if (pickUp.GetPickUpType() != PickUpType::StarCoin) return;
    // Incremented before display: the first coin shows 1, and the next shows 2 unless a hide has
    // finished in between.
    Helpers::TMP_TextExtentions::SetText(*_gainedStarsLabel, ++_counter);
    _displayer->Show();
}

void SimpleResourcePopUpMessage::Construct(Ref<Tires::Tire> mainTire, Ref<PopUp::IPopUpCreator> popUpCreator) {
    _mainTire = mainTire;
    _popCreator = popUpCreator;
}

void SimpleResourcePopUpMessage::Describe(Fields& field) {
    field("_pickUpType", _pickUpType);
    field("_icon", _icon);
    field("_message", _message);
    field("_scale", _scale);
}

void SimpleResourcePopUpMessage::OnStart() {
    _mainTire->GetPickUpDetector()->PickUpDetected.Add(this, &SimpleResourcePopUpMessage::OnPickUpDetected);
}

void SimpleResourcePopUpMessage::OnPickUpDetected(PickUp& pickUp) {
    if (pickUp.GetPickUpType() == _pickUpType)
        _popCreator->ShowIconTextPopUpFromPixelSpace(GetTransform().Position(), _icon, _message, _scale, 1);
}

}
