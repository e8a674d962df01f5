/*
 * Collects, filters and sorts the commanders offered for deployment and shows them in a horizontal
 * carousel. A tab press, a sort change or an outside SetList call ends in List, which gets its
 * rows from the deploy rules, stores them in list_cell_data and passes on to SetCellData. That
 * fills the view, selects item 0 and raises OnSelect for the listener. The tile's terrain stays in
 * tile_info, so a new tab or sort key keeps the same limits. Awake binds the widgets, so Build
 * switches the object on only after they are made.
 */
#include "battle/CharDeployScroll.h"

#include "battle/B_BattleManager.h"
#include "battle/B_Controller.h"
#include "battle/BattleUnit.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharRules.h"
#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/widgets/FixedScrollPositionController.h"
#include "ui/widgets/StateDropDown.h"

#include <algorithm>
#include <tuple>

namespace battle {

namespace A = Define::Amisc;

namespace {

// Tints for a cell's pictures: 0.45 on each channel darkens them while they stay opaque, and plain
// white shows their own colours.
constexpr engine::Color kGray{0.45f, 0.45f, 0.45f, 1};
constexpr engine::Color kNone{1, 1, 1, 1};

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Makes a 24 by 24 badge with a centred letter, hung from the parent's top left corner. It returns
// the game object because the cell shows and hides badges through SetActive.
engine::GameObject* Mark(engine::Transform* parent, const std::string& name, const std::string& text, float x,
                         engine::Color color) {
    engine::RectTransform* box = screenui::Panel(name, parent, {0, 1}, {x, -14}, {24, 24}, color);
    screenui::Label("Text", box, {0.5f, 0.5f}, {0, 0}, {24, 24}, 12)->SetText(text);
    return box->gameObject();
}

}  // namespace

// ---------------------------------------------------------------- rules

namespace deploy {

// Slots are read in team order, and a seq of 0 is an empty slot. A seq with no owned row is
// skipped too, so slots 5, 0, 9 give the rows of 5 and 9: a place in the result is not a slot
// number.
CharRows GetUserCharInvenByTeam(const ServerData& store, const UserTeam_Info& team) {
    CharRows out;
    for (int seq : Define::Teams::Slots(team)) {
        if (seq == 0) continue;
        if (auto row = commanders::FindOwned(store, seq)) out.push_back(row);
    }
    return out;
}

// Tab 0 returns a copy of the store's list, so List can erase and reorder rows without disturbing
// the store's own order.
CharRows SortByToggleGroup(const ServerData& store, int index) {
    if (index == 0) return CharRows(store.List_User_Character.begin(), store.List_User_Character.end());
    if (index < 1 || index > 4) return {};
    const auto team = Define::Teams::FindTeam(store, index);
    return team ? GetUserCharInvenByTeam(store, *team) : CharRows{};
}

// With "ab0002" wanted, that id becomes "0" while "ab0001" and "ab0003" stay as they are. "0"
// compares lower than "a", so the wanted branch leads and the other two follow in id order.
std::string GetSameProperty(const std::string& wantId, const std::string& id) { return wantId == id ? "0" : id; }

// Pairs each row with its static info and power, sorts the pairs and returns the bare rows. Sort
// types 0, 1 and 2 lead with power, rating and level; 3 to 5 lead with one branch. The remaining
// keys break ties.
CharRows SortByDropDown(const ServerData& store, const CharRows& list, int sortType, int state, const PowerOf& power) {
    if (sortType < 0 || sortType > 5) return {};
    struct Pair {
        engine::Ref<UserCharInven_Info> inven;
        const Character_Info* info;
        float power;
    };
    std::vector<Pair> pairs;
    for (const auto& c : list) {
        if (!c) continue;
        // Power is worked out once per row here, because the comparator runs many times during the
        // sort. Rows without static info must be left out: the rating and branch keys read info
        // without a null check.
        if (const Character_Info* info = commanders::CharacterOf(store, c->cha_id)) pairs.push_back({c, info, power ? power(c) : A::CalcPower(c)});
    }
    const bool reversed = state != 0;
    static const char* kWanted[] = {"ab0001", "ab0002", "ab0003"};
    // Negative when a goes first, positive when b does, 0 when equal on the key.
    const auto cmpPower = [](const Pair& a, const Pair& b) { return a.power > b.power ? -1 : a.power < b.power ? 1 : 0; };
    const auto cmpRating = [](const Pair& a, const Pair& b) { return a.info->rating_id.str().compare(b.info->rating_id.str()); };
    // Subtracting a from b puts the higher level first: 30 against 20 gives -10, so the 30 goes
    // ahead. Rating ids, by contrast, are compared as text with the smaller one first.
    const auto cmpLevel = [](const Pair& a, const Pair& b) { return b.inven->level - a.inven->level; };
    const auto sign = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    // Has to be a strict ordering for the sort to be valid, so two pairs equal on every key return
    // false. The stable sort then leaves them in the order they came in.
    const auto less = [&](const Pair& a, const Pair& b) {
        int first = 0;
        std::vector<int> rest;
        switch (sortType) {
            case 0:
                first = cmpPower(a, b);
                rest = {sign(cmpRating(a, b)), sign(cmpLevel(a, b))};
                break;
            case 1:
                first = sign(cmpRating(a, b));
                rest = {cmpPower(a, b), sign(cmpLevel(a, b))};
                break;
            case 2:
                first = sign(cmpLevel(a, b));
                rest = {cmpPower(a, b), sign(cmpRating(a, b))};
                break;
            default: {
                // Sort type 3 picks index 0 and sort type 5 picks index 2. The range check at the
                // top of the function is what keeps this index inside the table.
                const std::string want = kWanted[sortType - 3];
                first = sign(GetSameProperty(want, a.info->property_id.str()).compare(GetSameProperty(want, b.info->property_id.str())));
                rest = {cmpPower(a, b), sign(cmpRating(a, b)), sign(cmpLevel(a, b))};
                break;
            }
        }
        // Only the leading key obeys the direction. With power leading and state 1, a commander of
        // 300 comes before one of 500, but two of 300 are still ordered by rating and then level,
        // just as in state 0.
        if (first != 0) return reversed ? first > 0 : first < 0;
        for (int r : rest) {
            if (r != 0) return r < 0;
        }
        return false;
    };
    std::stable_sort(pairs.begin(), pairs.end(), less);
    CharRows out;
    for (const Pair& p : pairs) out.push_back(p.inven);
    return out;
}

bool CheckEnable(const ServerData& store, const UserCharInven_Info& commander, const Terrain_Info& terrain,
                 const std::vector<BattleUnit*>& ownUnits) {
    // The field is checked before the terrain. Matching the character id as well as the row means
    // that if the player owns seq 7 and seq 9 of one character, having 7 on the field also refuses
    // 9. Units without command_info are passed over.
    for (const BattleUnit* u : ownUnits) {
        if (!u || !u->command_info) continue;
        if (u->command_info->char_inven.get() == &commander) return false;
        if (u->command_info->char_inven && u->command_info->char_inven->seq == commander.seq) return false;
        if (u->command_info->char_info && u->command_info->char_info->id == commander.cha_id) return false;
    }
    const Character_Info* info = commanders::CharacterOf(store, commander.cha_id);
    // Without a static row the branch is unknown and the terrain cannot refuse him, the same
    // result as for a branch id outside the three below. For those three, only a flag of exactly 1
    // lets him in.
    if (!info) return true;
    if (info->property_id == "ab0001") return terrain.use_a == 1;
    if (info->property_id == "ab0002") return terrain.use_n == 1;
    if (info->property_id == "ab0003") return terrain.use_af == 1;
    return true;
}

}  // namespace deploy

// ---------------------------------------------------------------- cell

engine::GameObject* CharDeployScrollViewCell::Build(engine::Transform* parent) {
    // The root box serves as both the cell's background and the button's target graphic. The click
    // listener is added later, in Start, and the pictures and texts are filled by UpdateContent.
    engine::RectTransform* root = screenui::Box("CharDeployCell", parent, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    auto* box = root->gameObject()->AddComponent<engine::Image>();
    box->SetColor(PopupLook::kPanel);
    auto* cell = root->gameObject()->AddComponent<CharDeployScrollViewCell>();
    Widgets& w = cell->widgets;
    w._Image_CellBox = box;
    w._Button = root->gameObject()->AddComponent<engine::Button>();
    w._Button->SetTargetGraphic(box);
    // The highlight is 8 units larger than the cell in both directions, so a rim of 4 shows on
    // each side.
    w._Image_Select = screenui::Panel("_Image_Select", root, {0.5f, 0.5f}, {0, 0}, {kWidth + 8, kHeight + 8},
                                      engine::Color{0.95f, 0.55f, 0.16f, 0.45f})
                          ->gameObject();
    w._Image_RatingEdge = screenui::Picture("_Image_RatingEdge", root, {0.5f, 1}, {0, -8}, {112, 112});
    w._Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 1}, {0, -12}, {104, 104});
    w._Image_Rating = screenui::Picture("_Image_Rating", root, {1, 1}, {-6, -6}, {28, 28});
    w._Image_Property = screenui::Picture("_Image_Property", root, {1, 1}, {-6, -92}, {28, 28});
    auto* line = screenui::Panel("_Image_DecoLine", root, {0.5f, 0}, {0, 56}, {kWidth - 12, 2}, PopupLook::kBorder);
    w._Image_DecoLine = line->gameObject()->GetComponent<engine::Image>();
    w._Text_Lv = screenui::Label("_Text_Lv", root, {0.5f, 0}, {0, 34}, {kWidth - 8, 24}, PopupLook::kSmallSize);
    w._Text_Name = screenui::Label("_Text_Name", root, {0.5f, 0}, {0, 6}, {kWidth - 8, 28}, PopupLook::kSmallSize);
    w._Obj_Show = Mark(root, "_Obj_Show", "★", 6, PopupLook::kAccent);
    w._Image_Dispatch = Mark(root, "_Image_Dispatch", "파", 6 + 26, PopupLook::kBorder);
    w._Image_Formation = Mark(root, "_Image_Formation", "편", 6 + 52, PopupLook::kBorder);
    w._Image_Equip = Mark(root, "_Image_Equip", "병", 6, PopupLook::kBorder);
    w._Image_Medal = Mark(root, "_Image_Medal", "훈", 6 + 26, PopupLook::kBorder);
    w._Image_Lock = Mark(root, "_Image_Lock", "잠", 6 + 52, engine::Color::FromHex(0xD9534F));
    // The equip, medal and lock marks sit on a second row under the first three.
    for (engine::GameObject* o : {w._Image_Equip, w._Image_Medal, w._Image_Lock}) {
        // The x offsets 6, 32 and 58 are kept and only the height changes. Going from -14 to -40
        // is a step of 26, which leaves a gap of 2 between badges 24 high, the same as between
        // neighbours in a row.
        if (auto* rt = engine::RectTransform::Of(o)) rt->SetAnchoredPosition({rt->anchoredPosition().x, -40});
    }
    for (engine::GameObject* o : {w._Image_Select, w._Obj_Show, w._Image_Dispatch, w._Image_Formation, w._Image_Equip,
                                  w._Image_Medal, w._Image_Lock})
        o->SetActive(false);
    return root->gameObject();
}

