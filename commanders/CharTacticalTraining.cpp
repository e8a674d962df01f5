/*
 * Shows the selected commander's training abilities as a grid of cells and lets the player learn
 * one for a point, materials and money. Enabling the object fills the cells from the tables and
 * the commander's learnt grid, then slides the board in. Touching a cell stores its index, which
 * the cost display, the learn button and the request all read. A successful reply replaces the
 * store's materials and commanders before the cells are drawn again. Going back plays the closing
 * slide, which ends by deactivating the object; disabling it clears the selection and puts the
 * moved parts back.
 */
#include "commanders/CharTacticalTraining.h"

#include "commanders/CharBotInfo.h"
#include "commanders/CharList.h"
#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "commanders/CharacterPanel.h"
#include "commanders/TTAInfo.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/widgets/ItemExplainPopup.h"
#include "ui/widgets/MaterialInfo.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;
using charshow::Show;
using Ability = CharacterTacticalTrainingAbility_Info;

namespace {

constexpr engine::Color kOpenLabel{0, 1, 1, 1};
constexpr engine::Color kShutLabel{0, 1, 1, 0.5f};
constexpr engine::Color kGrayIcon{0.45f, 0.45f, 0.45f, 1};
// Cell spacing on the board. Column 1 stands on the centre line with columns 0 and 2 at 240 to
// either side, and row 2 starts at -20 - 118 × 2 = -256.
constexpr float kRowStep = 118;
constexpr float kColStep = 240;
// The list's centre once it has slid wholly off the right edge.
constexpr float kListAway = 720;


// A place outside the grid reads as 0, so callers can pass the board's own row and column without
// comparing the two shapes first.
int IsTta(const engine::Grid<int>& is_tta, int r, int c) {
    // A commander row of a smaller shape than his board has learnt nothing there yet.
    if (r < 0 || c < 0 || static_cast<size_t>(r) >= is_tta.rows() || static_cast<size_t>(c) >= is_tta.cols()) return 0;
    return is_tta(static_cast<size_t>(r), static_cast<size_t>(c));
}

// Level 4 reads entry 3; a level outside 1 to 5, 0 included, gives an empty string instead of
// reading past the table.
const char* Roman(int level) {
    static const char* numerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
    return level >= 1 && level <= 5 ? numerals[level - 1] : "";
}

// Does nothing while there is no PopupManager, so callers need no check of their own.
void Alert(const char* key) {
    if (PopupManager::Instance) PopupManager::Instance->OpenAlert(key, "");
}

// Amount held of a material, or -1 when the player has no row for it. The -1 is below even a need
// of 0, so a missing row counts as too little.
int Owned(const ServerData& store, const engine::Str& id) {
    const UserMatInven_Info* row = TableRows::Find(store.List_User_Material, [&](const UserMatInven_Info& m) { return m.material_id == id; });
    return row ? row->ea : -1;
}

}  // namespace

