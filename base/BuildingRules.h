#pragma once
// The rules a building site is drawn by, shared by the site buttons of a base and the detail
// board of the selected site: the state a site is in, its yield, its production time, its
// countdown and the crystal price of finishing it at once. Both views read the same rows and the
// same clock, so they must not disagree beyond the one second the board counts as over.
#include "data/BuildingState.h"

#include "engine/format/DateTime.h"
#include "engine/json/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ServerData;
struct Building_Info;
struct CountryUp_Info;
struct UserBuilding_Info;
struct UserCountry_Info;

namespace base {

// Whether the very second of a finish time counts as passed. The site buttons keep a site running
// through that second; the detail board already shows it done.
enum class FinishSecond { Running, Passed };

// The finish of a construction or production: none for a "no time" text ("0000...") or a text
// that is not a time; such a finish counts as reached, so a running site never waits on it.
std::optional<engine::DateTime> FinishTime(std::string_view text);
bool Reached(std::string_view finish, engine::DateTime now, FinishSecond atFinish);

// The state of a site from its table row, the player's row (null before building), the stars of
// its country on normal difficulty and the server clock. Five stars per site number open it.
Define::BUILDINGSTATE DeriveState(const Building_Info& building, const UserBuilding_Info* user, int stars,
                                  engine::DateTime now, FinishSecond atFinish);

// The table row of a building, or null.
engine::Ref<Building_Info> BuildingRow(const ServerData& store, std::string_view building_id);
// The player's row of a building, or null.
const UserBuilding_Info* UserRow(const ServerData& store, std::string_view building_id);

// Runs `derive` unless a derivation is already under way: a gauge that finds its finish passed
// derives the state again, and that derivation draws the gauge once more.
template <class F>
void DeriveOnce(bool& deriving, F&& derive) {
    if (deriving) return;
    deriving = true;
    derive();
    deriving = false;
}

// Whether a per-frame redraw of a countdown has anything new to show. The clock moves once a
// second, so a redraw with the second, the player's row (a replaced list gives a new one) and the
// state of the last one would write the same texts again; skipping it keeps the idle frames of
// the base free of formatting and allocation.
class RedrawGate {
public:
    bool Changed(int64_t second, const void* row, int state) {
        if (drawn_ && second == second_ && row == row_ && state == state_) return false;
        drawn_ = true;
        second_ = second;
        row_ = row;
        state_ = state;
        return true;
    }
    // The next redraw happens whatever it reads (the view was drawn anew by other means).
    void Reset() { drawn_ = false; }

private:
    bool drawn_ = false;
    int64_t second_ = 0;
    const void* row_ = nullptr;
    int state_ = 0;
};

// Output raised by a commander's smt above 50: floor(((smt - 50) * 0.005 + 1) * count), in single
// precision; 50 or less leaves the count.
int SmtAmount(int count, int smt);
// The same product at any smt, below 50 too (a lower output): the dispatch overview's yield of a
// commander whose smt is read from his current stats.
int SmtFactorAmount(int count, int smt);
// Production seconds shortened by the stored ls above 50: sec * ((ls - 50) * -0.002 + 1), single
// precision.
float ProductionTotal(const Building_Info& building, const UserBuilding_Info* user);
// Extra output of the country's headquarters level 1 to 3; nothing without a row or at level 0.
int HeadquartersBonus(const ServerData& store, const Building_Info& building);
// The dispatched commander's smt at his level; 0 when he is missing from the inventory or table.
int CommanderSmt(const ServerData& store, int cha_seq);

// "hh:mm:ss" with the whole hours first, any number of digits.
std::string Countdown(int64_t seconds);
// Share done of a running countdown; a total of 0 (or less) is done.
float Progress(double remainSeconds, float totalSeconds);
// Crystals to finish at once: one per remaining minute, halves to even; nothing once finished.
int InstantPrice(double remainSeconds);
// The same price from a finish text at `now`; none when the text holds no time.
std::optional<int> PriceUntil(std::string_view finish, engine::DateTime now);

// The player's headquarters row of a country, or null (level 0, nothing running).
const UserCountry_Info* CountryRow(const ServerData& store, std::string_view map_id);
// The upgrade of a country to `level`, or null.
const CountryUp_Info* UpgradeRow(const ServerData& store, std::string_view map_id, int level);

}  // namespace base
