// The scheme of the morphological parsing of a noun, "морфологічний розбір",
// with an oral and a written sample parse of one noun.
#include "formation_spelling.h"

using namespace page;

namespace formation_spelling {

namespace {

const Style body{font::regular, colour::black};
const Style step{font::bold, colour::black};
const Style heading{font::bold, colour::darkRed};
const Style noun{font::boldItalic, colour::black};

// The heading and the steps share one width: the runs of blanks in the
// heading and the first two steps carry their last words onto a second line,
// and the third step, the longest, just keeps to one.
constexpr int schemeWidth = 4950;

Node schemeLine(std::string text, const Style& style)
{
    return label(std::move(text), style, {.width = schemeWidth});
}

// "Рушник -" at the left, and its parse beside it.
Node sample(std::string parse)
{
    return row({
        label("Рушник -", noun, {.wrap = false}),
        label(std::move(parse), body),
    }, {.spacing = 90});
}

} // namespace

ScreenDefinition morf()
{
    return {
        .name = "morf",
        .client = {9960, 6900},
        .frame = Frame{.size = {9735, 8415},
                       .heading = "іменник (морфологічний розбір як частини мови)",
                       .colour = colour::grey},
        .scroll = Scroll{.max = 1500},
        .bar = Buttons{.colour = colour::grey,
                       .buttons = {button("Command1", "закрити", {hide("morf")}, {.face = face::lightGrey})}},
        .content = column({
            row({
                picture("Image1", Picture::professor, {2175, 2415}),
                column({
                    schemeLine("Схема морфологічного розбору іменника                        як частини мови",
                               heading),
                    column({
                        schemeLine("1. Іменник, його загальне значення. На яке        питання відповідає.", step),
                        schemeLine("2. Початкова форма (називний відмінок            однини).", step),
                        schemeLine("3. Назва істоти чи неістоти, загальна чи власна.", step),
                        schemeLine("4. Рід, число, відмінок.", step),
                        schemeLine("5. Відміна, група (для І та ІІ відмін).", step),
                        schemeLine("6. Синтаксична роль.", step),
                    }, {.spacing = 105}),
                }, {.spacing = 180, .top = 120}),
            }, {.spacing = 360}),
            label("   Вишитий рушник, що висів над вікном у бабусиній хаті, створював у домі святковий настрій "
                  "і непомітно формував у дитини естетичний смак. (Приклад до уроку)",
                  body),
            column({
                label("Зразок усного розбору іменника", heading, {.align = Align::Centre}),
                sample("іменник, бо означає предмет і відповідає на питання що? Стоїть у початковій формі. Це назва "
                       "неістоти, загальна назва. Він чоловічого роду, ужитий в однині, у називному відмінку. "
                       "Належить до другої відміни, твердої групи. У реченні є головним членом - підметом."),
            }, {.spacing = 120}),
            column({
                label("Зразок письмового розбору іменника", heading, {.align = Align::Centre}),
                sample("ім., означає предмет; поч. ф. - рушник; неіст., заг.; ч. р., Н.в., одн.; ІІ відм., "
                       "тв.гр.; підмет. "),
            }, {.spacing = 120}),
        }, {.spacing = 600}),
        .tabOrder = {"VScroll1", "Command1"},
    };
}

} // namespace formation_spelling
