/*
 * Turns game ids into asset names and fetches the pictures under those names. Most lookups take
 * the same path: the helpers in the unnamed namespace cut a number out of the id or choose a name,
 * Composite fills a pattern, and GetTexture or GetSprite searches for the result. A step that
 * fails is passed on as an empty name or a null reference, so callers must be ready for a null
 * picture. Nothing is kept between calls. The rating lookups also read a table of the store, so
 * they need ServerData::Instance to be set.
 */
#include "data/AmiscAssets.h"

#include <charconv>

#include "data/AssetSource.h"
#include "data/BuiltinResources.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"

namespace Define::Amisc {

namespace {

// Copies the stretches between hits and puts the new text in place of each hit, from left to
// right; inserted text is not searched again. The searched text must not be empty, since find
// would then hit the same place forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (size_t hit; (hit = text.find(from, at)) != std::string_view::npos; at = hit + from.size()) {
        out.append(text.substr(at, hit - at));
        out.append(to);
    }
    // The tail after the last hit, or the whole text when there was none. The position is at most
    // text.size(), the last one substr accepts.
    out.append(text.substr(at));
    return out;
}

// Table data names its pictures by file, extension included.
std::string Strip(std::string_view name) { return ReplaceAll(name, ".png", ""); }

// A whole decimal integer, as ids spell their numbers.
std::optional<int> ReadNumber(std::string_view digits) {
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The read must use up the whole text: "12a" yields 12 but stops early and is refused, and a
    // value too large for int sets the error. "0012" is fine and gives 12.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

// The number left after the family prefixes are taken out, or nullopt (logged).
std::optional<int> IdNumber(std::string_view id, std::initializer_list<std::string_view> prefixes) {
    // Each prefix is removed wherever it occurs, not just at the front, and in the order given.
    // "ch0012" leaves "0012", which reads as 12.
    std::string rest(id);
    for (std::string_view prefix : prefixes) rest = ReplaceAll(rest, prefix, "");
    const auto number = ReadNumber(rest);
    if (!number) engine::Log::Warning("id '{}' carries no number; it names no asset", id);
    return number;
}

// "{0}" patterns of the code with the commander number N, or the empty name.
std::string WithCommanderNumber(std::string_view pattern, std::string_view id) {
    // Reading the id as a number drops its leading zeros, so "ch0012" in "char_rect_{0}_1" becomes
    // "char_rect_12_1".
    const auto n = IdNumber(id, {"ch"});
    return n ? engine::Composite(pattern, {*n}) : std::string();
}

std::string CharacterIconName(std::string_view idOrNumber) {
    // Tested before the branch below, which would otherwise turn "0" into "char_icon_0_1".
    if (idOrNumber.empty() || idOrNumber == "0") return "char_icon_empty";
    // Text without "ch" is inserted untouched, zeros and suffixes included.
    // GetTextureEventCharIcon relies on this to pass "31_stp" through as if it were a number.
    if (idOrNumber.find("ch") == std::string_view::npos)
        return engine::Composite("char_icon_{0}_1", {idOrNumber});
    return WithCommanderNumber("char_icon_{0}_1", idOrNumber);
}

// Compares the whole id. An unknown branch gives an empty name, which the callers still pass to
// GetTexture.
std::string_view ByBranch(std::string_view propertyId, std::string_view army, std::string_view navy,
                          std::string_view airForce) {
    if (propertyId == "ab0001") return army;
    if (propertyId == "ab0002") return navy;
    if (propertyId == "ab0003") return airForce;
    return {};
}

// Scans the table in order and returns a reference to the first row with this id, skipping empty
// entries. A missing store is logged as an error, a missing row only as a warning; both give null.
engine::Ref<Rating_Info> RatingRow(std::string_view ratingId) {
    const ServerData* store = ServerData::Instance;
    if (!store) {
        engine::Log::Error("rating lookup '{}' without a store", ratingId);
        return nullptr;
    }
    for (const auto& row : store->List_Rating)
        if (row && row->id == ratingId) return row;
    engine::Log::Warning("rating '{}' is not in the rating table", ratingId);
    return nullptr;
}

// Suffix of the commander icons of the event maps 101 to 112.
std::string_view EventMapSuffix(int mapNum) {
    // An empty suffix tells the caller that the map has no icon variant to try.
    switch (mapNum) {
        case 101: return "_hwv";
        case 102: return "_prt";
        case 103: return "_arw";
        case 104: case 105: case 106: return "_stp";
        case 107: case 108: case 109: return "_gro";
        case 110: case 111: case 112: return "_lab";
        default: return {};
    }
}

}  // namespace

TextureRef GetTexture(std::string_view assetName) { return GetTextureFromCache(assetName, {"png", "jpg"}); }
SpriteRef GetSprite(std::string_view assetName) { return GetSpriteFromCache(assetName, {"png", "jpg"}); }

TextureRef GetCharacterIconTexture(std::string_view idOrNumber) { return GetTexture(CharacterIconName(idOrNumber)); }

