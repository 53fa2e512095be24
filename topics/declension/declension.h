// Case, group and declension: the screens of its topics.
#pragma once

#include "page.h"

namespace declension {

// Groups.
page::ScreenDefinition grupa();
page::ScreenDefinition g_vpr();

} // namespace declension
