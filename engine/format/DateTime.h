#pragma once
// Calendar date-times as the server writes them: "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // The server's "no time" value; compare the text with IsNone before parsing.
    static constexpr std::string_view kNone = "0000-00-00 00:00:00";
    static bool IsNone(std::string_view text) { return text == kNone; }

    // Exactly "yyyy-MM-dd HH:mm:ss" or "yyyy-MM-dd" (midnight); anything else, or an impossible
    // date, gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);
    static DateTime FromSeconds(int64_t secondsSinceEpoch);  // 1970-01-01 00:00:00 = 0

    int64_t ToSeconds() const;
    DateTime AddSeconds(int64_t s) const { return FromSeconds(ToSeconds() + s); }
    DateTime AddDays(int d) const { return AddSeconds(int64_t{d} * 86400); }
    DateTime Date() const { return {year, month, day, 0, 0, 0}; }
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    std::string ToString() const;      // "yyyy-MM-dd HH:mm:ss"
    std::string ToDateString() const;  // "yyyy-MM-dd"

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
