/*
 * Builds and runs the battle mode menu. Create lays out the widgets, Awake binds the clicks, and
 * OnEnable resets the menu to the latest stage at every showing. A click on a mode only moves the
 * selection and changes the texts; the choice stays in cur_Index until StartBattleClick acts on
 * it, opening a stage map, the arena or an alert. The lock marks are display only, so
 * StartBattleClick decides for itself what may open.
 */
#include "campaign/BattleChoice.h"

#include "commanders/CharLook.h"
#include "ui/B_SoundManager.h"
#include "ui/MainPanel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using charshow::SetText;
using charshow::Show;
namespace rules = Define::StageRules;

constexpr float kModeHeight = 100;
constexpr float kModeGap = 12;

BattleChoice::BattleButton ModeButton(engine::Transform* content, int index, const char* label) {
    BattleChoice::BattleButton b;
    // Rows hang from the top at a step of 100 + 12 = 112: index 0 lies at y = 0 and index 3 at
    // -336. The last row thus ends at 436, exactly the list height of 4 * 100 + 3 * 12.
    const float y = -(kModeHeight + kModeGap) * static_cast<float>(index);
    b._Button = screenui::Button("_BattleButton" + std::to_string(index), content, {0.5f, 1}, {0, y}, {580, kModeHeight}, "",
                                 false);
    b._Image = b._Button->GetComponent<engine::Image>();
    engine::Text* name = screenui::Label("Text", b._Button->transform(), {0, 0.5f}, {40, 0}, {260, 60}, PopupLook::kTitleSize);
    name->SetAlignment(engine::TextAnchor::MiddleLeft);
    name->SetText(ui::LabelText(label));
    // The selection mark: a bar along the left edge in the accent colour.
    b._Select = screenui::Panel("_Select", b._Button->transform(), {0, 0.5f}, {0, 0}, {14, kModeHeight}, PopupLook::kAccent)
                    ->gameObject();
    engine::RectTransform* lock = screenui::Panel("_Lock", b._Button->transform(), {1, 0.5f}, {-20, 0}, {110, 44},
                                                  engine::Color{0, 0, 0, 0.6f});
    screenui::Label("Text", lock, {0.5f, 0.5f}, {0, 0}, {110, 44}, PopupLook::kSmallSize)->SetText("LOCK");
    b._Lock = lock->gameObject();
    return b;
}

}  // namespace

BattleChoice* BattleChoice::Create(engine::Transform* menu) {
    engine::RectTransform* root = engine::RectTransform::Create("BattleChoice", menu);
    root->StretchToParent();
    // The dimmed backdrop takes the touches meant for the home screen behind.
    root->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    auto* choice = root->gameObject()->AddComponent<BattleChoice>();
    // Hide switches off this parent object and not just the panel built here.
    choice->_Menu = menu->gameObject();
    Widgets& w = choice->widgets;

    engine::RectTransform* box = screenui::Panel("Box", root, {0.5f, 0.5f}, {0, 0}, {640, 1000}, PopupLook::kPanel);
    screenui::Label("Title", box, {0.5f, 1}, {0, -20}, {400, 56}, PopupLook::kTitleSize)->SetText(ui::LabelText("전투"));
    w._Button_Close = screenui::Button("_Button_Close", box, {1, 1}, {-16, -16}, {64, 64}, "X", false);
    // The mode list scrolls inside its view; every showing puts it back at the top.
    const float listHeight = 4 * kModeHeight + 3 * kModeGap;
    engine::RectTransform* view = screenui::Box("Viewport", box, {0.5f, 1}, {0, -96}, {600, listHeight});
    w._RectContent = screenui::Box("_RectContent", view, {0.5f, 1}, {0, 0}, {600, listHeight});
    // The order is shared with the handler table in Awake and with the mode constants used as
    // indices. A mode that moves has to move in all three.
    const char* labels[] = {"캠페인", "PvP", "연합전", "레이드"};
    for (int i = 0; i < 4; ++i) w._BattleButton[static_cast<size_t>(i)] = ModeButton(w._RectContent, i, labels[i]);
    // A child of the first row, so the stage number moves with the campaign button.
    w._Text_LatestStage = screenui::Label("_Text_LatestStage", w._BattleButton[0]._Button->transform(), {1, 0.5f}, {-20, 0},
                                          {140, 60}, PopupLook::kTitleSize);
    w._Text_LatestStage->SetAlignment(engine::TextAnchor::MiddleRight);
    w._Text_LatestStage->SetColor(PopupLook::kAccent);

    engine::RectTransform* texts = screenui::Panel("Texts", box, {0.5f, 0}, {0, 200}, {580, 220}, engine::Color::FromHex(0x24303D));
    w._Text_Simple = screenui::Label("_Text_Simple", texts, {0.5f, 1}, {0, -16}, {540, 44}, PopupLook::kBodySize);
    w._Text_Simple->SetColor(PopupLook::kAccent);
    w._Text_Detail = screenui::Label("_Text_Detail", texts, {0.5f, 1}, {0, -70}, {540, 130}, PopupLook::kSmallSize);
    w._Text_Detail->SetAlignment(engine::TextAnchor::UpperLeft);
    w._Button_StartBattle = screenui::Button("_Button_StartBattle", box, {0.5f, 0}, {0, 50}, {400, 110}, "전투 시작", true);
    if (engine::Text* label = screenui::LabelOf(w._Button_StartBattle)) label->SetFontSize(PopupLook::kTitleSize);
    return choice;
}