void CharDeployScrollViewCell::Start() {
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { OnPressedCell(); });
    // Applies the stored position again, so one given before Start ran still takes effect.
    UpdatePosition(currentPosition_);
}

void CharDeployScrollViewCell::OnEnable() { UpdatePosition(currentPosition_); }

// Redraws the cell for one item and keeps a copy of it. An item without a commander changes
// nothing. The badges, the highlight and the tint are set on or off on each full pass, so a cell
// given another commander does not keep the marks of the one before.
void CharDeployScrollViewCell::UpdateContent(const CharDeployCellDto& item) {
    if (!item.char_inven) return;
    item_ = item;
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const UserCharInven_Info& row = *item.char_inven;
    // SortByDropDown has already dropped commanders without a static row, so items that come
    // through List pass this test.
    if (const Character_Info* info = commanders::CharacterOf(*store, row.cha_id)) {
        if (widgets._Image_Icon) widgets._Image_Icon->SetTexture(A::GetCharacterIconTexture(row.cha_id));
        if (widgets._Image_Property) widgets._Image_Property->SetTexture(A::GetPropertyTexture(info->property_id));
        if (widgets._Image_Rating) widgets._Image_Rating->SetTexture(A::GetRatingTexture(info->rating_id));
        if (widgets._Image_RatingEdge) widgets._Image_RatingEdge->SetTexture(A::GetRatingEdgeTexture(info->rating_id));
        if (widgets._Text_Lv) widgets._Text_Lv->SetText(engine::Composite("Lv.{0}", {row.level}));
        A::SetLocalizedText(widgets._Text_Name, Define::Localized::CHA, info->id, false);
    }
    Show(widgets._Obj_Show, store->User && store->User->show_cha_seq == row.seq);
    bool dispatched = false;
    // He counts as dispatched when at least one building carries his seq. Null buildings are
    // skipped.
    for (const auto& b : store->List_User_Building) dispatched = dispatched || (b && b->cha_seq == row.seq);
    Show(widgets._Image_Dispatch, dispatched);
    Show(widgets._Image_Formation, false);
    Show(widgets._Image_Equip, row.armory_seq != 0);
    Show(widgets._Image_Medal, row.md_seq_1 != 0 || row.md_seq_2 != 0);
    Show(widgets._Image_Lock, row.lock_state == 1);
    // The selected index lives in the context shared with the controller, not in the cell. A cell
    // without a context shows no highlight.
    Show(widgets._Image_Select, context_ && context_->selectedIndex == DataIndex());
    if (item.enable) {
        SetMaterialNone();
    } else {
        SetMaterialGray();
    }
}

