// Noun and its categories: the screens of its topics.
#pragma once

#include "page.h"

namespace categories {

// Morphological features.
page::ScreenDefinition im();
page::ScreenDefinition cast_im_vpr();

// Names of living beings and of things.
page::ScreenDefinition ist();
page::ScreenDefinition ist_vpr();

// Common and proper names.
page::ScreenDefinition vlasn_n();
page::ScreenDefinition vlasn_n_vpr();

// Gender.
page::ScreenDefinition rid_im();
page::ScreenDefinition rid_im_vpr();

// Number.
page::ScreenDefinition im_chus();
page::ScreenDefinition im_odn();
page::ScreenDefinition im_mnog();
page::ScreenDefinition im_chus_vpr();

} // namespace categories
