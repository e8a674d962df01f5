/*
 * Fills the board that describes one commander: stats with their bonuses, armory, skill, medals
 * and tactical training. SetInfo is the entry point and hands each area to its own setter, which
 * looks the ids up in ServerData and writes the widgets. ComputeStats and ComputeTraining do the
 * calculations from the store alone and touch no widget. The setters also leave the current ids in
 * the widgets, where the button listeners added once by WireCells read them to open an
 * explanation.
 */
#include "commanders/CharBotInfo.h"

#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "commanders/TrainingIcon.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"

#include "data/AmiscAssets.h"
#include "data/AmiscStats.h"
#include "data/ArmoryCalcStat.h"
#include "data/Command_Info.h"
#include "data/Command_Stat.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
using Define::TableRows;

namespace {

// Both overloads accept null, so the setters can switch widgets without checking that a layout has
// them.
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::Graphic* g, bool on) {
    if (g) g->gameObject()->SetActive(on);
}

// Rounds before formatting, halves going to the even neighbour: 1234.5 becomes 1234 and reads
// "1,234".
std::string Total(float v) { return engine::FormatValue(engine::RoundHalfEvenToInt(v), "N0"); }

// Makes a caption, a total and a bonus text side by side. Only the last two are returned, because
// the caption never changes after this. The offsets end at x + 210, so the second column at 220
// stays clear of the first.
CharBotInfo::ValueText Row(engine::Transform* parent, const std::string& label, float x, float y) {
    charui::Label(label, parent, {0, 1}, {x + 10, y}, {60, 28}, PopupLook::kSmallSize)->SetText(label);
    CharBotInfo::ValueText v;
    v.SumVal = charui::Label("SumVal", parent, {0, 1}, {x + 66, y}, {72, 28}, PopupLook::kSmallSize);
    v.PlusVal = charui::Label("PlusVal", parent, {0, 1}, {x + 140, y}, {70, 28}, PopupLook::kSmallSize);
    v.PlusVal->SetColor(engine::Color::FromHex(0x3CB371));
    return v;
}

}  // namespace

