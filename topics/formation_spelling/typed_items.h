// A typed item of an exercise page as its block lists it: the prompt, the
// box, the key, and the names of the box's verdict pair.
#pragma once

#include "page.h"

#include <optional>

namespace formation_spelling {

// How the prompts read.
inline const page::Style prompt{page::font::regular, page::colour::black};

struct TypedItem {
    const char* box;
    const char* prompt;
    const char* key;
    const char* right;
    const char* wrong;
    std::optional<page::Colour> rightColour = {};
};

} // namespace formation_spelling
