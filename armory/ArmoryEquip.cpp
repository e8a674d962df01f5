/*
 * Compares the armory a commander wears with one picked from the list, and asks the server to
 * equip the picked one. OnEnable finds the commander and the worn armory in the store and fills
 * the boxes, then OnSelectedItem follows the list's picks while it is in the Equip state. Both end
 * in SetCharValInfo, which works from the stored references. A click starts the TryEquip routine,
 * which replaces the store's lists from the reply, finds its records again and finally calls the
 * panel's back handler. The list's toggles are locked on enable and released on disable.
 */
#include "armory/ArmoryEquip.h"

#include "armory/ArmoryPanel.h"
#include "armory/ArmoryScrollCon.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ArmoryCalcStat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <optional>

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;

namespace {

void Show(engine::Graphic* g, bool on) {
    if (g) g->gameObject()->SetActive(on);
}

// Hands the three created widgets back through its reference parameters. The title is the only
// text set here; pictures and level wait for SetCharInfo or FillArmoryBox.
void Box(engine::Transform* root, float x, const char* title, engine::RawImage*& icon, engine::RawImage*& grade,
         engine::Text*& level) {
    screenui::Label(std::string(title) + "Title", root, {0, 1}, {x, -6}, {110, 22}, 14)->SetText(ui::LabelText(title));
    icon = screenui::Picture("Icon", root, {0, 1}, {x + 10, -30}, {90, 66});
    grade = screenui::Picture("Grade", root, {0, 1}, {x, -28}, {28, 28});
    level = screenui::Label("Level", root, {0, 1}, {x, -98}, {110, 22}, PopupLook::kSmallSize);
}

}  // namespace

ArmoryEquip* ArmoryEquip::Build(engine::Transform* parent, ArmoryPanel* panel) {
    engine::RectTransform* root = screenui::Panel("_EquipBoard", parent, {0.5f, 1}, {0, 0}, {700, 270}, PopupLook::kPanel);
    auto* board = root->gameObject()->AddComponent<ArmoryEquip>();
    board->m_ArmoryPanel = panel;
    Widgets& widgets = board->widgets;
    Box(root, 10, "지휘관", widgets._ImageCharIcon, widgets._ImageCharGrade, widgets._TextCharLevel);
    widgets._TextCharName = screenui::Label("_TextCharName", root, {0, 1}, {124, -60}, {150, 30}, PopupLook::kSmallSize);
    Box(root, 290, "장착중", widgets._ImageEquipIcon, widgets._ImageEquipGrade, widgets._TextEquipLevel);
    screenui::Label("Arrow", root, {0, 1}, {405, -50}, {40, 40}, PopupLook::kTitleSize)->SetText("▶");
    Box(root, 450, "선택", widgets._ImageSelectIcon, widgets._ImageSelectGrade, widgets._TextSelectLevel);
    // The order is shared with SetCharValInfo, which writes hp, def, avoid and power to indices 0
    // to 3. Moving a label means moving its value there too.
    const char* labels[4] = {"HP", "DEF", "AVO", "전투력"};
    for (size_t i = 0; i < 4; ++i) {
        // Rows are 34 apart: i = 3, the power, lies at -126 - 102 = -228.
        const float y = -126.0f - 34.0f * static_cast<float>(i);
        screenui::Label("Label", root, {0, 1}, {10, y}, {110, 30}, PopupLook::kSmallSize)->SetText(ui::LabelText(labels[i]));
        widgets._TextBeforeVal[i] = screenui::Label("_TextBeforeVal", root, {0, 1}, {120, y}, {120, 30}, PopupLook::kSmallSize);
        widgets._TextAfterVal[i] = screenui::Label("_TextAfterVal", root, {0, 1}, {250, y}, {120, 30}, PopupLook::kSmallSize);
        widgets._TextGapVal[i] = screenui::Label("_TextGapVal", root, {0, 1}, {380, y}, {120, 30}, PopupLook::kSmallSize);
    }
    widgets._ButtonTryEquip = screenui::Button("_ButtonTryEquip", root, {1, 0}, {-160, 20}, {150, 70}, "장착", true);
    widgets._ButtonTryEquip->onClick.AddListener([board] { board->OnTryEquipClick(); });
    return board;
}

void ArmoryEquip::OnEnable() {
    const ServerData& store = TableRows::Store();
    m_CharInven = nullptr;
    if (m_ArmoryPanel && m_ArmoryPanel->_SelectCharInven) {
        // The commander is searched by seq in the store's present list rather than taken from the
        // panel, because TryEquip replaces that list as a whole and an older reference would then
        // show outdated data.
        const int seq = m_ArmoryPanel->_SelectCharInven->seq;
        m_CharInven = TableRows::FindRef(store.List_User_Character, [&](const UserCharInven_Info& c) { return c.seq == seq; });
    }
    m_EquipArmInven = nullptr;
    // An armory_seq of 0 means that nothing is worn, so the box stays empty.
    if (m_CharInven && m_CharInven->armory_seq != 0) {
        const int seq = m_CharInven->armory_seq;
        m_EquipArmInven = TableRows::FindRef(store.List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == seq; });
    }
    SetCharInfo(m_CharInven);
    SetEquipInfo(m_EquipArmInven);
    ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr;
    SetSelectArmInfo(list ? list->_CurrArmoryInven : nullptr);
    // Has to follow the setters above, since it reads the commander, the worn and the selected
    // armory from the members.
    SetCharValInfo();
    SetToggles(false);
}

