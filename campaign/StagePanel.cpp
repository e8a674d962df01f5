/*
 * Runs the screen where a stage is chosen and its battle started, with a campaign part and an
 * event part of which SetInfo shows one, picked by the map's number. Create builds the widgets
 * hidden, Init connects the buttons and the stage board, and SetInfo passes the map and stage on
 * to the boards. A start press reads the stage from the board of the visible part, checks whether
 * it may be played, stores the choice in the preferences and lets the story play before the battle
 * scene loads.
 */
#include "campaign/StagePanel.h"

#include "campaign/EventBoard.h"
#include "campaign/EventInfoBoard.h"
#include "campaign/StageBoard.h"
#include "campaign/StageEnemyBoard.h"
#include "campaign/StageTeamInfoBoard.h"
#include "commanders/CharLook.h"
#include "story/StoryManager.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"

#include "boot/GageLoading.h"
#include "boot/LocalizedLabel.h"
#include "boot/SceneLoader.h"
#include "data/AmiscAssets.h"
#include "data/PlayerPrefsKey.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace {

using charshow::SetText;
using charshow::Show;
namespace rules = Define::StageRules;
constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr float kBoardY = -176;
// The enemy board shares the bottom row with the start button.
constexpr float kEnemyScale = 0.6f;

// Both parts begin inactive and fill the panel, so they overlap; SetInfo switches one on and the
// other off.
engine::GameObject* Part(const char* name, engine::Transform* parent) {
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->StretchToParent();
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

engine::Button* StartButton(const char* name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 pos, float width) {
    return screenui::Button(name, parent, anchor, pos, {width, 120}, "전투 시작", true);
}

GageLoading* Banner(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("_Loading", parent);
    root->StretchToParent();
    auto* loading = root->gameObject()->AddComponent<GageLoading>();
    // Placed at kOffX and inactive, so the banner is not seen until SetLoading is called for a
    // daily map.
    engine::RectTransform* ill = screenui::Box("_ImageIll", root, {0.5f, 0.5f}, {GageLoading::kOffX, 0}, {720, 400});
    loading->widgets._ImageIll = ill->gameObject()->AddComponent<engine::Image>();
    loading->widgets._ImageIll->SetRaycastTarget(false);
    engine::RectTransform* caption = screenui::Box("_LocalImage", ill, {0.5f, 0}, {0, 40}, {600, 80});
    caption->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(false);
    loading->widgets._LocalImage = caption->gameObject()->AddComponent<LocalizedImage>();
    // One banner per daily map, in map order.
    for (int i = 1; i <= 3; ++i) loading->widgets._EvnetIllu.push_back(Define::Amisc::GetSprite(fmt::format("loading_event_{:02d}", i)));
    ill->gameObject()->SetActive(false);
    return loading;
}

}  // namespace

