/*
 * Forwards text, language and font lookups to the registered localization manager, asking for it
 * at each call and falling back when there is none.
 */
#include "data/Localizing.h"

namespace Define {

std::string Localizing::GetText(std::string_view key) {
    const ILocalizing* manager = LocalizingService::Require("a text of the text sheet");
    return manager ? manager->GetText(key) : std::string();
}

bool Localizing::IsJapanese() {
    const ILocalizing* manager = LocalizingService::Require("the current language");
    // A missing manager gives false, so LanguageFont then picks NanumSquareEB.
    return manager && manager->language() == kJapanese;
}

TextExam::Font Localizing::LanguageFont() { return IsJapanese() ? TextExam::Font::TTG : TextExam::Font::NanumSquareEB; }

std::shared_ptr<engine::Font> Localizing::GetFont(TextExam::Font which) {
    const ILocalizing* manager = LocalizingService::Require("a font");
    return manager ? manager->GetFont(which) : nullptr;
}

}  // namespace Define
