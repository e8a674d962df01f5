#pragma once
// A font face measured through FreeType (SDL2_ttf); no window or video needed.
#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

// Advances are measured once per code point at a large reference size without hinting and scale
// linearly with the font size, so measuring a text costs a table lookup per character. When the
// font file cannot be opened the error is logged once and a fixed-advance fallback measures
// instead (half an em for Latin, a full em from Hangul Jamo up).
class Font {
public:
    // The Korean and Japanese faces of Noto Sans CJK, picked from the collection by family name.
    static std::shared_ptr<Font> Korean();
    static std::shared_ptr<Font> Japanese();
    static std::shared_ptr<Font> Default() { return Korean(); }
    // A face of a font file; for a collection, the face whose family name is `family` (empty:
    // the first face). `boldPath` is a file with the bold cut of the same family; without one,
    // bold runs are measured with synthetic emboldening. Loaded once per argument set.
    static std::shared_ptr<Font> Load(const std::string& path, const std::string& family = {},
                                      const std::string& boldPath = {});

    static constexpr const char* kCjkRegularPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* kCjkBoldPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Family name of the face picked (the requested one when it fell back).
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int faceIndex() const { return faceIndex_; }
    bool isFallback() const { return regular_ == nullptr; }

    // Horizontal advance of one character at `size` pixels.
    float Advance(char32_t cp, float size, bool bold = false) const;
    // Baseline-to-baseline distance, and the parts above and below the baseline, at `size`.
    float LineHeight(float size) const { return lineSkip_ * size; }
    float Ascent(float size) const { return ascent_ * size; }
    float Descent(float size) const { return descent_ * size; }

private:
    Font() = default;
    static constexpr int kReferenceSize = 128;
    float Measure(char32_t cp, bool bold) const;

    std::string name_;
    std::string path_;
    int faceIndex_ = -1;
    _TTF_Font* regular_ = nullptr;
    _TTF_Font* bold_ = nullptr;
    bool syntheticBold_ = false;
    float lineSkip_ = 1.45f;
    float ascent_ = 1.16f;
    float descent_ = 0.29f;
    mutable std::unordered_map<char32_t, float> advances_[2];  // in ems, regular and bold
};

}  // namespace engine
