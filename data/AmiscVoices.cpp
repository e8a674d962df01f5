/*
 * Picks voice clips, battle speech lines and a gender word for a commander id. Clips and lines
 * share one path: take the global store, scan a table for the commander's row, choose the list for
 * the moment and draw a random entry. Speech adds a chance roll and a fallback row, while the
 * gender word comes from ids fixed in the code and needs no store.
 */
#include "data/AmiscVoices.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Define::Amisc {

namespace {

const ServerData* Store(std::string_view what) {
    if (!ServerData::Instance) engine::Log::Error("{} without a store", what);
    return ServerData::Instance;
}

// Scans in table order and skips null entries, so the earliest of duplicate ids wins. The result
// is null when nothing matches.
template <typename Row>
engine::Ref<Row> FirstOf(const engine::List<Row>& rows, std::string_view commanderId) {
    for (const auto& row : rows)
        if (row && row->cha_id == commanderId) return row;
    return nullptr;
}

// The pointer leads into the row itself, so the caller must hold the row for as long as it uses
// the list.
const std::vector<engine::Str>* VoiceList(const CharacterVoice_Info& row, VoiceType type) {
    switch (type) {
        case VoiceType::Select: return &row.type_1;
        case VoiceType::Deploy: return &row.type_2;
        case VoiceType::SetAttack1: return &row.type_3;
        case VoiceType::SetAttack2: return &row.type_4;
        case VoiceType::SetAttack3: return &row.type_5;
        case VoiceType::Victory: return &row.type_6;
        case VoiceType::Skill: return &row.type_7;
    }
    return nullptr;
}

std::string WithoutWav(std::string clip) {
    // The search restarts after each cut, so a ".wav" formed by the cut goes too: "a.w.wavav"
    // becomes "a.wav", then "a".
    for (size_t at; (at = clip.find(".wav")) != std::string::npos;) clip.erase(at, 4);
    return clip;
}

}  // namespace

std::string GetVoice(std::string_view commanderId, VoiceType type) {
    const ServerData* store = Store("voice lookup");
    if (!store) return {};
    const auto row = FirstOf(store->List_CharacterVoice, commanderId);
    if (!row) return {};
    const std::vector<engine::Str>* clips = VoiceList(*row, type);
    if (!clips || clips->empty()) return {};
    return WithoutWav((*clips)[engine::Random::Range(0, static_cast<int>(clips->size()))]);
}

std::string GetSpeech(std::string_view commanderId, SpeechType type) {
    // Drawn before any check, so a call uses up this number even when it returns early. With a
    // limit of 10, rolls 0 to 9 show a line.
    const int roll = engine::Random::Range(0, 100);
    const ServerData* store = Store("speech lookup");
    if (!store) return std::string(kNoSpeech);
    auto row = FirstOf(store->List_CharacterSpeech, commanderId);
    // Only a missing row leads to the fallback; a row whose list is empty gives "0".
    if (!row) row = FirstOf(store->List_CharacterSpeech, "en0000");

    const bool japanese = Localizing::IsJapanese();
    const std::vector<engine::Str>* lines = nullptr;
    int limit = 0;
    switch (type) {
        case SpeechType::Dead:
            lines = row ? (japanese ? &row->dead_jp : &row->dead_kr) : nullptr;
            limit = 50;
            break;
        case SpeechType::Hit:
            lines = row ? (japanese ? &row->damage_jp : &row->damage_kr) : nullptr;
            limit = 10;
            break;
        case SpeechType::Attack:
            lines = row ? (japanese ? &row->attack_jp : &row->attack_kr) : nullptr;
            limit = 10;
            break;
        default:
            return {};
    }
    // The line is drawn only for a roll that shows one, and only from a list that has lines.
    if (roll >= limit || !lines || lines->empty()) return std::string(kNoSpeech);
    return (*lines)[engine::Random::Range(0, static_cast<int>(lines->size()))];
}

std::string GetGender(std::string_view commanderId) {
    static constexpr std::array<std::string_view, 21> kMen = {
        "ch0001", "ch0003", "ch0004", "ch0005", "ch0011", "ch0012", "ch0013", "ch0014", "ch0016", "ch0017", "ch0020",
        "ch0023", "ch0024", "ch0025", "ch0031", "ch0050", "ch0052", "ch0056", "ch0058", "ch0059", "ch0065",
    };
    if (commanderId == "ch0064") return "deautica";
    if (std::find(kMen.begin(), kMen.end(), commanderId) != kMen.end()) return "man";
    // Ids that are unknown or empty end here as well.
    return "woman";
}

}  // namespace Define::Amisc