void CharDeployScrollViewCell::SetMaterialGray() {
    greyed_ = true;
    // The list mixes Image and RawImage pointers, and a braced list needs one element type, hence
    // the casts to their common base.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_Icon), static_cast<engine::Graphic*>(widgets._Image_Rating),
                               static_cast<engine::Graphic*>(widgets._Image_Property),
                               static_cast<engine::Graphic*>(widgets._Image_RatingEdge), static_cast<engine::Graphic*>(widgets._Image_DecoLine)})
        if (g) g->SetColor(kGray);
    if (widgets._Image_CellBox) widgets._Image_CellBox->SetColor(PopupLook::kDisabled);
    // White replaces the yellow level and cyan name that SetMaterialNone gives to an enabled cell.
    if (widgets._Text_Lv) widgets._Text_Lv->SetColor({1, 1, 1, 1});
    if (widgets._Text_Name) widgets._Text_Name->SetColor({1, 1, 1, 1});
}

void CharDeployScrollViewCell::SetMaterialNone() {
    greyed_ = false;
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(widgets._Image_Icon), static_cast<engine::Graphic*>(widgets._Image_Rating),
                               static_cast<engine::Graphic*>(widgets._Image_Property),
                               static_cast<engine::Graphic*>(widgets._Image_RatingEdge)})
        if (g) g->SetColor(kNone);
    // Build gave this line the border colour, so it is restored apart from the pictures, which go
    // back to white.
    if (widgets._Image_DecoLine) widgets._Image_DecoLine->SetColor(PopupLook::kBorder);
    if (widgets._Image_CellBox) widgets._Image_CellBox->SetColor(PopupLook::kPanel);
    if (widgets._Text_Lv) widgets._Text_Lv->SetColor({1, 1, 0, 1});
    if (widgets._Text_Name) widgets._Text_Name->SetColor({0, 1, 1, 1});
}

