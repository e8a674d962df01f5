/*
 * Converts between date text, calendar fields and seconds since 1970, without time zones. Parse
 * checks every field, while the other conversions take the fields as they are. Seconds are split
 * into a day count and a time of day, and the two day functions below are inverses of each other.
 */
#include "engine/format/DateTime.h"

#include <cstdio>

namespace engine {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end. 1970-01-01 becomes year
    // 1969, era 4, year of era 369 and day of year 306, so 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing: day 135080 of the era gives (135080 - 92 + 3 - 0) /
    // 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// The caller must make sure that pos + len lies within s; Parse does so by checking the length
// first.
bool Num(std::string_view s, size_t pos, size_t len, int& out) {
    out = 0;
    for (size_t i = pos; i < pos + len; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    if (s.size() != 10 && s.size() != 19) return std::nullopt;
    DateTime t;
    if (!Num(s, 0, 4, t.year) || s[4] != '-' || !Num(s, 5, 2, t.month) || s[7] != '-' || !Num(s, 8, 2, t.day))
        return std::nullopt;
    if (s.size() == 19) {
        if (s[10] != ' ' || !Num(s, 11, 2, t.hour) || s[13] != ':' || !Num(s, 14, 2, t.minute) || s[16] != ':' ||
            !Num(s, 17, 2, t.second))
            return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as an array index.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

DateTime DateTime::FromSeconds(int64_t s) {
    // Rounds down for negative values too, so rem stays within 0 to 86399. For -1 the day is -1
    // and rem is 86399, which is 1969-12-31 23:59:59.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rem = s - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

int64_t DateTime::ToSeconds() const {
    return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
           minute * 60 + second;
}

int DateTime::DayOfWeek() const {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Adding 7 makes a negative remainder positive: day -1 gives (-1 + 7 + 4) % 7 = 3, a
    // Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::string DateTime::ToDateString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

}  // namespace engine
