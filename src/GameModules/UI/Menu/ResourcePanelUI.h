#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}
namespace Kestrune::Modules::GameResources {
struct ResourceConfigData;
}

/// The count, the fade and the slide of one currency's panel. Each replaces the one before it. Scaled seconds.
class ResourcePanelAnimations final : public Engine::Object {
public:
    void Init(Engine::Ref<Engine::Text> countText, Engine::Ref<Engine::CanvasGroup> canvasGroup);
    float AlphaOf(bool isVisible) const { return isVisible ? _fullVisible : _fullFade; }

    void LoadCount(int count);
    void ChangeCount(int count);
    /// A whole fade takes a second.
    void Fade(float alpha);
    /// Slides the content to its parent's origin.
    void Adjust(Engine::Transform& content);
    /// Ends the fade and the slide where they are.
    void StopPlacing();

    void Describe(Engine::Fields& field) override;

private:
    float _fullFade = 0;
    float _fullVisible = 1;
    float _changeCountTime = 0.5f;
    Engine::Curve _changeCountCurve = Engine::Curve::Linear();
    float _fullFadeTime = 0.3f;
    Engine::Curve _fadeCurve = Engine::Curve::Linear();
    float _moveTime = 0.3f;
    Engine::Curve _moveCurve = Engine::Curve::Linear();

    int _currentNumber = 0;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _countText;
    Engine::Tween _countAnimation;
    Engine::Tween _fadeAnimation;
    Engine::Tween _adjustAnimation;
};

/// One currency of the currency bar. The layout tells it its slot; beyond the visible slots it is faded out.
class ResourcePanelUI final : public Engine::Component {
public:
    void Init(const Kestrune::Modules::GameResources::ResourceConfigData* config);

    // The `Load` forms act at once; the `Set` forms animate.
    void LoadResourceCount(int count) { animations.LoadCount(count); }
    void SetResourceCount(int count) { animations.ChangeCount(count); }
    void LoadPlaceholder(int index);
    void SetPlaceholder(int index);
    float GetFade(int index) const { return animations.AlphaOf(index < _visibleItemsCount); }

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> plusButton;  // for a game's shop to hook
    Engine::Ref<Engine::Image> plusButtonIcon;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    int _visibleItemsCount = 4;
    ResourcePanelAnimations animations;
};
