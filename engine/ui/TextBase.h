#pragma once
// What UI text and mesh text share: the string, font, style, rich-text runs, measurement and lines.
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Measurements are cached: runs and the preferred width are recomputed only when the text, font,
// size or style change, the wrapped lines only when the width changes too.
class TextBase : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);

    // The styled runs of the text (one plain run when rich text is off).
    const std::vector<TextRun>& runs() const;
    // What is shown, without the tags that were understood.
    std::string displayText() const;

    // Width of the widest line without wrapping.
    float preferredWidth() const override;
    // Height at the rectangle's current width (wrapping when the text wraps).
    float preferredHeight() const override;
    float PreferredHeightAt(float width) const;

    // Lines at the rectangle's width, for the renderer.
    const TextLayout& layout() const;
    // Top-left corner of a line of layout() in the rectangle's local space, after alignment.
    Vec2 LineOrigin(int line) const;
    // Times the text was broken into lines (what the caches save).
    long layoutBuildCount() const { return builds_; }

protected:
    float sizeValue() const { return size_; }
    void SetSizeValue(float size);
    bool boldBase() const { return fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic; }

private:
    void Changed();
    const std::vector<TextRun>& StyledRuns() const;

    std::string text_;
    mutable std::shared_ptr<Font> font_;
    float size_ = 24;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    bool richText_ = true;
    HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;

    mutable bool runsValid_ = false;
    mutable std::vector<TextRun> runs_;
    mutable bool widthValid_ = false;
    mutable float preferredWidth_ = 0;
    mutable bool heightValid_ = false;
    mutable float heightWidth_ = 0;
    mutable float preferredHeight_ = 0;
    mutable bool layoutValid_ = false;
    mutable float layoutWidth_ = 0;
    mutable TextLayout layout_;
    mutable TextLayout scratch_;
    mutable long builds_ = 0;
};

}  // namespace engine
