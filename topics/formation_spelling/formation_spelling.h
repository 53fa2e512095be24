// Word formation, syntax, spelling and parsing: the screens of its topics.
#pragma once

#include "page.h"

namespace formation_spelling {

// Ways of word formation: the lesson and its exercise page.
page::ScreenDefinition sp_tv();
page::ScreenDefinition sp_tv_vpr();

// The spelling hub, the lesson on suffixes and its exercise page.
page::ScreenDefinition prav();
page::ScreenDefinition suf();
page::ScreenDefinition suf_vpr();

} // namespace formation_spelling
