/*
 * Turns table rows and the player's owned rows into values a screen can draw: looks, colours,
 * texts and ids. Nothing here keeps state or writes to the store; whatever a function needs comes
 * in as an argument. RFOf pairs a reinforce id with its reached level, which RFLevelRow then turns
 * into a table row and EffectLine into text. StepLookOf and ReinforceRefusal encode the same level
 * requirement, so the two must change together.
 */
#include "armory/EnhanceRules.h"

#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/format/Format.h"

using Define::TableRows;

namespace armory {

// The id comes from the armory kind's row, the level from the owned row. None, or a number outside
// the enum, gives no pick.
std::optional<RFPick> RFOf(const Armory_Info& row, const UserArmoryInven_Info& owned, RFType type) {
    switch (type) {
        case RFType::Firearm: return RFPick{row.rf_id_1.str(), owned.rf_lv_1};
        case RFType::Armour: return RFPick{row.rf_id_2.str(), owned.rf_lv_2};
        case RFType::Specialization: return RFPick{row.rf_id_3.str(), owned.rf_lv_3};
        default: return std::nullopt;
    }
}

// At armory level 12 with rfLevel 1, step 0 needs 5 and is Able, step 1 needs 10 and is Current,
// step 2 needs 15 and is Unable.
StepLook StepLookOf(int armoryLevel, int step, int rfLevel) {
    // The level requirement comes first: a next step out of reach is gray, not yellow.
    if (armoryLevel < 5 * (step + 1)) return StepLook::Unable;
    if (step < rfLevel) return StepLook::Able;
    if (step == rfLevel) return StepLook::Current;
    return StepLook::Unable;
}

engine::Color ColourOf(StepLook look) {
    switch (look) {
        case StepLook::Able: return kStepGreen;
        case StepLook::Current: return kStepYellow;
        default: return kStepGray;
    }
}

// The cap is tested first, so a finished row reports that and not a level shortage. At rfLevel 2
// the armory needs level 15, the same limit StepLookOf sets for step 2.
const char* ReinforceRefusal(int rfLevel, int armoryLevel) {
    if (rfLevel >= kReinforceSteps) return "Max Lv 경고";
    if (armoryLevel < 5 * rfLevel + 5) return "레벨 부족";
    return nullptr;
}

const ArmoryRF_Info* RFLevelRow(const ServerData& store, const std::string& rfId, int level) {
    return TableRows::Find(store.List_ArmoryRF, [&](const ArmoryRF_Info& r) { return r.rf_id == rfId && r.level == level; });
}

std::string EffectLine(const ArmoryRF_Type& type, const ArmoryRF_Info* current, const ArmoryRF_Info& next, int which) {
    const engine::Str& stat = which == 1 ? type.st_id_1 : type.st_id_2;
    // Leaves before the text lookup, since "0" marks an unused stat and has no line.
    if (stat == "0") return "";
    const int nextParam = which == 1 ? next.param_1 : next.param_2;
    // A missing current row counts as 0, so the whole next value shows. With 30 reached and 45
    // next, the line shows 15.
    const int curParam = current ? (which == 1 ? current->param_1 : current->param_2) : 0;
    const bool percent = (which == 1 ? next.is_percent_1 : next.is_percent_2) == 1;
    return engine::Composite("{0} {1}{2} {3}",
                             {Define::Amisc::GetLocalizedString(Define::Localized::STATS, stat.str(), false),
                              nextParam - curParam, std::string(percent ? "%" : ""), Define::Localizing::GetText("증가")});
}

std::optional<SASlot> SASlotOf(const Armory_Info& row, const UserArmoryInven_Info& o, int index) {
    // Slots 0 to 4 point into the kind's row and 5 to 9 into the owned row. The order must match
    // `open` below, because one index reads both.
    const engine::Str* ids[10] = {&row.sa_id_1, &row.sa_id_2, &row.sa_id_3, &row.sa_id_4, &row.sa_id_5,
                                  &o.sa_id_6,   &o.sa_id_7,   &o.sa_id_8,   &o.sa_id_9,   &o.sa_id_10};
    const int open[10] = {1, o.is_get_sa_2, o.is_get_sa_3, o.is_get_sa_4, o.is_get_sa_5,
                          o.is_get_sa_6, o.is_get_sa_7, o.is_get_sa_8, o.is_get_sa_9, o.is_get_sa_10};
    if (index < 0 || index > 9) return std::nullopt;
    return SASlot{ids[index]->str(), open[index] == 1};
}

const ArmorySA_Open* SAOpenRow(const ServerData& store, const Armory_Info& row, int index) {
    return TableRows::Find(store.List_ArmorySAOpenInfo, [&](const ArmorySA_Open& s) {
        // slot_num counts from 1 while index counts from 0: index 2 finds slot_num 3.
        return s.property_id == row.property_id && s.rating_id == row.rating_id && s.slot_num == index + 1;
    });
}

int FilledPairs(const std::array<MatNeed, 4>& pairs) {
    int n = 0;
    for (const MatNeed& m : pairs)
        if (!IsEmptyPair(m)) ++n;
    return n;
}

CountText CountOf(const ServerData& store, const MatNeed& need) {
    const UserMatInven_Info* stack =
        TableRows::Find(store.List_User_Material, [&](const UserMatInven_Info& m) { return m.material_id == need.id; });
    if (!stack) return {engine::Composite("0/{0}", {need.ea}), kCountShort};
    // An exact match is enough: 5 owned of 5 needed is green.
    return {engine::Composite("{0}/{1}", {stack->ea, need.ea}), stack->ea >= need.ea ? kCountEnough : kCountShort};
}

float HolderX(int i, int n, float w, float c, float space) {
    const float first = c / 2 - static_cast<float>(n - 1) * (w / 2 + space);
    return first + static_cast<float>(i) * (w + space);
}

}  // namespace armory
