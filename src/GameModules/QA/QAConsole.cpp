/*
 * Runs the testers' panel: its buttons change currencies, win or lose, load the main level and
 * toggle registered content, and opening it refreshes the scene and build labels. InitInternal
 * hooks the buttons up, and their handlers use the services stored by Construct, so these must be
 * in place before a click. Content that can be hidden registers through static methods into one
 * Hideables object in the World, which ToggleMenuUI walks. QaInstaller binds the console and two
 * companion tools for injection.
 */
#include "GameModules/QA/QAConsole.h"

#include <charconv>

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Ui.h"
#include "GameModules/Core/LevelsService/LevelsService.h"
#include "GameModules/DevTools/PerfomanceTester.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "GameModules/QA/QAHideContent.h"
#include "GameModules/QA/SceneCheatsHelper.h"

namespace Kestrune::DeveloperUtilities {

using namespace Engine;
using Modules::GameResources::ResourceType;

namespace {

// The list lives in the World rather than in a console, so content can register without a
// reference to one.
struct Hideables final : Object {
    std::vector<Ref<IQAHideableContent>> hideableContents;
};

bool IsInteger(std::string_view text) {
    int number = 0;
    // The whole text must be read, not just its start: "12" and "-3" pass, while "12a", "+3",
    // empty text and a number too large for int fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}

void QAConsole::Construct(Ref<Modules::Levels::ILevelsService> levelsService,
                          Ref<Modules::GameResources::IGameResourcesService> gameResources) {
    _progressService = levelsService;
    _gameResources = gameResources;
}

void QAConsole::RegisterContent(Ref<IQAHideableContent> hideable) {
    World::Get<Hideables>().hideableContents.push_back(hideable);
}

void QAConsole::UnregisterContent(Ref<IQAHideableContent> hideable) {
    // Drops every equal entry and does nothing if there is none.
    std::erase(World::Get<Hideables>().hideableContents, hideable);
}

void QAConsole::Describe(Fields& field) {
    BaseDeveloperTool::Describe(field);
    field("levelInputField", levelInputField);
    field("loadLevelButton", loadLevelButton);
    field("levelNameText", levelNameText);
    field("levelNumberText", levelNumberText);
    field("buildVersionText", buildVersionText);
    field("addCoinsButton", addCoinsButton);
    field("removeCoinsButton", removeCoinsButton);
    field("addShieldsButton", addShieldsButton);
    field("removeShieldsButton", removeShieldsButton);
    field("winLevelButton", winLevelButton);
    field("loseLevelButton", loseLevelButton);
    field("toggleMenuUIButton", toggleMenuUIButton);
    field("toggleMenuUIText", toggleMenuUIText);
}

void QAConsole::InitInternal() {
    loadLevelButton->Clicked.Add(this, &QAConsole::LoadLevel);
    HookCurrency(*addCoinsButton, *removeCoinsButton, ResourceType::Coins, 1000);
    HookCurrency(*addShieldsButton, *removeShieldsButton, ResourceType::Shields, 1);
    // The helper is read at the click, so it may arrive after this hookup; TogglePanel switches
    // both buttons off on opening if there is none.
    winLevelButton->Clicked.Add(this, [this] { _sceneCheatsHelper->WinUI(); });
    loseLevelButton->Clicked.Add(this, [this] { _sceneCheatsHelper->LoseUI(); });
    toggleMenuUIButton->Clicked.Add(this, &QAConsole::ToggleMenuUI);
}

void QAConsole::HookCurrency(Button& add, Button& clear, ResourceType type, int amount) {
    add.Clicked.Add(this, [this, type, amount] { _gameResources->AddResource(type, amount); });
    clear.Clicked.Add(this, [this, type] {
        // The count is read at the click, so one press asks for the whole balance: with 2500 coins
        // held, it asks to remove 2500. At zero no request is made.
        if (const int count = _gameResources->GetCount(type); count > 0)
            _gameResources->TryRemoveResources(type, count);
    });
}

void QAConsole::TogglePanel() {
    BaseDeveloperTool::TogglePanel();
    // Read after the base call, so that closing the panel skips the refresh.
    if (!isOpened) return;
    winLevelButton->SetInteractable(bool(_sceneCheatsHelper));
    loseLevelButton->SetInteractable(bool(_sceneCheatsHelper));
    buildVersionText->Format("BUILD VERSION: {}", World::Get<Application>().Version());

    const auto& scenes = World::Get<Scenes>();
    const std::vector<std::string>& buildList = scenes.Project().scenes;
    const auto loaded = std::ranges::find(buildList, scenes.LoadedPath());
    levelNameText->Format("SCENE NAME: {}", std::filesystem::path(scenes.LoadedPath()).stem().string());
    // This is the zero-based place in the project's scene list: the third entry shows 2, and a
    // scene that is not listed shows -1.
    levelNumberText->Format("SCENE NUMBER IN BUILD: {}", loaded == buildList.end() ? -1 : loaded - buildList.begin());
}

void QAConsole::LoadLevel() {
    // Text that is not an integer leaves the panel open and loads nothing.
    if (!IsInteger(levelInputField->GetText())) return;
    SetOpened(false);
    _progressService->LoadMainLevel();
}

void QAConsole::ToggleMenuUI() {
    showUI = !showUI;
    // showUI is already flipped here, so the label names what the next click will do.
    toggleMenuUIText->SetText(showUI ? "Hide UI" : "Show UI");
    for (const Ref<IQAHideableContent>& hideable : World::Get<Hideables>().hideableContents) hideable->ToggleContent();
}

void QaInstaller::Describe(Fields& field) {
    field("qaConsole", qaConsole);
    field("developerPanel", developerPanel);
    field("perfomanceTester", perfomanceTester);
}

void QaInstaller::InstallBindings(Container& container) {
    container.BindInstance<QAConsole>(qaConsole);
    container.BindInstance<DeveloperPanel>(developerPanel);
    container.BindInstance<PerfomanceTester>(perfomanceTester);
}

}
