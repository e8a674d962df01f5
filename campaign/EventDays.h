#pragma once
// The day rules of the daily and event maps, shared by the world map's markers and the event
// chooser: which map of a group of three is open on a weekday, and the countdown to the end of
// the server day.
#include "engine/format/DateTime.h"

#include <optional>
#include <string>

namespace campaign {

// Slot 0, 1 or 2 of a group of three maps (101-103, or the three maps of an event group): open on
// Sundays, and slot 0 on Monday and Thursday, 1 on Tuesday and Friday, 2 on Wednesday and
// Saturday. dayOfWeek is 0 for Sunday to 6 for Saturday.
bool OpenOnDay(int slot, int dayOfWeek);

// The server day's midnight after `now` (the date of now plus one day).
engine::DateTime ClosingTime(const engine::DateTime& now);
// "hh:mm:ss" left until `closing`, where one whole day left reads 24:00:00; nothing once the
// clock has passed it.
std::optional<std::string> Countdown(const engine::DateTime& closing, const engine::DateTime& now);

}  // namespace campaign
