/*
 * Declares the shared animation and its two concrete kinds, one with a text and one with an icon
 * as well. The base owns all timing and movement, while the derived classes only set their
 * content, which is independent of Show. The pool interfaces let a pool create, reset and take
 * back the items.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Engine/Injection/Container.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/PooledItem.h"

namespace Tolvane2::UI::PopUp {

/// A label that rises, fades and swells along its curves in scaled time, and then switches itself off. Positions are in
/// canvas units.
class PopUpBase : public Engine::Component,
                  public Engine::IInitializable,
                  public Pool::IResetable,
                  public Pool::IReleaseable<PopUpBase> {
public:
    // Nothing to prepare or reset here, because Show overwrites the whole state of a run.
    void Initialize() override {}
    void ResetData() override {}
    void Release() override;

    /// Starts over. A `timeScale` of 2 halves its life.
    void Show(Engine::Vector2 position, float scale, float timeScale);
    // A delta of zero applies the current pose without advancing time.
    void UpdateAnimation(float deltaTime);

protected:
    void Describe(Engine::Fields& field) override;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // Added to the start position to give the end of the path.
    Engine::Vector2 _targetOffset{0, 20};
    float _animationTime = 1;  // seconds
    Engine::Curve _positionCurve = Engine::Curve::EaseInOut();
    Engine::Curve _alphaCurve = Engine::Curve::EaseInOut();
    Engine::Curve _scaleCurve = Engine::Curve::EaseInOut();

    // From here on the fields hold the state of the current run, set by Show.
    Engine::Vector2 _startPosition{0};
    Engine::Vector2 _endPosition{0};
    // Multiplies the scale curve, so the curve gives the shape of the swelling and this its size.
    float _targetScale = 1;
    float _passedTime = 0;
    float _timeScale = 1;
};

class SimpleTextPopUp final : public PopUpBase {
public:
    void SetText(std::string_view text);

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Text> _text;
};

class IconTextPopUp final : public PopUpBase {
public:
    void SetIconAndText(const std::shared_ptr<Engine::Sprite>& icon, std::string_view text);

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _text;
};

}
