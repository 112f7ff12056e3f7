/*
 * Registers the UI's component types with the type registry, all in one function. A new component
 * of the UI has to join one of these lists to be registered along with them.
 */
#include "Engine/UI/UiTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Engine/UI/DebugConsole.h"
#include "Engine/UI/FadingFill.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiWarmUp.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, RectMask>();
    types.Add<Image, RawImage, FadingFill, Text>();
    types.Add<Button, Toggle, Slider, InputField, Joystick>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, LayoutElement>();
    types.Add<DebugConsole, UiWarmUp>();
}

}
