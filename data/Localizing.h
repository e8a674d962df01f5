#pragma once
// The localization manager of the start-up layer as data/ uses it: the application's own text
// sheet, the current language and its two fonts.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "data/TextExam.h"

namespace engine {
class Font;
}

namespace Define {

class ILocalizing {
public:
    static constexpr std::string_view kServiceName = "the localization manager";

    virtual ~ILocalizing() = default;
    // The current language's text of the first row with this key; empty for a key the sheet lacks.
    virtual std::string GetText(std::string_view key) const = 0;
    // The language name ("Japanese", "Korean", ...).
    virtual std::string language() const = 0;
    virtual std::shared_ptr<engine::Font> GetFont(TextExam::Font which) const = 0;
};

using LocalizingService = engine::Service<ILocalizing>;

// Safe paths while no manager is registered: the empty text, not Japanese, no font.
class Localizing {
public:
    static constexpr std::string_view kJapanese = "Japanese";

    static std::string GetText(std::string_view key);
    // The language is asked at every call, so a change applies to the next lookup.
    static bool IsJapanese();
    // TTG for Japanese, NanumSquareEB for any other language.
    static TextExam::Font LanguageFont();
    static std::shared_ptr<engine::Font> GetFont(TextExam::Font which);
};

}  // namespace Define
