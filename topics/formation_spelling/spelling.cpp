// The spelling hub "правопис" and the lesson on suffixes with its exercise page.
#include "formation_spelling.h"

using namespace page;

namespace formation_spelling {

ScreenDefinition prav()
{
    return {.name = "prav", .client = {9465, 6600}, .frame = Frame{.size = {9465, 6600}, .heading = "іменник (правопис)", .colour = colour::grey}};
}

ScreenDefinition suf()
{
    return {.name = "suf", .client = {9825, 6960}, .frame = Frame{.size = {9825, 6960}, .heading = "іменник (правопис)", .colour = colour::white}};
}

ScreenDefinition suf_vpr()
{
    return {.name = "suf_vpr", .client = {10695, 7860}, .frame = Frame{.size = {10695, 7860}, .heading = "іменник (правопис)", .colour = colour::peach}};
}

} // namespace formation_spelling
