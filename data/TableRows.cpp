/*
 * Gives table lookups a store reference that is valid even before a store is set, and logs missing
 * rows through one shared set of those already reported.
 */
#include "data/TableRows.h"

#include <set>
#include <string>
#include <utility>

#include "data/ServerData.h"
#include "engine/core/Log.h"

namespace Define {
namespace {

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

}  // namespace

const ServerData& TableRows::Store() {
    static const ServerData empty;
    return ServerData::Instance ? *ServerData::Instance : empty;
}

void TableRows::ReportMissing(std::string_view table, std::string_view id) {
    std::string key;
    key.reserve(table.size() + 1 + id.size());
    // Table and id form one key, so the same id missing from two tables warns for each.
    key.append(table).append(1, ' ').append(id);
    // insert yields false for a key already held, which ends a repeat here.
    if (!Reported().insert(std::move(key)).second) return;
    engine::Log::Warning("{} has no row for {}; its contribution is left out", table, id);
}

void TableRows::ForgetReports() { Reported().clear(); }

}  // namespace Define
