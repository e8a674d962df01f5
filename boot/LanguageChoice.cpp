#include "boot/LanguageChoice.h"

#include "data/PlayerPrefsKey.h"
#include "engine/prefs/Prefs.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 5> kNames{"Japanese", "Korean", "Chinese_Traditional", "Chinese_Simple",
                                                 "English"};
}

std::string_view LanguageChoice::Name(Language language) {
    const auto i = static_cast<std::size_t>(language);
    return i < kNames.size() ? kNames[i] : std::string_view("Max");
}

std::optional<LanguageChoice::Language> LanguageChoice::FromIndex(int index) {
    if (index < 0 || index >= static_cast<int>(Language::Max)) return std::nullopt;
    return static_cast<Language>(index);
}

int LanguageChoice::MarkedIndex() {
    const std::string stored = engine::Prefs::GetString(Define::PlayerPrefsKey::Language, "");
    if (stored == Name(Language::Japanese)) return static_cast<int>(Language::Japanese);
    if (stored != Name(Language::Korean)) engine::Prefs::SetString(Define::PlayerPrefsKey::Language, Name(Language::Korean));
    return static_cast<int>(Language::Korean);
}

std::vector<engine::Color> LanguageChoice::CheckColors(int marked, int buttons) {
    std::vector<engine::Color> colors;
    for (int i = 0; i < buttons; ++i) colors.push_back(i == marked ? kMarkedColor : kNoneColor);
    return colors;
}

bool LanguageChoice::Store(int index) {
    const auto language = FromIndex(index);
    if (!language) return false;
    engine::Prefs::SetString(Define::PlayerPrefsKey::Language, Name(*language));
    return true;
}
