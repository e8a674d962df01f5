/*
 * Builds the mission tab and its sliding board, and fills them for the stage being fought. Build
 * creates the widgets hidden, Awake binds the two buttons, and SetInfo writes stars, texts and
 * clear marks before it shows the object. OpenClick and GroupClick share isOpen and the board's
 * position; each ends the slide in progress before it starts another. SlideIn hides the board only
 * when its slide has completed.
 */
#include "campaign/BattleStageMission.h"

#include "campaign/MissionLook.h"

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

namespace campaign {

namespace {

constexpr float kRowHeight = 46;
// The 3 has to match kMissions. The extra 20 leaves a margin of 10 above the first row and 10
// below the last, 158 in all.
constexpr engine::Vec2 kBoardSize{330, 3 * kRowHeight + 20};
// On the right edge under the enemy counter and under the turn-flow strip (which spans 208 to 292
// below the top), so the tab never covers the strip's last portrait.
constexpr float kTop = -302;
constexpr float kTabSize = 64;

engine::Image* Art(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos,
                   float side) {
    engine::RectTransform* rt = screenui::Box(name, parent, anchor, pos, {side, side});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // Stars and marks take no taps, so a tap on one reaches the button behind it.
    image->SetRaycastTarget(false);
    return image;
}

engine::Button* Pressable(engine::RectTransform* rt) {
    // The button is pressed through its panel's image, which therefore has to receive taps.
    if (auto* image = rt->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    return rt->gameObject()->AddComponent<engine::Button>();
}

}  // namespace

BattleStageMission* BattleStageMission::Build(engine::Transform* parent) {
    // The extra 80 of width holds the tab of 64 and its margin of 8, with 8 to spare.
    engine::RectTransform* root = screenui::Box("_BattleMission", parent, {1, 1}, {0, kTop}, {kBoardSize.x + 80, kBoardSize.y});
    // Switched off before the component is added, so nothing shows until SetInfo has filled the
    // board.
    root->gameObject()->SetActive(false);
    auto* board = root->gameObject()->AddComponent<BattleStageMission>();
    Widgets& w = board->widgets;
    w._ImageNomal = NormalStarSprite();
    w._ImageHard = HardStarSprite();

    // The tab: its star tells what the board holds.
    const engine::Color panel{PopupLook::kPanel.r, PopupLook::kPanel.g, PopupLook::kPanel.b, 0.9f};
    w._RectOpen = screenui::Panel("_RectOpen", root, {1, 1}, {-8, 0}, {kTabSize, kTabSize}, panel);
    w._ButtonOpen = Pressable(w._RectOpen);
    Art("Star", w._RectOpen, {0.5f, 0.5f}, {0, 0}, 40)->SetSprite(w._ImageNomal);

    // The board slides within the room left of the tab.
    engine::RectTransform* room = screenui::Box("Room", root, {1, 1}, {-8 - kTabSize, 0}, kBoardSize);
    // Starts at the slid-in position and inactive, which matches isOpen being false, so the first
    // press of the tab slides it out.
    w._RectGroup = screenui::Panel("_RectGroup", room, {1, 1}, {kInX, 0}, kBoardSize, panel);
    w._RectGroup->gameObject()->SetActive(false);
    w._ButtonGroup = Pressable(w._RectGroup);
    for (int i = 0; i < kMissions; ++i) {
        // Rows start at -10, -56 and -102; the last ends at -148, inside the board's 158.
        const float y = -10 - kRowHeight * static_cast<float>(i);
        engine::RectTransform* row = screenui::Box("Mission" + std::to_string(i + 1), w._RectGroup, {0, 1}, {0, y},
                                                   {kBoardSize.x, kRowHeight});
        w._ImageStar.push_back(Art("_ImageStar", row, {0, 0.5f}, {10, 0}, 30));
        engine::Text* text = screenui::Label("_MissionContent", row, {0, 0.5f}, {48, 0}, {kBoardSize.x - 96, kRowHeight},
                                             PopupLook::kSmallSize);
        text->SetAlignment(engine::TextAnchor::MiddleLeft);
        w._MissionContent[static_cast<size_t>(i)] = text;
        engine::Image* mark = Art("_ImageMissionClear", row, {1, 0.5f}, {-10, 0}, 30);
        mark->SetSprite(MissionClearSprite());
        mark->gameObject()->SetActive(false);
        w._ImageMissionClear[static_cast<size_t>(i)] = mark;
    }
    return board;
}

// Nothing binds the buttons later, so Build must have stored them by the time this runs; a button
// missing then stays without a handler.
void BattleStageMission::Awake() {
    if (widgets._ButtonOpen) widgets._ButtonOpen->onClick.AddListener([this] { OpenClick(); });
    if (widgets._ButtonGroup) widgets._ButtonGroup->onClick.AddListener([this] { GroupClick(); });
}

// Ends both slides, so none goes on moving the widgets while the screen is off.
void BattleStageMission::OnDisable() {
    if (widgets._RectOpen) engine::tween::Kill(widgets._RectOpen);
    if (widgets._RectGroup) engine::tween::Kill(widgets._RectGroup);
}

void BattleStageMission::SetInfo(const Stage_Info& stageInfo) {
    SetStarImage(stageInfo);
    SetMissionContent(stageInfo);
    SetMissionClear(stageInfo);
    // Shown last, so the missions of the stage fought before are never seen on the new one.
    gameObject()->SetActive(true);
}

void BattleStageMission::Hide() { gameObject()->SetActive(false); }

void BattleStageMission::SetStarImage(const Stage_Info& stageInfo) {
    // Only this exact difficulty id gets the hard star; every other value falls back to the normal
    // one.
    const std::shared_ptr<engine::Sprite>& sprite = stageInfo.diff == "df0002" ? widgets._ImageHard : widgets._ImageNomal;
    for (engine::Image* star : widgets._ImageStar) {
        if (star) star->SetSprite(sprite);
    }
}

void BattleStageMission::SetMissionContent(const Stage_Info& stageInfo) {
    size_t i = 0;
    for (const StageMission_Info* row : MissionRows(stageInfo.id.view())) {
        // Missions beyond the last text field are dropped; without this stop a fourth row would
        // index past the array.
        if (i >= widgets._MissionContent.size()) break;
        SetMissionText(widgets._MissionContent[i++], *row);
    }
    // A stage with fewer missions leaves no text of the stage fought before.
    for (; i < widgets._MissionContent.size(); ++i) {
        if (widgets._MissionContent[i]) widgets._MissionContent[i]->SetText({});
    }
}

// Takes the marks from the player's stored row for this stage. If there is no store or no such
// row, all three flags are zero and no mark shows.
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
        // Every mark is set on or off at each call, so none is left from another stage. Flags 1,
        // 0, 1 show the first and third marks.
        if (engine::Image* mark = widgets._ImageMissionClear[i]) mark->gameObject()->SetActive(met[i] == 1);
    }
}

void BattleStageMission::OpenClick() {
    B_SoundManager::PlayClick();
    engine::RectTransform* group = widgets._RectGroup;
    if (!group) return;
    // A slide-in still running has to end here; otherwise its completion would hide the board that
    // is just being opened again.
    engine::tween::Kill(group);
    if (isOpen) {
        SlideIn();
    } else {
        // The board is inactive after a completed slide-in, so it must be switched on before it
        // can be seen moving.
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
    // Set to false, not toggled: a second tap while the board is still sliding in leaves it
    // closed.
    isOpen = false;
}

// Callers check _RectGroup for null and end the running slide first; this does neither.
void BattleStageMission::SlideIn() {
    // The completion runs later, when the board may already be destroyed. The handle then yields
    // null, where a plain pointer would dangle.
    engine::Handle<engine::GameObject> group(widgets._RectGroup->gameObject());
    engine::tween::AnchorPosX(widgets._RectGroup, kInX, kSlideSeconds).OnComplete([group] {
        if (engine::GameObject* g = group.Get()) g->SetActive(false);
    });
}

}  // namespace campaign
