/*
 * Builds the level-up popup, fills it from the server data and closes it through the popup
 * manager. Build lays out the texts and the OK button and keeps pointers to them in `widgets`.
 * Init wires the button, and Resume runs InitData, which reads the user's level and looks up two
 * rows of the level table. The widget pointers are null until Build has set them, so Init and
 * InitData test each one before use.
 */
#include "ui/widgets/UserLVUpPopup.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/UiServices.h"
#include "ui/widgets/WidgetTemplates.h"

#include <string>

namespace {

// The table row of that level; null when the table lacks it.
const UserLevel_Info* LevelRow(const ServerData& store, int level) {
    for (const auto& row : store.List_UserLevelInfo) {
        if (row && row->level == level) return row.get();
    }
    return nullptr;
}

// Leaves the text as it was when the row is missing, as at level 1 if the table has no row 0.
void SetFuel(engine::Text* text, const UserLevel_Info* row) {
    if (text && row) text->SetText(std::to_string(row->max_fuel));
}

}  // namespace

UserLVUpPopup* UserLVUpPopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 460);
    auto* popup = f.root->AddComponent<UserLVUpPopup>();
    PopupLook::Title(f, ui::LabelText("레벨 업"));
    // The outline copy sits just behind the face, slightly offset.
    popup->widgets._Text_LVOutline = ui::look::Label(f.box, "_Text_LVOutline", {2, 88}, {300, 96}, 64);
    popup->widgets._Text_LVOutline->SetColor(PopupLook::kBorder);
    popup->widgets._Text_LV = ui::look::Label(f.box, "_Text_LV", {0, 90}, {300, 96}, 64);
    popup->widgets._Text_LV->SetColor(PopupLook::kAccent);
    ui::look::Label(f.box, "FuelLabel", {0, 10}, {400, 40}, PopupLook::kSmallSize)->SetText(ui::LabelText("최대 연료"));
    popup->widgets._Text_BeforeFuel = ui::look::Label(f.box, "_Text_BeforeFuel", {-120, -40}, {180, 48}, PopupLook::kTitleSize);
    ui::look::Label(f.box, "Arrow", {0, -40}, {60, 48}, PopupLook::kTitleSize)->SetText("→");
    popup->widgets._Text_AfterFuel = ui::look::Label(f.box, "_Text_AfterFuel", {120, -40}, {180, 48}, PopupLook::kTitleSize);
    popup->widgets._Button_OK = PopupLook::BottomButton(f, "_Button_OK", "확인", 0, true);
    return popup;
}

void UserLVUpPopup::Init() {
    if (widgets._Button_OK) widgets._Button_OK->onClick.AddListener([this] { OKClick(); });
}

void UserLVUpPopup::InitData() {
    const ServerData* store = ServerData::Instance;
    if (!store || !store->User) return;
    const int level = store->User->user_level;
    const std::string text = std::to_string(level);
    if (widgets._Text_LVOutline) widgets._Text_LVOutline->SetText(text);
    if (widgets._Text_LV) widgets._Text_LV->SetText(text);
    // The user record already holds the new level, so the old maximum comes from the row below: at
    // level 7 the left text shows row 6 and the right one row 7.
    SetFuel(widgets._Text_BeforeFuel, LevelRow(*store, level - 1));
    SetFuel(widgets._Text_AfterFuel, LevelRow(*store, level));
}

// Asks the manager to close the popup rather than hiding it here; without a manager the click only
// sounds.
void UserLVUpPopup::OKClick() {
    B_SoundManager::PlayClick();
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

void UserLVUpPopup::Open() { gameObject()->SetActive(true); }
void UserLVUpPopup::Dismiss() { gameObject()->SetActive(false); }
