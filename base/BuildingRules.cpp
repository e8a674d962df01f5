/*
 * Works out what a site or headquarters shows from the store's rows and a clock the caller passes
 * in, keeping no state of its own. DeriveState rests on Reached and Reached on FinishTime, which
 * PriceUntil shares, so states and prices read a finish text the same way. The row lookups scan
 * their lists from the front, skip null entries and return the first match.
 */
#include "base/BuildingRules.h"

#include "data/AmiscStats.h"
#include "data/ServerData.h"
#include "engine/format/Format.h"

#include <cmath>

namespace base {

using Define::BUILDINGSTATE;

std::optional<engine::DateTime> FinishTime(std::string_view text) {
    if (text.starts_with("0000")) return std::nullopt;
    return engine::DateTime::Parse(text);
}

bool Reached(std::string_view finish, engine::DateTime now, FinishSecond atFinish) {
    const std::optional<engine::DateTime> at = FinishTime(finish);
    if (!at) return true;
    // With the finish and the clock both at 12:00:00, Passed gives true and Running gives false; a
    // second later both give true.
    return atFinish == FinishSecond::Passed ? now >= *at : now > *at;
}

BUILDINGSTATE DeriveState(const Building_Info& building, const UserBuilding_Info* user, int stars,
                          engine::DateTime now, FinishSecond atFinish) {
    // The tests run in order and the first that holds decides. Site number 2 needs 10 stars, so 9
    // stars give close even when the player already has a row for it.
    if (stars < building.soket_id * 5) return BUILDINGSTATE::close;
    if (!user) return BUILDINGSTATE::constructAble;
    // Time is tested before is_build, so that flag counts only once the construction time has
    // passed.
    if (!Reached(user->create_time.view(), now, atFinish)) return BUILDINGSTATE::constructing;
    if (user->is_build == 0) return BUILDINGSTATE::constructed;
    if (user->cha_seq == 0) return BUILDINGSTATE::waitingWithout;
    if (user->is_start == 0) return BUILDINGSTATE::waitingWith;
    return Reached(user->production_time.view(), now, atFinish) ? BUILDINGSTATE::harvested : BUILDINGSTATE::harvesting;
}

engine::Ref<Building_Info> BuildingRow(const ServerData& store, std::string_view building_id) {
    for (const auto& row : store.List_Building)
        if (row && row->id == building_id) return row;
    return nullptr;
}

const UserBuilding_Info* UserRow(const ServerData& store, std::string_view building_id) {
    for (const auto& row : store.List_User_Building)
        if (row && row->b_id == building_id) return row.get();
    return nullptr;
}

int SmtAmount(int count, int smt) { return smt <= 50 ? count : SmtFactorAmount(count, smt); }

int SmtFactorAmount(int count, int smt) {
    // Each product is stored before the next step so it is rounded to single precision there.
    const float step = static_cast<float>(smt - 50) * 0.005f;
    // For smt 150 and count 7 the step is 0.5 and the factor 1.5; the product 10.5 is floored to
    // 10.
    const float factor = step + 1.0f;
    const float amount = factor * static_cast<float>(count);
    return static_cast<int>(std::floor(amount));
}

float ProductionTotal(const Building_Info& building, const UserBuilding_Info* user) {
    const float sec = static_cast<float>(building.sec);
    if (!user || user->cha_ls <= 50) return sec;
    // An ls of 100 gives a step of about -0.1, so 600 seconds become about 540.
    const float step = static_cast<float>(user->cha_ls - 50) * -0.002f;
    const float factor = step + 1.0f;
    return sec * factor;
}

int HeadquartersBonus(const ServerData& store, const Building_Info& building) {
    const UserCountry_Info* row = CountryRow(store, building.map_id.view());
    switch (row ? row->level : 0) {
        case 1: return building.add_ea_wf_lv_1;
        case 2: return building.add_ea_wf_lv_2;
        case 3: return building.add_ea_wf_lv_3;
        default: return 0;
    }
}

const UserCountry_Info* CountryRow(const ServerData& store, std::string_view map_id) {
    for (const auto& row : store.List_User_Country)
        if (row && row->map_id == map_id) return row.get();
    return nullptr;
}

const CountryUp_Info* UpgradeRow(const ServerData& store, std::string_view map_id, int level) {
    for (const auto& row : store.List_CountryUp)
        if (row && row->map_id == map_id && row->level == level) return row.get();
    return nullptr;
}

int CommanderSmt(const ServerData& store, int cha_seq) {
    for (const auto& owned : store.List_User_Character) {
        // The owned row gives the level and cha_id, and the table row with that id gives the smt
        // to scale. The first row with this seq settles the result, found in the table or not.
        if (!owned || owned->seq != cha_seq) continue;
        for (const auto& info : store.List_CharacterInfo)
            if (info && info->id == owned->cha_id.view()) return Define::Amisc::CharLvAbility(owned->level, info->smt);
        return 0;
    }
    return 0;
}

std::string Countdown(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // 3725 seconds give 01:02:05.
    return engine::Composite("{0:D2}:{1:D2}:{2:D2}",
                             {static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                              static_cast<long long>(seconds % 60)});
}

float Progress(double remainSeconds, float totalSeconds) {
    // The negated test also takes in NaN and keeps zero out of the division. With 30 of 120
    // seconds left the share is 0.75; more time left than the total gives a negative share.
    if (!(totalSeconds > 0)) return 1;
    return 1.0f - static_cast<float>(remainSeconds) / totalSeconds;
}

int InstantPrice(double remainSeconds) {
    if (!(remainSeconds > 0)) return 0;
    const float minutes = static_cast<float>(remainSeconds) / 60.0f;
    // 150 seconds are 2.5 minutes and cost 2, 210 seconds are 3.5 and cost 4, and the last 30
    // seconds cost 0.
    return engine::RoundHalfEvenToInt(minutes);
}

std::optional<int> PriceUntil(std::string_view finish, engine::DateTime now) {
    const std::optional<engine::DateTime> at = FinishTime(finish);
    if (!at) return std::nullopt;
    // A finish already past gives a negative difference and so a price of 0, not an empty result.
    return InstantPrice(static_cast<double>(at->ToSeconds() - now.ToSeconds()));
}

}  // namespace base
