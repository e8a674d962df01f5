#pragma once
// One hit on a unit: its kind, who dealt it and with which weapon (none for skills, weather and
// buffs), the damage and whether it belongs to a counterattack. The record is the data layer's;
// the units name it in their own namespace.
#include "data/ClientRecords.h"

namespace units {

using ::Damage_Info;

}  // namespace units