// Turns a carousel position into an offset from the strip's centre. With kSpan at 588, position 0
// gives -294, 0.5 gives 0 and 1 gives 294; adding half a cell, 66, reaches 360, the edge of the
// 720 strip. The value is kept for Start and OnEnable.
void CharDeployScrollViewCell::UpdatePosition(float position) {
    currentPosition_ = position;
    if (auto* rt = engine::RectTransform::Of(gameObject())) rt->SetAnchoredPosition({(position - 0.5f) * kSpan, 0});
}

void CharDeployScrollViewCell::OnPressedCell() {
    // The cell does not select itself: it reports the press through the shared context. Without a
    // context the press does nothing.
    if (context_) context_->OnPressedCell.Invoke(this);
}

// ---------------------------------------------------------------- view

CharDeployScrollView* CharDeployScrollView::Build(engine::Transform* parent) {
    FixedScrollPositionController* controller = BuildPickerStrip(parent, "CharDeployScrollView");
    auto* view = controller->gameObject()->AddComponent<CharDeployScrollView>();
    view->scrollPositionController = controller;
    // The interval is a share of the span: (132 + 8) / 588 is about 0.238. UpdatePosition
    // multiplies by the span again, so neighbouring centres stand 140 apart with 8 units between
    // cells.
    view->cellInterval = (CharDeployScrollViewCell::kWidth + 8) / CharDeployScrollViewCell::kSpan;
    // The selected commander sits in the middle, his neighbours on either side.
    view->cellOffset = 0.5f;
    view->cellContainer = controller->transform();
    view->cellBase = [](engine::Transform* p) { return CharDeployScrollViewCell::Build(p); };
    return view;
}