CharTacticalTraining* CharTacticalTraining::Build(engine::Transform* parent, CharacterPanel* panel) {
    engine::RectTransform* root = engine::RectTransform::Create("CharTacticalTraining", parent);
    root->StretchToParent();
    // Built hidden: showing it is what fills it.
    root->gameObject()->SetActive(false);
    // OnEnable draws through the widgets created below, so the component goes onto an object that
    // is already inactive.
    auto* board = root->gameObject()->AddComponent<CharTacticalTraining>();
    board->panel_ = panel;
    Widgets& w = board->widgets;
    // Parked a full kTall below the bottom edge, the same place CloseEffect and SnapClosed return
    // it to; OpenEffect raises it to 0.
    w._Background = charui::Panel("_Background", root, {0.5f, 0}, {0, -kTall.y}, kTall, PopupLook::kPanel);
    for (int i = 0; i < kCells; ++i) {
        // Cells are numbered row by row, index = row × kCols + column. The fill loop repeats this
        // formula, and GetTTAPosX and GetTTAPosY undo it.
        const int r = i / kCols, c = i % kCols;
        w._Pos.push_back(charui::Box("Pos" + std::to_string(i), w._Background, {0.5f, 1},
                                     {kColStep * static_cast<float>(c - 1), -20 - kRowStep * static_cast<float>(r)},
                                     TTAInfo::kSize));
    }
    for (int r = 0; r < kRows; ++r) {
        // The middle height of the row's cells, raised by 3, which is half the bar's height of 6.
        const float y = -20 - kRowStep * static_cast<float>(r) - TTAInfo::kSize.y / 2 + 3;
        // Each row owns two neighbouring entries, left then right: row 2 has bars 4 and 5. SetLine
        // finds them by the same arithmetic.
        for (int side = 0; side < 2; ++side)
            w._Line[static_cast<size_t>(2 * r + side)] =
                charui::Panel("_Line" + std::to_string(2 * r + side), w._Background, {0.5f, 1}, {side == 0 ? -120.0f : 120.0f, y},
                              {30, 6}, PopupLook::kBorder)->gameObject();
    }
    w._LastLine = charui::Panel("_LastLine", w._Background, {0.5f, 1}, {0, -20 - kRowStep * kRows + 14}, {6, 18}, PopupLook::kAccent)
                      ->gameObject();

    // The top part takes the place the commander list leaves.
    engine::RectTransform* top = charui::Panel("_Top", root, {1, 1}, {-10, -190}, {330, 420}, PopupLook::kPanel);
    w._Top = top->gameObject();
    charui::Label("PointLabel", top, {0, 1}, {10, -10}, {200, 34}, PopupLook::kBodySize)->SetText(ui::LabelText("남은 포인트"));
    w._Text_Point = charui::Label("_Text_Point", top, {1, 1}, {-10, -10}, {100, 34}, PopupLook::kBodySize);
    charui::Label("MaterialLabel", top, {0, 1}, {10, -56}, {300, 30}, PopupLook::kSmallSize)->SetText(ui::LabelText("필요 재료"));
    // Slots are 58 wide at steps of 63, which leaves gaps of 5. SetMaterial fills at most the
    // first two.
    for (int i = 0; i < kMaterials; ++i) {
        engine::RectTransform* pos = charui::Box("_Pos_Material" + std::to_string(i), top, {0, 1}, {10 + 63.0f * static_cast<float>(i), -92}, {58, 84});
        w._Pos_Material.push_back(pos);
    }
    charui::Label("MoneyLabel", top, {0, 1}, {10, -190}, {150, 34}, PopupLook::kSmallSize)->SetText(ui::LabelText("소모 군자금"));
    w._Text_Money = charui::Label("_Text_Money", top, {1, 1}, {-10, -190}, {150, 34}, PopupLook::kBodySize);
    w._Button_Open = charui::Button("_Button_Open", top, {0.5f, 1}, {0, -240}, {300, 70}, "습득", true);
    w._Button_Back = charui::Button("_Button_Back", top, {0, 0}, {10, 14}, {150, 64}, "뒤로", false);
    w._ButtonHelp = charui::Button("_ButtonHelp", top, {1, 0}, {-10, 14}, {150, 64}, "도움말", false);
    // The list, the bottom info and the picture belong to the panel; this board only moves them
    // aside and brings them back. The move and snap helpers skip a null one.
    if (panel) {
        w._CharScroll = panel->widgets._ListScroll;
        w._CharBottomInfo = panel->widgets._CharBotInfo ? engine::RectTransform::Of(panel->widgets._CharBotInfo->gameObject()) : nullptr;
        w._CharImage = panel->widgets._IlluClip;
    }
    board->UISetting();
    return board;
}

void CharTacticalTraining::UISetting() {
    // The cells and material slots from their templates, once.
    if (widgets._TTAInfo.empty()) {
        for (size_t i = 0; i < widgets._Pos.size(); ++i) {
            TTAInfo* cell = TTAInfo::Build(widgets._Pos[i]);
            widgets._TTAInfo.push_back(cell);
            widgets._Button_TTA.push_back(cell->widgets._Button);
            // Each listener captures its own copy of the index, because the loop variable is gone
            // by the time a cell is touched.
            const int index = static_cast<int>(i);
            cell->widgets._Button->onClick.AddListener([this, index] { TTAClick(index); });
        }
    }
    if (widgets._MaterialInfo.empty()) {
        for (engine::RectTransform* pos : widgets._Pos_Material) {
            engine::RectTransform* slot = charui::Panel("MaterialInfo", pos, {0.5f, 0.5f}, {0, 0}, {58, 84}, PopupLook::kBorder);
            auto* m = slot->gameObject()->AddComponent<MaterialInfo>();
            m->_ButtonItem = slot->gameObject()->AddComponent<engine::Button>();
            // Icon and amount are children of this inner box, so a slot is emptied by hiding one
            // object while its frame stays visible.
            engine::RectTransform* be = charui::Box("Be", slot, {0.5f, 0.5f}, {0, 0}, {58, 84});
            m->Be = be->gameObject();
            m->_Image_Icon = charui::Picture("_Image_Icon", be, {0.5f, 1}, {0, -2}, {54, 54});
            m->_Text_Amount = charui::Label("_Text_Amount", be, {0.5f, 0}, {0, 2}, {58, 24}, 14);
            m->_Gray = "gray";
            m->_None = "none";
            m->Be->SetActive(false);
            widgets._MaterialInfo.push_back(m);
        }
    }
    // Build runs this once per board. Unlike the two lists above, the listeners have no guard and
    // would add up on a second call, so that one press acted twice.
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
    if (widgets._ButtonHelp) widgets._ButtonHelp->onClick.AddListener([this] { OnHelpClick(); });
    if (widgets._Button_Open) widgets._Button_Open->onClick.AddListener([this] { OpenClick(); });
}

