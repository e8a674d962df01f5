/*
 * Builds the enemy board once and refills it for each stage it is given. StageEnemyBoard::SetInfo
 * collects enemy ids from the stage's waves, GetCoreEnemy cuts them down to a short ordered list,
 * and cell i gets id i together with the stage's difficulty. The cell looks up the enemy row,
 * takes its hard copy where the difficulty asks for it, and fills the armory part and then the
 * commander part. Because the widgets are reused, anything a fill skips still shows its earlier
 * content.
 */
#include "campaign/StageEnemyBoard.h"

#include "commanders/CharLook.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/widgets/SlideText.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using charshow::SetText;
using charshow::Show;
using Define::TableRows;
namespace A = Define::Amisc;

constexpr engine::Color kBoss = engine::Color::FromHex(0xD9534F);
constexpr engine::Color kCell = engine::Color::FromHex(0x24303D);

EnemyInfoItem* BuildCell(engine::Transform* parent, int index) {
    // Two by two: even indexes go left, and 0 and 1 form the upper row. The columns are 336 apart
    // for cells 328 wide, a gap of 8; the rows are 200 apart for a height of 196, a gap of 4.
    const float x = index % 2 == 0 ? -168.f : 168.f;
    const float y = index < 2 ? -66.f : -266.f;
    engine::RectTransform* root =
        screenui::Panel("EnemyInfoItem" + std::to_string(index + 1), parent, {0.5f, 1}, {x, y}, {328, 196}, kCell);
    auto* item = root->gameObject()->AddComponent<EnemyInfoItem>();
    EnemyInfoItem::Widgets& w = item->widgets;
    w._Parent = root->gameObject();
    w._ImageIllu = screenui::Picture("_ImageIllu", root, {0, 1}, {10, -10}, {150, 90});
    w._Rect_Boss = screenui::Panel("_Rect_Boss", root, {0, 1}, {10, -10}, {64, 28}, kBoss);
    screenui::Label("Text", w._Rect_Boss, {0.5f, 0.5f}, {0, 0}, {64, 28}, PopupLook::kSmallSize)->SetText("BOSS");
    w._TextLevel = screenui::Label("_TextLevel", root, {1, 1}, {-10, -8}, {100, 30}, PopupLook::kSmallSize);
    w._TextLevel->SetAlignment(engine::TextAnchor::MiddleRight);
    w._TextLevel->SetColor({1, 1, 0, 1});
    w._Image_BatIcon = screenui::Picture("_Image_BatIcon", root, {1, 1}, {-10, -42}, {56, 56});
    w._Image_CharIcon = screenui::Picture("_Image_CharIcon", root, {1, 1}, {-76, -42}, {56, 56});
    engine::RectTransform* levelBack =
        screenui::Panel("LevelBack", w._Image_CharIcon->transform(), {0.5f, 0}, {0, 0}, {56, 20}, engine::Color{0, 0, 0, 0.6f});
    w._Text_CharLV = screenui::Label("_Text_CharLV", levelBack, {0.5f, 0.5f}, {0, 0}, {56, 20}, PopupLook::kSmallSize);
    engine::RectTransform* nameBox = screenui::Box("_SlideName", root, {0, 0}, {10, 64}, {308, 30});
    // The mask cuts off whatever part of the name lies outside the box. SlideText gets its label,
    // box and text rect here, before any SetInfo can call CheckText on it.
    nameBox->gameObject()->AddComponent<engine::RectMask2D>();
    w._SlideName = nameBox->gameObject()->AddComponent<SlideText>();
    w._TextName = screenui::Label("_TextName", nameBox, {0, 0.5f}, {0, 0}, {308, 30}, PopupLook::kBodySize);
    w._TextName->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._SlideName->_Text = w._TextName;
    w._SlideName->_Rect_Box = nameBox;
    w._SlideName->_Rect_Text = engine::RectTransform::Of(w._TextName->gameObject());
    engine::RectTransform* tile = screenui::Box("_Image_Tile", root, {0, 0}, {10, 34}, {32, 28});
    w._Image_Tile = tile->gameObject()->AddComponent<engine::Image>();
    w._Image_Tile->SetRaycastTarget(false);
    w._TextType = screenui::Label("_TextType", root, {0, 0}, {50, 34}, {268, 28}, PopupLook::kSmallSize);
    w._TextType->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._TextBattlePower = screenui::Label("_TextBattlePower", root, {0, 0}, {10, 6}, {308, 26}, PopupLook::kSmallSize);
    w._TextBattlePower->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._TextBattlePower->SetColor(PopupLook::kAccent);
    return item;
}

// Null for an id without a row; GetCoreEnemy passes over such ids.
const Enemy_Info* EnemyRow(const ServerData& store, std::string_view id) {
    return TableRows::Find(store.List_Enemy, [&](const Enemy_Info& e) { return e.id == id; });
}

}  // namespace

