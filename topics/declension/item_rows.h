// Where the item rows of an exercise block stand: under the block's title,
// right of its pencils.
#pragma once

#include "page.h"

#include <utility>

namespace declension {

inline constexpr int bodyIndent = 855;

inline page::Node indented(page::Node node)
{
    return page::row({std::move(node)}, {.indent = bodyIndent, .top = 60});
}

} // namespace declension
