/*
 * Turns one currency's count and slot index into what its panel shows. The panel passes both to
 * its animations object, which keeps one tween each for the count, the fade and the slide, and
 * kills the old one before it starts the next. `Init` must come first, because it hands over the
 * text and the canvas group that the count and the fade write to.
 */
#include "GameModules/UI/Menu/ResourcePanelUI.h"

#include "Engine/UI/Ui.h"
#include "Engine/UI/UiTweens.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesConfig.h"

using namespace Engine;

void ResourcePanelAnimations::Describe(Fields& field) {
    field("_fullFade", _fullFade);
    field("_fullVisible", _fullVisible);
    field("_changeCountTime", _changeCountTime);
    field("_changeCountCurve", _changeCountCurve);
    field("_fullFadeTime", _fullFadeTime);
    field("_fadeCurve", _fadeCurve);
    field("_moveTime", _moveTime);
    field("_moveCurve", _moveCurve);
}

void ResourcePanelAnimations::Init(Ref<Text> countText, Ref<CanvasGroup> canvasGroup) {
    _countText = countText;
    _canvasGroup = canvasGroup;
}

void ResourcePanelAnimations::LoadCount(int count) {
    _currentNumber = count;
    _countText->Format("{}", count);
}

// `LoadCount` stores each number as it is shown, so a change that cuts in goes on from there:
// killed at 14 on the way from 10 to 20, a change to 30 runs from 14 to 30.
void ResourcePanelAnimations::ChangeCount(int count) {
    _countAnimation.Kill();
    const auto show = [this](double value) { LoadCount(RoundToInt(value)); };
    _countAnimation =
        Tweens::Between<double>(*this, _currentNumber, count, _changeCountTime, show).SetEase(_changeCountCurve);
}

// The time is the distance in alpha: from 0.25 to 1 takes 0.75 seconds.
void ResourcePanelAnimations::Fade(float alpha) {
    _fadeAnimation.Kill();
    _fadeAnimation = Tweens::Fade(*_canvasGroup, alpha, std::abs(alpha - _canvasGroup->Alpha())).SetEase(_fadeCurve);
}

void ResourcePanelAnimations::Adjust(Transform& content) {
    _adjustAnimation.Kill();
    _adjustAnimation = Tweens::LocalMove(content, Vector3(0), _moveTime).SetEase(_moveCurve);
}

void ResourcePanelAnimations::StopPlacing() {
    _fadeAnimation.Kill();
    _adjustAnimation.Kill();
}

void ResourcePanelUI::Describe(Fields& field) {
    field("icon", icon);
    field("plusButton", plusButton);
    field("plusButtonIcon", plusButtonIcon);
    field("countText", countText);
    field("canvasGroup", canvasGroup);
    field("_visibleItemsCount", _visibleItemsCount);
    field("animations", animations);
}

void ResourcePanelUI::Init(const Kestrune::Modules::GameResources::ResourceConfigData* config) {
    animations.Init(countText, canvasGroup);
    // Without a config the panel can still count and fade; its icon and colour stay as they are.
    if (!config) return;
    icon->SetSprite(config->Icon);
    plusButtonIcon->SetColor(config->Color);
}

void ResourcePanelUI::LoadPlaceholder(int index) {
    // A tween still running would overwrite the alpha and the position set below.
    animations.StopPlacing();
    canvasGroup->SetAlpha(GetFade(index));
    GetTransform().SetLocalPosition(Vector3(0));
}

void ResourcePanelUI::SetPlaceholder(int index) {
    animations.Fade(GetFade(index));
    animations.Adjust(GetTransform());
}