StageEnemyBoard* StageEnemyBoard::Create(engine::Transform* parent, float y) {
    engine::RectTransform* root = screenui::Panel("_EnemyBoard", parent, {0.5f, 1}, {0, y}, {680, 470}, PopupLook::kPanel);
    auto* board = root->gameObject()->AddComponent<StageEnemyBoard>();
    engine::Text* caption = screenui::Label("Caption", root, {0, 1}, {20, -16}, {300, 40}, PopupLook::kBodySize);
    caption->SetAlignment(engine::TextAnchor::MiddleLeft);
    caption->SetText(ui::LabelText("권장 전투력"));
    board->widgets._TextBattlePower = screenui::Label("_TextBattlePower", root, {1, 1}, {-20, -16}, {300, 40}, PopupLook::kBodySize);
    board->widgets._TextBattlePower->SetAlignment(engine::TextAnchor::MiddleRight);
    board->widgets._TextBattlePower->SetColor(PopupLook::kAccent);
    // The order matters: SetInfo puts entry i of the core list into cell i, so the first entry,
    // the boss if there is one, appears at the upper left.
    for (int i = 0; i < kCells; ++i) board->widgets._EnemyItem[static_cast<size_t>(i)] = BuildCell(root, i);
    return board;
}

// Works in two passes, one for the boss and one for the rest. For e1 (level 10), a boss b, e2
// (level 30) and e1 again the answer is b, e2, e1: the boss leads whatever its place or level, and
// the repeated e1 counts once.
std::optional<std::vector<std::string>> StageEnemyBoard::GetCoreEnemy(const std::vector<std::string>& enemyLocIDs) {
    // No ids at all gives nullopt, on which SetInfo leaves the cells alone. Ids that all lack a
    // row give an empty list instead, and then SetInfo hides every cell.
    if (enemyLocIDs.empty()) return std::nullopt;
    const ServerData& store = TableRows::Store();
    std::vector<std::string> out;
    for (const std::string& id : enemyLocIDs) {
        const Enemy_Info* row = EnemyRow(store, id);
        if (row && row->is_boss == 1) {
            out.push_back(id);
            // Stops at the first boss. A further boss id appears nowhere in the result, because
            // the second pass takes only rows that are not bosses.
            break;
        }
    }
    struct Other {
        std::string id;
        int level;
    };
    std::vector<Other> others;
    for (const std::string& id : enemyLocIDs) {
        const Enemy_Info* row = EnemyRow(store, id);
        if (row && row->is_boss != 1) others.push_back({id, row->cha_level});
    }
    // Stable, so enemies of equal level stay in the order of the waves; a plain sort could swap
    // them.
    std::stable_sort(others.begin(), others.end(), [](const Other& a, const Other& b) { return a.level > b.level; });
    std::vector<std::string> distinct;
    for (const Other& o : others) {
        // Searches the whole list and not just its last entry: two enemies of equal level can
        // alternate after the stable sort, as in a, b, a, so equal ids need not be neighbours.
        if (std::find(distinct.begin(), distinct.end(), o.id) == distinct.end()) distinct.push_back(o.id);
    }
    for (size_t i = 0; i < distinct.size() && i < 4; ++i) out.push_back(distinct[i]);
    return out;
}

void StageEnemyBoard::SetInfo(const engine::Ref<Stage_Info>& stageInfo) {
    if (!stageInfo) return;
    // Set before the enemies are looked at, so the power changes even for a stage whose cells are
    // left as they were.
    SetText(widgets._TextBattlePower, engine::FormatValue(stageInfo->recommend_power, "N0"));
    std::vector<std::string> ids;
    // Every wave row of the stage adds its ids in table order, repeats included; GetCoreEnemy
    // removes those. A "0" is an empty place and is dropped here, so a stage with nothing but "0"
    // counts as one without enemies.
    for (const auto& wave : TableRows::Store().List_StageEnemyLocation) {
        if (!wave || wave->stage_id != stageInfo->id) continue;
        for (const auto& id : wave->en_id_data) {
            if (id != "0") ids.push_back(id.str());
        }
    }
    const std::optional<std::vector<std::string>> core = GetCoreEnemy(ids);
    if (!core) return;
    const size_t count = core->size();
    // Hides the cells a longer list used before: with two enemies, cells 0 and 1 are shown, 2 and
    // 3 hidden.
    for (size_t i = 0; i < widgets._EnemyItem.size(); ++i) {
        if (EnemyInfoItem* cell = widgets._EnemyItem[i]) Show(cell->widgets._Parent, i < count);
    }
    // Bounded by both sizes, since the list can hold five entries, a boss and four others, while
    // there are four cells. The last of the others then gets no cell.
    for (size_t i = 0; i < count && i < widgets._EnemyItem.size(); ++i) {
        if (EnemyInfoItem* cell = widgets._EnemyItem[i]) cell->SetInfo((*core)[i], stageInfo->diff.str());
    }
}