// Releases the filter toggles that OnEnable locked; the list would otherwise keep them disabled
// after the board is gone.
void ArmoryEquip::OnDisable() {
    SetToggles(true);
    m_EquipArmInven = nullptr;
}

void ArmoryEquip::SetToggles(bool interactable) {
    ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr;
    if (!list) return;
    for (engine::Toggle* t : {list->widgets._ToggleALL, list->widgets._ToggleGround, list->widgets._ToggleNavy, list->widgets._ToggleAir})
        if (t) t->SetInteractable(interactable);
}

void ArmoryEquip::OnSelectedItem(const armory::Owned& armoryInven) {
    ArmoryScrollCon* list = m_ArmoryPanel ? m_ArmoryPanel->widgets._ScrollController : nullptr;
    if (!list || list->_State() != ARMORY_STATE::Equip) return;
    // Set directly so that a null pick clears the member too, which SetSelectArmInfo does not do.
    m_SelectArmInven = armoryInven;
    SetSelectArmInfo(armoryInven);
    SetCharValInfo();
}

// A null commander and one whose id has no table row are treated alike: pictures hidden, texts
// emptied. The texts are used without a null check, so Build must have filled the widgets.
void ArmoryEquip::SetCharInfo(const engine::Ref<UserCharInven_Info>& charInven) {
    m_CharInven = charInven;
    const ServerData& store = TableRows::Store();
    const Character_Info* row =
        charInven ? TableRows::Find(store.List_CharacterInfo, [&](const Character_Info& c) { return c.id == charInven->cha_id; })
                  : nullptr;
    Show(widgets._ImageCharIcon, row != nullptr);
    Show(widgets._ImageCharGrade, row != nullptr);
    if (!row) {
        widgets._TextCharLevel->SetText("");
        widgets._TextCharName->SetText("");
        return;
    }
    widgets._ImageCharIcon->SetTexture(A::GetCharacterIconTexture(row->id));
    widgets._ImageCharGrade->SetTexture(A::GetRatingTexture(row->rating_id));
    widgets._TextCharLevel->SetText("LV." + std::to_string(charInven->level));
    A::SetLocalizedText(widgets._TextCharName, Define::Localized::CHA, row->id, false);
}

namespace {
// Serves the worn and the selected box alike. Pictures are hidden rather than left with an old
// texture when there is no armory or no table row for it.
void FillArmoryBox(const armory::Owned& owned, engine::RawImage* icon, engine::RawImage* grade, engine::Text* level) {
    const Armory_Info* row = owned ? armory::RowOf(TableRows::Store(), *owned) : nullptr;
    Show(icon, row != nullptr);
    Show(grade, row != nullptr);
    if (!row) {
        level->SetText("");
        return;
    }
    icon->SetTexture(A::GetArmoryIconTexture(row->id));
    grade->SetTexture(A::GetRatingTexture(row->rating_id));
    level->SetText("LV." + std::to_string(owned->level));
}
}  // namespace

void ArmoryEquip::SetEquipInfo(const armory::Owned& armoryInven) {
    FillArmoryBox(armoryInven, widgets._ImageEquipIcon, widgets._ImageEquipGrade, widgets._TextEquipLevel);
}

void ArmoryEquip::SetSelectArmInfo(const armory::Owned& armoryInven) {
    // Null empties the box but leaves the member alone, so a caller that wants the selection gone
    // has to reset m_SelectArmInven itself, as TryEquip does.
    if (armoryInven) m_SelectArmInven = armoryInven;
    FillArmoryBox(armoryInven, widgets._ImageSelectIcon, widgets._ImageSelectGrade, widgets._TextSelectLevel);
}

