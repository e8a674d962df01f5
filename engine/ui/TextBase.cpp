/*
 * Holds the text settings and computes runs, sizes and lines only when they are asked for. Setters
 * that affect measurement call Changed, which drops all the caches; the const getters then refill
 * the mutable members, from runs through StyledRuns to TextLayout::Build. Measuring uses scratch_,
 * so asking for a preferred size leaves the lines in layout_ untouched. LineOrigin places those
 * lines by the alignment.
 */
#include "engine/ui/TextBase.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::shared_ptr<Font>& TextBase::font() const {
    // The default font is fetched on first use, so the getters below can dereference the result
    // without each handling an unset font.
    if (!font_) font_ = Font::Default();
    return font_;
}

void TextBase::Changed() {
    runsValid_ = false;
    widthValid_ = false;
    heightValid_ = false;
    layoutValid_ = false;
    SetVerticesDirty();
    SetLayoutDirty();
}

void TextBase::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void TextBase::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Changed();
}

void TextBase::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    Changed();
}

void TextBase::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    // LineOrigin applies the alignment on each call and Build never sees it, so the cached lines
    // stay valid.
    SetVerticesDirty();
}

void TextBase::SetLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    Changed();
}

void TextBase::SetSupportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Changed();
}

void TextBase::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == hOverflow_) return;
    hOverflow_ = m;
    Changed();
}

void TextBase::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == vOverflow_) return;
    vOverflow_ = m;
    SetVerticesDirty();
}

void TextBase::SetSizeValue(float size) {
    if (size == size_) return;
    size_ = size;
    Changed();
}

const std::vector<TextRun>& TextBase::runs() const {
    if (!runsValid_) {
        if (richText_) {
            RichText::Parse(text_, runs_);
        } else {
            RichText::Plain(text_, runs_);
        }
        runsValid_ = true;
    }
    return runs_;
}

// The base style applies under the tags: a bold text has bold runs, an italic one italic runs.
const std::vector<TextRun>& TextBase::StyledRuns() const {
    const auto& r = runs();
    if (fontStyle_ != FontStyle::Normal) {
        bool b = boldBase();
        bool i = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
        // Adding the base style to the cached runs can be repeated without effect. A style change
        // goes through Changed, so the runs are parsed afresh and an earlier bold does not linger.
        for (auto& run : runs_) {
            run.bold = run.bold || b;
            run.italic = run.italic || i;
        }
    }
    return r;
}

std::string TextBase::displayText() const {
    std::string s;
    for (const TextRun& r : runs()) s += r.text;
    return s;
}

float TextBase::preferredWidth() const {
    if (!widthValid_) {
        scratch_.Build(StyledRuns(), *font(), size_, lineSpacing_, false, 0);
        ++builds_;
        preferredWidth_ = scratch_.width();
        widthValid_ = true;
    }
    return preferredWidth_;
}

float TextBase::PreferredHeightAt(float width) const {
    // Only the last width is remembered; alternating between two widths rebuilds each time.
    if (!heightValid_ || width != heightWidth_) {
        scratch_.Build(StyledRuns(), *font(), size_, lineSpacing_, hOverflow_ == HorizontalWrapMode::Wrap, width);
        ++builds_;
        preferredHeight_ = scratch_.height();
        heightWidth_ = width;
        heightValid_ = true;
    }
    return preferredHeight_;
}

float TextBase::preferredHeight() const { return PreferredHeightAt(rectTransform()->size().x); }

const TextLayout& TextBase::layout() const {
    float w = rectTransform()->size().x;
    if (!layoutValid_ || w != layoutWidth_) {
        layout_.Build(StyledRuns(), *font(), size_, lineSpacing_, hOverflow_ == HorizontalWrapMode::Wrap, w);
        ++builds_;
        layoutWidth_ = w;
        layoutValid_ = true;
    }
    return layout_;
}

Vec2 TextBase::LineOrigin(int line) const {
    const TextLayout& l = layout();
    Rect r = rectTransform()->rect();
    // Relies on the enum's row-by-row order: MiddleRight is 5, so 5 % 3 = 2 gives ax = 1 and 5 / 3
    // = 1 gives ay = 0.5.
    int a = static_cast<int>(alignment_);
    float ax = (a % 3) * 0.5f;
    float ay = (a / 3) * 0.5f;
    const TextLine& tl = l.lines()[static_cast<size_t>(line)];
    // Local y grows upwards while line.y grows downwards. With r.y = -50, a height of 100 and text
    // 40 high, middle alignment gives -50 + 100 - 60 * 0.5 = 20.
    float top = r.y + r.height - (r.height - l.height()) * ay;
    return {r.x + (r.width - tl.width) * ax, top - tl.y};
}

}  // namespace engine
