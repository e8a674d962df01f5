#pragma once
// Every static operation of Define::Amisc: stat formulas, asset lookups, localized texts, voices
// and speech, and the restart.
#include "data/AmiscAssets.h"
#include "data/AmiscReboot.h"
#include "data/AmiscStats.h"
#include "data/AmiscTexts.h"
#include "data/AmiscVoices.h"