// ---------------------------------------------------------------- controller

CharDeployScrollController* CharDeployScrollController::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Box("_ScrollController", parent, {0.5f, 0}, {0, 300}, {720, 262});
    // Awake binds the widgets once they are made.
    root->gameObject()->SetActive(false);
    auto* picker = root->gameObject()->AddComponent<CharDeployScrollController>();
    Widgets& w = picker->widgets;
    auto* group = root->gameObject()->AddComponent<engine::ToggleGroup>();
    const char* tabs[] = {"전체", "1팀", "2팀", "3팀", "4팀"};
    for (int i = 0; i < 5; ++i) {
        engine::RectTransform* tab = screenui::Panel(std::string("_Toggle") + std::to_string(i), root, {0, 1},
                                                     {12.0f + 92.0f * static_cast<float>(i), -6}, {88, 52}, PopupLook::kBorder);
        tab->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        auto* toggle = tab->gameObject()->AddComponent<engine::Toggle>();
        toggle->SetTargetGraphic(tab->gameObject()->GetComponent<engine::Image>());
        auto* on = screenui::Panel("On", tab, {0.5f, 0.5f}, {0, 0}, {88, 52}, PopupLook::kAccent);
        toggle->SetGraphic(on->gameObject()->GetComponent<engine::Image>());
        screenui::Label("Label", tab, {0.5f, 0.5f}, {0, 0}, {88, 52}, PopupLook::kSmallSize)->SetText(tabs[i]);
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        if (i == 0) {
            w._ToggleTotal = toggle;
        } else {
            // Team n is stored at index n - 1; Awake adds the 1 back when it binds the tab.
            w._ToggleTeam[static_cast<size_t>(i - 1)] = toggle;
        }
    }
    w._DropDown = CharListScrollController::BuildDropDown(root);
    if (auto* rt = engine::RectTransform::Of(w._DropDown->gameObject())) rt->SetAnchoredPosition({-12, -6});
    // The two keys the commander screen's drop-down lacks come first: power, then rating.
    {
        StateDropDown* drop = w._DropDown;
        engine::Transform* board = drop->_StateBoard;
        const char* keys[] = {"전투력", "등급", "레벨", "육군", "해군", "공군"};
        // The button objects are destroyed before the array is cleared, since its entries are how
        // this code reaches them.
        for (StateButton& b : drop->_TypeArr) engine::Destroy(b._Button->gameObject());
        drop->_TypeArr.clear();
        if (auto* brt = engine::RectTransform::Of(board->gameObject())) {
            // Six rows of 66 plus 8 make the board 404 high, and it is placed at -400.
            brt->SetSizeDelta({200, 6 * 66 + 8});
            brt->SetAnchoredPosition({0, -(6 * 66 + 8) + 4.0f});
        }
        // The keys must keep the order of the sort types in SortByDropDown: power is 0, rating 1,
        // level 2 and the three branches 3 to 5.
        for (int i = 0; i < 6; ++i) {
            StateButton b;
            b._Button = screenui::Button(std::string("Type") + std::to_string(i), board, {0.5f, 1},
                                         {0, -36.0f - 66.0f * static_cast<float>(i)}, {196, 64}, keys[i], false);
            b._TextType = screenui::LabelOf(b._Button);
            b.phrase = keys[i];
            drop->_TypeArr.push_back(b);
        }
    }
    engine::RectTransform* strip = screenui::Box("Strip", root, {0.5f, 0}, {0, 0}, {720, 196});
    w.scrollView = CharDeployScrollView::Build(strip);
    root->gameObject()->SetActive(true);
    return picker;
}

void CharDeployScrollController::Awake() {
    context.OnSelectedIndexChanged = [this](int index) { HandleSelectedIndexChanged(index); };
    if (widgets._DropDown) widgets._DropDown->OnStateChage.AddListener([this] { DropDownChange(); });
    if (widgets._ToggleTotal) widgets._ToggleTotal->onValueChanged.AddListener([this](bool on) { OnChangeTab(0, on); });
    // The tab number is captured by value because the loop variable is gone by the time a tab is
    // pressed.
    for (int i = 0; i < 4; ++i) {
        if (engine::Toggle* t = widgets._ToggleTeam[static_cast<size_t>(i)])
            t->onValueChanged.AddListener([this, i](bool on) { OnChangeTab(i + 1, on); });
    }
}

