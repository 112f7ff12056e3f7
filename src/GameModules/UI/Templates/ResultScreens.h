/*
 * Declares the screens that close into a reload of the level, and the panels for level and
 * rewards. `ReloadingScreen` holds the shared behaviour; the win and lose screens vary it by
 * overriding the animation or `Close`. `Construct` has to supply the services before `Init`
 * registers the screen and hooks up the button.
 */
#pragma once

#include "GameModules/UI/Templates/ScreenUI.h"

namespace Engine {
class Button;
class Image;
class LayoutGroup;
}
namespace Kestrune::Modules::GameResources {
struct ResourceConfigData;
}
namespace Kestrune::Modules::Levels {
class ILevelsService;
}

namespace NewUI {

class StarsUI;

/// A screen that a tap on its background closes, reloading the level.
class ReloadingScreen : public ScreenUI {
public:
    void Construct(Engine::Ref<ScreensService> screenService,
                   Engine::Ref<Kestrune::Modules::Levels::ILevelsService> levelsService);
    void Init() override;

protected:
    void Describe(Engine::Fields& field) override;
    // The reaction to the background tap. An override has to call this version to keep the hiding
    // and the reload.
    virtual void Close();

private:
    Engine::Ref<Kestrune::Modules::Levels::ILevelsService> _levelsService;
    Engine::Ref<Engine::Button> _backgroundButton;
};

// Adds a star count to the showing of the screen; the stars play as part of the fade-in.
class WinUI final : public ReloadingScreen {
public:
    // A request that comes through the base class carries no count, so it shows the screen with 0
    // stars.
    void Show() override { Show(0); }
    void Show(int starsCount);

private:
    void Describe(Engine::Fields& field) override;
    Engine::Tween StartUnfadeAnimation() override;

    Engine::Ref<StarsUI> _starsUI;
    // Carries the count from `Show` to `StartUnfadeAnimation`, which takes no argument.
    int currentStarts = 0;
};

// Differs from its base by a log entry on closing.
class LoseUI final : public ReloadingScreen {
    void Close() override;
};

/// A level caption. The levels service holds no level number, so it always names the first.
class LevelPanel final : public Engine::Component {
public:
    static constexpr std::string_view LEVEL_FORMAT = "LEVEL {0}";

    void Construct(Engine::Ref<Kestrune::Modules::Levels::ILevelsService> levelsService) {
        _levelsService = levelsService;
    }

private:
    void Describe(Engine::Fields& field) override;
    void OnEnable() override;

    Engine::Ref<Kestrune::Modules::Levels::ILevelsService> _levelsService;
    Engine::Ref<Engine::Text> _text;
};

class ResourceRewardPanel final : public Engine::Component {
public:
    void SetReward(const Kestrune::Modules::GameResources::ResourceConfigData& reward, int count);

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::Image> _image;
};

/// A list of rewards, empty whenever it comes up.
class ResultWindow final : public Engine::Component {
public:
    /// Adds one to the list.
    void SetReward(const Kestrune::Modules::GameResources::ResourceConfigData& reward, int count);

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    // Rewards last until the window is switched off, so they have to be set anew for each showing.
    void OnDisable() override { ClearRewards(); }
    void ClearRewards();

    Engine::Ref<Engine::Button> _getButton;
    Engine::Ref<Engine::LayoutGroup> _rewardHolder;
    // The template that `SetReward` copies for each reward.
    Engine::Ref<ResourceRewardPanel> _resourceRewardPanel;
    std::vector<Engine::Ref<ResourceRewardPanel>> _rewards;
};

}
