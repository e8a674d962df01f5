/*
 * Turns a localization kind into its table name by indexing a constant array.
 */
#include "data/Localized.h"

#include <array>

namespace Define {

std::string_view LocalizedName(Localized kind) {
    // Entries follow the order of the enum; a kind inserted in only one place shifts the names
    // after it.
    static constexpr std::array<std::string_view, static_cast<size_t>(Localized::Max)> kNames = {
        "CHA",       "CHA_SKILL",  "CHA_TTA",   "AR",           "AR_TYPE", "AR_RF_TYPE", "AR_SA",   "WP",
        "WP_TYPE",   "WEATHER_EFF", "TERRAIN_EFF", "MISSION",   "MAP",     "SHOP",       "MATERIAL", "MEDAL",
        "MEDAL_EFF", "STATS",      "TERRAIN_NAME", "AV",        "DW",      "TUTO",       "BOT_NOTICE", "UNIT_NOTICE",
        "MST",       "PTUTO",      "EVNTBRF",   "TIP",          "RANK",    "PUZ",        "WISUB",
    };
    // A negative value becomes a huge index here, so one comparison rejects both ends.
    const auto index = static_cast<size_t>(kind);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace Define