// Commander level that opens a cell: 10 for cells 0 to 2, 15 for 3 to 5, 20 for 6 to 8, 25 for 9
// to 11 and 30 beyond. The bounds assume three cells to a row and have to change together with
// kCols.
int CharTacticalTraining::LockLevel(int index) {
    if (index <= 2) return 10;
    if (index <= 5) return 15;
    if (index <= 8) return 20;
    if (index <= 11) return 25;
    return 30;
}

// The middle column is the trunk: a cell there needs the middle cell of the row above, and row 0
// needs nothing. A side cell needs the middle cell of its own row. So (2, 1) looks at (1, 1),
// while (2, 0) looks at (2, 1).
bool CharTacticalTraining::PrerequisiteMissing(const engine::Grid<int>& is_tta, int row, int col) {
    if (col == 1) return row > 0 && IsTta(is_tta, row - 1, 1) != 1;
    return IsTta(is_tta, row, 1) != 1;
}

// Spent points are not stored but counted from the grid, one for each learnt cell: with tta_point
// 8 and five learnt cells, 3 are left.
int CharTacticalTraining::PointsLeft(const UserCharInven_Info& c) { return c.tta_point - commanders::CountLearnt(c.is_tta); }

// The result refers to the panel's own selection and changes with it, so code that has to keep one
// commander must copy the Ref, as Learn does. The static empty Ref gives the case without a panel
// something to refer to that outlives the call.
const engine::Ref<UserCharInven_Info>& CharTacticalTraining::Target() const {
    static const engine::Ref<UserCharInven_Info> none;
    return panel_ ? panel_->Select_UserChar : none;
}

// Goes from the selected commander to his table row and from its tt_id to the training board. Null
// when any step fails; callers then draw no cells and no side bars.
const CharacterTacticalTraining_Info* CharTacticalTraining::Board() const {
    const ServerData* store = ServerData::Instance;
    const auto& target = Target();
    const Character_Info* info = store && target ? commanders::CharacterOf(*store, target->cha_id) : nullptr;
    if (!info) return nullptr;
    const CharacterTacticalTraining_Info* board = TableRows::Find(
        store->List_CharacterTTInfo, [&](const CharacterTacticalTraining_Info& b) { return b.id == info->tt_id; });
    if (!board) TableRows::ReportMissing("CharacterTacticalTraining_Info", info->tt_id.view());
    return board;
}

// Null while no cell is selected, which is how the other methods test for a selection; ResetData
// sets the index to -1 for this.
TTAInfo* CharTacticalTraining::Cur_TTAInfo() const {
    return curIndex_ >= 0 && curIndex_ < static_cast<int>(widgets._TTAInfo.size()) ? widgets._TTAInfo[static_cast<size_t>(curIndex_)]
                                                                                     : nullptr;
}

// The learn button starts shut and stays so until TTAClick selects a cell that can be learnt.
void CharTacticalTraining::OnEnable() {
    InitData();
    SetGrayShader();
}

void CharTacticalTraining::OnDisable() { ResetData(); }

void CharTacticalTraining::InitData() {
    SetTacticalTrainingInfo();
    SetLine();
    // Opening and closing slides move the same parts, so one still under way is stopped before the
    // other begins.
    if (IsRunning(UIEffect)) StopRoutine(UIEffect);
    UIEffect = StartRoutine(OpenEffect(), "OpenEffect");
}

void CharTacticalTraining::NoneTT(TTAInfo* cell) { Show(cell->widgets._Parent, false); }

