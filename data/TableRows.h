#pragma once
#include <string_view>

#include "engine/json/Types.h"

class ServerData;

namespace Define {

// Lookups the formulas make in the store's tables, and the warning they give when the tables lack
// a row they name: the formula then leaves that row's contribution out.
class TableRows {
public:
    // The store's tables, or empty ones while no store is set.
    static const ServerData& Store();

    // The first present row that satisfies pred, or null. Does not copy the row's handle.
    template <typename T, typename Pred>
    static const T* Find(const engine::List<T>& list, Pred pred) {
        for (const auto& row : list)
            if (row && pred(*row)) return row.get();
        return nullptr;
    }

    // The same, as a shared handle, for fields that keep the row.
    template <typename T, typename Pred>
    static engine::Ref<T> FindRef(const engine::List<T>& list, Pred pred) {
        for (const auto& row : list)
            if (row && pred(*row)) return row;
        return nullptr;
    }

    // Ids that name no row on purpose: empty, or "0".
    static bool IsNone(std::string_view id) { return id.empty() || id == "0"; }

    // Logs a warning the first time `table` is found to lack `id`; repeats stay quiet, so a list of
    // thousands of commanders warns once per missing row.
    static void ReportMissing(std::string_view table, std::string_view id);
    // Forgets what was reported, so the next miss of any row warns again.
    static void ForgetReports();
};

}  // namespace Define
