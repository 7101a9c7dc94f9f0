#pragma once
// What a window's code includes: the window itself and every kind of control
// it may hold.

#include "control.h"
#include "window_core.h"
