#include "campaign/BattleStageMission.h"

#include "campaign/DrawnArt.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace campaign {

namespace {

constexpr int kArt = 48;
constexpr float kRowHeight = 46;
constexpr engine::Vec2 kBoardSize{330, 3 * kRowHeight + 20};
// Under the enemy counter on the right edge (it ends 176 below the top).
constexpr float kTop = -186;
constexpr float kTabSize = 64;

// The unit kinds a mission's first value may name, shown as their words.
constexpr std::pair<std::string_view, const char*> kBranchWords[] = {
    {"ab0001", "육군"}, {"ab0002", "해군"}, {"ab0003", "공군"}};

float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab{b.x - a.x, b.y - a.y};
    const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    const float dx = p.x - (a.x + t * ab.x), dy = p.y - (a.y + t * ab.y);
    return std::sqrt(dx * dx + dy * dy);
}

// A thick check mark.
std::shared_ptr<engine::Sprite> CheckSprite() {
    return Drawn("mission_clear", engine::Color::FromHex(0x3CB371), [](engine::Vec2 p) {
        return DistanceToSegment(p, {0.14f, 0.52f}, {0.4f, 0.22f}) < 0.09f ||
               DistanceToSegment(p, {0.4f, 0.22f}, {0.88f, 0.8f}) < 0.09f;
    });
}

engine::Image* Art(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                   float side) {
    engine::RectTransform* rt = screenui::Box(name, parent, anchor, pos, {side, side});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* Pressable(engine::RectTransform* rt) {
    if (auto* image = rt->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    return rt->gameObject()->AddComponent<engine::Button>();
}

}  // namespace

BattleStageMission* BattleStageMission::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Box("_BattleMission", parent, {1, 1}, {0, kTop}, {kBoardSize.x + 80, kBoardSize.y});
    root->gameObject()->SetActive(false);
    auto* board = root->gameObject()->AddComponent<BattleStageMission>();
    Widgets& w = board->widgets;
    w._ImageNomal = StarSprite("mission_star_normal", engine::Color::FromHex(0xF2C14E), kArt);
    w._ImageHard = StarSprite("mission_star_hard", engine::Color::FromHex(0xD9534F), kArt);

    // The tab: its star tells what the board holds.
    const engine::Color panel{PopupLook::kPanel.r, PopupLook::kPanel.g, PopupLook::kPanel.b, 0.9f};
    w._RectOpen = screenui::Panel("_RectOpen", root, {1, 1}, {-8, 0}, {kTabSize, kTabSize}, panel);
    w._ButtonOpen = Pressable(w._RectOpen);
    Art("Star", w._RectOpen, {0.5f, 0.5f}, {0, 0}, 40)->SetSprite(w._ImageNomal);

    // The board slides within the room left of the tab.
    engine::RectTransform* room = screenui::Box("Room", root, {1, 1}, {-8 - kTabSize, 0}, kBoardSize);
    w._RectGroup = screenui::Panel("_RectGroup", room, {1, 1}, {kInX, 0}, kBoardSize, panel);
    w._RectGroup->gameObject()->SetActive(false);
    w._ButtonGroup = Pressable(w._RectGroup);
    for (int i = 0; i < kMissions; ++i) {
        const float y = -10 - kRowHeight * static_cast<float>(i);
        engine::RectTransform* row = screenui::Box("Mission" + std::to_string(i + 1), w._RectGroup, {0, 1}, {0, y},
                                                   {kBoardSize.x, kRowHeight});
        w._ImageStar.push_back(Art("_ImageStar", row, {0, 0.5f}, {10, 0}, 30));
        engine::Text* text = screenui::Label("_MissionContent", row, {0, 0.5f}, {48, 0}, {kBoardSize.x - 96, kRowHeight},
                                             PopupLook::kSmallSize);
        text->SetAlignment(engine::TextAnchor::MiddleLeft);
        w._MissionContent[static_cast<size_t>(i)] = text;
        engine::Image* mark = Art("_ImageMissionClear", row, {1, 0.5f}, {-10, 0}, 30);
        mark->SetSprite(CheckSprite());
        mark->gameObject()->SetActive(false);
        w._ImageMissionClear[static_cast<size_t>(i)] = mark;
    }
    return board;
}

