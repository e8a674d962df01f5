#pragma once
// The buff record is the battle's; the units name it in their own namespace.
#include "battle/BaseBuff.h"

namespace units {

using battle::BaseBuff;

}  // namespace units