StagePanel* StagePanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::RectTransform::Create("StagePanel", parent);
    root->StretchToParent();
    // Switched off before the components are added, so the panel stays hidden while it is being
    // built and until Open.
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::FromHex(0x1B2430));
    auto* p = root->gameObject()->AddComponent<StagePanel>();
    Widgets& w = p->widgets;

    // The campaign part, top to bottom: the stage board, the team summary, then the enemy board
    // beside the start button.
    w._Obj_Stage = Part("_Obj_Stage", root);
    w._StageBoard = StageBoard::Create(w._Obj_Stage->transform(), kBoardY);
    w._TeamInfoBoard = StageTeamInfoBoard::Create(w._Obj_Stage->transform(), {0, kTeamStripTop});
    w._EnemyBoard = StageEnemyBoard::Create(w._Obj_Stage->transform(), 0);
    engine::RectTransform* enemy = engine::RectTransform::Of(w._EnemyBoard->gameObject());
    // Pinned to the bottom left corner with its own size kept; the shrinking is done by the scale,
    // so the board's inner layout is left as it was built. The start button takes the opposite
    // corner.
    enemy->SetLayout({0, 0}, {0, 0}, {0, 0}, {20, 24}, enemy->sizeDelta());
    enemy->SetLocalScale({kEnemyScale, kEnemyScale, 1});
    w._Button_StageStart = StartButton("_Button_StageStart", w._Obj_Stage->transform(), {1, 0}, {-20, 60}, 250);
    // The cost sits on the button, under its label.
    if (engine::Text* label = screenui::LabelOf(w._Button_StageStart)) {
        label->SetFontSize(PopupLook::kTitleSize);
        // Anchored to the upper half of the button, which leaves the lower half for the fuel label
        // and the cost.
        engine::RectTransform::Of(label->gameObject())->SetLayout({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
    engine::Text* fuel = screenui::Label("FuelLabel", w._Button_StageStart->transform(), {0.5f, 0}, {-50, 14}, {100, 40},
                                         PopupLook::kBodySize);
    fuel->SetAlignment(engine::TextAnchor::MiddleRight);
    fuel->SetText(ui::LabelText("연료"));
    w._TextCost = screenui::Label("_TextCost", w._Button_StageStart->transform(), {0.5f, 0}, {56, 14}, {100, 40},
                                  PopupLook::kBodySize);
    w._TextCost->SetAlignment(engine::TextAnchor::MiddleLeft);

    w._Obj_Evnet = Part("_Obj_Evnet", root);
    w._EventBoard = EventBoard::Create(w._Obj_Evnet->transform(), kBoardY);
    w._EventInfoBoard = EventInfoBoard::Create(w._Obj_Evnet->transform(), kBoardY - 370);
    w._Button_EventStart = StartButton("_Button_EventStart", w._Obj_Evnet->transform(), kBottom, {0, 40}, 420);

    w._TopGoods = TopGoods::Create(root);
    w._ButtonBack = screenui::Button("_ButtonBack", root, {0, 1}, {20, -96}, {130, 64}, "뒤로", false);
    w._ButtonHelp = screenui::Button("_ButtonHelp", root, {1, 1}, {-20, -96}, {64, 64}, "?", false);
    // Help belongs to the event maps; SetInfo shows or hides the button with the part.
    w._ButtonHelp->gameObject()->SetActive(false);
    w._Loading = Banner(root);
    return p;
}

// Call it once after Create: listeners are added and not replaced, so a second call would make
// each press act twice. The two start buttons share one handler, which finds out from the visible
// part which of them was meant.
void StagePanel::Init() {
    Show(widgets._Obj_Stage, false);
    Show(widgets._Obj_Evnet, false);
    if (widgets._ButtonBack) widgets._ButtonBack->onClick.AddListener([this] { OnBackClick(); });
    if (widgets._ButtonHelp) widgets._ButtonHelp->onClick.AddListener([this] { OnHelpClick(); });
    if (widgets._Button_StageStart) widgets._Button_StageStart->onClick.AddListener([this] { OnBattleStartClick(); });
    if (widgets._Button_EventStart) widgets._Button_EventStart->onClick.AddListener([this] { OnBattleStartClick(); });
    if (widgets._StageBoard)
        widgets._StageBoard->_OnChangeStage.AddListener([this](const engine::Ref<Stage_Info>& stage) { OnChangeStage(stage); });
}

void StagePanel::Resume() {
    // Without a stage, as after OnBackClick, the last cost text is left alone.
    if (stage_info) SetBattleCost(stage_info);
}

void StagePanel::Open() { gameObject()->SetActive(true); }
void StagePanel::Dismiss() { gameObject()->SetActive(false); }

// The back key does the same as the on-screen button, then lets one frame pass before the routine
// ends.
engine::Routine StagePanel::BackKey() {
    OnBackClick();
    co_await engine::NextFrame();
}

// The campaign part's active flag is the one record of which part is in use; leaving and starting
// both read it.
bool StagePanel::CampaignShown() const { return widgets._Obj_Stage && widgets._Obj_Stage->activeSelf(); }

// The part is chosen first, then the country is set, and the stage goes in last, so a board knows
// its map before it is given a stage. Map 7 opens the campaign part; map 102 opens the event part.
void StagePanel::SetInfo(const std::string& map_id, const engine::Ref<Stage_Info>& stageInfo) {
    stage_info = stageInfo;
    const int number = rules::MapNumber(map_id);
    if (number < 100) {
        Show(widgets._Obj_Stage, true);
        if (widgets._StageBoard) widgets._StageBoard->InitMissionReward(map_id);
        Show(widgets._Obj_Evnet, false);
        Show(widgets._ButtonHelp, false);
    } else {
        Show(widgets._Obj_Stage, false);
        // Written straight into the board: its own setter runs below, once the part is set up.
        if (widgets._EventBoard) widgets._EventBoard->m_CountryID = map_id;
        if (widgets._EventInfoBoard) widgets._EventInfoBoard->SetInfo(map_id);
        Show(widgets._Obj_Evnet, true);
        Show(widgets._ButtonHelp, true);
        // The three daily maps have a banner each: 102 gives index 1, the second picture. Event
        // maps with other numbers show none.
        if (number >= 101 && number <= 103 && widgets._Loading) widgets._Loading->SetLoading(number - 101);
    }
    Set_CountryID(map_id);
    // With no stage given, the selection is left to the board.
    if (!stageInfo) return;
    if (number < 100) {
        if (widgets._StageBoard) widgets._StageBoard->Set_StageInfo(stageInfo);
    } else if (widgets._EventBoard) {
        widgets._EventBoard->Set_StageInfo(stageInfo);
    }
}

// Keeps the panel's own copy of the country, which OnChangeStage reads, and passes it to the board
// of the matching part alone.
void StagePanel::Set_CountryID(const std::string& countryID) {
    m_CountryID = countryID;
    if (rules::MapNumber(countryID) > 99) {
        if (widgets._EventBoard) widgets._EventBoard->Set_CountryID(countryID);
    } else if (widgets._StageBoard) {
        widgets._StageBoard->Set_CountryID(countryID);
    }
}

void StagePanel::OnChangeStage(const engine::Ref<Stage_Info>& stageInfo) {
    // A change to no stage leaves the enemy board and the cost as they were.
    if (!stageInfo) return;
    if (rules::MapNumber(m_CountryID) <= 100 && widgets._EnemyBoard) widgets._EnemyBoard->SetInfo(stageInfo);
    SetBattleCost(stageInfo);
}

void StagePanel::SetBattleCost(const engine::Ref<Stage_Info>& stageInfo) {
    // The "N0" format groups thousands and drops decimals, so 1200 is shown as 1,200. The figure
    // is the same use_fuel that StartRefusal compares with the player's fuel.
    if (stageInfo) SetText(widgets._TextCost, engine::FormatValue(stageInfo->use_fuel, "N0"));
}

void StagePanel::OnBackClick() {
    B_SoundManager::PlayClick();
    // Straight into the board, so its next showing does not bring the old map back.
    if (widgets._EventBoard) {
        widgets._EventBoard->m_CountryID.clear();
        widgets._EventBoard->m_StageInfo = nullptr;
    }
    // Dropped together with the event board's choice, so a later Resume has no old stage to show a
    // cost for.
    stage_info = nullptr;
    if (CampaignShown()) {
        Show(widgets._Obj_Stage, false);
    } else {
        Show(widgets._Obj_Evnet, false);
    }
    if (PanelManager* pm = PanelManager::Instance) pm->OpenMain(0);
}

void StagePanel::OnHelpClick() {
    B_SoundManager::PlayClick();
    screenui::OpenHelp(kHelpPage, true);
}

// Returns the text of the first check that fails, or an empty string when the stage may start. The
// order decides which message a player sees when several apply: inventory, then commanders, then
// fuel or entries.
std::string StagePanel::StartRefusal(const Stage_Info& stage) {
    const ServerData& store = Define::TableRows::Store();
    if (const std::string_view full = rules::InventoryRefusal(store); !full.empty()) return std::string(full);
    if (!rules::CheckHaveProperty(store, stage)) return "배치 가능한 지휘관 없음";
    const std::string_view map = stage.map_id.view();
    if (rules::MapNumber(map) <= 100) {
        // Fuel equal to the cost is enough: 10 against a cost of 10 passes, 9 is refused. Having
        // no user data counts as a refusal.
        if (!store.User || store.User->Fuel() < stage.use_fuel) return "연료 부족 경고";
    } else if (const int group = rules::TicketGroup(map); group != 0) {
        if (!store.User || rules::TicketsLeft(*store.User, group) == 0) return "입장 횟수 초과 경고";
    }
    return {};
}

void StagePanel::OnBattleStartClick() {
    B_SoundManager::PlayClick();
    // A load already under way takes the press: nothing is chosen, written or triggered for it.
    if (SceneLoader::isLoading || IsStarting()) return;
    // Asked from the visible board at the moment of the press, so it is the board's present choice
    // that starts, not the one SetInfo was given.
    engine::Ref<Stage_Info> stage = CampaignShown() ? (widgets._StageBoard ? widgets._StageBoard->_StageInfo() : nullptr)
                                                    : (widgets._EventBoard ? widgets._EventBoard->_StageInfo() : nullptr);
    stage_info = stage;
    if (!stage) return;
    if (const std::string refusal = StartRefusal(*stage); !refusal.empty()) {
        if (PopupManager* popups = PopupManager::Instance) popups->OpenAlert(refusal, "");
        return;
    }
    // Written after the checks and before the story or the load, because the battle takes its
    // stage from the preference; a refused press leaves the earlier choice in place.
    engine::Prefs::SetInt(Define::PlayerPrefsKey::BattleType, 0);
    engine::Prefs::SetString(Define::PlayerPrefsKey::SelectStage, stage->id.view());
    StoryManager* story = StoryManager::Instance;
    // Without a story manager nothing would call back, so the battle starts directly.
    if (!story) {
        BattleStart();
        return;
    }
    // The story may outlast this panel. The callback holds a handle instead of a bare pointer and
    // does nothing if the panel is gone by then.
    engine::Handle<StagePanel> self(this);
    story->_EndCallback = [self] {
        if (StagePanel* panel = self.Get()) panel->BattleStart();
    };
    // Triggered after the callback is in place, so the end of the story finds it even if nothing
    // is played.
    story->Set_IsTriggering(StoryManager::TRIGGERSTATE::UIStageStart);
}

bool StagePanel::IsStarting() const { return IsRunning(m_StartRoutine); }

void StagePanel::BattleStart() {
    // Guards the routine itself as well as the button, since the story's callback arrives here
    // without passing the check in OnBattleStartClick.
    if (IsStarting()) return;
    m_StartRoutine = StartRoutine(BattleStartComplete(stage_info), "StagePanel.BattleStartComplete");
}

engine::Routine StagePanel::BattleStartComplete(engine::Ref<Stage_Info> stageInfo) {
    (void)stageInfo;  // the battle reads its stage from the preference
    // The routine waits for the transition to finish, so IsStarting stays true for that time and
    // further presses are ignored.
    auto entered = SceneLoader::Transition(1);
    co_await entered;
}
