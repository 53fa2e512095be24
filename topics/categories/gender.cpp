// Gender: the lesson "рід" and its exercise page.
#include "categories.h"

using namespace page;

namespace categories {

ScreenDefinition rid_im()
{
    return {.name = "rid_im", .client = {9600, 6765}, .frame = Frame{.size = {9600, 6765}, .heading = "іменник (рід)", .colour = colour::grey}};
}

ScreenDefinition rid_im_vpr()
{
    return {.name = "rid_im_vpr", .client = {11070, 6975}, .frame = Frame{.size = {11070, 6975}, .heading = "іменник (рід)", .colour = colour::peach}};
}

} // namespace categories
