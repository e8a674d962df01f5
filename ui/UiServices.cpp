#include "ui/UiServices.h"

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace ui {

std::string GetText(const std::string& key) {
    if (auto* texts = Service<Texts>::Get()) return texts->GetText(key);
    engine::Log::Error("no text sheet for the key '{}'", key);
    return {};
}

std::shared_ptr<engine::Font> GetFont() {
    if (auto* texts = Service<Texts>::Get()) {
        if (auto font = texts->GetFont()) return font;
    }
    return engine::Font::Korean();
}

std::string LabelText(const std::string& key) {
    auto* texts = Service<Texts>::Get();
    std::string text = texts ? texts->GetText(key) : std::string{};
    return text.empty() ? key : text;
}

}  // namespace ui
