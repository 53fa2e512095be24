// The greeting to the pupils, opened by the contents entry "від автора".
#include "screens.h"

using namespace page;

namespace way_in {

// The string "cast_im" is this screen's name, its key in textbookCatalogue and the target of its
// own button's hide action, so a rename has to reach all three.
ScreenDefinition cast_im()
{
    // Used for the first and last lines only; the three paragraphs between them take body, and
    // their indent is the run of spaces that opens each string.
    const Style heading{font::boldItalic.at(12), colour::darkRed};
    const Style body{font::regular, colour::black};
    // Sizes are in twips, 15 to a pixel, so 1455 by 495 gives 97 by 33 pixels. Placed at y 2490,
    // the button ends at 2985, 120 short of the canvas's 3105.
    const Button contents{.face = face::lightCyan, .cancel = true, .width = 1455, .height = 495};

    // Client and frame repeat the same 9615 by 6870 twips (641 by 458 pixels); change both
    // together.
    return {
        .name = "cast_im",
        .client = {9615, 6870},
        .frame = Frame{.size = {9615, 6870}, .colour = colour::white},
        .content = column({
            label("Любі шестикласники!", heading, {.name = "Label1", .align = Align::Centre}),
            label("     Сучасне суспільство потребує високоосвічених, компетентних людей, які вміють мислити "
                  "критично, постійно розвиваються, вдосконалюють себе й прагнуть успіху.",
                  body, {.name = "Label2", .opaque = true}),
            label("     Цей електронний посібник допоможе вам зробити новий крок до знань і стане вашим "
                  "провідником у великій, ще не дослідженій країні «Морфологія».",
                  body, {.name = "Label3"}),
            label("     Сподіваюся, що вам сподобається вивчати іменник, адже теорію викладено доступно: якщо "
                  "клацнути лівою кнопкою миші на тексті, виділеному синім кольором, відкриється нове вікно з "
                  "поясненням. Щоб закріпити вивчене, виконуйте вправи: вони одразу покажуть, чи "
                  "добре ви все зрозуміли, чи варто повернутися до теми й опрацювати її уважніше.",
                  body, {.name = "Label4"}),
            label("Бажаю успіху!", heading, {.name = "Label5", .align = Align::Centre}),
            canvas({9435, 3105}, {
                at(0, 0, 9435, 3105, picture("Image1", Picture::embroidered_map, {})),
                at(120, 2490, button("Command1", "зміст", {hide("cast_im"), show("zmist")}, contents)),
            }),
        }, {.spacing = 120}),
        .tabOrder = {"Command1"},
    };
}

} // namespace way_in
