/*
 * Turns a server time into fixed-width, zero-padded text by splitting it at midnight.
 */
#include "data/DateText.h"

#include <fmt/format.h>

std::string FormatDateTime(DateTime time) {
    using namespace std::chrono;
    // Flooring rounds down even before the epoch, so the remainder is never negative.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}