// The first three figures are red, green and blue from 0 to 1: green, white and cyan text. The
// tile name is a string literal, so its pointer stays valid after the return.
std::optional<EnemyInfoItem::BranchLook> EnemyInfoItem::LookOf(const std::string& property_id) {
    if (property_id == "ab0001") return BranchLook{0, 1, 0, "ti0016"};
    if (property_id == "ab0002") return BranchLook{1, 1, 1, "ti0070"};
    if (property_id == "ab0003") return BranchLook{0, 1, 1, "ti0079"};
    return std::nullopt;
}

void EnemyInfoItem::SetInfo(const std::string& enemyID, const std::string& stage_diff) {
    const ServerData& store = TableRows::Store();
    // Looked up as a Ref and not as a plain pointer, because the row itself is passed on whenever
    // the hard copy is not wanted.
    engine::Ref<Enemy_Info> row = TableRows::FindRef(store.List_Enemy, [&](const Enemy_Info& e) { return e.id == enemyID; });
    if (!row) {
        // An unknown id is reported and the cell keeps its content. Ids from GetCoreEnemy were
        // found in the same table, so this concerns direct callers.
        TableRows::ReportMissing("Enemy_Info", enemyID);
        return;
    }
    // Any difficulty other than "df0002" uses the row as it stands in the table.
    SetInfo(stage_diff == "df0002" ? row->HardMode() : row);
}

void EnemyInfoItem::SetInfo(const engine::Ref<Enemy_Info>& enemy) {
    if (!enemy) return;
    SetArmoryInfo(*enemy, enemy);
    SetCharInfo(*enemy);
    // Comes last, because the name has to be in the label before CheckText looks at it.
    if (widgets._SlideName) widgets._SlideName->CheckText();
}

// `enemy` and `stats` are the same row: the first is read field by field, the second is the Ref
// that CalcPower takes. The branch look is reached in steps, from the armory id to the armory,
// from its at_id to the type, and from the type's property_id to LookOf.
void EnemyInfoItem::SetArmoryInfo(const Enemy_Info& enemy, const engine::Ref<Enemy_Info>& stats) {
    const ServerData& store = TableRows::Store();
    const std::string_view armoryId = enemy.armory_id.view();
    const Armory_Info* armory = TableRows::Find(store.List_Armory, [&](const Armory_Info& a) { return a.id == armoryId; });
    const ArmoryType_Info* type =
        armory ? TableRows::Find(store.List_ArmoryType_Info, [&](const ArmoryType_Info& t) { return t.id == armory->at_id; })
               : nullptr;
    if (widgets._ImageIllu) widgets._ImageIllu->SetTexture(A::GetArmoryIlluTexture(armoryId));
    Show(widgets._Rect_Boss, enemy.is_boss == 1);
    SetText(widgets._TextLevel, engine::Composite("LV.{0}", {enemy.cha_level}));
    A::SetLocalizedText(widgets._TextName, Define::Localized::AR, armoryId, false);
    // Without an armory row there is no type either, so type text, colour and tile stay as they
    // were, while picture, name, level and power are still set from the enemy row.
    if (armory) A::SetLocalizedText(widgets._TextType, Define::Localized::AR_TYPE, armory->at_id.view(), false);
    if (type) {
        if (const std::optional<BranchLook> look = LookOf(type->property_id.str())) {
            if (widgets._TextType) widgets._TextType->SetColor({look->r, look->g, look->b, 1});
            if (widgets._Image_Tile) widgets._Image_Tile->SetSprite(A::GetSprite(look->tile));
        }
    }
    // On a hard stage this Ref is the hard copy, so the power shown is worked out from its
    // figures.
    SetText(widgets._TextBattlePower, engine::FormatValue(A::CalcPower(stats), "N0"));
    if (widgets._Image_BatIcon) widgets._Image_BatIcon->SetTexture(A::GetArmoryBattleTexture(armoryId));
}

void EnemyInfoItem::SetCharInfo(const Enemy_Info& enemy) {
    const Character_Info* info = TableRows::Find(TableRows::Store().List_CharacterInfo,
                                                 [&](const Character_Info& c) { return c.id == enemy.cha_id; });
    // An unknown commander falls back to the icon of id "0", so the previous enemy's icon is not
    // left standing beside the new level.
    if (widgets._Image_CharIcon) widgets._Image_CharIcon->SetTexture(A::GetCharacterIconTexture(info ? info->id.view() : "0"));
    SetText(widgets._Text_CharLV, std::to_string(enemy.cha_level));
}
