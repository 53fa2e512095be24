// The contents screen: the greeting and the twelve topics, one entry each.
#include "screens.h"

#include <array>

using namespace page;

namespace way_in {

namespace {

// The screen each contents entry opens, by the entry's index.
constexpr std::array<const char*, 13> dispatchOrder{
    "cast_im", "ist", "vlasn_n", "rid_im", "im_chus", "vidminku", "grupa",
    "vidmina", "sp_tv", "s_r_sm", "prav", "im", "morf",
};

// The index is a position in dispatchOrder, not a row on the screen: the second row has index 11
// and opens "im".
struct Entry {
    int index;
    const char* caption;
};

// Top to bottom as they stand on the screen.
constexpr std::array<Entry, 13> entries{{
    {0, "від автора"},
    {11, "морфологічні ознаки"},
    {1, "назви істот і неістот"},
    {2, "загальна і власна назва"},
    {3, "рід"},
    {4, "число"},
    {5, "відмінок"},
    {6, "група"},
    {7, "відміна"},
    {8, "способи творення"},
    {9, "синтаксична роль"},
    {10, "правопис"},
    {12, "морфологічний розбір"},
}};

// Names both the control and its place in the tab order, so the two must keep using this one
// function.
std::string entryName(int index)
{
    return "Option1(" + std::to_string(index) + ")";
}

} // namespace

// Gives one action per screen in dispatchOrder: k = 3 shows rid_im and hides the other twelve.
// Hiding a screen that is not live creates it first, so the first choice builds the others too. A
// k outside 0 to 12 shows none.
Actions contentsDispatch(int k)
{
    Actions actions;
    for (int i = 0; i < static_cast<int>(dispatchOrder.size()); ++i)
        actions.push_back(i == k ? show(dispatchOrder[i]) : hide(dispatchOrder[i]));
    return actions;
}

ScreenDefinition zmist()
{
    const Style entryStyle{font::bold.at(12), colour::black};
    std::vector<Node> column;
    for (const Entry& e : entries)
        column.push_back(entry(entryName(e.index), e.caption, contentsDispatch(e.index), entryStyle, colour::lightOrange));

    // The Tab key follows the index, not the rows: after index 0 comes index 1 on the third row,
    // and the second row, index 11, is twelfth.
    std::vector<std::string> keyboardOrder;
    for (int index = 0; index < static_cast<int>(entries.size()); ++index)
        keyboardOrder.push_back(entryName(index));

    // Thirteen entries at a pitch of 480 make 6240, the picture's height. page::column is
    // qualified because the local vector hides that name.
    return {
        .name = "zmist",
        .client = {9255, 6720},
        .frame = Frame{.size = {9255, 6720}, .heading = "Ормелка", .colour = colour::lightOrange,
                       .headingFont = font::boldItalic.at(12)},
        .content = row({
            picture("Image1", Picture::graduate_baby, {4320, 6240}),
            page::column(std::move(column), {.spacing = 0, .indent = 360, .pitch = 480}),
        }, {.spacing = 120}),
        .tabOrder = keyboardOrder,
    };
}

} // namespace way_in
