/*
 * Builds the board that sets the armory in Select_Armory against the one worn by the panel's
 * selected commander, and sends the request that puts it on. SetInfo paints the chosen armory and
 * runs SetStat, which paints the commander, his present armory and the four rows worked out by
 * Compare. EquipClick starts EquipRoutine, which waits for the server, puts the answered lists
 * into ServerData and hands the armory screen what he now wears. Both selections must be set
 * before SetStat paints or EquipClick sends anything.
 */
#include "commanders/CharEquip.h"

#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "commanders/CharacterPanel.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ArmoryCalcStat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdlib>

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;

namespace {

void Show(engine::Graphic* g, bool on) {
    if (g) g->gameObject()->SetActive(on);
}

// A text written with "N0" read back as a whole number.
int ReadBack(const std::string& text) {
    // Only the group commas are dropped and a minus sign stays: "1,234" gives 1234 and "-5" gives
    // -5. A text without digits gives 0.
    std::string digits;
    for (char ch : text)
        if (ch != ',') digits += ch;
    return std::atoi(digits.c_str());
}

// Looks the table row up by armory_id. A missing row is reported and comes back as null, so
// callers test the result before reading it.
const Armory_Info* ArmoryOf(const ServerData& store, const UserArmoryInven_Info& owned) {
    const Armory_Info* row = TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == owned.armory_id; });
    if (!row) TableRows::ReportMissing("Armory_Info", owned.armory_id);
    return row;
}

// The label's text doubles as its object name. Build steps y by 28, the height of a label, so the
// rows touch without overlapping: -132, -160, -188, -216.
CharEquip::CharEquip_Stat Row(engine::Transform* parent, const std::string& label, float y) {
    charui::Label(label, parent, {0.5f, 1}, {-240, y}, {120, 28}, PopupLook::kSmallSize)->SetText(label);
    CharEquip::CharEquip_Stat s;
    s._Text_Before = charui::Label("_Text_Before", parent, {0.5f, 1}, {-110, y}, {130, 28}, PopupLook::kSmallSize);
    s._Text_After = charui::Label("_Text_After", parent, {0.5f, 1}, {40, y}, {130, 28}, PopupLook::kSmallSize);
    s._Text_Change = charui::Label("_Text_Change", parent, {0.5f, 1}, {200, y}, {150, 28}, PopupLook::kSmallSize);
    return s;
}

}  // namespace

CharEquip* CharEquip::Build(engine::Transform* parent, CharacterPanel* panel) {
    engine::RectTransform* root = charui::Panel("CharEquip", parent, {0.5f, 1}, {0, -190}, {700, 320}, PopupLook::kPanel);
    CharEquip* board = root->gameObject()->AddComponent<CharEquip>();
    board->panel_ = panel;
    Widgets& widgets = board->widgets;
    widgets._Image_Icon = charui::Picture("_Image_Icon", root, {0, 1}, {20, -20}, {80, 80});
    widgets._Image_Grade = charui::Picture("_Image_Grade", root, {0, 1}, {10, -10}, {28, 28});
    widgets._Text_Lv = charui::Label("_Text_Lv", root, {0, 1}, {110, -24}, {140, 30}, PopupLook::kSmallSize);
    widgets._Text_Name = charui::Label("_Text_Name", root, {0, 1}, {110, -58}, {200, 34}, PopupLook::kBodySize);
    widgets._Image_Bf = charui::Picture("_Image_Bf", root, {0.5f, 1}, {40, -20}, {80, 80});
    widgets._Image_BfRating = charui::Picture("_Image_BfRating", root, {0.5f, 1}, {10, -10}, {28, 28});
    widgets._Text_BfLV = charui::Label("_Text_BfLV", root, {0.5f, 1}, {40, -102}, {90, 24}, PopupLook::kSmallSize);
    charui::Label("Arrow", root, {0.5f, 1}, {130, -40}, {40, 40}, PopupLook::kTitleSize)->SetText("▶");
    widgets._Image_Af = charui::Picture("_Image_Af", root, {0.5f, 1}, {220, -20}, {80, 80});
    widgets._Image_AfRating = charui::Picture("_Image_AfRating", root, {0.5f, 1}, {190, -10}, {28, 28});
    widgets._Text_AfLV = charui::Label("_Text_AfLV", root, {0.5f, 1}, {220, -102}, {90, 24}, PopupLook::kSmallSize);
    widgets.BP = Row(root, "전투력", -132);
    widgets.HP = Row(root, "HP", -160);
    widgets.DEF = Row(root, "DEF", -188);
    widgets.AVO = Row(root, "AVO", -216);
    widgets._Button_Back = charui::Button("_Button_Back", root, {0.5f, 0}, {-130, 12}, {200, 60}, "뒤로", false);
    widgets._Button_Equip = charui::Button("_Button_Equip", root, {0.5f, 0}, {130, 12}, {200, 60}, "병기 장착", true);
    widgets._Button_Back->onClick.AddListener([board] { board->BackClick(); });
    widgets._Button_Equip->onClick.AddListener([board] { board->EquipClick(); });
    return board;
}

