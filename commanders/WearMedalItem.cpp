/*
 * Turns medal rows into what the player sees, both for the two worn slots and for the rows of the
 * medal popup's list. An owned medal leads by medal_id to its Medal_Info, whose two effect ids
 * lead to MedalEffect_Info rows, and each effect becomes one line of text. WearMedalItem::SetMedal
 * starts that path from a seq, and a press on the slot goes out through OnMedalClick with the slot
 * itself, leaving the choice to the listener.
 */
#include "commanders/WearMedalItem.h"

#include "commanders/CharLook.h"
#include "ui/PopupLook.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
using Define::TableRows;
using charshow::Show;

namespace {

// A medal may have fewer than two effects, so a text without a line is hidden rather than left
// with the words of the medal shown before.
void Line(const ServerData& store, engine::Text* text, const engine::Str& me_id, int is_percent, int param) {
    if (!text) return;
    const std::optional<std::string> line = commanders::MedalEffectLine(store, me_id, is_percent, param);
    Show(text, line.has_value());
    if (line) A::SetLocalizedText(text, *line);
}

}  // namespace

namespace commanders {

// Gives no line both for an id that means none and for an id without a row; just the second is
// reported as missing data.
std::optional<std::string> MedalEffectLine(const ServerData& store, const engine::Str& me_id, int is_percent, int param) {
    if (TableRows::IsNone(me_id.view())) return std::nullopt;
    const MedalEffect_Info* effect =
        TableRows::Find(store.List_MedalEffect, [&](const MedalEffect_Info& e) { return e.id == me_id; });
    if (!effect) {
        TableRows::ReportMissing("MedalEffect_Info", me_id.view());
        return std::nullopt;
    }
    const std::string stat = A::GetLocalizedString(Define::Localized::STATS, effect->st_id.view(), false);
    // Add type 3 is added by the stat rule too; only the others take away.
    const char* sign = effect->is_add_type == 1 || effect->is_add_type == 3 ? "+" : "-";
    // The sign comes from the add type and param follows it as given: add type 1, param 5 and
    // is_percent 1 end in "+5%", while add type 2 with is_percent 0 ends in "-5".
    return engine::Composite(is_percent == 1 ? "{0} {1}{2}%" : "{0} {1}{2}", {stat, sign, param});
}

// A null medal is a valid input and means an empty place: picture, name and both stats are hidden.
// The info text is hidden in either case.
void ShowMedal(const ServerData& store, const Medal_Info* medal, const MedalLook& look) {
    Show(look.info, false);
    Show(look.image, medal != nullptr);
    Show(look.name, medal != nullptr);
    if (!medal) {
        Show(look.stat1, false);
        Show(look.stat2, false);
        return;
    }
    if (look.image) look.image->SetTexture(A::GetMedalIconTexture(medal->id.view()));
    A::SetLocalizedText(look.name, Define::Localized::MEDAL, medal->id.view(), false);
    Line(store, look.stat1, medal->me_id_1, medal->is_percent_1, medal->param1);
    Line(store, look.stat2, medal->me_id_2, medal->is_percent_2, medal->param2);
}

const UserMedal_Info* FindOwnedMedal(const ServerData& store, int seq) {
    const UserMedal_Info* row = TableRows::Find(store.List_User_Medal, [&](const UserMedal_Info& m) { return m.seq == seq; });
    if (!row) TableRows::ReportMissing("UserMedal_Info", std::to_string(seq));
    return row;
}

// Gives a pointer to the store's own row, not a copy; null, after a report, when the medal's id is
// not in the table.
const Medal_Info* MedalOf(const ServerData& store, const UserMedal_Info& owned) {
    const Medal_Info* row = TableRows::Find(store.List_Medal, [&](const Medal_Info& m) { return m.id == owned.medal_id; });
    if (!row) TableRows::ReportMissing("Medal_Info", owned.medal_id.view());
    return row;
}

}  // namespace commanders

WearMedalItem* WearMedalItem::Build(engine::Transform* parent, const std::string& name, engine::Vec2 pos) {
    engine::RectTransform* root = charui::Panel(name, parent, {0, 1}, pos, {260, 230}, PopupLook::kBorder);
    auto* slot = root->gameObject()->AddComponent<WearMedalItem>();
    Widgets& w = slot->widgets;
    w._Obj_Select = charui::Panel("_Obj_Select", root, {0.5f, 0.5f}, {0, 0}, {260, 230}, {0.95f, 0.55f, 0.16f, 0.35f})->gameObject();
    w._Image_Medal = charui::Picture("_Image_Medal", root, {0.5f, 1}, {0, -10}, {90, 90});
    w._Text_Name = charui::Label("_Text_Name", root, {0.5f, 1}, {0, -104}, {250, 30}, PopupLook::kSmallSize);
    w._Text_Stat_01 = charui::Label("_Text_Stat_01", root, {0.5f, 1}, {0, -138}, {250, 28}, PopupLook::kSmallSize);
    w._Text_Stat_02 = charui::Label("_Text_Stat_02", root, {0.5f, 1}, {0, -168}, {250, 28}, PopupLook::kSmallSize);
    w._Text_Info = charui::Label("_Text_Info", root, {0.5f, 0}, {0, 6}, {250, 26}, PopupLook::kSmallSize);
    // The whole slot takes the touch.
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    w._Button_Medal = root->gameObject()->AddComponent<engine::Button>();
    w._Obj_Select->SetActive(false);
    // The listener is added here, once per built slot; SetMedal can then run any number of times
    // without touching it.
    slot->UISetting();
    return slot;
}

void WearMedalItem::UISetting() {
    if (widgets._Button_Medal) widgets._Button_Medal->onClick.AddListener([this] { MedalClick(); });
}

void WearMedalItem::MedalClick() { OnMedalClick.Invoke(this); }

void WearMedalItem::Select(bool on) {
    if (widgets._Obj_Select) widgets._Obj_Select->SetActive(on);
}

// The slot number is kept even for an empty slot, because take-on needs it to say where the medal
// goes. md_inven is cleared first, so seq 0 or an unknown seq leaves it null, which the popup
// reads as nothing to take off.
void WearMedalItem::SetMedal(int md_seq, int slot) {
    slot_num = slot;
    md_inven = nullptr;
    const ServerData* store = ServerData::Instance;
    const Medal_Info* medal = nullptr;
    if (store && md_seq != 0) {
        md_inven = TableRows::FindRef(store->List_User_Medal, [&](const UserMedal_Info& m) { return m.seq == md_seq; });
        if (!md_inven) TableRows::ReportMissing("UserMedal_Info", std::to_string(md_seq));
        medal = md_inven ? commanders::MedalOf(*store, *md_inven) : nullptr;
    }
    commanders::ShowMedal(store ? *store : TableRows::Store(), medal,
                          {widgets._Image_Medal, widgets._Text_Name, widgets._Text_Stat_01, widgets._Text_Stat_02, widgets._Text_Info});
    // New content starts unselected, so the popup has to drop its own chosen slot whenever it
    // refills the slots.
    Select(false);
}
