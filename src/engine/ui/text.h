#pragma once

#include <optional>
#include <string>

#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_display.h"

namespace wf {

/// Words in a rectangle. It is shaped and laid out only when something that matters has changed, and every query
/// answers for the text as it is now. Unlike other graphics it lets pointers through by default.
class Text : public Graphic, public ILayoutElement, public ITextDisplay {
public:
    Text() { SetRaycastTarget(false); }

    void Describe(Fields& f) override;
    void OnFieldsChanged() override { Reshape(); }

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    /// Null is the default font.
    const std::shared_ptr<Font>& GetFont() const { return font.Shared(); }
    void SetFont(std::shared_ptr<Font> value);

    float FontSize() const { return style.Size; }
    void SetFontSize(float value);

    /// Switch it off for anything that a player wrote.
    void SetRichText(bool value);
    bool IsRichText() const { return style.RichText; }
    void SetWrap(bool value);

    /// With best fit the text shrinks, as far as its least size, until the rectangle holds it.
    bool IsBestFit() const { return bestFit; }
    void SetBestFit(bool value);

    /// Draws a band behind the characters `begin` to `end`.
    void SetHighlight(int begin, int end, const Color& color);

    /// For the present rectangle; call `Layout::Update` first when a group sizes that.
    const TextLayout& GetLayout() const;
    int LineCount() const { return static_cast<int>(GetLayout().Lines().size()); }
    int VisibleCharacterCount() const { return GetLayout().VisibleCharacterCount(); }
    /// Unwrapped, at the full font size.
    float PreferredWidth() const;
    /// At the present width and the full font size.
    float PreferredHeight() const;

    /// As the layout's own, in the rectangle's local units.
    Rect CharacterBox(int character) const;
    int CaretAt(Vec2 localPoint) const;

    LayoutSize Measure(UiAxis axis) override;
    std::string DisplayedText() const override;
    /// Lines that do not fit run on below, as in a text field that has been slid up to its caret.
    bool OverflowsRect() const override;
    void SetDisplayedText(const std::string& value) override { SetText(value); }

protected:
    void BuildMesh(UiMesh& mesh) override;
    /// A long answer in a small field would otherwise hand over all its lines.
    bool BuildsShownAreaOnly() const override { return true; }

private:
    struct Highlight {
        int Begin = 0;
        int End = 0;
        Color Tint;

        bool operator==(const Highlight&) const = default;
    };

    template <class T>
    void Change(T& setting, T value);
    void Reshape();
    const ShapedText& Shaped() const;
    Vec2 MeasureAt(float width) const;
    Vec2 TopLeft() const;
    void AddHighlight(UiMesh& mesh) const;

    std::string text;
    Asset<Font> font;
    TextStyle style;
    Anchor align;
    bool wrap = true;
    bool truncate = false;
    bool bestFit = false;
    float minSize = 28;
    float lineSpacing = 1;
    float outline = 0;
    Color outlineColor = Color::Black;
    Highlight highlight;

    mutable ParagraphShaper shaper;
    mutable ShapedText shaped;
    mutable bool isShaped = false;
    mutable std::optional<TextLayout> layout;
    mutable TextBox layoutBox;
};

}  // namespace wf