// An ability without a skill takes its name, text and icon from its own row and shows its level
// numeral. One with a skill takes all three from that skill and hides the numeral. A null ability
// blanks the texts and leaves the icon as it was.
void CharTacticalTraining::SetTTAInfo(TTAInfo* cell, const engine::Ref<Ability>& ability) {
    cell->info = ability;
    TTAInfo::Widgets& w = cell->widgets;
    if (!ability) {
        if (w._Text_Name) w._Text_Name->SetText("");
        if (w._Text_Explain) w._Text_Explain->SetText("");
        Show(w._Text_Lv, false);
        return;
    }
    if (TableRows::IsNone(ability->skill_id.view())) {
        A::SetLocalizedText(w._Text_Name, Define::Localized::CHA_TTA, ability->id.view(), false);
        A::SetLocalizedText(w._Text_Explain, Define::Localized::CHA_TTA, ability->id.view(), true);
        if (w._Image) w._Image->SetTexture(A::GetTacticalTrainingIcon(ability->icon_name.view()));
        // Level 0 means there is no numeral to show.
        Show(w._Text_Lv, ability->level != 0);
        if (w._Text_Lv) w._Text_Lv->SetText(Roman(ability->level));
        return;
    }
    const ServerData& store = TableRows::Store();
    A::SetLocalizedText(w._Text_Name, Define::Localized::CHA_SKILL, ability->skill_id.view(), false);
    const std::string text = A::GetLocalizedString(Define::Localized::CHA_SKILL, ability->skill_id.view(), true);
    const Skill_Info* skill = TableRows::Find(store.List_Skill, [&](const Skill_Info& s) { return s.id == ability->skill_id; });
    if (!skill) TableRows::ReportMissing("Skill_Info", ability->skill_id.view());
    // Without the skill's table row the text is shown as it stands, with no parameters put in.
    A::SetLocalizedText(w._Text_Explain, skill ? ItemExplainPopup::InsertSkillParam(text, *skill) : text);
    if (w._Image) w._Image->SetTexture(A::GetSkillIcon(ability->skill_id.view()));
    Show(w._Text_Lv, false);
}

// Drawn as learnt whatever the commander's level. The isLearn flag set here is what makes
// SetMaterialShader keep the button shut for this cell.
void CharTacticalTraining::LearnTT(TTAInfo* cell, const engine::Ref<Ability>& ability) {
    Show(cell->widgets._Parent, true);
    Show(cell->widgets._Info, true);
    Show(cell->widgets._Lock, false);
    Show(cell->widgets._Image_CantLearn, false);
    cell->SetBackground(1);
    SetTTAInfo(cell, ability);
    cell->isLearn = true;
}

// `front` tells that the prerequisite is missing, and it counts only once the level is reached.
// Cell 4 needs level 15: at 14 it shows just the lock and that level, at 15 it shows the ability,
// with the can't-learn mark if `front` is set.
void CharTacticalTraining::LockOrOpenTT(const UserCharInven_Info& c, TTAInfo* cell, int index, const engine::Ref<Ability>& ability,
                                        bool front) {
    Show(cell->widgets._Parent, true);
    cell->isLearn = false;
    const int need = LockLevel(index);
    if (c.level < need) {
        Show(cell->widgets._Info, false);
        Show(cell->widgets._Lock, true);
        Show(cell->widgets._Image_CantLearn, false);
        cell->SetBackground(1);
        cell->info = ability;
        if (cell->widgets._Text_LockLv)
            cell->widgets._Text_LockLv->SetText(engine::Composite("LV.{0} ", {need}) + Define::Localizing::GetText("해금"));
        return;
    }
    Show(cell->widgets._Info, true);
    Show(cell->widgets._Lock, false);
    Show(cell->widgets._Image_CantLearn, front);
    cell->SetBackground(0);
    SetTTAInfo(cell, ability);
}

