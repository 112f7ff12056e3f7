/*
 * Wraps each show and hide in its events: the started event comes first, then the variant's hook.
 * The immediate forms report completion themselves, while after `Show` or `Hide` the variant has
 * to do so.
 */
#include "GameCore/UI/Displayers/BaseDisplayer.h"

#include "Engine/Data/Fields.h"

namespace Tolvane2::Displayer {

using namespace Engine;

void BaseDisplayer::Show() {
    InvokeShowStarted();
    OnShowStarted();
}

void BaseDisplayer::Hide() {
    InvokeHideStarted();
    OnHideStarted();
}

void BaseDisplayer::ShowImmediate() {
    InvokeShowStarted();
    OnShowImmediate();
    InvokeShowCompleted();
}

void BaseDisplayer::HideImmediate() {
    InvokeHideStarted();
    OnHideImmediate();
    InvokeHideCompleted();
}

void BaseDisplayer::InvokeShowCompleted() {
    // Set before the event, so a listener that asks `IsHidden` gets the new state.
    _isHidden = false;
    ShowCompleted.Raise();
}

void BaseDisplayer::InvokeHideCompleted() {
    _isHidden = true;
    HideCompleted.Raise();
}

void SimpleDisplayer::Describe(Fields& field) {
    field("_content", _content);
    field("_hideOnInitialize", _hideOnInitialize);
}

void SimpleDisplayer::Initialize() {
    if (_hideOnInitialize) HideImmediate();
}

void SimpleDisplayer::OnHideStarted() {
    // The hook is called instead of `HideImmediate`, which would raise `HideStarted` a second
    // time.
    OnHideImmediate();
    InvokeHideCompleted();
}

void SimpleDisplayer::OnShowStarted() {
    OnShowImmediate();
    InvokeShowCompleted();
}

void ComplexDisplayer::Describe(Fields& field) {
    field("_mainDisplayer", _mainDisplayer);
    field("_displayers", _displayers);
}

void ComplexDisplayer::Initialize() {
    // `OnStart` calls this as well as the owner, and a second pass would add the listeners twice.
    if (std::exchange(_initialized, true)) return;
    CallEach(&BaseDisplayer::Initialize);
    // The main displayer is only listened to here; to be driven it must also be in `_displayers`.
    if (!_mainDisplayer) return;
    _mainDisplayer->HideCompleted.Add(this, &ComplexDisplayer::InvokeHideCompleted);
    _mainDisplayer->ShowCompleted.Add(this, &ComplexDisplayer::InvokeShowCompleted);
}

void ComplexDisplayer::CallEach(void (BaseDisplayer::*operation)()) const {
    for (const Ref<BaseDisplayer>& displayer : _displayers) (*displayer.*operation)();
}

}
