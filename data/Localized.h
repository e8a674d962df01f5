#pragma once
// The kinds of the server's localization table. A kind's name is both the `type` of its rows and
// its key in ServerData::Dic_LocalizeInfo.
#include <string_view>

namespace Define {

enum class Localized {
    CHA = 0,
    CHA_SKILL,
    CHA_TTA,
    AR,
    AR_TYPE,
    AR_RF_TYPE,
    AR_SA,
    WP,
    WP_TYPE,
    WEATHER_EFF,
    TERRAIN_EFF,
    MISSION,
    MAP,
    SHOP,
    MATERIAL,
    MEDAL,
    MEDAL_EFF,
    STATS,
    TERRAIN_NAME,
    AV,
    DW,
    TUTO,
    BOT_NOTICE,
    UNIT_NOTICE,
    MST,
    PTUTO,
    EVNTBRF,
    TIP,
    RANK,
    PUZ,
    WISUB,
    Max,  // the count of kinds, not a kind
};

// "CHA" for CHA and so on; empty for Max and values outside the kinds.
std::string_view LocalizedName(Localized kind);

}  // namespace Define