void CharTacticalTraining::SetTacticalTrainingInfo() {
    const ServerData* store = ServerData::Instance;
    const engine::Ref<UserCharInven_Info> target = Target();
    // Hiding the whole grid first means that cells the next commander does not have keep nothing
    // of the previous one.
    for (TTAInfo* cell : widgets._TTAInfo) NoneTT(cell);
    if (!store || !target) return;
    const Character_Info* info = commanders::CharacterOf(*store, target->cha_id);
    const CharacterTacticalTraining_Info* board = Board();
    if (board) {
        const auto& ids = board->tta_id;
        if (ids.rows() > static_cast<size_t>(kRows) || ids.cols() > static_cast<size_t>(kCols))
            engine::Log::Warning("training board {} is {}x{}; cells beyond {}x{} are left out", board->id.view(), ids.rows(), ids.cols(),
                                 kRows, kCols);
        for (size_t r = 0; r < ids.rows() && r < static_cast<size_t>(kRows); ++r) {
            for (size_t c = 0; c < ids.cols() && c < static_cast<size_t>(kCols); ++c) {
                const int index = static_cast<int>(r) * kCols + static_cast<int>(c);
                if (index >= static_cast<int>(widgets._TTAInfo.size())) continue;
                TTAInfo* cell = widgets._TTAInfo[static_cast<size_t>(index)];
                const engine::Str& id = ids(r, c);
                const int state = IsTta(target->is_tta, static_cast<int>(r), static_cast<int>(c));
                // The cell stays hidden where the board names no ability, or where the learnt grid
                // holds a value other than 0 and 1.
                if (TableRows::IsNone(id.view()) || (state != 0 && state != 1)) continue;
                engine::Ref<Ability> ability = TableRows::FindRef(store->List_CharacterTTAInfo, [&](const Ability& a) { return a.id == id; });
                // A missing ability row is reported, yet the cell is still drawn, without texts.
                // Its info is then null, and OpenClick refuses it.
                if (!ability) TableRows::ReportMissing("CharacterTacticalTrainingAbility_Info", id.view());
                if (state == 1) {
                    LearnTT(cell, ability);
                } else {
                    LockOrOpenTT(*target, cell, index, ability,
                                 PrerequisiteMissing(target->is_tta, static_cast<int>(r), static_cast<int>(c)));
                }
            }
        }
    }
    // Ratings rt0001 and rt0002 get the tall background; any other rating, or a commander without
    // a table row, gets the short one.
    if (widgets._Background)
        widgets._Background->SetSizeDelta(info && (info->rating_id == "rt0001" || info->rating_id == "rt0002") ? kTall : kShort);
    if (widgets._Text_Point) widgets._Text_Point->SetText(std::to_string(PointsLeft(*target)));
}

// Bars follow the side cells: the left one shows when column 0 of its row names an ability, the
// right one when column 2 does. The column checks keep a narrower table from being read past its
// edge.
void CharTacticalTraining::SetLine() {
    for (engine::GameObject* line : widgets._Line) Show(line, false);
    const CharacterTacticalTraining_Info* board = Board();
    if (board) {
        const auto& ids = board->tta_id;
        for (size_t r = 0; r < ids.rows() && r < static_cast<size_t>(kRows); ++r) {
            if (ids.cols() > 0) Show(widgets._Line[2 * r], !TableRows::IsNone(ids(r, 0).view()));
            if (ids.cols() > 2) Show(widgets._Line[2 * r + 1], !TableRows::IsNone(ids(r, 2).view()));
        }
    }
    const ServerData* store = ServerData::Instance;
    const auto& target = Target();
    const Character_Info* info = store && target ? commanders::CharacterOf(*store, target->cha_id) : nullptr;
    const Rating_Info* rating = info ? commanders::RatingOf(*store, info->rating_id) : nullptr;
    // The piece below the last row appears only for the grades S and A.
    Show(widgets._LastLine, rating && (rating->rating == "S" || rating->rating == "A"));
}

void CharTacticalTraining::TTAClick(int index) {
    if (index < 0 || index >= static_cast<int>(widgets._TTAInfo.size())) return;
    TTAInfo* cell = widgets._TTAInfo[static_cast<size_t>(index)];
    // A cell locked by level cannot be selected. One that only lacks its prerequisite can, so its
    // cost is visible while the learn button stays shut.
    if (cell->widgets._Lock && cell->widgets._Lock->activeSelf()) return;
    // The old mark has to go before curIndex_ changes, since Cur_TTAInfo finds the previous cell
    // through it.
    if (TTAInfo* previous = Cur_TTAInfo()) Show(previous->widgets._Image_Select, false);
    curIndex_ = index;
    Show(cell->widgets._Image_Select, true);
    // The order matters: SetMaterial colours the amounts by what is owned, and SetMaterialShader
    // may then paint them white for a cell that cannot be learnt now.
    SetMaterial();
    SetMaterialShader();
}

