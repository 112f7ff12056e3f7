/*
 * Edits a line of UTF-8 text from the keyboard while it has the focus. Each update first decides
 * whether the focus stays, then blinks the caret, takes the typing and last looks for Enter, so
 * characters typed in the same frame are part of what is submitted. Typed changes go through
 * SetText, which refreshes the label and tells the listeners.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Text.h"

namespace Engine {
namespace {

constexpr double BLINK_PERIOD = 1;  // seconds

// Removes continuation bytes from the end and then the byte that begins the character, so a
// two-byte letter goes as a whole.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && !Utf8::BeginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}

void InputField::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // Comes before the event, so that listeners find the label up to date.
    Show();
    ValueChanged.Raise(_text);
}

void InputField::SetFocused(bool isFocused) {
    _isFocused = isFocused;
    if (_caret) _caret->GetSceneObject().SetActive(isFocused);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    SetFocused(AcceptsInput());
}

void InputField::Describe(Fields& field) {
    Control::Describe(field);
    field("text", _text);
    field("label", _label);
    field("placeholder", _placeholder);
    field("caret", _caret);
    field("characterLimit", _characterLimit);
    field("password", _isPassword);
}

void InputField::OnDisable() {
    Control::OnDisable();
    _isFocused = false;
}

void InputField::OnUpdate() {
    const auto& input = World::Get<Input>();
    const bool isPressElsewhere = input.WasPointerPressed() && !IsPressed();
    if (_isFocused && (isPressElsewhere || input.WasKeyPressed(Key::Escape) || !AcceptsInput())) _isFocused = false;
    if (_caret)
        _caret->GetSceneObject().SetActive(_isFocused && std::fmod(Time::RealTime(), BLINK_PERIOD) < BLINK_PERIOD / 2);
    if (!_isFocused) return;

    TakeTyping();
    if (!input.WasKeyPressed(Key::Enter)) return;
    // The focus goes first, so a listener that focuses the field again is not overruled.
    SetFocused(false);
    Submitted.Raise(_text);
}

void InputField::TakeTyping() {
    const auto& input = World::Get<Input>();
    if (input.TypedText().empty() && !input.WasKeyPressed(Key::Backspace)) return;
    std::string text = _text;
    if (input.WasKeyPressed(Key::Backspace)) DropLastCharacter(text);
    for (const char byte : input.TypedText()) {
        // The limit is tested only where a character begins, so none is cut in half. Backspace has
        // already made room by then.
        if (Utf8::BeginsCharacter(byte) && Utf8::CountCharacters(text) >= _characterLimit) break;
        text += byte;
    }
    SetText(text);
}

void InputField::Show() {
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (!_label) return;
    _label->SetText(_isPassword ? std::string(Utf8::CountCharacters(_text), '*') : _text);
    // Needs the label's new text, since the caret stands at the end of its width.
    if (_caret) _caret->SetAnchoredPosition({_label->ContentSize().x, _caret->AnchoredPosition().y});
}

}
