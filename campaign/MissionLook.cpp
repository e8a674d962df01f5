#include "campaign/MissionLook.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/format/Format.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "ui/UiServices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace campaign {

namespace {

constexpr int kArt = 48;

// The unit kinds a mission's first value may name, shown as their words.
constexpr std::pair<std::string_view, const char*> kBranchWords[] = {
    {"ab0001", "육군"}, {"ab0002", "해군"}, {"ab0003", "공군"}};

// A picture drawn from a coverage test over its pixels (a point counts when `inside` holds for it,
// in units of the picture's side, y up).
template <class Inside>
std::shared_ptr<engine::Sprite> Drawn(const char* name, engine::Color color, Inside inside) {
    auto texture = std::make_shared<engine::Texture2D>(kArt, kArt);
    texture->SetName(name);
    for (int y = 0; y < kArt; ++y) {
        for (int x = 0; x < kArt; ++x) {
            const engine::Vec2 p{(x + 0.5f) / kArt, (y + 0.5f) / kArt};
            if (inside(p)) texture->SetPixel(x, y, color);
        }
    }
    return engine::Sprite::FromTexture(texture);
}

// A five-pointed star filling the picture.
std::shared_ptr<engine::Sprite> StarSprite(const char* name, engine::Color color) {
    std::array<engine::Vec2, 10> corners{};
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.48f : 0.2f;
        const float a = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        corners[static_cast<size_t>(i)] = {0.5f + r * std::cos(a), 0.5f + r * std::sin(a)};
    }
    return Drawn(name, color, [corners](engine::Vec2 p) {
        bool in = false;
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const engine::Vec2 a = corners[i], b = corners[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    });
}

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
        return DistanceToSegment(p, {0.14f, 0.52f}, {0.4f, 0.22f}) < 0.09f ||
               DistanceToSegment(p, {0.4f, 0.22f}, {0.88f, 0.8f}) < 0.09f;
    });
}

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
    Define::Amisc::SetLocalizedText(text, Define::Localized::MISSION, row.mission_id.view(), true);
    text->SetText(engine::Tolerant(text->text(), {first, row.param2.str()}));
}

}  // namespace campaign