void CharTacticalTraining::SetMaterial() {
    const TTAInfo* cell = Cur_TTAInfo();
    const Ability* ability = cell && cell->info ? cell->info.get() : nullptr;
    const ServerData& store = TableRows::Store();
    // Id and amount of the two materials an ability can ask for, at matching positions. Without an
    // ability the ids are null, and every slot below is hidden.
    const engine::Str* ids[] = {ability ? &ability->m_id_1 : nullptr, ability ? &ability->m_id_2 : nullptr};
    const int needs[] = {ability ? ability->m_ea_1 : 0, ability ? ability->m_ea_2 : 0};
    for (size_t i = 0; i < widgets._MaterialInfo.size(); ++i) {
        MaterialInfo* slot = widgets._MaterialInfo[i];
        if (i >= 2 || !ids[i] || TableRows::IsNone(ids[i]->view())) {
            Show(slot->Be, false);
            continue;
        }
        slot->m_id = ids[i]->str();
        Show(slot->Be, true);
        if (slot->_Image_Icon) slot->_Image_Icon->SetTexture(A::GetMaterialIconTexture(ids[i]->view()));
        const int owned = Owned(store, *ids[i]);
        if (slot->_Text_Amount) {
            // Holding 3 of 5 reads "3/5"; with no row at all, Owned gives -1 and the text is
            // written as "0/5" instead.
            slot->_Text_Amount->SetText(owned >= 0 ? engine::Composite("{0}/{1}", {owned, needs[i]}) : engine::Composite("0/{0}", {needs[i]}));
            slot->_Text_Amount->SetColor(owned >= needs[i] ? charui::kUp : charui::kDown);
        }
    }
    // Kept beyond the display because OpenClick compares it with the player's money; 0 without an
    // ability.
    money_ = ability ? ability->need_money : 0;
    if (widgets._Text_Money) widgets._Text_Money->SetText(engine::FormatValue(money_, "N0"));
}

// Opens the button for a cell that is not learnt and whose prerequisite is met. Points, materials
// and money play no part here: OpenClick checks them, so that a press can tell the player what is
// short.
void CharTacticalTraining::SetMaterialShader() {
    const TTAInfo* cell = Cur_TTAInfo();
    const auto& target = Target();
    if (!cell || !target) {
        SetGrayShader();
        return;
    }
    // The touched cell's own place decides, whichever other cell holds the same ability.
    const int r = curIndex_ / kCols, c = curIndex_ % kCols;
    if (!cell->isLearn && !PrerequisiteMissing(target->is_tta, r, c)) {
        SetNomalShader();
    } else {
        SetGrayShader();
    }
}

// Leaves the amounts' colours alone, because SetMaterial has already set them to show enough or
// too little.
void CharTacticalTraining::SetNomalShader() {
    for (MaterialInfo* slot : widgets._MaterialInfo)
        if (slot->_Image_Icon) slot->_Image_Icon->SetColor({1, 1, 1, 1});
    if (widgets._Button_Open) {
        widgets._Button_Open->SetInteractable(true);
        if (engine::Text* label = charui::LabelOf(widgets._Button_Open)) label->SetColor(kOpenLabel);
    }
}

void CharTacticalTraining::SetGrayShader() {
    for (MaterialInfo* slot : widgets._MaterialInfo) {
        if (slot->_Image_Icon) slot->_Image_Icon->SetColor(kGrayIcon);
        // White replaces the enough or too-little colour, which would mean nothing while the cell
        // cannot be learnt.
        if (slot->_Text_Amount) slot->_Text_Amount->SetColor({1, 1, 1, 1});
    }
    if (widgets._Button_Open) {
        widgets._Button_Open->SetInteractable(false);
        if (engine::Text* label = charui::LabelOf(widgets._Button_Open)) label->SetColor(kShutLabel);
    }
}

// Column and row as the server call takes them, counted from 1, with 0 for no selection. With
// three columns, index 7 gives x = 7 % 3 + 1 = 2 and y = 7 / 3 + 1 = 3.
int CharTacticalTraining::GetTTAPosX() const { return Cur_TTAInfo() ? curIndex_ % kCols + 1 : 0; }
int CharTacticalTraining::GetTTAPosY() const { return Cur_TTAInfo() ? curIndex_ / kCols + 1 : 0; }

bool CharTacticalTraining::CheckLearnPoint() const {
    const auto& target = Target();
    return target && PointsLeft(*target) > 0;
}

