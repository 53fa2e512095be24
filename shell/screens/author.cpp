// The author's note and the bibliography, reached from the title screen.
#include "screens.h"

using namespace page;

namespace way_in {

// Returns a description only; the window is built from it when the registry first needs the
// screen. The button hides avt instead of closing it, so the same window comes back on the next
// show, whereas the close box discards the window and a later show builds a new one.
ScreenDefinition avt()
{
    const Style body{font::regular, colour::black};
    const Button close{.face = face::lightCyan, .width = 1455, .height = 495};

    // The button's actions run in order and the check for a visible screen follows the last one,
    // so hiding avt before dovidnuk appears does not end the program. On the canvas the button
    // lies within the picture's area: it spans 120 to 1575 across and 2085 to 2580 down, 120 short
    // of the bottom edge at 2700.
    return {
        .name = "avt",
        .client = {9825, 6660},
        .frame = Frame{.size = {9825, 6660}, .heading = "від автора", .colour = colour::white},
        .content = column({
            label("     У цьому електронному посібнику в доступній формі подано матеріал про іменник як "
                  "самостійну частину мови, що її вивчають у шостому класі.",
                  body, {.name = "Label1"}),
            label("     Теоретичні відомості проілюстровано прикладами й закріплено розвивальними вправами. Такі вправи "
                  "допомагають учням засвоювати знання глибше й активніше, формують їхній світогляд, розвивають "
                  "пам'ять, увагу, уміння аналізувати, синтезувати, порівнювати й зіставляти мовні явища.",
                  body, {.name = "Label2"}),
            label("     Дидактичний матеріал, який можна використовувати для індивідуальної та групової роботи з "
                  "учнями, дібрано й розроблено на основі фольклору та творів української літератури.",
                  body, {.name = "Label3"}),
            label("     Сподіваюся, що цей матеріал допоможе оновити методику викладання рідної мови, а вчителеві-"
                  "словеснику — зацікавити шестикласників навчанням і, що найголовніше, сприяти їхньому "
                  "творчому розвиткові.",
                  body, {.name = "Label4"}),
            label("Авторка посібника,\nучителька української мови та літератури", Style{font::bold, colour::black},
                  {.name = "Label5", .align = Align::Right}),
            canvas({9645, 2700}, {
                at(0, 0, 9645, 2700, picture("Image1", Picture::embroidered_map, {})),
                at(120, 2085, button("Command1", "закрити", {hide("avt"), show("dovidnuk")}, close)),
            }),
        }, {.spacing = 90}),
        .tabOrder = {"Command1"},
    };
}

// Control names do not follow the reading order: items 1 to 4 are Label7, Label2, Label6 and
// Label1, so find an item by its text before changing it.
ScreenDefinition lit()
{
    const Style body{font::regular, colour::black};
    const Button close{.face = face::white, .width = 1455, .height = 495};
    // Takes the control's name before its text, the reverse of label(). Names must differ within
    // the screen, as one used twice counts as a problem of its definition.
    auto entry = [&](const char* name, const char* text) { return label(text, body, {.name = name}); };

    // Items 1 to 3 stand above the row, items 4 to 8 in a nested column beside the picture. Of the
    // 9975 across, the picture takes 3000 and the gap 240, which leaves that column at most 6735.
    return {
        .name = "lit",
        .client = {9975, 6570},
        .frame = Frame{.size = {9975, 6570}, .heading = "використана література", .colour = colour::white},
        .content = column({
            entry("Label7", "1. Рід іменників // Українська мова та література. – 2008. – № 41 (585). – С. 3–14."),
            entry("Label2", "2. Українська мова. Навчальний посібник. – К.: Вища шк., 1993. – 272 с."),
            entry("Label6", "3. Українська мова: Посібник. – К.: Либідь, 1995. – 432 с."),
            row({
                column({
                    entry("Label1", "4. Українська література. Дидактичний матеріал для 6 класу. – Тернопіль: "
                                    "Підручники і посібники, 1997. – 112 с."),
                    entry("Label8", "5.Орфографічний словник української мови. К., 1994"),
                    entry("Label3", "6. Уроки морфології в школі. – К.: Партнер, 1997. – 221 с."),
                    entry("Label5", "7. Енциклопедія інтелектуальних ігор на уроках української мови. – Х.: "
                                    "Вид. група «Основа», 2010. – 424 с."),
                    entry("Label4", "8. Рідна мова: Підручник для 6 кл. – 3-тє вид. – К.: Освіта, 1998. – 224 с."),
                }, {.spacing = 150}),
                picture("Image1", Picture::books_apple, {3000, 3300}),
            }, {.spacing = 240}),
            stretch(),
            row({button("Command1", "закрити", {hide("lit"), show("dovidnuk")}, close)}, {.align = Align::Centre}),
        }, {.spacing = 150}),
        .tabOrder = {"Command1"},
    };
}

} // namespace way_in
