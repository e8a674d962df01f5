/*
 * Forwards text and font lookups to Define::Localizing and adds fallbacks.
 */
#include "ui/UiServices.h"

#include "data/Localizing.h"
#include "engine/ui/Font.h"

namespace ui {

std::string GetText(const std::string& key) { return Define::Localizing::GetText(key); }

std::shared_ptr<engine::Font> GetFont() {
    // Whatever the cause of a null font, the caller gets the Korean face instead.
    if (auto font = Define::Localizing::GetFont(Define::Localizing::LanguageFont())) return font;
    return engine::Font::Korean();
}

std::string LabelText(const std::string& key) {
    std::string text = Define::Localizing::GetText(key);
    return text.empty() ? key : text;
}

}  // namespace ui