CharBotInfo* CharBotInfo::Build(engine::Transform* parent) {
    engine::RectTransform* root = charui::Panel("CharBotInfo", parent, {0.5f, 0}, {0, 100}, {720, 190}, PopupLook::kPanel);
    CharBotInfo* board = root->gameObject()->AddComponent<CharBotInfo>();
    Widgets& widgets = board->widgets;
    // The captions must keep the order in which ComputeStats fills its arrays: ap, ls, smt on one
    // side and hp, def, avoid on the other.
    const char* charLabels[] = {"AP", "LS", "SMT"};
    const char* armoryLabels[] = {"HP", "DEF", "AVO"};
    for (int i = 0; i < 3; ++i) {
        widgets._Text_CharStat[static_cast<size_t>(i)] = Row(root, charLabels[i], 0, -12.0f - 32.0f * static_cast<float>(i));
        widgets._Text_ArmoryStat[static_cast<size_t>(i)] = Row(root, armoryLabels[i], 220, -12.0f - 32.0f * static_cast<float>(i));
    }
    widgets._Image_Armory = charui::Picture("_Image_Armory", root, {1, 1}, {-200, -12}, {80, 80});
    widgets._Image_Grade = charui::Picture("_Image_Grade", root, {1, 1}, {-252, -8}, {28, 28});
    engine::RectTransform* skill = charui::Panel("_Skill", root, {1, 1}, {-100, -12}, {80, 80}, PopupLook::kBorder);
    widgets._Skill._Image_Skill = charui::Picture("_Image_Skill", skill, {0.5f, 0.5f}, {0, 0}, {76, 76});
    widgets._Skill._Button_Skill = skill->gameObject()->AddComponent<engine::Button>();
    // The two medal slots stand 88 units apart, at -12 and -100. Each holds both a dash and a
    // picture, and SetMedal shows one of them.
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform* m = charui::Panel("_Medal" + std::to_string(i + 1), root, {1, 1},
                                                 {-10, -12.0f - 88.0f * static_cast<float>(i)}, {64, 64}, PopupLook::kBorder);
        MedalItem& item = widgets._Medal[static_cast<size_t>(i)];
        item._Obj_None = charui::Label("_Obj_None", m, {0.5f, 0.5f}, {0, 0}, {64, 64}, PopupLook::kSmallSize)->gameObject();
        item._Obj_None->GetComponent<engine::Text>()->SetText("-");
        item._Image_Medal = charui::Picture("_Image_Medal", m, {0.5f, 0.5f}, {0, 0}, {60, 60});
        item._Button_Medal = m->gameObject()->AddComponent<engine::Button>();
    }
    // Cells of 46 units at a pitch of 50, so the first starts at 10 and the ninth at 410.
    for (int i = 0; i < kTrainingCells; ++i) {
        engine::RectTransform* cell = charui::Box("TT" + std::to_string(i), root, {0, 0},
                                                  {10.0f + 50.0f * static_cast<float>(i), 10}, {46, 46});
        TacticalTraining& t = widgets.TT[static_cast<size_t>(i)];
        t._parent = cell->gameObject();
        t._None = charui::Panel("_None", cell, {0.5f, 0.5f}, {0, 0}, {46, 46}, PopupLook::kDisabled)->gameObject();
        engine::RectTransform* info = charui::Panel("_Info", cell, {0.5f, 0.5f}, {0, 0}, {46, 46}, PopupLook::kBorder);
        t._Info = info->gameObject();
        t._Image_TTA = charui::Picture("_Image_TTA", info, {0.5f, 0.5f}, {0, 0}, {42, 42});
        t._Text_Lv = charui::Label("_Text_Lv", info, {0.5f, 0}, {0, 8}, {46, 18}, 14);
        // The button sits on the cell and not on the info panel, so it can be pressed in every
        // state; the listener has to check whether there is something to explain.
        t._Button_TTA = cell->gameObject()->AddComponent<engine::Button>();
    }
    // Must come after the widgets are filled: WireCells skips a missing button and does not try
    // again.
    board->WireCells();
    return board;
}

// Adds the listeners once. SetTTAImage calls it too, so a board that did not come from Build is
// wired at its first fill.
void CharBotInfo::WireCells() {
    if (wired_) return;
    wired_ = true;
    if (widgets._Skill._Button_Skill)
        widgets._Skill._Button_Skill->onClick.AddListener([this] {
            // SetSkill stores "0" for every form of no skill, so this one comparison is enough.
            if (widgets._Skill.sk_id != "0") Explain(widgets._Skill.sk_id);
        });
    for (auto& m : widgets._Medal)
        if (m._Button_Medal)
            m._Button_Medal->onClick.AddListener([&m] {
                if (!m.md_id.empty()) Explain(m.md_id);
            });
    for (auto& t : widgets.TT)
        if (t._Button_TTA)
            t._Button_TTA->onClick.AddListener([&t] {
                // Open but unlearnt cells and locked ones have their info panel hidden, so
                // pressing them does nothing, not even a click sound.
                if (t._Info && t._Info->activeSelf() && t.TTAInfo) Explain(t.TTAInfo->id);
            });
}

// The click sounds even when there is no popup manager to open the explanation.
void CharBotInfo::Explain(const std::string& id) {
    B_SoundManager::PlayClick();
    // The battle scene's own explanation popup is not built; the menus' one serves there too.
    if (PopupManager::Instance) PopupManager::Instance->OpenItemExplain(id);
}