void BattleStageMission::Awake() {
    if (widgets._ButtonOpen) widgets._ButtonOpen->onClick.AddListener([this] { OpenClick(); });
    if (widgets._ButtonGroup) widgets._ButtonGroup->onClick.AddListener([this] { GroupClick(); });
}

void BattleStageMission::OnDisable() {
    if (widgets._RectOpen) engine::tween::Kill(widgets._RectOpen);
    if (widgets._RectGroup) engine::tween::Kill(widgets._RectGroup);
}

void BattleStageMission::SetInfo(const Stage_Info& stageInfo) {
    SetStarImage(stageInfo);
    SetMissionContent(stageInfo);
    SetMissionClear(stageInfo);
    gameObject()->SetActive(true);
}

void BattleStageMission::Hide() { gameObject()->SetActive(false); }

void BattleStageMission::SetStarImage(const Stage_Info& stageInfo) {
    const std::shared_ptr<engine::Sprite>& sprite = stageInfo.diff == "df0002" ? widgets._ImageHard : widgets._ImageNomal;
    for (engine::Image* star : widgets._ImageStar) {
        if (star) star->SetSprite(sprite);
    }
}

void BattleStageMission::SetMissionContent(const Stage_Info& stageInfo) {
    const ServerData* store = ServerData::Instance;
    size_t i = 0;
    if (store) {
        for (const auto& row : store->List_StageMission) {
            if (i >= widgets._MissionContent.size()) break;
            if (!row || row->stage_id != stageInfo.id) continue;
            std::string first = row->param1.str();
            for (const auto& [branch, word] : kBranchWords) {
                if (first == branch) first = ui::GetText(word);
            }
            engine::Text* text = widgets._MissionContent[i++];
            if (!text) continue;
            Define::Amisc::SetLocalizedText(text, Define::Localized::MISSION, row->mission_id.view(), true);
            text->SetText(engine::Tolerant(text->text(), {first, row->param2.str()}));
        }
    }
    // A stage with fewer missions leaves no text of the stage fought before.
    for (; i < widgets._MissionContent.size(); ++i) {
        if (widgets._MissionContent[i]) widgets._MissionContent[i]->SetText({});
    }
}

void BattleStageMission::SetMissionClear(const Stage_Info& stageInfo) {
    const UserStage_Info* cleared = nullptr;
    if (const ServerData* store = ServerData::Instance) {
        for (const auto& row : store->List_User_Stage) {
            if (row && row->stage_id == stageInfo.id) {
                cleared = row.get();
                break;
            }
        }
    }
    const std::array<int, kMissions> met = cleared ? std::array<int, kMissions>{cleared->is_mission_1, cleared->is_mission_2,
                                                                                cleared->is_mission_3}
                                                   : std::array<int, kMissions>{};
    for (size_t i = 0; i < widgets._ImageMissionClear.size(); ++i) {
        if (engine::Image* mark = widgets._ImageMissionClear[i]) mark->gameObject()->SetActive(met[i] == 1);
    }
}

void BattleStageMission::OpenClick() {
    B_SoundManager::PlayClick();
    engine::RectTransform* group = widgets._RectGroup;
    if (!group) return;
    engine::tween::Kill(group);
    if (isOpen) {
        SlideIn();
    } else {
        group->gameObject()->SetActive(true);
        engine::tween::AnchorPosX(group, kOutX, kSlideSeconds);
    }
    isOpen = !isOpen;
}

void BattleStageMission::GroupClick() {
    B_SoundManager::PlayClick();
    if (!widgets._RectGroup) return;
    engine::tween::Kill(widgets._RectGroup);
    SlideIn();
    isOpen = false;
}

void BattleStageMission::SlideIn() {
    engine::Handle<engine::GameObject> group(widgets._RectGroup->gameObject());
    engine::tween::AnchorPosX(widgets._RectGroup, kInX, kSlideSeconds).OnComplete([group] {
        if (engine::GameObject* g = group.Get()) g->SetActive(false);
    });
}

}  // namespace campaign
