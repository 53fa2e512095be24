// Groups: the lesson "група" and its exercise page.
#include "declension.h"

using namespace page;

namespace declension {

ScreenDefinition grupa()
{
    return {.name = "grupa", .client = {9675, 6690}, .frame = Frame{.size = {9675, 6690}, .heading = "іменник (група)", .colour = colour::grey}};
}

ScreenDefinition g_vpr()
{
    return {.name = "g_vpr", .client = {9675, 6690}, .frame = Frame{.size = {9675, 6690}, .heading = "іменник (група)", .colour = colour::peach}};
}

} // namespace declension