// Works out the twelve stat texts. They start as dashes and "(+0)", so an early return for a
// missing commander still gives a complete, neutral board.
CharBotInfo::StatTexts CharBotInfo::ComputeStats(const ServerData& store, const engine::Ref<UserCharInven_Info>& inven) {
    StatTexts t;
    t.charSum.fill("-");
    t.armorySum.fill("-");
    t.charPlus.fill("(+0)");
    t.armoryPlus.fill("(+0)");
    if (!inven) return t;
    const Character_Info* info = commanders::CharacterOf(store, inven->cha_id);
    if (!info) return t;
    // The commander's own abilities at this level, without any equipment. The bonuses further down
    // are measured against these.
    const int base[3] = {A::CharLvAbility(inven->level, info->ap), A::CharLvAbility(inven->level, info->ls),
                         A::CharLvAbility(inven->level, info->smt)};
    // Commanders numbered 1000 and up show their level abilities only: the bonuses stay "(+0)" and
    // the armory column stays dashed.
    if (commanders::IdNumber(inven->cha_id) > 999) {
        for (int i = 0; i < 3; ++i) t.charSum[static_cast<size_t>(i)] = std::to_string(base[i]);
        return t;
    }
    const Command_Info command(inven);
    Char_Stat c;
    // With an armory equipped the combined calculation supplies both the commander's and the
    // armory's totals; without one only the commander's are calculated.
    if (inven->armory_seq != 0) {
        const Command_Stat stat(command, store);
        c = stat.char_stat;
        const auto owned = TableRows::FindRef(store.List_User_Armory,
                                              [&](const UserArmoryInven_Info& a) { return a.seq == inven->armory_seq; });
        if (owned) {
            // The same armory calculated without the commander. The difference between the two is
            // the bonus in brackets: a total of 1250.4 against 1200 alone reads "1,250" and
            // "(+50)".
            const Define::ArmoryCalcStat alone(owned, store);
            const float total[3] = {stat.armory_stat.hp, stat.armory_stat.def, stat.armory_stat.avoid};
            const float own[3] = {alone._ArmoryStat.hp, alone._ArmoryStat.def, alone._ArmoryStat.avoid};
            for (int i = 0; i < 3; ++i) {
                const int rounded = engine::RoundHalfEvenToInt(total[i]);
                t.armorySum[static_cast<size_t>(i)] = engine::FormatValue(rounded, "N0");
                // The bonus is fractional; the format rounds it for the text.
                t.armoryPlus[static_cast<size_t>(i)] = engine::Composite(
                    "(+{0})", {engine::FormatValue(static_cast<float>(rounded) - own[i], "N0")});
            }
        } else {
            // The armory column keeps its dashes here, while the commander's totals from the
            // combined calculation are still shown below.
            TableRows::ReportMissing("UserArmoryInven_Info", std::to_string(inven->armory_seq));
        }
    } else {
        c = UnequipChar_Stat(command, store).char_stat;
    }
    const float values[3] = {c.ap, c.ls, c.smt};
    for (int i = 0; i < 3; ++i) {
        // Total rounds in the same way, so the sum and the bonus agree: 130.6 over a base of 120
        // gives "131" and "(+11)".
        const int rounded = engine::RoundHalfEvenToInt(values[i]);
        t.charSum[static_cast<size_t>(i)] = Total(values[i]);
        t.charPlus[static_cast<size_t>(i)] =
            engine::Composite("(+{0})", {engine::FormatValue(rounded - base[i], "N0")});
    }
    return t;
}

