#pragma once
// Pictures of game ids: each lookup turns an id into an asset name by a fixed pattern and fetches
// it from the opened bundles, "png" before "jpg" (bundle order first). Nothing is cached: every
// call builds its name and searches anew. An id whose number cannot be read, an unknown kind and a
// missing row give no name and so no picture.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BuffType.h"
#include "data/CharacterTables.h"
#include "engine/render/Texture.h"

namespace Define::Amisc {

using TextureRef = std::shared_ptr<engine::Texture2D>;
using SpriteRef = std::shared_ptr<engine::Sprite>;

// The bundle fetch every lookup below uses, except GetTransparent and GetMapData.
TextureRef GetTexture(std::string_view assetName);
SpriteRef GetSprite(std::string_view assetName);

// Commanders. N is the number of an id with "ch" removed ("ch0012" -> 12).
// "char_icon_{N}_1"; text without "ch" stands in for N unchanged; empty or "0" is "char_icon_empty".
TextureRef GetCharacterIconTexture(std::string_view idOrNumber);
SpriteRef GetCharaterIconSprite(std::string_view idOrNumber);
// "char_rect_{N}_1"; empty or "0" is "char_icon_empty".
TextureRef GetCharacterRectIconTexture(std::string_view id);
// "char_illu_{N}_1".
TextureRef GetCharacterIlluTexture(std::string_view id);
TextureRef GetCharacterIlluTexture(const Character_Info& info);
SpriteRef GetCharacterIlluSprite(std::string_view id);
// "batt_char_cutscene_{N}".
SpriteRef GetCharacterRectIllSprite(std::string_view id);
// "char_icon_j{N}".
TextureRef GetEnemyIconTexture(std::string_view id);
// A commander or map id with "ch" and "mp" removed: "char_boss{0:D2}".
SpriteRef GetBossIlluSprite(std::string_view id);
// The icon of a battle unit on an event map. Enemy units (side not 0) on maps 101 to 112 first try
// the map's variant ("char_icon_31_stp_1" on map 105); below 100 the plain icon of the number. Any
// unit for which that finds nothing gets the icon of its commander id.
TextureRef GetTextureEventCharIcon(std::string_view commanderId, int side, int mapNum);

// Ratings: the row of ServerData::List_Rating with this id names the grade.
TextureRef GetRatingTexture(std::string_view ratingId);
TextureRef GetRatingEdgeTexture(std::string_view ratingId);

// Branches "ab0001" army, "ab0002" navy, "ab0003" air force.
TextureRef GetPropertyTexture(std::string_view propertyId);
TextureRef GetPropertySmallTexture(std::string_view propertyId);
TextureRef GetBlueprintIconTexture(std::string_view propertyId);
TextureRef GetBlueprintIlluTexture(std::string_view propertyId);
// "wt0001".."wt0004" -> "wea_icon_wea01".."wea_icon_wea04".
TextureRef GetWeaponTypeTexture(std::string_view weaponTypeId);

// Armory units.
TextureRef GetArmoryIconTexture(std::string_view armoryId);
TextureRef GetArmoryIlluTexture(std::string_view armoryId);
TextureRef GetArmoryBattleTexture(std::string_view armoryId);
TextureRef GetArmoryBodyBattleTexture(std::string_view armoryId);
TextureRef GetArmoryHeadBattleTexture(std::string_view armoryId);
SpriteRef GetArmoryBattleSprite(std::string_view armoryId);

// Materials, medals, skills, training.
TextureRef GetMaterialIconTexture(std::string_view materialId);
// The rating id + "bg".
TextureRef GetMaterialBGTexture(std::string_view ratingId);
// Material kind 1 "rt0003bg", 2 "rt0002bg", 3 "rt0001bg".
TextureRef GetMaterialBGTexture(int kind);
TextureRef GetMedalIconTexture(std::string_view medalId);
// "sk{0:D4}".
TextureRef GetSkillIcon(int skillNumber);
TextureRef GetSkillIcon(std::string_view skillId);
TextureRef GetTacticalTrainingIcon(std::string_view iconName);

// Puzzle pieces: "pz_{n}", "pz_{n}_off" when off; an id "pz0003" is piece 3.
TextureRef GetPuzzlePiece(int number, bool on);
TextureRef GetPuzzlePiece(std::string_view pieceId);

// Shop and rewards: table file names, ".png" removed.
TextureRef GetShopItem(std::string_view imageName);
TextureRef GetShopPayment(std::string_view imageName);
TextureRef GetRewardTexture(std::string_view imageName);

// Arena grade "rk0007" -> "pvp_grade07".
TextureRef GetPvpGradeTexture(std::string_view gradeId);

// Maps.
TextureRef GetEventStageIlluTexture(std::string_view mapId);
TextureRef GetEventStageBoardTexture(std::string_view mapId);
// "mp0001" -> "map_001_s".
TextureRef GetCountryMapSmallTexture(std::string_view countryMapId);
TextureRef GetCountryFlagTexture(std::string_view countryMapId);
TextureRef GetWeatherTexture(std::string_view weatherId);

// Battle tiles and buffs.
// The terrain's tile_img_name without ".png", from the main bundles, else the battle bundles.
SpriteRef GetTileSprite(std::string_view tileImageName);
// The stat id + "_pos" or "_neg".
SpriteRef GetTileEffectiveSprite(std::string_view statId, bool positive);
TextureRef GetBuffTexture(BuffType1 kind);

// Shipped with the application, not from the bundles.
TextureRef GetTransparent();
// The text of the map file "MapData/{fileName}"; absent when there is none.
std::optional<std::string> GetMapData(std::string_view fileName);

}  // namespace Define::Amisc