bool CharTacticalTraining::CheckMaterial() const {
    const TTAInfo* cell = Cur_TTAInfo();
    if (!cell || !cell->info) return false;
    const ServerData& store = TableRows::Store();
    // A slot without a material passes whatever its amount says; both slots must pass.
    const auto enough = [&](const engine::Str& id, int need) { return TableRows::IsNone(id.view()) || Owned(store, id) >= need; };
    return enough(cell->info->m_id_1, cell->info->m_ea_1) && enough(cell->info->m_id_2, cell->info->m_ea_2);
}

void CharTacticalTraining::OpenClick() {
    const TTAInfo* cell = Cur_TTAInfo();
    // A press during a running request is dropped, so the same cell is not asked for twice.
    if (!cell || !cell->info || IsRunning(learn_)) return;
    const int x = GetTTAPosX(), y = GetTTAPosY();
    B_SoundManager::PlayClick();
    // Points, materials and money are checked in this order, and the first shortage is the only
    // one announced. Nothing is sent in that case.
    if (!CheckLearnPoint()) {
        Alert("포인트 부족 경고");
        return;
    }
    if (!CheckMaterial()) {
        Alert("재료 부족");
        return;
    }
    const ServerData* store = ServerData::Instance;
    if (!store || !store->User || store->User->money < money_) {
        Alert("군자금 부족");
        return;
    }
    learn_ = StartRoutine(Learn(x, y), "TTAOpen");
}

// Sends the user, the commander's seq and the cell's place, then takes over the state in the
// reply. Without a reply, or with an error code, it ends before touching the store.
engine::Routine CharTacticalTraining::Learn(int x, int y) {
    ServerData* store = ServerData::Instance;
    // A copy of the Ref rather than the reference Target returns: the panel's selection can change
    // during the wait, and seq is needed after it.
    const engine::Ref<UserCharInven_Info> target = Target();
    if (!store || !store->User || !Server::Instance || !target) co_return;
    auto reply = Server::Instance->Call(routes::url_cha_tta_open, {store->User->user_id, std::to_string(target->seq),
                                                                    std::to_string(x), std::to_string(y)});
    std::optional<CharTTAOpen_Rp> rp = co_await reply;
    if (!rp) co_return;
    // Code 100 goes on to the update, three known errors have their own alert, and any other code
    // ends without one.
    switch (rp->ErrorCode) {
        case 100: break;
        case 10060: Alert("재료 부족"); co_return;
        case 10116: Alert("포인트 부족 경고"); co_return;
        case 10120: Alert("전술 훈련 미습득 경고"); co_return;
        default: co_return;
    }
    if (B_SoundManager::Instance) B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, "ability_up", "Bullet", 0);
    // The user record is updated in place with four amounts from the reply; its other fields stay
    // as they are.
    if (rp->user_data) {
        store->User->money = rp->user_data->money;
        store->User->crystal = rp->user_data->crystal;
        store->User->Fuel(rp->user_data->current_fuel);
        store->User->f_point = rp->user_data->f_point;
    }
    if (panel_ && panel_->widgets._TopGoods) panel_->widgets._TopGoods->RefreshGoods(true);
    // Both lists are replaced whole, so a Ref taken before this line still points to the old
    // record.
    store->List_User_Material = rp->material_data;
    store->List_User_Character = rp->cha_data;
    SetMaterial();
    if (panel_)
        if (auto fresh = commanders::FindOwned(*store, target->seq)) panel_->Select_UserChar = fresh;
    SetTacticalTrainingInfo();
    // Comes last because it reads the isLearn flags the redraw has just set; for the cell learnt
    // now it shuts the button.
    SetMaterialShader();
    Alert("전술훈련 완료 알림");
}

void CharTacticalTraining::BackClick() {
    B_SoundManager::PlayClick();
    // Hidden at once, not slid away, because the list is about to come back into this space.
    Show(widgets._Top, false);
    if (panel_) {
        panel_->SetCharList(panel_->Select_UserChar, false);
        panel_->Char_Category = CharacterPanel::Category::CharList;
    }
    if (IsRunning(UIEffect)) StopRoutine(UIEffect);
    // The object must stay active while the slide plays; CloseEffect deactivates it at the end.
    UIEffect = StartRoutine(CloseEffect(), "CloseEffect");
}

void CharTacticalTraining::OnHelpClick() {
    B_SoundManager::PlayClick();
    charui::OpenHelp("pt0002", true);
}