// Returns how many cells the rating opens and which abilities are learnt, in display order. Learnt
// abilities are packed together, so an unlearnt one leaves no gap.
CharBotInfo::TrainingCells CharBotInfo::ComputeTraining(const ServerData& store, const UserCharInven_Info& inven) {
    TrainingCells cells;
    const Character_Info* info = commanders::CharacterOf(store, inven.cha_id);
    if (!info) return cells;
    const std::string& r = info->rating_id;
    // Each step down in rating opens one cell fewer, from nine to six; an unknown rating opens
    // none.
    cells.open = r == "rt0001" ? 9 : r == "rt0002" ? 8 : r == "rt0003" ? 7 : r == "rt0004" ? 6 : 0;
    if (commanders::IdNumber(r) >= 1000) return cells;
    const CharacterTacticalTraining_Info* board = TableRows::Find(
        store.List_CharacterTTInfo, [&](const CharacterTacticalTraining_Info& t) { return t.id == info->tt_id; });
    if (!board) {
        // Having no training board is a normal case and passes silently; only an id that should
        // have a row is reported.
        if (!TableRows::IsNone(info->tt_id)) TableRows::ReportMissing("CharacterTacticalTraining_Info", info->tt_id);
        return cells;
    }
    const auto& grid = board->tta_id;
    const auto& learnt = inven.is_tta;
    // Each row is read middle column first, then left, then right: a row with x, y, z all learnt
    // is listed as y, x, z.
    constexpr size_t kOrder[3] = {1, 0, 2};
    // Only cells both grids have are read, and never more than the nine cells can show.
    for (size_t row = 0; row < grid.rows(); ++row) {
        for (size_t col : kOrder) {
            if (col >= grid.cols() || row >= learnt.rows() || col >= learnt.cols()) continue;
            const std::string& id = grid(row, col);
            // A cell counts only if it holds an ability and the player's grid has exactly 1 at the
            // same place.
            if (id == "0" || learnt(row, col) != 1) continue;
            if (static_cast<int>(cells.learnt.size()) >= kTrainingCells) return cells;
            auto ability = TableRows::FindRef(store.List_CharacterTTAInfo,
                                              [&](const CharacterTacticalTrainingAbility_Info& a) { return a.id == id; });
            // A learnt ability without a table row is reported and skipped, and the following ones
            // move up.
            if (!ability) {
                TableRows::ReportMissing("CharacterTacticalTrainingAbility_Info", id);
                continue;
            }
            cells.learnt.push_back(std::move(ability));
        }
    }
    return cells;
}

// Shows one owned commander. For null the setters receive zeros and "0", so the previous
// commander's pictures, medals and skill are cleared as well.
void CharBotInfo::SetInfo(const engine::Ref<UserCharInven_Info>& char_inven) {
    SetStat(char_inven);
    const ServerData* store = ServerData::Instance;
    const Character_Info* info = char_inven && store ? commanders::CharacterOf(*store, char_inven->cha_id) : nullptr;
    SetSkill(info ? info->skill_id : "0");
    SetMedal(char_inven ? char_inven->md_seq_1 : 0, char_inven ? char_inven->md_seq_2 : 0);
    SetArmoryImage(char_inven ? char_inven->armory_seq : 0);
    SetTTAImage(char_inven);
}

void CharBotInfo::SetStat(const engine::Ref<UserCharInven_Info>& char_inven) {
    const ServerData* store = ServerData::Instance;
    // Without a store the texts keep what they showed before.
    if (!store) return;
    const StatTexts t = ComputeStats(*store, char_inven);
    for (size_t i = 0; i < 3; ++i) {
        if (widgets._Text_CharStat[i].SumVal) widgets._Text_CharStat[i].SumVal->SetText(t.charSum[i]);
        if (widgets._Text_CharStat[i].PlusVal) widgets._Text_CharStat[i].PlusVal->SetText(t.charPlus[i]);
        if (widgets._Text_ArmoryStat[i].SumVal) widgets._Text_ArmoryStat[i].SumVal->SetText(t.armorySum[i]);
        if (widgets._Text_ArmoryStat[i].PlusVal) widgets._Text_ArmoryStat[i].PlusVal->SetText(t.armoryPlus[i]);
    }
}

