#pragma once
// Every setting the game reads, with what it may hold. main checks the settings file and the
// --set flags against this list before anything starts, so a misspelled key or a bad value is
// a one-line error instead of a default taken in silence. A new setting is added here too.
#include "engine/settings/Settings.h"

#include <span>

namespace app {

std::span<const engine::SettingRule> SettingRules();

}  // namespace app
