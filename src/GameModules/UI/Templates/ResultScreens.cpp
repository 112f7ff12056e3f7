/*
 * Runs the screens that end a level and fills the panels that go with them. A tap on the
 * background leads to the virtual `Close`, which starts the fade-out and loads the main level. The
 * win screen puts its stars behind the fade-in, and the result window creates one panel for each
 * reward.
 */
#include "GameModules/UI/Templates/ResultScreens.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameModules/Core/LevelsService/LevelsService.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesConfig.h"
#include "GameModules/UI/Templates/StarsUI.h"

namespace NewUI {

using namespace Engine;
using Kestrune::Modules::GameResources::ResourceConfigData;

void ReloadingScreen::Construct(Ref<ScreensService> screenService,
                                Ref<Kestrune::Modules::Levels::ILevelsService> levelsService) {
    ScreenUI::Construct(screenService);
    _levelsService = levelsService;
}

void ReloadingScreen::Describe(Fields& field) {
    ScreenUI::Describe(field);
    field("_backgroundButton", _backgroundButton);
}

void ReloadingScreen::Init() {
    ScreenUI::Init();
    // The pointer names a virtual method, so a tap on a `LoseUI` reaches its own `Close`.
    _backgroundButton->Clicked.Add(this, &ReloadingScreen::Close);
}

void ReloadingScreen::Close() {
    // Starts the fade and returns; the load is requested without waiting for it to end.
    Hide();
    _levelsService->LoadMainLevel();
}

void WinUI::Describe(Fields& field) {
    ReloadingScreen::Describe(field);
    field("_starsUI", _starsUI);
}

void WinUI::Show(int starsCount) {
    // Stored first, because `Show` builds the animation that reads it. If the screen is already
    // shown, the request is dropped and the stars do not play again.
    currentStarts = starsCount;
    ReloadingScreen::Show();
}

// The base class makes the screen interactable when this whole sequence completes, so that step
// comes after the last star.
Tween WinUI::StartUnfadeAnimation() {
    return Sequence(*this)
        .Append(ReloadingScreen::StartUnfadeAnimation())
        .Append(_starsUI->StartAnimation(currentStarts));
}

void LoseUI::Close() {
    Log::Info("Lose closed");
    ReloadingScreen::Close();
}

void LevelPanel::Describe(Fields& field) { field("_text", _text); }

void LevelPanel::OnEnable() { _text->Format(LEVEL_FORMAT, 1); }

void ResourceRewardPanel::Describe(Fields& field) {
    field("_amountText", _amountText);
    field("_image", _image);
}

void ResourceRewardPanel::SetReward(const ResourceConfigData& reward, int count) {
    _image->SetSprite(reward.Icon);
    _amountText->Format("{}", count);
}

void ResultWindow::Describe(Fields& field) {
    field("_getButton", _getButton);
    field("_rewardHolder", _rewardHolder);
    field("_resourceRewardPanel", _resourceRewardPanel);
}

void ResultWindow::OnCreate() {
    // Collects the panels already placed under the window, so that the next line clears them too
    // and the list starts empty.
    _rewards = GetComponentsInChildren<ResourceRewardPanel>();
    ClearRewards();
}

void ResultWindow::SetReward(const ResourceConfigData& reward, int count) {
    _rewards.emplace_back(Instantiate(_resourceRewardPanel, _rewardHolder->GetTransform()))->SetReward(reward, count);
    _rewardHolder->Rebuild();
}

void ResultWindow::ClearRewards() {
    // The list is emptied before the panels are destroyed, and an entry that is already null is
    // skipped.
    for (const Ref<ResourceRewardPanel>& panel : std::exchange(_rewards, {}))
        if (panel) Destroy(panel->GetSceneObject());
}

}
