/*
 * Leads from a held hot spot to the developer tools. The finished hold opens the access panel, a
 * matching code raises its granted event, and the developer panel answers by showing every tool in
 * its list. The close button's exit event hides them again. Each tool then opens its own content
 * with its own button.
 */
#include "GameModules/DevTools/DeveloperPanel.h"

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"

namespace Kestrune::DeveloperUtilities {

using namespace Engine;

void BaseDeveloperTool::Describe(Fields& field) {
    field("content", content);
    field("toggleConsole", toggleConsole);
}

void BaseDeveloperTool::Initialize() {
    // The exchange sets the flag and returns its old value, so a repeated call can't add the click
    // handler twice.
    if (std::exchange(_initialized, true)) return;
    toggleConsole->Clicked.Add(this, &BaseDeveloperTool::TogglePanel);
    InitInternal();
}

void BaseDeveloperTool::SetOpened(bool opened) {
    isOpened = opened;
    content->SetActive(opened);
}

void DebugConsoleEnabler::TogglePanel() {
    isOpened = !isOpened;
    // The console closes itself, so the flag may be out of date; a click therefore activates it in
    // either case.
    content->SetActive(true);
}

void AccessPanel::Describe(Fields& field) {
    field("content", content);
    field("loginButton", loginButton);
    field("closeButton", closeButton);
    field("passwordInputField", passwordInputField);
}

void AccessPanel::OnStart() {
    loginButton->Clicked.Add(this, &AccessPanel::LogIn);
    closeButton->Clicked.Add(this, [this] {
        Hide();
        OnExit.Raise();
    });
}

void AccessPanel::LogIn() {
    const std::string_view code = World::Get<Application>().Setting("developerAccessCode").AsText();
    // An empty code turns every login down, so an empty input can't match it.
    if (code.empty() || passwordInputField->GetText() != code) return;
    Hide();
    OnAccessGranted.Raise();
}

void DeveloperPanel::Describe(Fields& field) {
    field("accessPanel", accessPanel);
    field("developerTools", developerTools);
}

void DeveloperPanel::OnStart() {
    accessPanel->OnAccessGranted.Add(this, &DeveloperPanel::ShowTools);
    accessPanel->OnExit.Add(this, &DeveloperPanel::HideTools);
}

void DeveloperPanel::ShowTools() {
    for (const Ref<BaseDeveloperTool>& tool : developerTools) tool->Show();
}

void DeveloperPanel::HideTools() {
    for (const Ref<BaseDeveloperTool>& tool : developerTools) tool->Hide();
}

void DeveloperPanelEnabler::OnPointerDown(const PointerEvent&) {
    // A new press restarts the full hold, and letting go early cancels it.
    _wait.Stop();
    _wait = StartRoutine(CoroutineTemplate::WaitAndDo(HOLD_TIME, [this] { _developerPanel->TogglePanel(); }));
}

}
