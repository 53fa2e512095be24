// The controls of the textbook's screens, where Qt's own need a little more.
#pragma once

#include "controls/buttons.h"
#include "controls/clickable.h"
#include "controls/drawing.h"
#include "controls/label.h"
#include "controls/verdicts.h"