SpriteRef GetCharaterIconSprite(std::string_view idOrNumber) { return GetSprite(CharacterIconName(idOrNumber)); }

TextureRef GetCharacterRectIconTexture(std::string_view id) {
    // Caught before the number is read: an empty id would log a warning and give no name, and "0"
    // would ask for "char_rect_0_1".
    if (id.empty() || id == "0") return GetTexture("char_icon_empty");
    return GetTexture(WithCommanderNumber("char_rect_{0}_1", id));
}

TextureRef GetCharacterIlluTexture(std::string_view id) {
    return GetTexture(Strip(WithCommanderNumber("char_illu_{0}_1", id)));
}

TextureRef GetCharacterIlluTexture(const Character_Info& info) { return GetCharacterIlluTexture(info.id); }

SpriteRef GetCharacterIlluSprite(std::string_view id) {
    return GetSprite(Strip(WithCommanderNumber("char_illu_{0}_1", id)));
}

SpriteRef GetCharacterRectIllSprite(std::string_view id) {
    return GetSprite(WithCommanderNumber("batt_char_cutscene_{0}", id));
}

TextureRef GetEnemyIconTexture(std::string_view id) { return GetTexture(WithCommanderNumber("char_icon_j{0}", id)); }

SpriteRef GetBossIlluSprite(std::string_view id) {
    // Either prefix may be present, as both are taken out. D2 pads to at least two digits, so
    // "mp0003" gives "char_boss03" and 112 stays "char_boss112". An unreadable number returns null
    // without a search.
    const auto m = IdNumber(id, {"ch", "mp"});
    return m ? GetSprite(Strip(engine::Composite("char_boss{0:D2}", {*m}))) : nullptr;
}

TextureRef GetTextureEventCharIcon(std::string_view commanderId, int side, int mapNum) {
    // Side 0 skips the variants and goes straight to the icon of the commander id.
    if (side != 0) {
        if (const auto n = IdNumber(commanderId, {"ch"})) {
            const std::string number = std::to_string(*n);
            TextureRef found;
            // Maps below 100 use the bare number: "ch0031" becomes "31" and then "char_icon_31_1".
            // Map 100 and maps above 112 match neither branch and leave the result null.
            if (mapNum < 100) {
                found = GetCharacterIconTexture(number);
            } else if (const std::string_view suffix = EventMapSuffix(mapNum); !suffix.empty()) {
                found = GetCharacterIconTexture(number + std::string(suffix));
            }
            // A variant that the bundles lack is not an error; null falls through to the
            // commander's own icon.
            if (found) return found;
        }
    }
    return GetCharacterIconTexture(commanderId);
}

TextureRef GetRatingTexture(std::string_view ratingId) {
    const auto row = RatingRow(ratingId);
    // The name is built from the row's rating, not from the id, so ids that share a rating share a
    // picture.
    return row ? GetTexture(engine::Composite("char_icon_grade_{0}", {row->rating})) : nullptr;
}

TextureRef GetRatingEdgeTexture(std::string_view ratingId) {
    const auto row = RatingRow(ratingId);
    return row ? GetTexture(engine::Composite("char_icon_grade_edge_{0}", {row->rating})) : nullptr;
}

TextureRef GetPropertyTexture(std::string_view propertyId) {
    return GetTexture(ByBranch(propertyId, "char_icon_army", "char_icon_navy", "char_icon_airforce"));
}

TextureRef GetPropertySmallTexture(std::string_view propertyId) {
    return GetTexture(ByBranch(propertyId, "wea_icon_army02", "wea_icon_navy02", "wea_icon_airforce02"));
}

TextureRef GetBlueprintIconTexture(std::string_view propertyId) {
    return GetTexture(ByBranch(propertyId, "bp_icon_army", "bp_icon_navy", "bp_icon_airforce"));
}

TextureRef GetBlueprintIlluTexture(std::string_view propertyId) {
    return GetTexture(ByBranch(propertyId, "bp_ill_army", "bp_ill_navy", "bp_ill_airforce"));
}

// An unknown type returns null without a search, unlike the branch lookups above, which pass on an
// empty name.
TextureRef GetWeaponTypeTexture(std::string_view weaponTypeId) {
    if (weaponTypeId == "wt0001") return GetTexture("wea_icon_wea01");
    if (weaponTypeId == "wt0002") return GetTexture("wea_icon_wea02");
    if (weaponTypeId == "wt0003") return GetTexture("wea_icon_wea03");
    if (weaponTypeId == "wt0004") return GetTexture("wea_icon_wea04");
    return nullptr;
}

