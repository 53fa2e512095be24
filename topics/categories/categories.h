// Noun and its categories: the screens of its topics.
#pragma once

#include "page.h"

namespace categories {

// Gender.
page::ScreenDefinition rid_im();
page::ScreenDefinition rid_im_vpr();

} // namespace categories
