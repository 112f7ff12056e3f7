/*
 * Links three buttons to the steering schemes. A click and the stored choice both end in
 * SetTireInput, which changes the tire's scheme, recolours the buttons and saves the number.
 */
#include "GameCore/UI/InputUI/InputButtonSelection.h"

#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"

namespace Tolvane2::UI {

using namespace Engine;
using Tires::TireInputType;

void InputButtonSelection::Describe(Fields& field) {
    field("_oldInputButton", _oldInputButton);
    field("_horizontalInput", _horizontalInput);
    field("_tapZonesInput", _tapZonesInput);
}

void InputButtonSelection::Initialize() {
    // A button's place in AllInputButtons is the number of its scheme, so the array's order must
    // match TireInputType. Each handler captures its own number by value.
    for (int scheme = 0; const Ref<Button>& button : AllInputButtons())
        button->Clicked.Add(this, [this, type = TireInputType{scheme++}] { SetTireInput(type); });
}

void InputButtonSelection::LoadInput() {
    const int scheme = World::Get<Preferences>().GetInt(INPUT_TYPE_KEY);
    // A stored -1 or 3 has no button and leaves the scheme as it is.
    if (scheme >= 0 && scheme < std::ssize(AllInputButtons())) SetTireInput(TireInputType{scheme});
}

void InputButtonSelection::SetTireInput(TireInputType type) {
    constexpr Color CHOSEN{0, 1, 0, 1};
    if (type == _mainTire->Movement()->InputType()) return;
    _mainTire->Movement()->SetInputType(type);
    // Goes over all the buttons so that the one chosen before turns white again.
    for (int scheme = 0; const Ref<Button>& button : AllInputButtons())
        button->GetComponent<Image>()->SetColor(TireInputType{scheme++} == type ? CHOSEN : WHITE);
    World::Get<Preferences>().SetInt(INPUT_TYPE_KEY, static_cast<int>(type));
}

}