void BattleChoice::RegisterTemplate() {
    // Makes repeated calls harmless to an already registered template.
    if (engine::Templates::Has(MainPanel::kBattleChoiceTemplate)) return;
    engine::Templates::Register(MainPanel::kBattleChoiceTemplate,
                                [](engine::Transform* parent) { return Create(parent)->gameObject(); });
}

void BattleChoice::Awake() {
    // Widgets that are null here get no handler, so they have to be bound before Awake runs.
    if (widgets._Button_Close) widgets._Button_Close->onClick.AddListener([this] { CloseClick(); });
    void (BattleChoice::*handlers[])() = {&BattleChoice::LatestStageClick, &BattleChoice::PvPClick,
                                          &BattleChoice::UnionBattleClick, &BattleChoice::RaidClick};
    for (size_t i = 0; i < widgets._BattleButton.size(); ++i) {
        // Copied for the lambda because the table is a local array that is gone when the clicks
        // arrive. The table has four entries, which is also the largest number of buttons this
        // loop can serve.
        auto handler = handlers[i];
        if (engine::Button* b = widgets._BattleButton[i]._Button) b->onClick.AddListener([this, handler] { (this->*handler)(); });
    }
    if (widgets._Button_StartBattle) widgets._Button_StartBattle->onClick.AddListener([this] { StartBattleClick(); });
}

void BattleChoice::OnEnable() { InitData(); }

// Drops the choice of the last showing and works out the arena lock and the stage text again, so
// progress made in between becomes visible.
void BattleChoice::InitData() {
    if (widgets._RectContent) widgets._RectContent->SetAnchoredPosition({0, 0});
    SetSelect(LatestStage);
    SetTexts("최근 전투 디테일", ui::GetText("최근 전투 심플"));
    ActiveButton();
    SetLatestStage();
}

// Marks the row whose index equals idx and unmarks the others. An index outside the list clears
// every mark, and StartBattleClick then takes its default branch.
void BattleChoice::SetSelect(int idx) {
    cur_Index = idx;
    for (size_t i = 0; i < widgets._BattleButton.size(); ++i) Show(widgets._BattleButton[i]._Select, static_cast<int>(i) == idx);
}

// The arena opens as soon as the player has a row for kArenaStage, whatever else that row holds.
// Null rows are skipped.
bool BattleChoice::ArenaOpen() {
    for (const auto& mine : Define::TableRows::Store().List_User_Stage) {
        if (mine && mine->stage_id == kArenaStage) return true;
    }
    return false;
}

// Fills the refusal text with the localized name of map mp0003 and the number 10. Both are
// literals, so changing kArenaStage does not change the message.
std::string BattleChoice::ArenaRefusal() {
    return engine::Tolerant(ui::GetText("이전 스테이지 안깸"),
                            {Define::Amisc::GetLocalizedString(Define::Localized::MAP, "mp0003", false), 10});
}