// Hp is worked out from the armory's level, while def and avoid are the table's plain values. No
// armory, or one without a table row, gives three zeros.
CharEquip::CharEquip_ArmoryStat CharEquip::CalculateArmoryState(const ServerData& store, const UserArmoryInven_Info* armory) {
    CharEquip_ArmoryStat s;
    const Armory_Info* row = armory ? ArmoryOf(store, *armory) : nullptr;
    if (!row) return s;
    s.hp = A::ArmoryLvAbility(armory->level, row->hp);
    s.def = row->def;
    s.avo = row->avoid;
    return s;
}

// Row 0 is power, rows 1 to 3 are hp, def and avoid; SetStat relies on that order. The before side
// comes from the commander as he is, the after side from a copy wearing the chosen armory, so
// neither argument is changed.
CharEquip::Comparison CharEquip::Compare(const ServerData& store, const UserCharInven_Info& commander,
                                         const UserArmoryInven_Info& chosen) {
    Comparison c;
    auto current = engine::MakeRef<UserCharInven_Info>(commander);
    // With armory_seq 0 the power row starts from 0, and the whole new power is then shown as the
    // gain.
    const float p0 = commander.armory_seq != 0 ? A::CalcPower(current) : 0;
    c.before[0] = engine::FormatValue(p0, "N0");
    const auto owned = commander.armory_seq != 0
                           ? TableRows::FindRef(store.List_User_Armory,
                                                [&](const UserArmoryInven_Info& a) { return a.seq == commander.armory_seq; })
                           : nullptr;
    if (owned) {
        const Define::ArmoryCalcStat s(owned, store);
        c.before[1] = engine::FormatValue(s._ArmoryStat.hp, "N0");
        c.before[2] = engine::FormatValue(s._ArmoryStat.def, "N0");
        c.before[3] = engine::FormatValue(s._ArmoryStat.avoid, "N0");
    } else {
        c.before[1] = c.before[2] = c.before[3] = "0";
    }
    // The same commander wearing the chosen armory.
    auto copy = engine::MakeRef<UserCharInven_Info>();
    // Fields not listed here keep their defaults. If CalcPower comes to depend on a further
    // commander field, it must be copied here too, or before and after would differ by more than
    // the armory.
    copy->seq = commander.seq;
    copy->cha_id = commander.cha_id;
    copy->level = commander.level;
    copy->is_tta = commander.is_tta;
    copy->md_seq_1 = commander.md_seq_1;
    copy->md_seq_2 = commander.md_seq_2;
    copy->armory_seq = chosen.seq;
    const float p1 = A::CalcPower(copy);
    c.after[0] = engine::FormatValue(p1, "N0");
    const Define::ArmoryCalcStat after(engine::MakeRef<UserArmoryInven_Info>(chosen), store);
    c.after[1] = engine::FormatValue(after._ArmoryStat.hp, "N0");
    c.after[2] = engine::FormatValue(after._ArmoryStat.def, "N0");
    c.after[3] = engine::FormatValue(after._ArmoryStat.avoid, "N0");

    // Power's change is taken from the unrounded values. A difference of exactly 0 is not below 0,
    // so it gets the up mark and colour.
    const float dp = p1 - p0;
    c.down[0] = dp < 0;
    c.change[0] = engine::Composite(dp < 0 ? "▼{0:N0}" : "▲{0:N0}", {std::fabs(dp)});
    for (int i = 1; i < 4; ++i) {
        // These changes are taken from the rounded texts, so they agree with the two figures
        // beside them: 10.4 against 12.6 is written as 10 and 13, and the change is 3, not 2.2.
        const int d = ReadBack(c.after[i]) - ReadBack(c.before[i]);
        c.down[i] = d < 0;
        // The mark carries the direction, so the number is passed without its sign. Hp asks for no
        // decimals, def and avoid for one.
        const char* format = i == 1 ? (d < 0 ? "▼{0:N0}" : "▲{0:N0}") : (d < 0 ? "▼{0:N1}" : "▲{0:N1}");
        c.change[i] = engine::Composite(format, {std::abs(d)});
    }
    return c;
}

void CharEquip::SetInfo() {
    const ServerData* store = ServerData::Instance;
    if (!store || !Select_Armory) return;
    // Without a table row the two pictures keep what they showed, but the level and the comparison
    // are still written.
    if (const Armory_Info* row = ArmoryOf(*store, *Select_Armory)) {
        if (widgets._Image_Af) widgets._Image_Af->SetTexture(A::GetArmoryIconTexture(row->id));
        if (widgets._Image_AfRating) widgets._Image_AfRating->SetTexture(A::GetRatingTexture(row->rating_id));
    }
    if (widgets._Text_AfLV) widgets._Text_AfLV->SetText(std::to_string(Select_Armory->level));
    SetStat();
}

