/*
 * Looks up localized texts, puts them on labels and composes the descriptions of battle tiles.
 * There are two sources: Localizing::GetText, asked by phrase or error key, and the store's
 * Dic_LocalizeInfo, searched by kind and key. The label setters all end in SetWithFont, and the
 * tile effect text joins pieces from both sources.
 */
#include "data/AmiscTexts.h"

#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TextExam.h"
#include "engine/core/Log.h"
#include "engine/ui/TextBase.h"

namespace Define::Amisc {

namespace {

void SetWithFont(engine::TextBase* label, TextExam::Font font, std::string_view text) {
    if (!label) return;
    // Without a manager the label keeps the font it has.
    if (auto face = Localizing::GetFont(font)) label->SetFont(std::move(face));
    label->SetText(std::string(text));
}

// The Korean phrases are lookup keys, so editing one breaks its link to the text table. Wider
// combinations are tested first, because a single-branch test would also match them.
std::string_view DeployKey(bool land, bool sea, bool air) {
    if (land && sea && air) return "모든 병기 배치 가능";
    if (land && sea) return "육군, 해군 병기 배치 가능";
    if (land && air) return "육군, 공군 병기 배치 가능";
    if (sea && air) return "해군, 공군 병기 배치 가능";
    if (land) return "육군 배치 가능";
    if (sea) return "해군 배치 가능";
    if (air) return "공군 배치 가능";
    return "배치 불가";
}

// Empty when no branch is hit.
std::string_view EffectBranchKey(bool land, bool sea, bool air) {
    if (land && sea && air) return "모든 병기";
    if (land && sea) return "육군, 해군";
    if (land && air) return "육군, 공군";
    if (sea && air) return "해군, 공군";
    if (land) return "육군";
    if (sea) return "해군";
    if (air) return "공군";
    return {};
}

}  // namespace

void SetLocalizedText(engine::TextBase* label, std::string_view text) {
    SetWithFont(label, Localizing::LanguageFont(), text);
}

void SetLocalizedText(engine::TextBase* label, Localized kind, std::string_view key, bool info) {
    SetWithFont(label, Localizing::LanguageFont(), GetLocalizedString(kind, key, info));
}

std::string GetLocalizedString(Localized kind, std::string_view key, bool info) {
    const std::string_view type = LocalizedName(kind);
    const ServerData* store = ServerData::Instance;
    if (!store) {
        engine::Log::Error("localized text {}/{} without a store", type, key);
        return {};
    }
    const auto entry = store->Dic_LocalizeInfo.find(std::string(type));
    if (entry == store->Dic_LocalizeInfo.end()) {
        engine::Log::Warning("no localized texts of kind '{}'", type);
        return {};
    }
    for (const auto& row : entry->second) {
        // The first row that matches both type and key wins, even if the column read from it is
        // empty; that case logs nothing.
        if (!row || row->type != type || row->key != key) continue;
        // Every language other than Japanese gets the Korean columns.
        if (Localizing::IsJapanese()) return info ? row->jp_info : row->jp_name;
        return info ? row->kr_info : row->kr_name;
    }
    engine::Log::Warning("no localized text {}/{}", type, key);
    return {};
}

void SetCheckLocalizedText(engine::TextBase* label, std::string_view text) {
    // The font follows the characters of the text itself, not the chosen language.
    SetWithFont(label, TextExam::CheckLanguage(text) != 0 ? TextExam::Font::NanumSquareEB : TextExam::Font::TTG,
                text);
}

std::string GetLocalizedErrorMessage(int code) {
    std::string text = Localizing::GetText("server_error_" + std::to_string(code));
    // A code without its own text falls back to the text of code 0.
    if (text.empty()) text = Localizing::GetText("server_error_0");
    return text;
}

std::string MakeTileDeployText(const Terrain_Info& terrain) {
    // A flag counts only when it is exactly 1.
    return Localizing::GetText(DeployKey(terrain.use_a == 1, terrain.use_n == 1, terrain.use_af == 1));
}

std::string MakeTileEffectText(const Terrain_Info& terrain, const TerrainEffect_Info* effect) {
    // This id stands for a tile without an effect text. It is tested before the row, so such
    // terrain may come with a null effect and logs no warning.
    if (terrain.fde_id == "fde0001") return {};
    if (!effect) {
        engine::Log::Warning("terrain '{}' names effect '{}' but its row is missing", terrain.id, terrain.fde_id);
        return {};
    }
    const std::string_view branches =
        EffectBranchKey(terrain.is_ef_a == 1, terrain.is_ef_n == 1, terrain.is_ef_af == 1);
    std::string text = branches.empty() ? std::string() : Localizing::GetText(branches);
    text += ' ';
    text += GetLocalizedString(Localized::STATS, effect->st_id, false);
    if (effect->is_turn == 1) {
        text += ' ';
        text += std::to_string(effect->turn);
        text += Localizing::GetText("턴당");
    }
    // The number gets no plus sign; the word chosen below tells the direction. Types 1 and 3 raise
    // and 2 and 4 lower, the same split as in CalcValue, and another type leaves the word out.
    text += std::to_string(terrain.param);
    if (terrain.is_percent == 1) text += '%';
    std::string_view direction;
    switch (effect->is_add_type) {
        case 1: direction = "증가"; break;
        case 2: direction = "감소"; break;
        case 3: direction = "회복"; break;
        case 4: direction = "피해"; break;
        default: break;
    }
    if (!direction.empty()) {
        text += ' ';
        text += Localizing::GetText(direction);
    }
    return text;
}

}  // namespace Define::Amisc
