#pragma once
// What the language popup decides, apart from its widgets and the popup stack: which language
// button is marked, how the check marks are tinted and what a choice stores.
#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

class LanguageChoice {
public:
    // LanguagePopup.Language: the number is the index of the language's button, the stored text
    // the value's name.
    enum class Language { Japanese = 0, Korean = 1, Chinese_Traditional = 2, Chinese_Simple = 3, English = 4, Max = 5 };

    static constexpr engine::Color kMarkedColor{0, 1, 1, 1};
    static constexpr engine::Color kNoneColor{1, 1, 1, 0.5f};

    static std::string_view Name(Language language);
    static std::optional<Language> FromIndex(int index);

    // Read each time the popup is shown: "Japanese" marks index 0, "Korean" index 1; any other
    // value (empty, "English", a Chinese one) marks index 1 and is rewritten to "Korean" at once.
    static int MarkedIndex();
    // The tint of each of `buttons` check marks.
    static std::vector<engine::Color> CheckColors(int marked, int buttons);
    // After the player confirmed: stores the name of the chosen language in "PP_LANGUAGE".
    // False (nothing stored) for an index outside the languages.
    static bool Store(int index);
};
