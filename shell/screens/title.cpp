// The title screen: the open books, the textbook's name, and the three ways on.
#include "screens.h"

using namespace page;

namespace way_in {

ScreenDefinition dovidnuk()
{
    const Style title{Font{Family::Corsiva, 72, true, true}, colour::white};
    const Style subtitle{Font{Family::Corsiva, 26.25, true, true}, colour::pink};
    // The small buttons step down the left side: the first ends at 5520 + 495 = 6015, clear of the
    // second at 6300.
    const Button small{.face = face::lightOrange, .font = font::bold, .width = 1815, .height = 495};
    // At x 3900 a width of 3255 leaves 3900 on the right of the 11055 canvas, which centres the
    // button; a new width needs a new x.
    const Button large{.face = face::lightOrange, .font = font::boldItalic.at(13.5), .width = 3255, .height = 615};

    // The subtitle starts at 2880, where the title's box ends (1080 + 1800). Each button lists
    // show before hide, so its target is named before this screen goes.
    return {
        .name = "dovidnuk",
        .client = {11055, 8175},
        .content = canvas({11055, 8175}, {
            at(0, 0, 11055, 8175, picture("Image1", Picture::open_books, {})),
            at(5280, 1080, 5400, 1800, label("Ормелка", title, {.name = "Label1", .wrap = false})),
            at(5520, 2880, 5160, 1440, label("електронний посібник            6 клас", subtitle, {.name = "Label2"})),
            at(240, 5520, button("Command3", "від автора", {show("avt"), hide("dovidnuk")}, small)),
            at(1200, 6300, button("Command4", "література", {show("lit"), hide("dovidnuk")}, small)),
            at(3900, 7245, button("Command1", "почати роботу", {show("zmist"), hide("dovidnuk")}, large)),
        }),
        .tabOrder = {"Command1", "Command3", "Command4"},
    };
}

} // namespace way_in
