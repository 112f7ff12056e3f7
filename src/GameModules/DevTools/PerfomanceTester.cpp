/*
 * Builds a panel of switches and sliders that change the renderer while the game runs. The light
 * and volume components hand what sits on their object to the tester when they start, and the
 * tester makes a control for each setting from a prefab under `holder`. A button keeps no on/off
 * state of its own: it is given one function that reads the setting and one that writes it, so its
 * colour comes from the setting itself.
 */
#include "GameModules/DevTools/PerfomanceTester.h"

#include "Engine/Engine.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/PostProcessVolume.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Ui.h"

namespace Kestrune::DeveloperUtilities {

using namespace Engine;

namespace {

// A reference, so that callers can replace the sky in use as well as read it.
std::shared_ptr<Material>& Skybox() { return World::Get<Graphics>().atmosphere.skybox; }

}

void PerfomanceTesterButton::Describe(Fields& field) {
    field("button", button);
    field("text", text);
}

void PerfomanceTesterButton::Initialize(std::string_view label, std::function<bool()> isOn,
                                        std::function<void(bool)> setOn) {
    text->SetText(label);
    _isOn = std::move(isOn);
    button->Clicked.Add(this, [this, setOn = std::move(setOn)] {
        // The new state is the opposite of what `_isOn` reports at the click, so a change made
        // elsewhere is taken into account. Recolouring has to come after it to show the result.
        setOn(!_isOn());
        Recolor();
    });
    Recolor();
}

void PerfomanceTesterButton::Recolor() {
    // The check lets OnEnable run before Initialize has supplied `_isOn`; calling an empty
    // `std::function` would throw.
    if (_isOn) button->GetComponent<Image>()->SetColor(_isOn() ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

void PerfomanceTesterSlider::Describe(Fields& field) {
    field("slider", slider);
    field("header", header);
}

void PerfomanceTesterSlider::Initialize(std::string headerText, std::string format, float value,
                                        std::function<void(float)> apply) {
    baseHeaderText = std::move(headerText);
    outputFormat = std::move(format);
    // The start value is only displayed, not applied: the setting stays as it is until the slider
    // moves.
    slider->SetValueWithoutNotify(value);
    slider->ValueChanged.Add(this, std::move(apply));
    slider->ValueChanged.Add(this, &PerfomanceTesterSlider::ShowValue);
    ShowValue(value);
}

void PerfomanceTesterSlider::ShowValue(float value) {
    // The pattern is known only at run time, hence `fmt::runtime`. "DPI: " with "{:.1f}" and 1
    // gives "DPI: 1.0".
    header->SetText(baseHeaderText + fmt::format(fmt::runtime(outputFormat), value));
}

void PerfomanceTester::Describe(Fields& field) {
    BaseDeveloperTool::Describe(field);
    field("holder", holder);
    field("buttonPrefab", buttonPrefab);
    field("sliderPrefab", sliderPrefab);
}

void PerfomanceTester::InitInternal() {
    AddSlider("Resolution: ", [](float value) { World::Get<Graphics>().SetRenderScale(value); });
    AddSlider("DPI: ", [](float value) { World::Get<Graphics>().SetDensityFactor(value); });
    // Off puts null in the sky's place, and on puts back the material that TogglePanel last kept.
    AddButton(
        "Skybox", [] { return Skybox() != nullptr; },
        [this](bool isOn) { Skybox() = isOn ? skyboxMaterial : nullptr; });
}

void PerfomanceTester::TogglePanel() {
    BaseDeveloperTool::TogglePanel();
    if (Skybox()) skyboxMaterial = Skybox();  // a sky that was switched off must not be forgotten
}

void PerfomanceTester::AddLight(Ref<Light> light) {
    Initialize();  // a tester that is still hidden has not added its own controls, which come first
    AddButton(
        "Shadows", [light] { return light->Shadows() != LightShadows::None; },
        [light](bool isOn) { light->SetShadows(isOn ? LightShadows::Soft : LightShadows::None); });
}

void PerfomanceTester::AddVolume(Ref<PostProcessVolume> volume) {
    Initialize();
    AddButton(
        "Post Processing", [volume] { return volume->IsEnabled(); }, [volume](bool isOn) { volume->SetEnabled(isOn); });
    // An effect that is off at this moment gets no button. The functions hold the index and look
    // the effect up at each call, so the order of the effects must not change afterwards.
    for (std::size_t i = 0; i < volume->Effects().size(); ++i) {
        if (!volume->Effects()[i].active) continue;
        AddButton(
            EnumName(volume->Effects()[i].type), [volume, i] { return volume->Effects()[i].active; },
            [volume, i](bool isOn) { volume->Effects()[i].active = isOn; });
    }
}

void PerfomanceTester::AddButton(std::string_view label, std::function<bool()> isOn, std::function<void(bool)> setOn) {
    Instantiate(buttonPrefab, holder)->Initialize(label, std::move(isOn), std::move(setOn));
}

void PerfomanceTester::AddSlider(std::string header, std::function<void(float)> apply) {
    Instantiate(sliderPrefab, holder)->Initialize(std::move(header), "{:.1f}", 1, std::move(apply));
}

void PerfomanceDirectionalLight::OnStart() { perfomanceTester->AddLight(GetComponent<Light>()); }

void PerfomancePPVolume::OnStart() { perfomanceTester->AddVolume(GetComponent<PostProcessVolume>()); }

}
