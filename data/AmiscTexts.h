#pragma once
// Texts the player reads: rows of the server's localization table by kind and key, in the column
// of the current language, the alert text of a server error code, and the deploy and effect texts
// of a battle tile (from the application's own text sheet).
#include <string>
#include <string_view>

#include "data/Localized.h"
#include "data/StageTables.h"

namespace engine {
class TextBase;
}

namespace Define::Amisc {

// The language's font on the label, then the text unchanged.
void SetLocalizedText(engine::TextBase* label, std::string_view text);
// The row's text (GetLocalizedString) with the language's font.
void SetLocalizedText(engine::TextBase* label, Localized kind, std::string_view key, bool info);
// The first row of the kind with this key: its info (description) or name column, Japanese when
// the language is "Japanese", else Korean. Empty (logged) when the kind or the row is missing.
std::string GetLocalizedString(Localized kind, std::string_view key, bool info);
// The font by the text's own script: the Hangul font for a script code other than 0, else TTG.
void SetCheckLocalizedText(engine::TextBase* label, std::string_view text);

// The sheet's text of "server_error_{code}", or of "server_error_0" when that is empty.
std::string GetLocalizedErrorMessage(int code);

// Which unit branches may deploy on the terrain (flags use_a, use_n, use_af).
std::string MakeTileDeployText(const Terrain_Info& terrain);
// The terrain effect in words: branches hit, stat, per-turn part, amount and direction. Empty for
// the no-effect terrain "fde0001" and when the effect row is missing.
std::string MakeTileEffectText(const Terrain_Info& terrain, const TerrainEffect_Info* effect);

}  // namespace Define::Amisc
