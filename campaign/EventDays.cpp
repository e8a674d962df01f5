/*
 * Works out which of three slots is open and how long is left, by plain arithmetic on the values
 * passed in, keeping no state between calls.
 */
#include "campaign/EventDays.h"

#include "engine/format/Format.h"

namespace campaign {

bool OpenOnDay(int slot, int dayOfWeek) {
    if (dayOfWeek == 0) return true;
    // Friday is 5 and (5 - 1) % 3 is 1, so slot 1 opens.
    return dayOfWeek >= 1 && dayOfWeek <= 6 && (dayOfWeek - 1) % 3 == slot;
}

engine::DateTime ClosingTime(const engine::DateTime& now) { return now.Date().AddDays(1); }

std::optional<std::string> Countdown(const engine::DateTime& closing, const engine::DateTime& now) {
    const int64_t left = closing.ToSeconds() - now.ToSeconds();
    if (left < 0) return std::nullopt;
    const int64_t days = left / 86400;
    int64_t hours = (left % 86400) / 3600;
    // A countdown started at midnight has the whole day ahead of it.
    if (days == 1) hours += 24;
    return engine::Composite("{0:00}:{1:00}:{2:00}", {hours, (left % 3600) / 60, left % 60});
}

}  // namespace campaign
