/*
 * Supplies the star and check mark sprites and turns a mission row into readable text. The check
 * mark is described by a distance test on points, while the stars come from a shared helper. A
 * caller gets its rows from MissionRows, which reads the global ServerData store, and can hand
 * each one to SetMissionText.
 */
#include "campaign/MissionLook.h"

#include "campaign/DrawnArt.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/format/Format.h"
#include "engine/ui/Text.h"
#include "ui/UiServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace campaign {

namespace {

// The unit kinds a mission's first value may name, shown as their words.
constexpr std::pair<std::string_view, const char*> kBranchWords[] = {
    {"ab0001", "육군"}, {"ab0002", "해군"}, {"ab0003", "공군"}};

// Projects p onto the line through a and b and clamps the result to the segment, so the ends come
// out round. The points a and b must differ, as the squared length is the divisor.
float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab{b.x - a.x, b.y - a.y};
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    const float dx = p.x - (a.x + t * ab.x), dy = p.y - (a.y + t * ab.y);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::shared_ptr<engine::Sprite> NormalStarSprite() {
    return StarSprite("mission_star_normal", engine::Color::FromHex(0xF2C14E));
}

std::shared_ptr<engine::Sprite> HardStarSprite() { return StarSprite("mission_star_hard", engine::Color::FromHex(0xD9534F)); }

std::shared_ptr<engine::Sprite> MissionClearSprite() {
    return Drawn("mission_clear", engine::Color::FromHex(0x3CB371), [](engine::Vec2 p) {
        // Two strokes share the corner (0.4, 0.22). A point within 0.09 of either is inside, so
        // each stroke is 0.18 thick.
        return DistanceToSegment(p, {0.14f, 0.52f}, {0.4f, 0.22f}) < 0.09f ||
               DistanceToSegment(p, {0.4f, 0.22f}, {0.88f, 0.8f}) < 0.09f;
    });
}

// The pointers are borrowed from the store's rows and must not outlive them. Without a store the
// result is empty.
std::vector<const StageMission_Info*> MissionRows(std::string_view stage_id) {
    std::vector<const StageMission_Info*> rows;
    if (const ServerData* store = ServerData::Instance) {
        for (const auto& row : store->List_StageMission)
            if (row && row->stage_id == stage_id) rows.push_back(row.get());
    }
    return rows;
}

void SetMissionText(engine::Text* text, const StageMission_Info& row) {
    if (!text) return;
    std::string first = row.param1.str();
    for (const auto& [branch, word] : kBranchWords) {
        if (first == branch) first = ui::GetText(word);
    }
    // This has to come first: the next line reads the label's text back as the template for the
    // two values.
    Define::Amisc::SetLocalizedText(text, Define::Localized::MISSION, row.mission_id.view(), true);
    text->SetText(engine::Tolerant(text->text(), {first, row.param2.str()}));
}

}  // namespace campaign
