/*
 * Turns a click into accepting, closing or opening a link, as set in the object's fields.
 */
#include "Orbenna/GDPR/GdprButton.h"

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "Orbenna/GDPR/GdprPopup.h"

namespace OrbennaSpace {

using namespace Engine;

void GdprButton::Describe(Fields& field) {
    field("_command", _command);
    field("_key", _key);
}

// The object must carry a `Button`, and for Accept and Close a `GdprPopup` must sit above it.
void GdprButton::OnCreate() { GetComponent<Button>()->Clicked.Add(this, &GdprButton::OnClicked); }

void GdprButton::OnClicked() {
    switch (_command) {
        case Command::Accept: return GetComponentInParent<GdprPopup>()->ClickAccept();
        case Command::Close: return GetComponentInParent<GdprPopup>()->ClickClose();
        case Command::OpenURL: return GdprPopup::OpenURL(_key);
    }
}

}
