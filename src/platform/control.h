#pragma once
// Controls: every kind the windows' layout tables create, one header per
// family. The rest of the program includes this one.

#include "controls/buttons.h"
#include "controls/control_base.h"
#include "controls/decorations.h"
#include "controls/factory.h"
#include "controls/lists.h"
#include "controls/paged_list.h"
#include "controls/pictures.h"
#include "controls/popups.h"
#include "controls/spell_check_text_area.h"
#include "controls/text_fields.h"
#include "controls/timers.h"
