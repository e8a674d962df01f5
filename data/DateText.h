#pragma once
// Date-time texts of the records, "yyyy-MM-dd HH:mm:ss" in server time.
#include <chrono>
#include <string>
#include <string_view>

// Server time as the server sends it: a wall-clock reading of no particular zone.
using DateTime = std::chrono::local_seconds;

// "None" (no running timer, never used). Readers compare the text before they parse anything.
inline constexpr std::string_view NoneDateTime = "0000-00-00 00:00:00";
// The same for the day stamps kept only on the device.
inline constexpr std::string_view NoneDate = "0000-00-00";

std::string FormatDateTime(DateTime time);
