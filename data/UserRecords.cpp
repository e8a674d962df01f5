/*
 * Holds the account setters that change more than one field: a crystal total is split over two
 * counts, and a fuel change may move its time stamp.
 */
#include "data/UserRecords.h"

#include "data/ServerData.h"
#include "engine/core/Log.h"
#include "engine/format/DateTime.h"

void User_Info::Crystal(int64_t total) {
    const int64_t fall = crystal + pay_crystal - total;
    // With crystal 100 and pay_crystal 50, a total of 120 is a fall of 30 and leaves 100 and 20; a
    // total of 80 is a fall of 70, more than 50, and leaves 80 and 0.
    if (pay_crystal >= fall) {
        pay_crystal = total - crystal;
    } else {
        crystal = total;
        pay_crystal = 0;
    }
}

void User_Info::Fuel(int value) {
    if (value == current_fuel) return;
    const ServerData* store = ServerData::Instance;
    const UserLevel_Info* level = nullptr;
    if (store) {
        for (const auto& row : store->List_UserLevelInfo) {
            if (row && row->level == user_level) {
                level = row.get();
                break;
            }
        }
    }
    // Must be taken before current_fuel is overwritten.
    const bool rising = value > current_fuel;
    current_fuel = value;
    if (!level) {
        // Every level the server grants has a row; without one the stamp cannot be judged.
        engine::Log::Warning("no level row for account level {}; fuel stamp left as it was", user_level);
        return;
    }
    const bool stamped = !engine::DateTime::IsNone(last_use_fuel_time);
    if (rising && value >= level->max_fuel && stamped) {
        last_use_fuel_time = engine::DateTime::kNone;
    } else if (!rising && value < level->max_fuel && !stamped) {
        // Going from 49 to 48 with a maximum of 50 keeps the earlier stamp. The store is not null
        // here, since level was found in it.
        last_use_fuel_time = store->curTime.ToString();
    }
}