engine::Routine CharTacticalTraining::OpenEffect() {
    // Resting places are read once, on the first opening, before this board has moved anything.
    // Reading them again later could catch a part away from its place and make that its new home.
    if (!closedKnown_) {
        if (widgets._CharScroll) scrollClosed_ = widgets._CharScroll->anchoredPosition();
        if (widgets._CharBottomInfo) bottomClosed_ = widgets._CharBottomInfo->anchoredPosition();
        if (widgets._CharImage) imageClosed_ = widgets._CharImage->anchoredPosition();
        closedKnown_ = true;
    }
    const auto move = [](engine::RectTransform* rt, engine::Vec2 to, float seconds) {
        if (rt) engine::tween::AnchorPos(rt, to, seconds).SetEase(engine::Ease::InQuint);
    };
    Show(widgets._Top, true);
    // The armory button would sit on the board.
    if (panel_ && panel_->widgets._Button_Armory) Show(panel_->widgets._Button_Armory, false);
    move(widgets._CharBottomInfo, {bottomClosed_.x, bottomClosed_.y - 246}, 0.3f);
    move(widgets._CharScroll, {kListAway, scrollClosed_.y}, 0.4f);
    // The first two slides take 0.3 and 0.4 seconds, so this wait lets the list and the bottom
    // info leave before the board and the picture move.
    co_await engine::WaitForSeconds(0.5);
    move(widgets._CharImage, {imageClosed_.x + 150, imageClosed_.y}, 0.3f);
    move(widgets._Background, {0, 0}, 0.4f);
}

engine::Routine CharTacticalTraining::CloseEffect() {
    CharList* list = panel_ ? panel_->widgets._CharList : nullptr;
    const auto move = [](engine::RectTransform* rt, engine::Vec2 to, float seconds) {
        if (rt) engine::tween::AnchorPos(rt, to, seconds).SetEase(engine::Ease::InQuint);
    };
    // The list's buttons stay hidden until the list is back at rest, and are shown again after the
    // last wait.
    if (list) Show(list->widgets._ButtonBox, false);
    move(widgets._CharImage, imageClosed_, 0.3f);
    move(widgets._Background, {0, -kTall.y}, 0.4f);
    co_await engine::WaitForSeconds(0.5);
    move(widgets._CharBottomInfo, bottomClosed_, 0.3f);
    move(widgets._CharScroll, scrollClosed_, 0.4f);
    // As long as the list's own slide, so that it has arrived when its buttons appear.
    co_await engine::WaitForSeconds(0.4);
    if (list) Show(list->widgets._ButtonBox, true);
    // Has to be the last step: it triggers OnDisable, whose ResetData snaps the parts home and
    // would cut short a slide still playing.
    gameObject()->SetActive(false);
}

// Puts the moved parts home without a slide, so that a board hidden halfway through an effect does
// not leave the panel's list, bottom info or picture out of place.
void CharTacticalTraining::SnapClosed() {
    const auto snap = [](engine::RectTransform* rt, engine::Vec2 to) {
        if (!rt) return;
        // A tween left running would overwrite the position set on the next line.
        engine::tween::Kill(rt);
        rt->SetAnchoredPosition(to);
    };
    // Before the first opening no resting place is known, and the panel's parts have not been
    // moved, so they are left alone.
    if (closedKnown_) {
        snap(widgets._CharBottomInfo, bottomClosed_);
        snap(widgets._CharScroll, scrollClosed_);
        snap(widgets._CharImage, imageClosed_);
    }
    snap(widgets._Background, {0, -kTall.y});
    // Undoes the hiding in OpenEffect. Done here, it covers each way the board can be disabled,
    // not just the back button.
    if (panel_ && panel_->widgets._Button_Armory) Show(panel_->widgets._Button_Armory, true);
}

// Returns the board to its state without a selection, so the next opening shows no cost or mark
// from the last commander.
void CharTacticalTraining::ResetData() {
    for (TTAInfo* cell : widgets._TTAInfo) {
        cell->info = nullptr;
        cell->isLearn = false;
    }
    for (MaterialInfo* slot : widgets._MaterialInfo) Show(slot->Be, false);
    money_ = 0;
    if (widgets._Text_Money) widgets._Text_Money->SetText("0");
    if (widgets._Button_Open) {
        widgets._Button_Open->SetInteractable(false);
        if (engine::Text* label = charui::LabelOf(widgets._Button_Open)) label->SetColor(kShutLabel);
    }
    // The mark is removed while curIndex_ still names its cell; after the reset below, Cur_TTAInfo
    // would give null.
    if (TTAInfo* cell = Cur_TTAInfo()) Show(cell->widgets._Image_Select, false);
    curIndex_ = -1;
    SnapClosed();
}