// Goes from the equipped sequence number to the owned item and from there to its table row, which
// has the rating and the icon. Zero means nothing is equipped.
void CharBotInfo::SetArmoryImage(int ar_seq) {
    const ServerData* store = ServerData::Instance;
    const UserArmoryInven_Info* owned =
        store && ar_seq != 0
            ? TableRows::Find(store->List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == ar_seq; })
            : nullptr;
    const Armory_Info* info =
        owned ? TableRows::Find(store->List_Armory, [&](const Armory_Info& a) { return a.id == owned->armory_id; }) : nullptr;
    if (owned && !info) TableRows::ReportMissing("Armory_Info", owned->armory_id);
    // Both pictures are switched before the early return; otherwise the previous commander's
    // armory would stay visible.
    Show(widgets._Image_Grade, info != nullptr);
    Show(widgets._Image_Armory, info != nullptr);
    if (!info) return;
    if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(A::GetRatingTexture(info->rating_id));
    if (widgets._Image_Armory) widgets._Image_Armory->SetTexture(A::GetArmoryIconTexture(info->id));
}

// Fills both slots independently, so one empty or unresolved medal does not affect the other.
void CharBotInfo::SetMedal(int md_seq_1, int md_seq_2) {
    const ServerData* store = ServerData::Instance;
    const int seqs[2] = {md_seq_1, md_seq_2};
    for (size_t i = 0; i < 2; ++i) {
        MedalItem& m = widgets._Medal[i];
        const UserMedal_Info* owned =
            store && seqs[i] != 0
                ? TableRows::Find(store->List_User_Medal, [&](const UserMedal_Info& u) { return u.seq == seqs[i]; })
                : nullptr;
        const Medal_Info* medal =
            owned ? TableRows::Find(store->List_Medal, [&](const Medal_Info& x) { return x.id == owned->medal_id; }) : nullptr;
        // Names the table where the lookup stopped: the player's medals if the sequence number was
        // not found, the medal table if only the definition is missing.
        if (seqs[i] != 0 && !medal) TableRows::ReportMissing(owned ? "Medal_Info" : "UserMedal_Info",
                                                             owned ? owned->medal_id : std::to_string(seqs[i]));
        // An empty id makes the slot's button do nothing, matching the dash shown in place of the
        // picture.
        m.md_id = medal ? medal->id : "";
        Show(m._Obj_None, !medal);
        Show(m._Image_Medal, medal != nullptr);
        if (medal && m._Image_Medal) m._Image_Medal->SetTexture(A::GetMedalIconTexture(medal->id));
    }
}

void CharBotInfo::SetSkill(const std::string& sk_id) {
    const bool none = TableRows::IsNone(sk_id);
    // Brings all spellings of none down to "0", the value the skill button compares with.
    widgets._Skill.sk_id = none ? "0" : sk_id;
    Show(widgets._Skill._Image_Skill, !none);
    if (!none && widgets._Skill._Image_Skill) widgets._Skill._Image_Skill->SetTexture(A::GetSkillIcon(std::string_view(sk_id)));
}

void CharBotInfo::SetTTAImage(const engine::Ref<UserCharInven_Info>& char_inven) {
    WireCells();
    // Cleared first, so a cell that shows no ability this time does not hold on to the previous
    // commander's.
    for (auto& t : widgets.TT) t.TTAInfo = nullptr;
    const ServerData* store = ServerData::Instance;
    const TrainingCells cells = store && char_inven ? ComputeTraining(*store, *char_inven) : TrainingCells{};
    // Learnt abilities fill the first cells, open ones follow empty, and the rest are covered.
    // With rating rt0003 and four learnt, cells 0 to 3 show icons, 4 to 6 are empty and 7 and 8
    // are covered.
    for (size_t i = 0; i < widgets.TT.size(); ++i) {
        TacticalTraining& t = widgets.TT[i];
        if (i < cells.learnt.size()) {
            t.TTAInfo = cells.learnt[i];
            Show(t._None, false);
            Show(t._Info, true);
            trainingui::ShowTrainingIcon(t._Image_TTA, t._Text_Lv, *t.TTAInfo);
        } else if (static_cast<int>(i) < cells.open) {
            Show(t._None, false);
            Show(t._Info, false);
        } else {
            Show(t._None, true);
            Show(t._Info, false);
        }
    }
}
