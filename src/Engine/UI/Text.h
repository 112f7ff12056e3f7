#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

namespace Engine {

/// What gives way when a text and its rectangle differ in size.
enum class TextSizing {
    Shrink,     // the letters get smaller until they fit
    Overflow,   // nothing
    FitWidth,   // the rectangle becomes as wide as the text: for rows of a layout group
    FitHeight,  // the rectangle becomes as high as the text
};

/// A label, by default white and centred with a dark outline and a drop shadow. It understands `<color=#RRGGBB>`,
/// `<size=150%>`, `<size=40>`, `<b>`, `<br>` and `<sprite name="Coin">` (from Sprites/Icons).
///
/// Fields: "text", "fontSize", "alignment" (one of the nine plain `Anchor`s), "wrap", "sizing", "lineSpacing",
/// "richText", "outline" and "shadow" (shares of the font size, 0 for none), "outlineColor", and those of `Graphic`.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    /// UTF-8. Allocates nothing unless it is the longest text so far.
    void SetText(std::string_view text);
    /// `SetText` with a pattern of fmt's.
    template <class... Args>
    void Format(fmt::format_string<Args...> pattern, Args&&... args) {
        SetFormatted(pattern, fmt::make_format_args(args...));
    }

    float FontSize() const { return _fontSize; }

    /// The size of the text as it is set in the rectangle.
    Vector2 ContentSize();

    void Paint(Painter& painter) override;

private:
    /// One of the shapes that each letter is drawn as, from the back to the front.
    struct Layer {
        float growth;  // beyond the letter's edge, as a share of its size
        float drop;    // likewise
        bool isFace;
    };

    void Describe(Fields& field) override;
    void OnCreate() override;
    void SetFormatted(fmt::string_view pattern, fmt::format_args args);
    void Invalidate();
    void FitRectangle();
    void Arrange();
    void PaintLayer(Painter& painter, Vector2 origin, const Layer& layer) const;
    void PaintSprites(Painter& painter, Vector2 origin) const;

    std::string _text;
    float _fontSize = 56;
    Anchor _alignment = Anchor::Center;
    TextSizing _sizing = TextSizing::Shrink;
    float _lineSpacing = 1.15f;
    float _outline = 0.105f;
    float _shadow = 0.075f;
    Color _outlineColor{0x22 / 255.0f, 0x18 / 255.0f, 0x4A / 255.0f, 1};
    bool _wraps = false;
    bool _isRichText = true;

    TextLayout _layout;
    std::optional<Vector2> _arrangedFor;  // the rectangle's size
};

}