void ArmoryEquip::SetCharValInfo() {
    // The first three numbers are the armory's own stats, while power comes from outside because
    // it is calculated for the commander wearing it. Without an armory all four texts become "0",
    // which the gap below can still read.
    auto column = [&](const armory::Owned& armoryInven, float power, std::array<engine::Text*, 4>& texts) {
        if (!armoryInven) {
            for (engine::Text* t : texts) t->SetText("0");
            return;
        }
        const Define::ArmoryCalcStat stat(armoryInven);
        texts[0]->SetText(engine::FormatValue(stat._ArmoryStat.hp, "N0"));
        texts[1]->SetText(engine::FormatValue(stat._ArmoryStat.def, "N0"));
        texts[2]->SetText(engine::FormatValue(stat._ArmoryStat.avoid, "N0"));
        texts[3]->SetText(engine::FormatValue(power, "N0"));
    };
    column(m_EquipArmInven, m_EquipArmInven ? A::CalcPower(m_CharInven) : 0.0f, widgets._TextBeforeVal);
    float after = 0;
    if (m_SelectArmInven && m_CharInven) {
        // A scratch copy of the commander wearing the selected armory, so the power can be
        // calculated without touching the real record. A further field that CalcPower comes to
        // depend on has to be copied here as well.
        auto trial = engine::MakeRef<UserCharInven_Info>();
        trial->cha_id = m_CharInven->cha_id;
        trial->level = m_CharInven->level;
        trial->is_tta = m_CharInven->is_tta;
        trial->md_seq_1 = m_CharInven->md_seq_1;
        trial->md_seq_2 = m_CharInven->md_seq_2;
        trial->armory_seq = m_SelectArmInven->seq;
        after = A::CalcPower(trial);
    }
    column(m_SelectArmInven, after, widgets._TextAfterVal);
    // The gap is that of the shown, rounded numbers.
    for (size_t i = 0; i < 4; ++i) {
        // Both columns must be written before this, because the numbers are read back from the
        // texts. Values of 1000.4 and 1001.6 are compared as 1000 and 1002, a difference of 2 and
        // not 1.2, which matches what the player sees.
        const armory::Gap gap =
            armory::GapOf(armory::ReadShown(widgets._TextBeforeVal[i]->text()), armory::ReadShown(widgets._TextAfterVal[i]->text()));
        widgets._TextGapVal[i]->SetText(gap.text);
        widgets._TextGapVal[i]->SetColor(gap.color);
    }
}

void ArmoryEquip::OnTryEquipClick() {
    // While a request is running further clicks are ignored, so a double click cannot send it
    // twice.
    if (!m_SelectArmInven || IsRunning(routine_)) return;
    routine_ = StartRoutine(TryEquip(m_EquipArmInven != nullptr), m_EquipArmInven ? "TryChage" : "TryEquip");
}

engine::Routine ArmoryEquip::TryEquip(bool change) {
    ServerData* store = ServerData::Instance;
    // Everything the request needs is checked before it is sent; if anything is missing, the
    // routine ends with no change.
    if (!store || !store->User || !Server::Instance || !m_CharInven || !m_SelectArmInven) co_return;
    // Seq and user id are copied before the wait. The seq is needed afterwards to find the
    // commander in the new list.
    const int chaSeq = m_CharInven->seq;
    const std::string user = store->User->user_id;
    if (change) {
        // A change also names the armory being taken off, between the commander and the new one;
        // the plain equip call below has no such argument.
        auto reply = Server::Instance->Call(routes::url_user_cha_armory_equip_change,
                                            {user, std::to_string(chaSeq), std::to_string(m_CharInven->armory_seq),
                                             std::to_string(m_SelectArmInven->seq)});
        std::optional<ArmoryChange_Rp> rp = co_await reply;
        // Without a reply the store and the board stay as they were, and since the routine has
        // ended the button can be used again.
        if (!rp) co_return;
        // Both lists are replaced together, because the commander refers to the armory by seq and
        // the two have to match.
        store->List_User_Character = rp->cha_data;
        store->List_User_Armory = rp->armory_data;
    } else {
        auto reply = Server::Instance->Call(routes::url_user_cha_armory_equip,
                                            {user, std::to_string(chaSeq), std::to_string(m_SelectArmInven->seq)});
        std::optional<ArmoryEquip_Rp> rp = co_await reply;
        if (!rp) co_return;
        store->List_User_Character = rp->cha_data;
        store->List_User_Armory = rp->armory_data;
    }
    // The references held so far belong to the replaced lists, so commander and worn armory are
    // looked up anew.
    m_CharInven = TableRows::FindRef(store->List_User_Character, [&](const UserCharInven_Info& c) { return c.seq == chaSeq; });
    const int worn = m_CharInven ? m_CharInven->armory_seq : 0;
    m_EquipArmInven = worn ? TableRows::FindRef(store->List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == worn; })
                           : nullptr;
    // Reset by hand, since the SetSelectArmInfo(nullptr) call below only empties the box.
    m_SelectArmInven = nullptr;
    // Comes after the store update, so that whatever the list reads from the store is already the
    // new data.
    if (m_ArmoryPanel && m_ArmoryPanel->widgets._ScrollController) m_ArmoryPanel->widgets._ScrollController->SetList(nullptr);
    SetEquipInfo(m_EquipArmInven);
    SetSelectArmInfo(nullptr);
    // The back handler runs last, when members and boxes already match the reply.
    if (m_ArmoryPanel) m_ArmoryPanel->OnBackClick();
}