void CharEquip::SetStat() {
    const ServerData* store = ServerData::Instance;
    const engine::Ref<UserCharInven_Info> commander = panel_ ? panel_->Select_UserChar : nullptr;
    if (!store || !commander || !Select_Armory) return;
    if (const Character_Info* info = commanders::CharacterOf(*store, commander->cha_id)) {
        if (widgets._Image_Icon) widgets._Image_Icon->SetTexture(A::GetCharacterIconTexture(info->id));
        if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(A::GetRatingTexture(info->rating_id));
        A::SetLocalizedText(widgets._Text_Name, Define::Localized::CHA, info->id, false);
    }
    if (widgets._Text_Lv) widgets._Text_Lv->SetText(engine::Composite("Lv.{0}", {commander->level}));
    // The present armory's pictures are hidden in three cases: armory_seq is 0, the owned list
    // lacks that seq, or the table lacks its row. In the last case the level is still written,
    // because it comes from the owned record.
    const UserArmoryInven_Info* owned =
        commander->armory_seq != 0
            ? TableRows::Find(store->List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == commander->armory_seq; })
            : nullptr;
    const Armory_Info* before = owned ? ArmoryOf(*store, *owned) : nullptr;
    Show(widgets._Image_Bf, before != nullptr);
    Show(widgets._Image_BfRating, before != nullptr);
    if (before) {
        if (widgets._Image_Bf) widgets._Image_Bf->SetTexture(A::GetArmoryIconTexture(before->id));
        if (widgets._Image_BfRating) widgets._Image_BfRating->SetTexture(A::GetRatingTexture(before->rating_id));
    }
    if (widgets._Text_BfLV) widgets._Text_BfLV->SetText(owned ? std::to_string(owned->level) : "");
    const Comparison c = Compare(*store, *commander, *Select_Armory);
    CharEquip_Stat* rows[4] = {&widgets.BP, &widgets.HP, &widgets.DEF, &widgets.AVO};
    for (int i = 0; i < 4; ++i) {
        if (rows[i]->_Text_Before) rows[i]->_Text_Before->SetText(c.before[i]);
        if (rows[i]->_Text_After) rows[i]->_Text_After->SetText(c.after[i]);
        if (rows[i]->_Text_Change) {
            rows[i]->_Text_Change->SetText(c.change[i]);
            rows[i]->_Text_Change->SetColor(c.down[i] ? charui::kDown : charui::kUp);
        }
    }
}

// A click during a running request is dropped, so the same change isn't sent twice. The two
// records are handed over at the click, so a selection made while waiting doesn't alter the
// request.
void CharEquip::EquipClick() {
    B_SoundManager::PlayClick();
    if (!panel_ || !panel_->Select_UserChar || !Select_Armory || IsRunning(equipRoutine_)) return;
    equipRoutine_ = StartRoutine(EquipRoutine(panel_->Select_UserChar, Select_Armory), "EquipClick");
}

// The parameters are Refs held by value, so both records stay alive in the routine after the lists
// that held them are replaced. Without an answer it ends with the lists, the selection and the
// screen as they were.
engine::Routine CharEquip::EquipRoutine(engine::Ref<UserCharInven_Info> commander, engine::Ref<UserArmoryInven_Info> armory) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance) co_return;
    const std::string user = store->User->user_id;
    engine::List<UserCharInven_Info> chars;
    engine::List<UserArmoryInven_Info> armories;
    // Both answers carry the same two lists.
    if (commander->armory_seq != 0) {
        // This route also names the armory coming off, which the plain equip route below has no
        // use for.
        auto reply = Server::Instance->Call(routes::url_user_cha_armory_equip_change,
                                            {user, std::to_string(commander->seq), std::to_string(commander->armory_seq),
                                             std::to_string(armory->seq)});
        std::optional<ArmoryChange_Rp> rp = co_await reply;
        if (!rp) co_return;
        chars = rp->cha_data;
        armories = rp->armory_data;
    } else {
        auto reply = Server::Instance->Call(routes::url_user_cha_armory_equip,
                                            {user, std::to_string(commander->seq), std::to_string(armory->seq)});
        std::optional<ArmoryEquip_Rp> rp = co_await reply;
        if (!rp) co_return;
        chars = rp->cha_data;
        armories = rp->armory_data;
    }
    // The lists are replaced together, because armory_seq in the one points to seq in the other.
    store->List_User_Character = chars;
    store->List_User_Armory = armories;
    // The panel still holds a record from the replaced list, so the commander is fetched again by
    // seq.
    const auto fresh = commanders::FindOwned(*store, commander->seq);
    if (panel_) panel_->Select_UserChar = fresh;
    PanelManager* pm = PanelManager::Instance;
    if (!pm) co_return;
    pm->OpenArmory(ARMORY_STATE::Main, nullptr);
    if (auto* armoryScreen = dynamic_cast<IArmoryFeed*>(pm->GetPanel(static_cast<int>(Define::Panel::Armory)))) {
        // What he wears by the server's answer is selected; the requested seq is used if he isn't
        // found in the new list.
        const int worn = fresh ? fresh->armory_seq : armory->seq;
        armoryScreen->SetCurrArmory(TableRows::FindRef(
            store->List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == worn; }));
        armoryScreen->SetInfo();
    }
}

void CharEquip::BackClick() {
    B_SoundManager::PlayClick();
    if (PanelManager::Instance) PanelManager::Instance->OpenArmory(ARMORY_STATE::Main, nullptr);
}
