// Word formation, syntax, spelling and parsing: the screens of its topics.
#pragma once

#include "page.h"

namespace formation_spelling {

// The lesson on the syntactic role of the noun and its exercise page.
page::ScreenDefinition s_r_sm();
page::ScreenDefinition s_r_sm_vpr();

// Ways of word formation: the lesson and its exercise page.
page::ScreenDefinition sp_tv();
page::ScreenDefinition sp_tv_vpr();

// The spelling hub, the lesson on suffixes and its exercise page.
page::ScreenDefinition prav();
page::ScreenDefinition suf();
page::ScreenDefinition suf_vpr();

// The scheme of the morphological parsing of a noun.
page::ScreenDefinition morf();

// The lesson on compound nouns and its exercise page.
page::ScreenDefinition ski();
page::ScreenDefinition s2();

// The lesson on patronymics and its exercise page.
page::ScreenDefinition g();
page::ScreenDefinition g2_vpr();

// The lesson on writing не with nouns and its exercise page.
page::ScreenDefinition ne();
page::ScreenDefinition ne_vpr();

} // namespace formation_spelling
