/*
 * Declares the QA console and the installer that makes it injectable. The things it acts on come
 * to it: content through the static register methods, and the scene's win and lose helper through
 * SetSceneCheatHelper. The helper's header includes this one, so SceneCheatsHelper can only be
 * declared ahead here, and code that calls it belongs in the source file.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "GameModules/DevTools/DeveloperPanel.h"
#include "GameModules/Gameplay/GameResourcesService/ResourceType.h"

class IQAHideableContent;
class SceneCheatsHelper;

namespace Engine {
class Text;
}
namespace Kestrune::Modules::GameResources {
class IGameResourcesService;
}
namespace Kestrune::Modules::Levels {
class ILevelsService;
}

namespace Kestrune::DeveloperUtilities {

class PerfomanceTester;

/// The testers' cheats: reload the level, give and take currencies, win, lose, and hide the UI.
class QAConsole final : public BaseDeveloperTool {
public:
    // Both services must be set before a button is clicked, as the click handlers use them without
    // a check.
    void Construct(Engine::Ref<Modules::Levels::ILevelsService> levelsService,
                   Engine::Ref<Modules::GameResources::IGameResourcesService> gameResources);

    static void RegisterContent(Engine::Ref<IQAHideableContent> hideable);
    static void UnregisterContent(Engine::Ref<IQAHideableContent> hideable);
    /// Without one, the win and lose buttons are switched off.
    void SetSceneCheatHelper(Engine::Ref<SceneCheatsHelper> helper) { _sceneCheatsHelper = helper; }

private:
    void Describe(Engine::Fields& field) override;
    void InitInternal() override;
    void TogglePanel() override;
    // Hooks one pair of buttons to one resource: `add` gives `amount`, and `clear` takes all that
    // is held.
    void HookCurrency(Engine::Button& add, Engine::Button& clear, Modules::GameResources::ResourceType type,
                      int amount);
    void LoadLevel();
    void ToggleMenuUI();

    // Describe lists these widgets under the same names, so renaming one means changing its line
    // there too.
    Engine::Ref<Engine::InputField> levelInputField;
    Engine::Ref<Engine::Button> loadLevelButton;
    Engine::Ref<Engine::Text> levelNameText;
    Engine::Ref<Engine::Text> levelNumberText;
    Engine::Ref<Engine::Text> buildVersionText;
    Engine::Ref<Engine::Button> addCoinsButton;
    Engine::Ref<Engine::Button> removeCoinsButton;
    Engine::Ref<Engine::Button> addShieldsButton;
    Engine::Ref<Engine::Button> removeShieldsButton;
    Engine::Ref<Engine::Button> winLevelButton;
    Engine::Ref<Engine::Button> loseLevelButton;
    Engine::Ref<Engine::Button> toggleMenuUIButton;
    Engine::Ref<Engine::Text> toggleMenuUIText;

    Engine::Ref<Modules::Levels::ILevelsService> _progressService;
    Engine::Ref<Modules::GameResources::IGameResourcesService> _gameResources;
    // Empty until a SceneCheatsHelper starts and hands itself over.
    Engine::Ref<SceneCheatsHelper> _sceneCheatsHelper;
    // Starts true, so the first toggle makes it false and the label reads "Show UI".
    bool showUI = true;
};

class QaInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override;

    Engine::Ref<QAConsole> qaConsole;
    Engine::Ref<DeveloperPanel> developerPanel;
    Engine::Ref<PerfomanceTester> perfomanceTester;
};

}
