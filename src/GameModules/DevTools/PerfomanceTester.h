#pragma once

#include <functional>

#include "GameModules/DevTools/DeveloperPanel.h"

namespace Engine {
class Light;
class Material;
class PostProcessVolume;
class Slider;
class Text;
}

namespace Kestrune::DeveloperUtilities {

/// A switch of the tester: green while on, red while off.
class PerfomanceTesterButton final : public Engine::Component {
public:
    void Initialize(std::string_view label, std::function<bool()> isOn, std::function<void(bool)> setOn);

private:
    void Describe(Engine::Fields& field) override;
    void OnEnable() override { Recolor(); }
    void Recolor();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> text;
    std::function<bool()> _isOn;
};

/// A slider of the tester, with its value in its header.
class PerfomanceTesterSlider final : public Engine::Component {
public:
    /// `format` is a pattern of fmt's for the value.
    void Initialize(std::string headerText, std::string format, float value, std::function<void(float)> apply);

private:
    void Describe(Engine::Fields& field) override;
    void ShowValue(float value);

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> header;
    std::string baseHeaderText;
    std::string outputFormat;
};

/// Switches the costly parts of the picture one by one, to see what a device can bear.
class PerfomanceTester final : public BaseDeveloperTool {
public:
    void AddLight(Engine::Ref<Engine::Light> light);
    /// One switch for the volume, and one for each of its effects that is on.
    void AddVolume(Engine::Ref<Engine::PostProcessVolume> volume);

private:
    void Describe(Engine::Fields& field) override;
    void InitInternal() override;
    void TogglePanel() override;
    void AddButton(std::string_view label, std::function<bool()> isOn, std::function<void(bool)> setOn);
    void AddSlider(std::string header, std::function<void(float)> apply);

    Engine::Ref<Engine::Transform> holder;
    Engine::Ref<PerfomanceTesterButton> buttonPrefab;
    Engine::Ref<PerfomanceTesterSlider> sliderPrefab;
    std::shared_ptr<Engine::Material> skyboxMaterial;
};

/// Offers the light on its object to the tester.
class PerfomanceDirectionalLight final : public Engine::Component {
public:
    void Construct(Engine::Ref<PerfomanceTester> tester) { perfomanceTester = tester; }

private:
    void OnStart() override;

    Engine::Ref<PerfomanceTester> perfomanceTester;
};

/// Offers the post-processing volume on its object to the tester.
class PerfomancePPVolume final : public Engine::Component {
public:
    void Construct(Engine::Ref<PerfomanceTester> tester) { perfomanceTester = tester; }

private:
    void OnStart() override;

    Engine::Ref<PerfomanceTester> perfomanceTester;
};

}
