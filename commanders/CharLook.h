#pragma once
// The commander screens build with the menu screens' widget makers.
#include "ui/ScreenLook.h"

namespace charui = screenui;