// Only the arena depends on progress; the latest stage is always shown open, and the union battle
// and raid always locked.
void BattleChoice::ActiveButton() {
    SetButton(LatestStage, true);
    SetButton(Arena, ArenaOpen());
    SetButton(UnionBattle, false);
    SetButton(Raid, false);
}

void BattleChoice::SetButton(int idx, bool active) {
    if (idx < 0 || idx >= static_cast<int>(widgets._BattleButton.size())) return;
    BattleButton& b = widgets._BattleButton[static_cast<size_t>(idx)];
    // A locked row is only tinted and badged. Its button keeps taking clicks, which lets the mode
    // handlers show why it is closed.
    if (b._Image) b._Image->SetColor(active ? widgets._None : widgets._Gray);
    Show(b._Lock, !active);
}

void BattleChoice::SetLatestStage() {
    // Without a text for the latest stage the label keeps what it showed before.
    if (auto text = rules::LatestStageText(Define::TableRows::Store())) SetText(widgets._Text_LatestStage, *text);
}

// The detail arrives as a text key, but the simple line as finished text, because ArenaRefusal has
// already filled in its values.
void BattleChoice::SetTexts(const std::string& detailKey, const std::string& simpleText) {
    Define::Amisc::SetLocalizedText(widgets._Text_Detail, ui::GetText(detailKey));
    Define::Amisc::SetLocalizedText(widgets._Text_Simple, simpleText);
}

void BattleChoice::LatestStageClick() {
    B_SoundManager::PlayClick();
    SetSelect(LatestStage);
    SetTexts("최근 전투 디테일", ui::GetText("최근 전투 심플"));
}

void BattleChoice::PvPClick() {
    B_SoundManager::PlayClick();
    SetSelect(Arena);
    // The detail line is the same either way; only the simple line tells an open arena from a
    // locked one.
    SetTexts("준비중", ArenaOpen() ? ui::GetText("pvp_simple_explain") : ArenaRefusal());
}

void BattleChoice::UnionBattleClick() { PickNotOpen(UnionBattle); }
void BattleChoice::RaidClick() { PickNotOpen(Raid); }

// The mode is selected although it cannot start, so that a following StartBattleClick answers with
// the alert for this mode and not for the one chosen before.
void BattleChoice::PickNotOpen(int mode) {
    B_SoundManager::PlayClick();
    SetSelect(mode);
    SetTexts("준비중", ui::GetText("준비중"));
}

void BattleChoice::StartBattleClick() {
    B_SoundManager::PlayClick();
    PanelManager* pm = PanelManager::Instance;
    PopupManager* popups = PopupManager::Instance;
    const ServerData& store = Define::TableRows::Store();
    switch (cur_Index) {
        case LatestStage: {
            if (store.List_User_Stage.size() == 0) {
                // A new player starts on the first stage's map, at its first stage.
                const engine::Ref<Stage_Info> first = store.List_Stage.size() > 0 ? *store.List_Stage.begin() : nullptr;
                // The null second argument means no current stage is passed; a player with stage
                // rows gets both the map and the stage from CurrentStage.
                if (pm && first) pm->OpenStage(first->map_id.str(), nullptr);
            } else if (const engine::Ref<Stage_Info> current = rules::CurrentStage(store)) {
                if (pm) pm->OpenStage(current->map_id.str(), current);
            }
            // The menu closes in this branch even if no stage was found to open.
            Hide();
            return;
        }
        case Arena:
            // Tested again at the press, not taken from the lock mark. A refusal leaves the menu
            // up so another mode can be picked.
            if (ArenaOpen()) {
                if (pm) pm->OpenPvpMain(true);
                Hide();
            } else if (popups) {
                popups->OpenAlert("", ArenaRefusal());
            }
            return;
        // Union battle and raid end here, with the menu still showing behind the alert.
        default:
            if (popups) popups->OpenAlert("준비중", "");
            return;
    }
}

void BattleChoice::CloseClick() {
    B_SoundManager::PlayClick();
    Hide();
}

void BattleChoice::Hide() {
    // Switching the parent back on brings OnEnable and with it the full reset in InitData.
    if (_Menu) _Menu->SetActive(false);
}