void CharDeployScrollController::SetList(int index) { List(index, nullptr); }

void CharDeployScrollController::SetList(int index, const engine::Ref<Terrain_Info>& terrain) { List(index, terrain); }

// Rebuilds the whole listing; a null terrain leaves every item enabled. The tab and sort handlers
// pass tile_info itself back in, so terrain can be the very field that is assigned here.
void CharDeployScrollController::List(int index, const engine::Ref<Terrain_Info>& terrain) {
    _ToggleIndex = index;
    tile_info = terrain;
    list_cell_data.clear();
    const ServerData* store = ServerData::Instance;
    // Without a store SetCellData still runs, so the view is emptied and the listener is told that
    // nothing is selected.
    if (!store) {
        SetCellData();
        return;
    }
    deploy::CharRows rows = deploy::SortByToggleGroup(*store, index);
    // Commanders whose armory_seq is 0 are not offered on any tab. Null rows go here too, which
    // lets the later steps read through char_inven unchecked.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& c) { return !c || c->armory_seq == 0; }), rows.end());
    const int sortType = widgets._DropDown ? widgets._DropDown->sortType : 0;
    const int state = widgets._DropDown ? widgets._DropDown->_CurrType._State : 0;
    for (const auto& c : deploy::SortByDropDown(*store, rows, sortType, state)) list_cell_data.push_back({true, c});
    if (terrain) {
        // Stands in for the list of own units when there is no battle manager, so that only the
        // terrain decides.
        static const std::vector<BattleUnit*> none;
        const B_BattleManager* bm = BattleManager();
        for (CharDeployCellDto& item : list_cell_data)
            item.enable = deploy::CheckEnable(*store, *item.char_inven, *terrain, bm ? bm->list_aliance_cmd : none);
        // Moves the enabled items to the front and keeps the sorted order within both groups: A,
        // B, C, D with B and D refused becomes A, C, B, D. Item 0 is then refused only when all
        // are.
        std::stable_partition(list_cell_data.begin(), list_cell_data.end(), [](const CharDeployCellDto& d) { return d.enable; });
    }
    SetCellData();
}

// The event goes out last, when list and view are already in step, because the listener may ask
// for EnabledCount. It receives a pointer into list_cell_data, good only until the next listing
// refills it, or null when the list is empty.
void CharDeployScrollController::SetCellData() {
    if (widgets.scrollView) widgets.scrollView->UpdateData(list_cell_data, &context);
    context.SetSelectedIndex(0);
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(context.selectedIndex);
    OnSelect.Invoke(list_cell_data.empty() ? nullptr : &list_cell_data[0]);
}

void CharDeployScrollController::SelectCell(int index) {
    // Also turns away every index while the list is empty, so the event below always carries a
    // real item.
    if (index < 0 || index >= static_cast<int>(list_cell_data.size())) return;
    if (widgets.scrollView) widgets.scrollView->UpdateSelection(index);
    OnSelect.Invoke(&list_cell_data[static_cast<size_t>(index)]);
}

void CharDeployScrollController::DropDownChange() {
    // Sorting again keeps the mode the picker was opened in: with a remembered tile the terrain
    // check is repeated.
    if (tile_info) {
        SetList(_ToggleIndex, tile_info);
    } else {
        SetList(_ToggleIndex);
    }
}

void CharDeployScrollController::OnChangeTab(int index, bool on) {
    // A tab switch also reports the tab that went off. Only the one that came on may rebuild the
    // list, or it would be built twice.
    if (!on) return;
    B_SoundManager::PlayClick();
    if (tile_info) {
        SetList(index, tile_info);
    } else {
        SetList(index);
    }
}

// Equals the list size in the whole-team listing, where nothing is refused.
int CharDeployScrollController::EnabledCount() const {
    return static_cast<int>(std::count_if(list_cell_data.begin(), list_cell_data.end(), [](const CharDeployCellDto& d) { return d.enable; }));
}

}  // namespace battle
