#pragma once

#include <string>
#include <string_view>

#include "Engine/UI/Button.h"

namespace Engine {

class Text;

/// One line of typed text. A press on it takes the keyboard; Enter, Escape or a press elsewhere gives it back.
/// Fields: "text", "label", "placeholder" (an object shown while it is empty), "caret" (a child of the label, anchored
/// at its left), "characterLimit", "password", and those of `Control`.
class InputField final : public Control {
public:
    Event<const std::string&> ValueChanged;
    /// Enter was pressed.
    Event<const std::string&> Submitted;

    InputField() : Control(1) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void SetFocused(bool isFocused);

    void OnPointerDown(const PointerEvent& event) override;

private:
    void Describe(Fields& field) override;
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;
    void TakeTyping();
    void Show();

    std::string _text;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    Ref<RectTransform> _caret;
    int _characterLimit = 64;
    bool _isPassword = false;
    bool _isFocused = false;
};

}
