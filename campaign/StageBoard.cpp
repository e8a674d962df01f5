/*
 * Builds and drives the board of one map: its stage markers, the chosen stage's missions and
 * drops, and the star rewards. Setters and clicks lead to SetInfo(int), which picks a stage and
 * redraws the details from the shared table store. Redraws take the difficulty from CheckDiff,
 * which reads the saved preference, so a new choice must be saved before redrawing. A claim runs
 * through RewardClick, SetGetButton, GetClick and TryRewardGet, whose answer ApplyRewardGet merges
 * into the store before the marks are drawn again. The country must be set before a stage, because
 * Set_StageInfo looks the stage up within m_CountryID.
 */
#include "campaign/StageBoard.h"

#include "campaign/InventoryReread.h"
#include "campaign/MissionLook.h"
#include "campaign/StageMap.h"
#include "campaign/StagePanel.h"
#include "commanders/CharLook.h"
#include "ui/B_SoundManager.h"
#include "ui/Define.h"
#include "ui/MailPopupItem.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/Server.h"

namespace {

using charshow::SetText;
using charshow::Show;
namespace rules = Define::StageRules;
using Key = Define::PlayerPrefsKey;
using Cleared = std::vector<engine::Ref<UserStage_Info>>;

// Difficulty ids as the table rows and the saved preference hold them; they are compared as plain
// text.
constexpr const char* kNormal = "df0001";
constexpr const char* kHard = "df0002";
// This key also stands for the closed state of the reward button: RewardClick compares the shown
// label with its text to tell whether the box is to open.
constexpr const char* kRewardKey = "보상";
constexpr const char* kCloseKey = "닫기";
constexpr const char* kDoneKey = "완료";
constexpr engine::Color kShut = engine::Color::FromHex(0x24303D);
constexpr engine::Color kGlow{1, 0.78f, 0.2f, 0.55f};
constexpr float kMapTop = -96;
constexpr float kMapHeight = 160;

// The saved choice as it stands, unchecked against the player's progress; CheckDiff makes that
// check.
std::string Preferred() { return engine::Prefs::GetString(Key::SelectDiff, Key::SelectDiffDefault); }

// Null when the table has no rewards for this map and difficulty. The store keeps the row, so the
// pointer is borrowed.
const StageMissRwd_Info* RewardRow(const std::string& map_id, const std::string& diff) {
    for (const auto& row : Define::TableRows::Store().List_StageMissRwd)
        if (row && row->map_id == map_id && row->diff == diff) return row.get();
    return nullptr;
}

// Null means no claim is recorded for this map and difficulty, which the callers read as all three
// rewards unclaimed.
UserStageMissRwd_Info* ClaimRow(const std::string& map_id, const std::string& diff) {
    for (const auto& row : Define::TableRows::Store().List_UserStageMissRwd_Info)
        if (row && row->map_id == map_id && row->diff == diff) return row.get();
    return nullptr;
}

// Each toggle starts off, set without a notification; InitDifficulty turns the right one on later.
// The accent panel serves as the toggle's graphic, and the shared group ties the two toggles
// together.
engine::Toggle* DiffToggle(const std::string& name, engine::Transform* parent, float x, const char* key,
                           engine::ToggleGroup* group) {
    engine::RectTransform* rt = screenui::Panel(name, parent, {1, 1}, {x, -12}, {104, 48}, engine::Color::FromHex(0x1B2430));
    rt->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* toggle = rt->gameObject()->AddComponent<engine::Toggle>();
    engine::RectTransform* on = screenui::Panel("On", rt, {0.5f, 0.5f}, {0, 0}, {104, 48}, PopupLook::kAccent);
    toggle->SetGraphic(on->gameObject()->GetComponent<engine::Image>());
    screenui::Label("Label", rt, {0.5f, 0.5f}, {0, 0}, {100, 44}, PopupLook::kSmallSize)->SetText(ui::LabelText(key));
    toggle->SetGroup(group);
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

engine::Image* Art(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos, float side) {
    engine::RectTransform* rt = screenui::Box(name, parent, anchor, pos, {side, side});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // Decoration must not take touches from the controls beneath it.
    image->SetRaycastTarget(false);
    return image;
}

void BuildRewardBox(engine::RectTransform* root, StageBoard::Widgets& w) {
    // Over the right of the missions (their marks) while it is open, under the map and the drops.
    engine::RectTransform* box =
        screenui::Panel("_RewardBox", root, {1, 1}, {-12, kMapTop - kMapHeight - 86}, {300, 156}, engine::Color::FromHex(0x151D27));
    w._RewardBox = box->gameObject();
    engine::RectTransform* row = screenui::Box("Icons", box, {0, 1}, {20, -30}, {3 * StageBoard::kIconStep, StageBoard::kIconWidth});
    // Created before the cells so that they draw over it. Each cell is inset by 3 and is 6 smaller
    // than the icon width, which leaves a rim of this panel visible around it. Its parent is the
    // row, so the offsets from ClaimFrame apply unchanged.
    w._GetAbleEffect = screenui::Panel("_GetAbleEffect", row, {0, 1}, {0, 0}, {StageBoard::kIconWidth, StageBoard::kIconWidth},
                                       engine::Color{1, 0.78f, 0.2f, 0.9f});
    // These labels show the star counts that SetRewardButton, SetMissionStarGetCount and
    // ClaimFrame test; a new threshold has to be changed in all of them.
    static constexpr const char* kCounts[] = {"10", "20", "30"};
    for (size_t k = 0; k < 3; ++k) {
        StageBoard::MissionIcon& icon = w._MissionIcons[k];
        const float x = StageBoard::kIconStep * static_cast<float>(k);
        engine::RectTransform* cell = screenui::Panel("MissionIcon" + std::to_string(k + 1), row, {0, 1}, {x + 3, -3},
                                                      {StageBoard::kIconWidth - 6, StageBoard::kIconWidth - 6}, PopupLook::kPanel);
        icon._ImageItem = screenui::Picture("_ImageItem", cell, {0.5f, 0.5f}, {0, 6}, {56, 56});
        icon._Text_Amount = screenui::Label("_Text_Amount", cell, {0.5f, 0}, {0, 0}, {74, 24}, PopupLook::kSmallSize);
        icon._ImageNotGet = screenui::Panel("_ImageNotGet", cell, {0.5f, 0.5f}, {0, 0}, {74, 74}, engine::Color{0, 0, 0, 0.55f})
                                ->gameObject()
                                ->GetComponent<engine::Image>();
        icon._RectClear = screenui::Panel("_RectClear", cell, {0.5f, 0.5f}, {0, 0}, {74, 74}, engine::Color{0.1f, 0.1f, 0.1f, 0.7f});
        engine::Image* check = Art("Check", icon._RectClear, {0.5f, 0.5f}, {0, 0}, 48);
        check->SetSprite(campaign::MissionClearSprite());
        // The label hangs from the box rather than the row, so it repeats the row's offset of 20.
        icon._TextCount = screenui::Label("_TextCount", box, {0, 1}, {20 + x, -4}, {StageBoard::kIconWidth, 24}, PopupLook::kSmallSize);
        icon._TextCount->SetText(kCounts[k]);
    }
    w._Button_Get = screenui::Button("_Button_Get", box, {0.5f, 0}, {0, 6}, {160, 36}, "받기", true);
    box->gameObject()->SetActive(false);
}

}  // namespace

StageBoard* StageBoard::Create(engine::Transform* parent, float y) {
    engine::RectTransform* root = screenui::Panel("StageBoard", parent, {0.5f, 1}, {0, y}, kSize, PopupLook::kPanel);
    auto* board = root->gameObject()->AddComponent<StageBoard>();
    Widgets& w = board->widgets;
    w._Sprite_NomalStar = campaign::NormalStarSprite();
    w._Sprite_HardStar = campaign::HardStarSprite();

    // Header: the map, the stage, the difficulty switch, the cleared share and the stars.
    w._Image_MapIcon = screenui::Picture("_Image_MapIcon", root, {0, 1}, {16, -10}, {76, 76});
    w._TextCountryName = screenui::Label("_TextCountryName", root, {0, 1}, {104, -8}, {300, 40}, PopupLook::kTitleSize);
    w._TextCountryName->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Stage = screenui::Label("_Text_Stage", root, {0, 1}, {104, -52}, {120, 32}, PopupLook::kSmallSize);
    w._Text_Stage->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Stage->SetColor(PopupLook::kMuted);
    w._Text_StageNum = screenui::Label("_Text_StageNum", root, {0, 1}, {220, -50}, {80, 36}, PopupLook::kBodySize);
    w._Text_StageNum->SetColor(PopupLook::kAccent);
    w._Image_StageStar = Art("_Image_StageStar", root, {0, 1}, {194, -54}, 26);
    auto* group = root->gameObject()->AddComponent<engine::ToggleGroup>();
    w._ToggleNormal = DiffToggle("_ToggleNormal", root, -124, "노멀", group);
    w._ToggleHard = DiffToggle("_ToggleHard", root, -12, "하드", group);
    w._TextPercent = screenui::Label("_TextPercent", root, {0, 1}, {300, -52}, {64, 32}, PopupLook::kSmallSize);
    screenui::Panel("GageBack", root, {0, 1}, {366, -62}, {110, 14}, kShut);
    engine::RectTransform* gage = screenui::Panel("_ImageGage", root, {0, 1}, {366, -62}, {110, 14}, PopupLook::kAccent);
    w._ImageGage = gage->gameObject()->GetComponent<engine::Image>();
    w._ImageGage->SetType(engine::Image::Type::Filled);
    w._ImageGage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Entry 0 is the header star and the mission stars follow it, so SetStarSprite can change them
    // in one loop.
    w._Image_MissionStar.push_back(Art("_Image_MissionStar", root, {0, 1}, {486, -54}, 28));
    w._TextStarCount = screenui::Label("_TextStarCount", root, {0, 1}, {516, -52}, {44, 32}, PopupLook::kBodySize);
    w._RewardAbleEffect = screenui::Panel("_RewardAbleEffect", root, {1, 1}, {-8, -56}, {116, 44}, kGlow);
    w._RewardAbleEffect->gameObject()->SetActive(false);
    w._Button_Reward = screenui::Button("_Button_Reward", root, {1, 1}, {-12, -60}, {108, 36}, kRewardKey, false);

    // The stage markers across the middle.
    w._StageMap = StageMap::Create(root, {0, kMapTop}, {kSize.x - 16, kMapHeight});

    // The chosen stage: weather, drops, then its missions.
    const float details = kMapTop - kMapHeight - 8;
    w._ImageWeather = campaign::MakeWeatherIcons(root, 40, details - 10);
    campaign::DropStrip drops = campaign::MakeDropStrip(root, 220, details, kSize.x - 236);
    w._RectRewardContent = drops.content;
    w._StageReward = drops.cells;
    for (int i = 0; i < kMissions; ++i) {
        // With kMapTop at -96 and kMapHeight at 160, details is -264, so the first three missions
        // sit at -352, -402 and -452.
        const float y = details - 88 - 50.f * static_cast<float>(i);
        w._Image_MissionStar.push_back(Art("_Image_MissionStar", root, {0, 1}, {20, y - 8}, 30));
        engine::Text* text = screenui::Label("_MissionContent", root, {0, 1}, {60, y}, {kSize.x - 130, 46}, PopupLook::kSmallSize);
        text->SetAlignment(engine::TextAnchor::MiddleLeft);
        w._MissionContent[static_cast<size_t>(i)] = text;
        engine::Image* mark = Art("_ImageMissionClear", root, {1, 1}, {-20, y - 8}, 30);
        mark->SetSprite(campaign::MissionClearSprite());
        mark->gameObject()->SetActive(false);
        w._ImageMissionClear[static_cast<size_t>(i)] = mark;
    }
    // Last, so the open box lies over everything it covers.
    BuildRewardBox(root, w);
    return board;
}

// Widgets that are null when this runs stay unwired, as no other method here adds these listeners.
void StageBoard::Awake() {
    if (widgets._ToggleNormal) widgets._ToggleNormal->onValueChanged.AddListener([this](bool on) { OnNomalValueChange(on); });
    if (widgets._ToggleHard) widgets._ToggleHard->onValueChanged.AddListener([this](bool on) { OnHardValueChange(on); });
    if (widgets._StageMap) widgets._StageMap->OnSelectItem.AddListener([this](int index) { OnClickStage(index); });
    if (widgets._Button_Reward) widgets._Button_Reward->onClick.AddListener([this] {
        B_SoundManager::PlayClick();
        RewardClick();
    });
    if (widgets._Button_Get) widgets._Button_Get->onClick.AddListener([this] {
        B_SoundManager::PlayClick();
        GetClick();
    });
}

// Shows the held stage again when the board is enabled; until both a country and a stage are set
// there is nothing to draw.
void StageBoard::OnEnable() {
    if (!m_CountryID.empty() && m_StageInfo) SetInfo(m_CountryID, m_StageInfo);
}

void StageBoard::Set_CountryID(const std::string& countryID) {
    // Set before the redraw because SetInfo(int) reads m_CountryID, not the argument.
    m_CountryID = countryID;
    SetInfo(countryID);
}

void StageBoard::Set_StageInfo(const engine::Ref<Stage_Info>& stageInfo) {
    // Stored before the redraw since CheckDiff judges hard by the map of m_StageInfo. A null stage
    // clears the held one and leaves the board drawn as it was.
    m_StageInfo = stageInfo;
    SetInfo(m_CountryID, stageInfo);
}

Cleared StageBoard::GetUserStageList(const std::string& mapID, const std::string& diff) {
    return rules::ClearedStages(Define::TableRows::Store(), mapID, diff);
}

// Adds up the stars of the cleared stages, skipping null rows; two stages with 3 and 2 stars give
// 5. The total is what the star rewards are measured against.
int StageBoard::GetStarCount(const Cleared& list) {
    int stars = 0;
    for (const auto& row : list)
        if (row) stars += rules::Stars(*row);
    return stars;
}

// Returns the difficulty in force, which can differ from the saved one: hard counts only when all
// kMaxStages normal stages of the held stage's map are cleared. With hard saved and one normal
// stage still uncleared, the result is normal. Without a held stage the saved value comes back
// unchecked.
std::string StageBoard::CheckDiff() const {
    const std::string preferred = Preferred();
    if (!m_StageInfo) return preferred;
    const bool normalDone = GetUserStageList(m_StageInfo->map_id.str(), kNormal).size() == kMaxStages;
    return normalDone && preferred == kHard ? kHard : kNormal;
}

// Positions in this list match the index SetInfo(int) takes, as both come from MapStages with the
// same map and difficulty.
std::vector<engine::Ref<Stage_Info>> StageBoard::Stages() const {
    return rules::MapStages(Define::TableRows::Store(), m_CountryID, CheckDiff());
}

void StageBoard::SetInfo(const std::string& countryID) {
    // Selecting index 0 first moves m_StageInfo onto the new map, if that map has stages, so the
    // CheckDiff that follows judges the new map. The literal 0 picks the int overload.
    SetInfo(0);
    const std::string d = CheckDiff();
    InitDifficulty(countryID);
    SetItemOn(GetUserStageList(m_CountryID, d), d, nullptr);
    SetStarSprite(d);
}

void StageBoard::SetInfo(const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo) {
    if (!stageInfo) return;
    // A stage opened directly also chooses the difficulty the boards show next time.
    engine::Prefs::SetString(Key::SelectDiff, stageInfo->diff.view());
    // Read after the preference is written, so a hard stage resolves to hard here once the normal
    // stages of its map are all cleared.
    const std::string d = CheckDiff();
    // The stage is turned into its position because the redraw works by index, and the index also
    // gives the number shown in the header.
    SetInfo(rules::PlaceIn(rules::MapStages(Define::TableRows::Store(), m_CountryID, d), *stageInfo));
    InitDifficulty(countryID);
    SetItemOn(GetUserStageList(m_CountryID, d), d, stageInfo);
    SetStarSprite(d);
}

// The central redraw for one stage. An index outside the current list changes nothing, so a map
// with no stages leaves the former stage and its widgets in place.
void StageBoard::SetInfo(int index) {
    const std::string d = CheckDiff();
    const std::vector<engine::Ref<Stage_Info>> stages = rules::MapStages(Define::TableRows::Store(), m_CountryID, d);
    if (index < 0 || index >= static_cast<int>(stages.size())) return;
    const Cleared cleared = GetUserStageList(m_CountryID, d);
    const UserStageMissRwd_Info* claim = ClaimRow(m_CountryID, d);
    m_StageInfo = stages[static_cast<size_t>(index)];
    // The reward icons follow the difficulty in force, whoever changed it.
    InitMissionReward(m_CountryID);
    SetDifficulty();
    SetStageInfo(m_StageInfo.get(), index);
    // The gauge measures cleared stages, not stars.
    SetGage(static_cast<int>(cleared.size()));
    SetMissionContent(*m_StageInfo);
    SetMissionCurrent(m_StageInfo.get(), claim, cleared);
    SetStageReward(*m_StageInfo);
}

// Listeners are told after SetInfo, so a valid click hands them the stage just chosen. Stage
// changes made through ChooseDiff or the two setters do not raise this event.
void StageBoard::OnClickStage(int index) {
    SetInfo(index);
    if (m_StageInfo && _OnChangeStage.hasListeners()) _OnChangeStage.Invoke(m_StageInfo);
}

// Until the map's normal stages are all cleared the switch is put on normal, whatever is saved.
// After that it follows the saved choice, and a saved value that is neither id leaves the toggles
// alone.
void StageBoard::InitDifficulty(const std::string& map_id) {
    if (!widgets._ToggleNormal || !widgets._ToggleHard) return;
    if (GetUserStageList(map_id, kNormal).size() == kMaxStages) {
        const std::string preferred = Preferred();
        if (preferred == kNormal) {
            widgets._ToggleNormal->SetIsOn(true);
            widgets._ToggleHard->SetIsOn(false);
        } else if (preferred == kHard) {
            widgets._ToggleNormal->SetIsOn(false);
            widgets._ToggleHard->SetIsOn(true);
        }
        return;
    }
    widgets._ToggleNormal->SetIsOn(true);
    widgets._ToggleHard->SetIsOn(false);
}

void StageBoard::SetDifficulty() {
    const ServerData& store = Define::TableRows::Store();
    const bool normalDone = GetUserStageList(m_CountryID, kNormal).size() == kMaxStages;
    if (widgets._ToggleNormal) {
        // Normal opens on the map of the first List_Stage row, or once the previous map's normal
        // stages are all cleared. The previous id is rebuilt from the number: map 3 gives 2,
        // formatted as mp0002.
        const bool first = !store.List_Stage.empty() && store.List_Stage[0]->map_id == m_CountryID;
        const std::string previous = engine::Composite("mp{0:D4}", {rules::MapNumber(m_CountryID) - 1});
        widgets._ToggleNormal->SetInteractable(first || GetUserStageList(previous, kNormal).size() == kMaxStages);
    }
    if (widgets._ToggleHard) {
        // Hard needs normal finished on this map and a List_StageMap entry for the map's first
        // hard stage. The break limits the test to that stage, so later hard stages are not
        // consulted.
        bool hasMap = false;
        for (const auto& stage : store.List_Stage) {
            if (!stage || stage->map_id != m_CountryID || stage->diff != kHard) continue;
            for (const auto& map : store.List_StageMap) hasMap = hasMap || (map && map->stage_id == stage->id);
            break;
        }
        widgets._ToggleHard->SetInteractable(hasMap && normalDone);
    }
}

void StageBoard::SetStageInfo(const Stage_Info* stage, int index) {
    if (!stage) return;
    campaign::SetWeatherInfo(widgets._ImageWeather, campaign::WeatherOf(*stage));
    Define::Amisc::SetLocalizedText(widgets._TextCountryName, Define::Localized::MAP, stage->map_id.view(), false);
    const int number = rules::MapNumber(stage->map_id.view());
    SetText(widgets._Text_Stage, engine::Composite("STAGE {0}", {number}));
    if (widgets._Image_MapIcon) widgets._Image_MapIcon->SetTexture(Define::Amisc::GetCountryFlagTexture(stage->map_id.view()));
    // The index is zero based: map 3 with index 4 reads 3-5.
    SetText(widgets._Text_StageNum, engine::Composite("{0}-{1}", {number, index + 1}));
}

// A cleared stage is worth ten percent, so 7 of them give 70% and a fill of 0.7; the gauge is full
// at 10.
void StageBoard::SetGage(int count) {
    SetText(widgets._TextPercent, engine::Composite("{0}%", {static_cast<float>(count * 10)}));
    if (widgets._ImageGage) widgets._ImageGage->SetFillAmount(static_cast<float>(count) * 0.1f);
}

void StageBoard::SetMissionContent(const Stage_Info& stage) {
    // Texts beyond the stage's rows keep what they showed.
    size_t i = 0;
    for (const StageMission_Info* row : campaign::MissionRows(stage.id.view())) {
        // Mission rows beyond the available text widgets are dropped.
        if (i >= widgets._MissionContent.size()) break;
        campaign::SetMissionText(widgets._MissionContent[i++], *row);
    }
}

// claim and cleared must belong to the same map and difficulty, since together they decide the
// reward state. Calling this also closes an open reward box, through SetRewardButton.
void StageBoard::SetMissionCurrent(const Stage_Info* stage, const UserStageMissRwd_Info* claim, const Cleared& cleared) {
    SetMissionClear(stage);
    SetMissionReward(claim);
    SetRewardButton(claim, cleared);
    SetMissionStarGetCount(cleared);
}

// Finds the player's row by stage id and shows a mark where its flag is exactly 1. With no stage
// or no row the flags are all zero, so the marks of the previous stage are hidden.
void StageBoard::SetMissionClear(const Stage_Info* stage) {
    const UserStage_Info* row = nullptr;
    if (stage) {
        for (const auto& r : Define::TableRows::Store().List_User_Stage) {
            if (r && r->stage_id == stage->id) {
                row = r.get();
                break;
            }
        }
    }
    const std::array<int, kMissions> met = row ? std::array<int, kMissions>{row->is_mission_1, row->is_mission_2, row->is_mission_3}
                                               : std::array<int, kMissions>{};
    for (size_t k = 0; k < widgets._ImageMissionClear.size(); ++k) Show(widgets._ImageMissionClear[k], met[k] == 1);
}

void StageBoard::SetMissionReward(const UserStageMissRwd_Info* claim) {
    // A missing claim row counts as three zeros, which takes the claimed overlay off the icons.
    const std::array<int, 3> got = claim ? std::array<int, 3>{claim->star_10_get, claim->star_20_get, claim->star_30_get}
                                         : std::array<int, 3>{};
    for (size_t k = 0; k < widgets._MissionIcons.size(); ++k) Show(widgets._MissionIcons[k]._RectClear, got[k] == 1);
}

void StageBoard::SetRewardLabel(const char* key) {
    if (engine::Text* label = screenui::LabelOf(widgets._Button_Reward)) Define::Amisc::SetLocalizedText(label, ui::GetText(key));
}

// Returns the reward button to its closed state: the box is hidden and the label goes back to the
// reward text. When all three rewards are claimed, the button is disabled and labelled as done
// instead.
void StageBoard::SetRewardButton(const UserStageMissRwd_Info* claim, const Cleared& cleared) {
    Show(widgets._RewardBox, false);
    if (claim && claim->star_10_get == 1 && claim->star_20_get == 1 && claim->star_30_get == 1) {
        Show(widgets._RewardAbleEffect, false);
        if (widgets._Button_Reward) widgets._Button_Reward->SetInteractable(false);
        SetRewardLabel(kDoneKey);
        return;
    }
    SetRewardLabel(kRewardKey);
    if (widgets._Button_Reward) widgets._Button_Reward->SetInteractable(true);
    const int s = GetStarCount(cleared);
    // The glow means that a reached threshold is still unclaimed. With 25 stars and the 10 star
    // reward taken, the missing 20 makes it due; with 15 stars and the same claim nothing is left,
    // so it stays off.
    const bool due = s >= 10 && (!claim || claim->star_10_get != 1 || (s >= 20 && claim->star_20_get != 1) ||
                                 (s >= 30 && claim->star_30_get != 1));
    Show(widgets._RewardAbleEffect, due);
}

void StageBoard::SetMissionStarGetCount(const Cleared& cleared) {
    const int s = GetStarCount(cleared);
    SetText(widgets._TextStarCount, engine::Composite("{0}", {s}));
    static constexpr int kThresholds[] = {10, 20, 30};
    // The veil stays on icons whose threshold is not yet reached. Reaching it exactly is enough:
    // 20 stars lift the veil from the first two icons and leave it on the third.
    for (size_t k = 0; k < widgets._MissionIcons.size(); ++k) Show(widgets._MissionIcons[k]._ImageNotGet, s < kThresholds[k]);
}

void StageBoard::InitMissionReward(const std::string& m_id) {
    const StageMissRwd_Info* row = RewardRow(m_id, CheckDiff());
    // Without a table row the icons and amounts keep what they showed before.
    if (!row) return;
    const std::array<std::pair<const engine::Str*, int>, 3> rewards{
        {{&row->m_id_1, row->m_ea_1}, {&row->m_id_2, row->m_ea_2}, {&row->m_id_3, row->m_ea_3}}};
    for (size_t k = 0; k < widgets._MissionIcons.size(); ++k) {
        MissionIcon& icon = widgets._MissionIcons[k];
        if (icon._ImageItem) icon._ImageItem->SetTexture(Define::Amisc::GetMaterialIconTexture(rewards[k].first->view()));
        SetText(icon._Text_Amount, engine::FormatValue(rewards[k].second, "N0"));
    }
}

void StageBoard::SetStageReward(const Stage_Info& stage) {
    const std::vector<std::string> ids = campaign::DropIds(stage);
    // The loop runs over the cells, not the drops, and passes "0" in place of an id past the last
    // drop, so the surplus cells are updated too.
    for (size_t i = 0; i < widgets._StageReward.size(); ++i) campaign::SetImage(widgets._StageReward[i], i < ids.size() ? ids[i] : "0");
    // Puts the strip back at its start in case it was scrolled for the previous stage.
    if (widgets._RectRewardContent) widgets._RectRewardContent->SetAnchoredPosition({0, 0});
}

void StageBoard::SetStarSprite(const std::string& diff) {
    // Any id other than normal gets the hard star.
    const std::shared_ptr<engine::Sprite>& sprite = diff == kNormal ? widgets._Sprite_NomalStar : widgets._Sprite_HardStar;
    for (engine::Image* star : widgets._Image_MissionStar)
        if (star) star->SetSprite(sprite);
    if (widgets._Image_StageStar) widgets._Image_StageStar->SetSprite(sprite);
}

void StageBoard::OnNomalValueChange(bool value) {
    // Acting on true alone keeps a toggle that is being switched off from choosing its own
    // difficulty.
    if (value) ChooseDiff(kNormal);
}

void StageBoard::OnHardValueChange(bool value) {
    if (value) ChooseDiff(kHard);
}

void StageBoard::ChooseDiff(const std::string& d) {
    // Saved first, because InitMissionReward and SetInfo(0) read the difficulty back through
    // CheckDiff.
    engine::Prefs::SetString(Key::SelectDiff, d);
    // SetInfo(0) makes this call as well, but it returns early when the map has no stages at this
    // difficulty; here the icons are refreshed even then.
    InitMissionReward(m_CountryID);
    SetInfo(0);
    SetItemOn(GetUserStageList(m_CountryID, d), d, nullptr);
    SetStarSprite(d);
}

// The button's label is the record of whether the box is open. The reward text means closed, so
// the box opens; any other text leads to SetRewardButton, which closes the box and restores the
// label and glow.
void StageBoard::RewardClick() {
    engine::Text* label = screenui::LabelOf(widgets._Button_Reward);
    if (label && label->text() == ui::GetText(kRewardKey)) {
        SetGetButton();
        return;
    }
    const std::string d = CheckDiff();
    SetRewardButton(ClaimRow(m_CountryID, d), GetUserStageList(m_CountryID, d));
}

// Gives the highlight's x and width within the icon row, from the first unclaimed reward to the
// highest one reached; nullopt means no claim is offered. With 25 stars and the first reward taken
// it covers the second icon alone, at kIconStep and one icon wide. With none taken it starts at 0
// and is kIconStep + one wide.
std::optional<StageBoard::Frame> StageBoard::ClaimFrame(int s, bool got10, bool got20, bool got30) {
    const float one = kIconWidth;
    if (s < 10 || s > 30) return std::nullopt;
    if (s < 20) return got10 ? std::nullopt : std::optional<Frame>(Frame{0, one});
    if (s < 30) {
        if (got20) return std::nullopt;
        return got10 ? Frame{kIconStep, one} : Frame{0, kIconStep + one};
    }
    if (got30 || (got20 && !got10)) return std::nullopt;
    // At 30 stars the left edge moves from 0 to kIconStep to 2 * kIconStep as rewards are claimed,
    // while the right edge stays at 2 * kIconStep + one.
    if (!got10) return Frame{0, 2 * kIconStep + one};
    if (!got20) return Frame{kIconStep, kIconStep + one};
    return Frame{2 * kIconStep, one};
}

// Opens the box. The glow goes off while it is open, and SetRewardButton works it out again on
// closing.
void StageBoard::SetGetButton() {
    const std::string d = CheckDiff();
    const UserStageMissRwd_Info* claim = ClaimRow(m_CountryID, d);
    const int s = GetStarCount(GetUserStageList(m_CountryID, d));
    Show(widgets._RewardBox, true);
    Show(widgets._RewardAbleEffect, false);
    SetRewardLabel(kCloseKey);
    const std::optional<Frame> frame =
        ClaimFrame(s, claim && claim->star_10_get == 1, claim && claim->star_20_get == 1, claim && claim->star_30_get == 1);
    // The get button and the highlight share one condition, so the button appears just when there
    // is a frame to mark.
    Show(widgets._Button_Get, frame.has_value());
    Show(widgets._GetAbleEffect, frame.has_value());
    if (frame && widgets._GetAbleEffect) {
        widgets._GetAbleEffect->SetAnchoredPosition({frame->x, 0});
        widgets._GetAbleEffect->SetSizeDelta({frame->width, kIconWidth});
    }
}

bool StageBoard::IsClaiming() const { return IsRunning(m_ClaimRoutine); }

void StageBoard::GetClick() {
    // The wait overlay holds taps while a claim is out; a press that still comes starts nothing.
    if (IsClaiming() || !m_StageInfo) return;
    // The routine is kept because IsClaiming tests it to refuse a second claim while the first is
    // running.
    m_ClaimRoutine = StartRoutine(TryRewardGet(m_CountryID, CheckDiff()), "StageBoard.TryRewardGet");
}

// Map and difficulty are taken by value: the coroutine goes on after GetClick returns, and a
// reference to the temporary string from CheckDiff would dangle after the first suspension. The
// copies also tie the claim to the map it was made for if the player moves on while it is out.
engine::Routine StageBoard::TryRewardGet(std::string map_id, std::string diff) {
    Server* server = Server::Instance;
    const engine::Str* user = ServerData::SignedInUserId();
    if (!server || !user) co_return;
    auto reply = server->Call(net::routes::url_user_stage_mission_reward_get, {user->str(), map_id, diff});
    std::optional<UserMissRwdGet_Rp> rp = co_await reply;
    if (!rp) co_return;
    if (rp->ErrorCode == 10093 || rp->ErrorCode == 10094) {
        if (PopupManager* popups = PopupManager::Instance)
            popups->OpenAlert(rp->ErrorCode == 10093 ? "스테이지 미션 받기 경고" : "스테이지 미션 완료 경고", "");
        co_return;
    }
    // Codes other than 100 end here, so the store and the board change on 100 alone.
    if (rp->ErrorCode != 100) co_return;
    ApplyRewardGet(*rp, map_id, diff);
    if (PanelManager* panels = PanelManager::Instance) {
        // The cast gives null when the current panel is not a StagePanel, and the goods refresh is
        // then skipped.
        if (auto* stage = dynamic_cast<StagePanel*>(panels->GetPanel()); stage && stage->widgets._TopGoods)
            stage->widgets._TopGoods->RefreshGoods(true);
    }
    // Worked out again instead of using diff, since the board may show another map or difficulty
    // by now. The claim row is looked up afresh because the answer may have just added it.
    const std::string d = CheckDiff();
    SetMissionCurrent(m_StageInfo.get(), ClaimRow(m_CountryID, d), GetUserStageList(m_CountryID, d));
}

// Merges the server's answer into the store. The granted items have to be worked out from the old
// flags before those are overwritten; afterwards old and new would match and a repeat claim on a
// held row would list nothing.
void StageBoard::ApplyRewardGet(const UserMissRwdGet_Rp& rp, const std::string& map_id, const std::string& diff) {
    if (!ServerData::Instance) return;
    ServerData& store = *ServerData::Instance;
    // An answer without user data keeps the present user record.
    if (rp.user_data) store.User = rp.user_data;
    const StageMissRwd_Info* rewards = RewardRow(map_id, diff);
    const UserStageMissRwd_Info* sent = rp.user_mission_reward_data.get();
    UserStageMissRwd_Info* mine = nullptr;
    if (sent) {
        for (const auto& row : store.List_UserStageMissRwd_Info) {
            if (row && row->seq == sent->seq) {
                mine = row.get();
                break;
            }
        }
    }
    std::vector<MailPopupItem> granted;
    if (rewards && sent) {
        const std::array<std::pair<int, int>, 3> flags{{{mine ? mine->star_10_get : 0, sent->star_10_get},
                                                         {mine ? mine->star_20_get : 0, sent->star_20_get},
                                                         {mine ? mine->star_30_get : 0, sent->star_30_get}}};
        const std::array<std::pair<const engine::Str*, int>, 3> items{
            {{&rewards->m_id_1, rewards->m_ea_1}, {&rewards->m_id_2, rewards->m_ea_2}, {&rewards->m_id_3, rewards->m_ea_3}}};
        for (size_t k = 0; k < 3; ++k) {
            // A changed flag marks a newly paid reward. Held flags 1, 0, 0 against sent flags 1,
            // 1, 0 list the second item alone; with no held row, each flag sent as 1 is listed.
            const bool listed = mine ? flags[k].first != flags[k].second : flags[k].second == 1;
            if (listed) granted.push_back(MailPopupItem{campaign::RewardTypeCheck(items[k].first->str()), items[k].first->str(), items[k].second});
        }
    }
    // The received-items popup comes with the mailbox; until it has a screen the list is not shown.
    if (PopupManager* popups = PopupManager::Instance; popups && screenui::PopupBuilt(static_cast<int>(Define::Popup::Mail)))
        popups->OpenMail(granted);
    if (sent) {
        // A known row is updated in place so that its seq stays unique in the list. The first
        // claim for a map and difficulty adds the sent row, which ClaimRow finds from then on.
        if (mine) {
            mine->star_10_get = sent->star_10_get;
            mine->star_20_get = sent->star_20_get;
            mine->star_30_get = sent->star_30_get;
        } else {
            store.List_UserStageMissRwd_Info.push_back(rp.user_mission_reward_data);
        }
    }
    // The answer's reward list is not applied in place: the inventories it fills are asked for
    // again, on the server object so the requests finish after the stage screen is left.
    const std::vector<campaign::Inventory> inventories = campaign::InventoriesOf(granted);
    if (Server* server = Server::Instance; server && !inventories.empty())
        server->StartRoutine(campaign::RereadInventories(inventories), "campaign.RereadInventories");
}

// stage is null when the board was redrawn for a map or a difficulty rather than for a given
// stage.
void StageBoard::SetItemOn(const Cleared& cleared, const std::string& diff, const engine::Ref<Stage_Info>& stage) {
    if (widgets._StageMap) widgets._StageMap->SetItemOn(cleared, diff, m_CountryID, stage);
}
