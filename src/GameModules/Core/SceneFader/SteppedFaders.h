#pragma once

#include "Engine/Math/Ease.h"
#include "Engine/Math/Math.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"

namespace Engine {
class Image;
class RectTransform;
}

// The cover animations that go in steps. Times are scaled seconds.
namespace Kestrune::SceneFader {

/// Runs one routine at a time, which takes the cover to shown or to hidden.
class SteppedFader : public BaseSceneFaderAnimation {
public:
    void Show(Engine::Action callback) final { Begin(true, std::move(callback)); }
    void Hide(Engine::Action callback) final { Begin(false, std::move(callback)); }
    void ShowImmediately() final;
    void HideImmediately() final;

private:
    virtual Engine::Routine Animate(bool isShowing) = 0;
    virtual void SetAtOnce(bool isShown) = 0;

    void Begin(bool isShowing, Engine::Action callback);
    Engine::Routine AnimateAndCall(bool isShowing, Engine::Action callback);
};

/// Logos that pop up, or away, one after another.
class FaderLogosScaleAnimation final : public SteppedFader {
    void Describe(Engine::Fields& field) override;
    Engine::Routine Animate(bool isShowing) override;
    void SetAtOnce(bool isShown) override;

    std::vector<Engine::Ref<Engine::Transform>> items;
    float itemAppearTime = 1;
    float itemHideTime = 1;
    float itemAnimationDelay = 0.1f;
    Engine::Ease itemAnimationEase = Engine::Ease::InOutCubic;
};

/// A curtain that comes down from above and leaves downwards: one picture brings it in and its twin takes it out.
class FaderUpToDownAnimation final : public SteppedFader {
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    Engine::Routine Animate(bool isShowing) override;
    void SetAtOnce(bool isShown) override;

    Engine::Ref<Engine::RectTransform> upImage;
    Engine::Ref<Engine::RectTransform> downImage;
    float animationTime = 1;  // in and out together
    float upImageStartY = 0;
    float downImageStartY = 0;
    float upImageTargetY = 0;
    float downImageTargetY = 0;
};

/// Clouds that close in from both sides, each at a pace of its own. They are authored where they cover the screen, and
/// rest at their anchors.
class FaderCloudAnimation final : public SteppedFader {
    struct CloudStartPos {
        Engine::Ref<Engine::Image> cloud;
        float startPosX = 0;
    };

    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    Engine::Routine Animate(bool isShowing) override;
    void SetAtOnce(bool isShown) override;

    Engine::Vector2 minMaxMoveTime{0.3f, 0.6f};
    std::vector<Engine::Ref<Engine::Image>> leftParts;
    std::vector<Engine::Ref<Engine::Image>> rightParts;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::CanvasGroup> loadingText;
    std::vector<CloudStartPos> startLeftPartPos;
    std::vector<CloudStartPos> startRightPartPos;
};

/// A chequerboard whose squares fade a batch a frame, in the order that the derived class chooses.
class SquaresFader : public SteppedFader {
protected:
    std::vector<Engine::Ref<Engine::Image>> parts;

private:
    virtual void ReorderParts() = 0;

    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    Engine::Routine Animate(bool isShowing) override;
    void SetAtOnce(bool isShown) override;

    std::vector<Engine::Ref<Engine::Image>> partPrefabs;  // at least two
    Engine::Ref<Engine::RectTransform> rowPrefab;
    Engine::Ref<Engine::RectTransform> partParrent;
    float partsPerIterationCoef = 0.5f;  // a batch, as a share of the number of rows
    float partCountCoef = 60;            // a square's side in pixels
    Engine::Ref<Engine::CanvasGroup> loadingText;
    int partsPerIteration = 1;
};

class FaderRandomSquareAnimation final : public SquaresFader {
    void ReorderParts() override;
};

/// Outwards from a random point.
class FaderWaveSquareAnimation final : public SquaresFader {
    void ReorderParts() override;
};

/// Bars that fill from the right and the left in turn.
class FaderWaveAnimation final : public SteppedFader {
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    Engine::Routine Animate(bool isShowing) override;
    void SetAtOnce(bool isShown) override;

    std::vector<Engine::Ref<Engine::Image>> partPrefabs;
    Engine::Ref<Engine::RectTransform> waveParrent;
    float animationTime = 0.5f;
    float waveCount = 8;
    Engine::Ref<Engine::CanvasGroup> loadingText;
    std::vector<Engine::Ref<Engine::Image>> parts;
};

}