TextureRef GetArmoryIconTexture(std::string_view armoryId) { return GetTexture(std::string(armoryId) + "_icon"); }
TextureRef GetArmoryIlluTexture(std::string_view armoryId) { return GetTexture(armoryId); }
TextureRef GetArmoryBattleTexture(std::string_view armoryId) {
    return GetTexture(engine::Composite("{0}_batt", {armoryId}));
}
TextureRef GetArmoryBodyBattleTexture(std::string_view armoryId) {
    return GetTexture(engine::Composite("{0}_batt_body", {armoryId}));
}
TextureRef GetArmoryHeadBattleTexture(std::string_view armoryId) {
    return GetTexture(engine::Composite("{0}_batt_head", {armoryId}));
}
// The sprite's name includes a folder path while the battle texture's name does not, so the two
// lookups search for different names.
SpriteRef GetArmoryBattleSprite(std::string_view armoryId) {
    return GetSprite(engine::Composite("Armory/Battle/{0}_batt", {armoryId}));
}

TextureRef GetMaterialIconTexture(std::string_view materialId) { return GetTexture(materialId); }

// The id is used without a look at the rating table: "rt0002" simply becomes "rt0002bg".
TextureRef GetMaterialBGTexture(std::string_view ratingId) { return GetTexture(std::string(ratingId) + "bg"); }

// Kind and rating number run in opposite directions, so the name cannot be made by inserting the
// kind.
TextureRef GetMaterialBGTexture(int kind) {
    switch (kind) {
        case 1: return GetTexture("rt0003bg");
        case 2: return GetTexture("rt0002bg");
        case 3: return GetTexture("rt0001bg");
        default: return nullptr;
    }
}

TextureRef GetMedalIconTexture(std::string_view medalId) { return GetTexture(medalId); }

// Pads to four digits: 12 gives "sk0012". The overload for ids searches for the id as it stands,
// so its zeros must already be there.
TextureRef GetSkillIcon(int skillNumber) { return GetTexture(engine::Composite("sk{0:D4}", {skillNumber})); }
TextureRef GetSkillIcon(std::string_view skillId) { return GetTexture(skillId); }

TextureRef GetTacticalTrainingIcon(std::string_view iconName) { return GetTexture(Strip(iconName)); }

TextureRef GetPuzzlePiece(int number, bool on) {
    return GetTexture(Strip(engine::Composite(on ? "pz_{0}" : "pz_{0}_off", {number})));
}

TextureRef GetPuzzlePiece(std::string_view pieceId) {
    const auto p = IdNumber(pieceId, {"pz"});
    // Gives the same name as the overload above with the piece switched on; the zeros of the id
    // are dropped, so "pz0003" asks for "pz_3".
    return p ? GetTexture(Strip(engine::Composite("pz_{0}", {*p}))) : nullptr;
}

TextureRef GetShopItem(std::string_view imageName) { return GetTexture(Strip(imageName)); }
TextureRef GetShopPayment(std::string_view imageName) { return GetTexture(Strip(imageName)); }
TextureRef GetRewardTexture(std::string_view imageName) { return GetTexture(Strip(imageName)); }

TextureRef GetPvpGradeTexture(std::string_view gradeId) {
    // Only "rk00" is replaced, which keeps the last two digits with their zero. This fits the ids
    // CalPvpGrade makes, up to "rk0011", which becomes "pvp_grade11".
    return GetTexture(Strip(ReplaceAll(gradeId, "rk00", "pvp_grade")));
}

TextureRef GetEventStageIlluTexture(std::string_view mapId) { return GetTexture(Strip(std::string(mapId) + "_Illu")); }
TextureRef GetEventStageBoardTexture(std::string_view mapId) {
    return GetTexture(Strip(std::string(mapId) + "_board"));
}

TextureRef GetCountryMapSmallTexture(std::string_view countryMapId) {
    // substr throws when its start lies beyond the end, so shorter ids are turned away here.
    // Dropping three characters takes off "mp0" and leaves three digits: "mp0012" gives
    // "map_012_s".
    if (countryMapId.size() < 3) return nullptr;
    return GetTexture(engine::Composite("map_{0}_s", {countryMapId.substr(3)}));
}

TextureRef GetCountryFlagTexture(std::string_view countryMapId) { return GetTexture(countryMapId); }
TextureRef GetWeatherTexture(std::string_view weatherId) { return GetTexture(weatherId); }

// The terrain table names tiles by file. The battle map draws them from the battle bundles; a
// screen outside a battle finds them only if a main bundle carries them too.
SpriteRef GetTileSprite(std::string_view tileImageName) {
    const std::string name = Strip(tileImageName);
    if (auto sprite = GetSprite(name)) return sprite;
    return GetSpriteFromBattleCache(name, {"png", "jpg"});
}

SpriteRef GetTileEffectiveSprite(std::string_view statId, bool positive) {
    return GetSprite(std::string(statId) + (positive ? "_pos" : "_neg"));
}

// The text of the enum value is itself the asset name, so changing BuffType1Name changes which
// picture is searched for.
TextureRef GetBuffTexture(BuffType1 kind) { return GetTexture(BuffType1Name(kind)); }

TextureRef GetTransparent() { return BuiltinResources::LoadTexture("Default/transparent"); }

std::optional<std::string> GetMapData(std::string_view fileName) {
    return BuiltinResources::LoadText(engine::Composite("MapData/{0}", {fileName}));
}

}  // namespace Define::Amisc
