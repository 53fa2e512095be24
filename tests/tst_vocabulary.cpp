// The ways a page may differ from the usual one, each on a small page of its
// own: a block's own look, an item's own font and colours, hidden options;
// lines that lay themselves out; items whose parts stand apart, bound by name;
// texts in several styles and of fixed boxes, wrapping check boxes, a block
// beside a picture, ruled tables with row rules and sections; pictures behind
// the content and controls outside the client area, a tick with a reward
// half, a text that runs on from beside a picture to under it.
#include "support.h"

#include "controls.h"
#include "layoutcheck.h"
#include "look.h"

#include <QAccessible>
#include <QCheckBox>
#include <QTextBlock>
#include <QTextLayout>

using namespace support;

namespace {

// Each page name is kept in one constant because it is used more than once: as `.name` in the
// definition, as the key open() registers and shows the page under, and on some pages as the
// target of a button's hide(). The strings have to agree, or registry->live() would be asked for a
// page it does not hold.
const char* const looks = "vocab_look";

// Three blocks on one page test how looks are inherited. The first and third name no look and take
// the page's, while the second brings its own. The third stands after the second on purpose for
// the tests: its title and verdicts must show that the second block's look ended with that block.
page::ScreenDefinition blockLooks()
{
    using namespace page;
    // Only the box and list fonts are set here. The other fields keep the defaults of Look, and
    // the font table below relies on those: bold italic for the title and verdicts, bold for the
    // instruction.
    const Look pageLook{.box = font::bold, .list = font::bold};
    // The block's look starts as a copy of the page's, so a field not overridden below, such as
    // the list font, stays as the page has it.
    Look second = pageLook;
    // The same face as the default verdict but at size 12, so the test can tell the two apart only
    // by comparing point sizes.
    second.verdict = font::boldItalic.at(12);
    second.blockTitle = {font::bold, colour::brown};
    second.instruction = {font::boldItalic};
    // Regular against the page's bold, so Text1 and Text3 differ only through the block they stand
    // in.
    second.box = font::regular;
    // Text1 and Text3 turn off the pair beside them, and a verdicts() node under the box places
    // it; the two are bound by equal names such as `p11` and `n11`. The hidden arrays Option3 and
    // Option4 stand after Option1 and after Option2, so that the arrow keys must cross one of them
    // between the visible arrays and the other when going round from the end to the start.
    return {
        .name = looks,
        .client = {11070, 6975},
        .frame = Frame{.size = {11070, 6975}, .heading = "іменник (проба)", .colour = colour::peach},
        .content = column({
            exerciseBlock({
                .title = {"Латка на латці", "Label1"},
                .pencils = "Image1",
                .instruction = {{"Допишіть закінчення.", "Label2"}},
                .body = {
                    row({label("Тополя"), column({typed({.box = "Text1", .key = "ж", .right = "p11", .wrong = "n11", .pairBeside = false}), verdicts({yes("p11"), no("n11")})}, {.spacing = 30}),
                         label("Поле"), typed({.box = "Text2", .key = "с", .right = "p12", .wrong = "n12",
                                               .font = font::regular, .rightColour = colour::blue,
                                               .wrongColour = colour::red})}),
                    row({choice({.list = "Combo1", .entries = {"I", "II"}, .right = "p13", .wrong = "n13"}),
                         choice({.list = "Combo2", .entries = {"I", "II"}, .right = "p14", .wrong = "n14",
                                 .font = font::italic})}),
                },
            }),
            exerciseBlock({
                .title = {"Обери правильну відповідь", "Label3"},
                .pencils = "Image2",
                .instruction = {{"Позначте іменники.", "Label4"}},
                .body = {
                    row({label("Степ"), column({typed({.box = "Text3", .key = "ч", .right = "p21", .wrong = "n21", .pairBeside = false}), verdicts({yes("p21"), no("n21")})}, {.spacing = 30})}),
                    check({.box = "Check1", .caption = "книга", .label = yes("p22"), .font = font::bold}),
                },
                .look = second,
            }),
            exerciseBlock({
                .title = {"Естафета знань", "Label5"},
                .pencils = "Image3",
                .instruction = {{"Оберіть відповідь.", "Label6"}},
                .body = {
                    optionArray({.name = "Option1", .captions = {"істота", "неістота", "обидва"},
                                 .stack = {no("n31a"), yes("p31"), no("n31b")}}),
                    optionArray({.name = "Option3", .captions = {"Option3", "Option3"}, .hidden = true}),
                    optionArray({.name = "Option2", .captions = {"так", "ні"}, .stack = {yes("p32"), no("n32")},
                                 .font = font::bold}),
                    optionArray({.name = "Option4", .captions = {"Option4", "Option4"}, .indexes = {0, 1},
                                 .hidden = true}),
                },
            }),
        }, {.spacing = 120}),
        .tabOrder = {"Text1", "Text2", "Combo1", "Combo2", "Text3", "Check1"},
        .look = pageLook,
    };
}

const char* const lines = "vocab_lines";

// Seven of the eight lines are given by two end points, and where they stand decides their form:
// on a canvas the points place the line, in a column the line becomes a rule across. Line8, made
// by rule(), stands upright in a row.
page::ScreenDefinition drawnLines()
{
    using namespace page;
    // Measures are in twips, 15 to a pixel, so the canvas of 4500 by 1500 is 300 by 100 px. Line4
    // runs from lower left to upper right, Line5 is given from right to left, and Line6 has its
    // own small coordinates that at(600, 300) shifts. Line7 has both ends at zero, so its length
    // can only come from the column.
    return {
        .name = lines,
        .client = {9600, 6765},
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник (лінії)", .colour = colour::grey},
        .content = column({
            canvas({4500, 1500}, {
                at(0, 0, line(0, 150, 1500, 150, "Line1")),
                at(0, 0, line(300, 0, 300, 900, "Line2")),
                at(0, 0, line(1500, 0, 3000, 750, "Line3")),
                at(0, 0, line(3000, 1500, 4500, 750, "Line4")),
                at(0, 0, line(1500, 1200, 0, 1200, "Line5")),
                at(600, 300, line(0, 0, 300, 300, "Line6")),
                at(1800, 1050, label("корінь", {}, {.name = "Label1"})),
            }),
            label("Похідні слова", {}, {.name = "Label2"}),
            line(0, 0, 0, 0, "Line7"),
            row({label("вік", {}, {.name = "Label3"}), rule("Line8"), label("віковий", {}, {.name = "Label4"})}),
        }),
    };
}

const char* const apart = "vocab_apart";

// An item here is declared in one place and its parts are placed in others. The array node carries
// the name and the stack, the option() and verdicts() nodes carry the positions, and names with
// indexes join them. Renaming one side alone leaves a part without a place, which partsMissing()
// shows to be a problem of the screen.
page::ScreenDefinition standingApart()
{
    using namespace page;
    // The order of the stack is the order of the option indexes: index 0 answers with `n11a`,
    // index 3 with `p11`, index 5 with `n11q`. The same vector goes to the array and to
    // verdicts(), so both speak of the same labels.
    const std::vector<Verdict> stack{no("n11a"), no("n11b"), no("n11c"), yes("p11"), no("n11d"), no("n11q")};
    const std::vector<std::string> groups{"тверда", "м'яка", "мішана"};
    // In the grid, members 0 to 2 run down the left column and 3 to 5 down the right, with the
    // stack in the middle cell of the middle row and nullptr for the empty cells above and below
    // it. Combo1 has `.key = 0`, so the first entry is the right one, and its pair is placed after
    // the full stop that ends the sentence.
    return {
        .name = apart,
        .client = {11070, 6975},
        .frame = Frame{.size = {11070, 6975}, .heading = "іменник (проба)", .colour = colour::peach},
        .content = column({
            exerciseBlock({
                .title = {"Пошук правильної відповіді", "Label1"},
                .pencils = "Image1",
                .instruction = {{"Виберіть слово.", "Label2"}},
                .body = {
                    optionArray({.name = "Option1", .stack = stack, .stackBeside = false, .membersBeside = false}),
                    grid({.rows = {{option("Option1", 0, "мама"), nullptr, option("Option1", 3, "ООН")},
                                   {option("Option1", 1, "вуз"), verdicts(stack), option("Option1", 4, "хата")},
                                   {option("Option1", 2, "ліс"), nullptr, option("Option1", 5, "рука")}},
                          .hspacing = 360}),
                    optionArray({.name = "Option2", .captions = {"підмета", "присудка", "додатка"},
                                 .stack = {yes("p21"), no("n21a"), no("n21b")}, .stackBelow = true}),
                    row({standaloneOption({.name = "Option3", .caption = "додатка", .label = yes("p13")}),
                         column({standaloneOption({.name = "Option5", .caption = "обставини", .label = yes("p15"),
                                                   .labelBeside = false}),
                                 verdicts({yes("p15")})})}, {.spacing = 360}),
                    row({label("Не одяг красить людину, а", {}, {.wrap = false}),
                         choice({.list = "Combo1", .entries = {"добрі діла", "гроші"}, .key = 0, .right = "p31",
                                 .wrong = "n31", .pairBeside = false}),
                         label(".", {}, {.wrap = false}), verdicts({yes("p31"), no("n31")})}),
                },
            }),
        }),
    };
}

const char* const broken = "vocab_broken";

// Items whose parts stand apart, but not on this page.
page::ScreenDefinition partsMissing()
{
    using namespace page;
    // Each item lacks a different part. Option1 has member 0 placed but not member 1, nor its
    // labels `p1` and `n1`; Combo1 lacks both labels of its pair; Option2 lacks its label `p3`;
    // Text1 has `p4` placed but not `n4`. A part added here must be moved between the two name
    // lists of the test that opens this page.
    return {
        .name = broken,
        .client = {9600, 6765},
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник", .colour = colour::peach},
        .content = column({
            optionArray({.name = "Option1", .stack = {yes("p1"), no("n1")}, .stackBeside = false, .membersBeside = false}),
            option("Option1", 0, "так"),
            choice({.list = "Combo1", .entries = {"а", "б"}, .right = "p2", .wrong = "n2", .pairBeside = false}),
            standaloneOption({.name = "Option2", .caption = "ні", .label = yes("p3"), .labelBeside = false}),
            typed({.box = "Text1", .key = "а", .right = "p4", .wrong = "n4", .pairBeside = false}),
            verdicts({yes("p4")}),
        }),
    };
}

const char* const texts = "vocab_texts";

// A page longer than its window: the frame is 16000 twips high in a client area of 6975, and the
// scroll range of 9000 brings its lower end to 16000 - 9000 = 7000, about the bottom of the client
// area. The first block has a picture beside it, the second holds the fixed sizes and the wrapping
// captions.
page::ScreenDefinition textsAndBoxes()
{
    using namespace page;
    const Style bold{font::bold};
    const Style note{font::italic};
    // `.bodyBeside = 1` keeps one body item, Label3, beside the picture, and the items from Label4
    // on go under it. The third value of the second instruction is its width: 1500 twips, or 100
    // px, which forces that text to wrap. Check5 has a width of its own and its label elsewhere,
    // while Check6 has no width and must leave room for the label beside it.
    return {
        .name = texts,
        .client = {11070, 6975},
        .frame = Frame{.size = {10815, 16000}, .heading = "іменник (тексти)", .colour = colour::peach},
        .scroll = Scroll{.max = 9000},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide(texts)}, {.face = face::paleYellow})}},
        .content = column({
            exerciseBlock({
                .title = {"Плюс завдання", "Label1"},
                .pencils = "Image1",
                .instruction = {{.name = "Label2", .runs = {run(bold, "Прочитайте уважно текст, визначте роль іменника."),
                                                           lineBreak(), run(note, "(Слова можна повторювати.)")}}},
                .body = {
                    label("     Сонце сіло. На обрії ще світиться край диска, а над долинами стелиться туман.", {},
                          {.name = "Label3"}),
                    label("У тексті іменники виступають у ролі:", {font::boldItalic}, {.name = "Label4"}),
                    row({standaloneOption({.name = "Option1", .caption = "підмета", .label = yes("p11")}),
                         standaloneOption({.name = "Option2", .caption = "присудка", .label = no("n12")})}),
                },
                .picture = picture("Image3", Picture::owl_teacher, {2535, 2535}),
                .bodyBeside = 1,
            }),
            exerciseBlock({
                .title = {"Пастка", "Label20"},
                .pencils = "Image2",
                .instruction = {{"З'ясуйте, яким членом речення виступає іменник школа.", "Label21"},
                                {"присудком - 2, додатком - 3, означенням - 4, обставиною - 5.", "Label23", 1500}},
                .body = {
                    row({typed({.box = "Text1", .key = "1", .right = "p31", .wrong = "n31", .width = 375,
                                .height = 285}),
                         label("Школа стоїть на пагорбі.", {}, {.wrap = false})}),
                    check({.box = "Check5", .caption = "Ахіллес, Дід Мороз, базедова хвороба, шевченківський стиль, "
                                                       "холодний сніг, Карпати, родина Коцюбинських, Устим Кармалюк ",
                           .label = no("n35"), .labelBeside = false, .wrap = true, .width = 4500}),
                    verdicts({no("n35")}),
                    check({.box = "Check6", .caption = "Дністер, хрестові походи, Лос-Анджелес, Конгрес, русалка, "
                                                       "народний артист України, Лос-Анджелес, Конгрес, русалка",
                           .label = yes("p32"), .wrap = true}),
                    row({label("Label29", {}, {.name = "Label29", .width = 15, .opaque = true, .height = 255,
                                               .clip = true}),
                         label("Label24", {}, {.name = "Label24", .width = 600, .opaque = true, .height = 15,
                                               .clip = true})}),
                },
            }),
        }),
        .tabOrder = {"VScroll1", "Text1", "Check5", "Check6", "Command1"},
    };
}

const char* const clipped = "vocab_clipped";

// A label too narrow for its text, not one of a fixed box.
page::ScreenDefinition clippedByMistake()
{
    using namespace page;
    // Label29 is as small as on the page of texts and says `.clip = true`, so its cut text is
    // intended. Label30 has 300 twips, 20 px, for a text that may not wrap and does not say so.
    // The layout check must report the second and keep silent about the first.
    return {
        .name = clipped,
        .client = {9600, 6765},
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник", .colour = colour::grey},
        .content = column({
            label("Label29", {}, {.name = "Label29", .width = 15, .opaque = true, .height = 255, .clip = true}),
            label("довгий рядок тексту", {}, {.name = "Label30", .width = 300, .wrap = false}),
        }),
    };
}

const char* const tables = "vocab_tables";

// Three tables cover the ways of ruling: rules between body rows, section headings crossed by the
// column rule, and section headings at which the column rule stops. The tests find the rules by
// name, so the order of `.lineNames` matters as much as their number.
page::ScreenDefinition ruledTables()
{
    using namespace page;
    const Style head{font::bold};
    const Style section{font::bold, colour::darkRed};
    // A body cell. The name may be left out, as in the example column, for cells that the tests do
    // not look up.
    auto cell = [](std::string text, std::string name = {}) { return label(std::move(text), {}, {.name = std::move(name)}); };
    // A section row has one cell instead of one for each column. It works together with
    // `.sections`, which must list the index of that row for the heading to span the table.
    auto sectionRow = [&](std::string text, std::string name) {
        return std::vector<Node>{label(std::move(text), section, {.name = std::move(name), .align = Align::Centre})};
    };
    // Line names go by role. In the first table Line1 is the top rule, Line2 the bottom, Line5
    // lies under the heads, Line6 and Line7 divide the columns, and Line8 and Line9 the body rows.
    // Section indexes count the head row as 0, so {3, 5} are the rows of Label43 and Label45.
    // Inserting a row means shifting these indexes. In the third table the column rule is in two
    // pieces and takes two names, Line26 and Line27.
    return {
        .name = tables,
        .client = {11070, 6975},
        .frame = Frame{.size = {10815, 16000}, .heading = "іменник (таблиці)", .colour = colour::grey},
        .scroll = Scroll{.max = 9000},
        .content = column({
            ruledTable({
                .rows = {{label("Слово", head), label("Родовий відмінок", head), label("Місцевий відмінок ", head)},
                         {cell("ніч", "Label31"), column({typed({.box = "Text1", .key = "ночі", .right = "p21", .wrong = "n21", .pairBeside = false}), verdicts({yes("p21"), no("n21")})}, {.spacing = 30}),
                          column({typed({.box = "Text2", .key = "ночі", .right = "p22", .wrong = "n22", .pairBeside = false}), verdicts({yes("p22"), no("n22")})}, {.spacing = 30})},
                         {cell("сіль", "Label32"), column({typed({.box = "Text3", .key = "солі", .right = "p23", .wrong = "n23", .pairBeside = false}), verdicts({yes("p23"), no("n23")})}, {.spacing = 30}),
                          column({typed({.box = "Text4", .key = "солі", .right = "p24", .wrong = "n24", .pairBeside = false}), verdicts({yes("p24"), no("n24")})}, {.spacing = 30})},
                         {cell("мати", "Label33"), column({typed({.box = "Text5", .key = "матері", .right = "p25", .wrong = "n25", .pairBeside = false}), verdicts({yes("p25"), no("n25")})}, {.spacing = 30}),
                          column({typed({.box = "Text6", .key = "матері", .right = "p26", .wrong = "n26", .pairBeside = false}), verdicts({yes("p26"), no("n26")})}, {.spacing = 30})}},
                .columnWidths = {2000, 2400, 2400},
                .lineNames = {"Line1", "Line2", "Line3", "Line4", "Line5", "Line6", "Line7", "Line8", "Line9"},
                .rowRules = true,
            }),
            ruledTable({
                .rows = {{label("Правило", head), label("Приклад", head)},
                         {cell("1. Імена, прізвища, псевдоніми", "Label41"), cell("Марко Вовчок, Жан-Жак.")},
                         {cell("2. Клички свійських тварин", "Label42"), cell("собака Рябко, кінь Нічка.")},
                         sectionRow("з великої літери пишеться перше слово", "Label43"),
                         {cell("1. У назвах установ", "Label44"), cell("Міністерство освіти України.")},
                         sectionRow("з малої літери пишуться", "Label45"),
                         {cell("1. Видові міфологічні назви", "Label46"), cell("лісовик, русалка.")}},
                .columnWidths = {3600, 3600},
                .lineNames = {"Line11", "Line12", "Line13", "Line14", "Line15", "Line16", "Line17", "Line18"},
                .sections = {3, 5},
            }),
            ruledTable({
                .rows = {{label("Правило", head), label("Приклад", head)},
                         {cell("1. Імена", "Label51"), cell("Ярослав.")},
                         sectionRow("з малої літери пишуться", "Label52"),
                         {cell("1. Видові назви", "Label53"), cell("русалка.")}},
                .columnWidths = {3600, 3600},
                .lineNames = {"Line21", "Line22", "Line23", "Line24", "Line25", "Line26", "Line27", "Line28"},
                .sections = {2},
                .rulesCrossSections = false,
            }),
        }, {.spacing = 240}),
    };
}

const char* const around = "vocab_around";

// The page puts controls in three layers: `.behind` places pictures by frame coordinates under the
// content, `.content` is laid out as usual, and `.onWindow` places a control by the coordinates of
// the screen itself. The flow starts where Image1 stands, so that the text and the picture
// overlap.
page::ScreenDefinition aroundTheContent()
{
    using namespace page;
    const Style body{font::regular, colour::black};
    const Style term{font::boldItalic, colour::darkRed};
    const Style reward{font::boldItalic.at(12), colour::darkPurple};
    // The repeated sentence makes the last paragraph long enough to begin beside the picture,
    // which is 2175 twips or 145 px high, and to end well below it. With a short text the test of
    // the run-on would have no line under the picture to measure.
    std::string longText;
    for (int i = 0; i < 12; ++i)
        longText += "Рід такого іменника визначають за його зв'язком з іншими словами. ";
    // Check2 and Check4 each have two labels: their own, `pr2` and `pr4`, and a reward, `p2` and
    // `p4`, that a saying() node places in the row below. Check1 has no reward. VScroll1 stands at
    // x = 9600, exactly the width of the client area, so it begins just past the right edge, yet
    // the tab order names it between the two buttons.
    return {
        .name = around,
        .client = {9600, 6765},
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник (навколо)", .colour = colour::grey},
        .bar = Buttons{.colour = colour::grey,
                       .buttons = {button("Command1", "зміст", {hide(around)}),
                                   button("Command3", "далі", {hide(around)})},
                       .name = "Frame3"},
        .content = column({
            flow({
                .picture = "Image5",
                .which = Picture::professor,
                .size = {1935, 2175},
                .paragraphs = {
                    {.runs = {run(body, "   Кожен іменник належить до одного з трьох родів.")}, .above = 60},
                    {.runs = {run(term, "чоловічого"), run(body, " (вітер, шлях);")}, .indent = 360, .above = 90},
                    {.runs = {run(body, "   Деякі іменники є іменниками "), run(term, "спільного роду."),
                              run(body, " " + longText)},
                     .above = 90},
                },
                .name = "Label1",
            }),
            row({check({.box = "Check1", .caption = "Вісь, життя", .label = no("n1")}),
                 check({.box = "Check2", .caption = "Подорож, вірність", .label = yes("pr2"), .reward = "p2"}),
                 check({.box = "Check4", .caption = "Ніч, сіль", .label = yes("pr4"), .reward = "p4"})}),
            row({saying("p2", "Скільки б ти не жив,", {.wrap = false}, reward),
                 saying("p4", "усе життя слід навчатися.", {.wrap = false}, reward)}),
        }),
        .tabOrder = {"Command1", "VScroll1", "Command3"},
        .behind = {at(0, 240, picture("Image1", Picture::pencils, {735, 855})),
                   at(120, 3600, picture("Image2", Picture::books_apple, {1500, 1500}))},
        .onWindow = {at(9600, 0, 135, 30, scrollBar("VScroll1"))},
    };
}

const char* const offset = "vocab_offset";

// A page whose frame stands 120 twips down, its button bar `Frame3`, and a
// scroll bar on the window that is not its own.
page::ScreenDefinition scrolledDown(int labelTop)
{
    using namespace page;
    // An offset of 120 twips sets the frame 8 px down, and Max of 300 lets it rise by 20 px, to
    // -12. `labelTop` is the top of Label2 in the frame, in twips, and it is the one value the
    // test varies. VScroll9 lies 20 px left of the window and is 9 px wide, so it is wholly
    // outside and must not be taken for the page's own bar.
    return {
        .name = offset,
        .client = {9600, 6765},
        .frame = Frame{.size = {9345, 7500}, .heading = "іменник", .colour = colour::grey},
        .scroll = Scroll{.max = 300, .offset = 120},
        .bar = Buttons{.buttons = {button("Command1", "повернутися", {hide(offset)})}, .name = "Frame3"},
        .content = column({label("Текст", {}, {.name = "Label1"})}),
        .behind = {at(600, labelTop, label("Кінець", {}, {.name = "Label2", .width = 1500, .height = 240,
                                                          .clip = true}))},
        .onWindow = {at(-300, 0, 135, 3000, scrollBar("VScroll9"))},
    };
}

// The box of a widget in the coordinates of its screen.
QRect boxIn(QWidget* screen, QWidget* w)
{
    // Widgets here sit in different parents, so their own geometry() values cannot be compared
    // with each other; mapping both to the screen makes that possible. The screen must be an
    // ancestor of the widget for mapTo(). Note that right() and bottom() of a QRect are the last
    // pixel inside it: a box at 0 with width 100 has right() 99.
    return QRect(w->mapTo(screen, QPoint()), w->size());
}

QFont fontOf(const page::Font& font) { return toQFont(font); }

// Saves a picture of the screen where SHOTS_DIR names a folder, for looking at it.
void keepShot(QWidget* screen)
{
    // An unset variable reads as an empty string, so an ordinary run leaves here and does not
    // touch the page.
    const QString dir = qEnvironmentVariable("SHOTS_DIR");
    if (dir.isEmpty() || !screen)
        return;
    // The first picture is taken before any label is shown, so it has the page as the test found
    // it. The object name of the screen makes the file name, and a later shot of the same page
    // replaces an earlier one.
    screen->grab().save(dir + "/" + screen->objectName() + ".png");
    // Remembers just the labels shown by the loop below. Those that were already showing are not
    // in the list and so stay on view afterwards.
    QList<QLabel*> hidden;
    for (auto* label : screen->findChildren<VerdictLabel*>()) {
        // isHidden() asks about the label's own state, not whether it can be seen at the moment.
        if (label->isHidden()) {
            label->show();
            hidden.append(label);
        }
    }
    screen->grab().save(dir + "/" + screen->objectName() + "-verdicts.png");
    // The tests go on with the same screen after the shot, and many check that a label is not
    // shown, so the labels must be hidden again.
    for (QLabel* label : hidden)
        label->hide();
}

// Looks at the pixel and its eight neighbours, because rounding and smoothing may put a thin line
// one pixel aside. Dark means a grey value below 128, the middle of the range. Neighbours outside
// the image are passed over, which matters for lines one pixel thick: for them the rows at -1 and
// 1 do not exist.
bool darkNear(const QImage& image, QPoint at)
{
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 128)
                return true;
        }
    }
    return false;
}

} // namespace

// Each test opens its page anew through open(), finds controls by their name, acts on them with
// the helpers for clicks and keys, and then checks state or geometry. Qt Test runs the private
// slots and calls a slot ending in `_data` to fill the table for the slot of the same name without
// it. As every row opens the page again, rows do not depend on what an earlier one clicked.
class TestVocabulary : public Pages {
    Q_OBJECT

    Screen* open(const char* name, Catalogue::Definition definition)
    {
        // The catalogue holds this one definition, so a test cannot meet another page by accident.
        Catalogue catalogue;
        catalogue.add(name, std::move(definition));
        // Assigning the new registry destroys the one from the previous call. A test that opens
        // two pages must therefore finish with the first Screen before it opens the second, as
        // aFixedBoxClipsOnPurposeOnly does.
        registry = std::make_unique<ScreenRegistry>(catalogue);
        registry->show(name);
        Screen* screen = registry->live(name);
        // The result is null when the page is not live or activeOnView() fails. The tests of focus
        // and keys need an active window, so the two conditions are answered together.
        return screen && activeOnView(screen) ? screen : nullptr;
    }

    // The colour of a label's text, which a QLabel takes from the WindowText role of its palette.
    static QColor colourOf(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

private slots:
    // ------------------------------------------------------------ looks and fonts

    void aBlockHasItsOwnLook_data()
    {
        using namespace page;
        // The rows fall into groups: the page's look in the first block, the look of the second
        // block, the page's look again in the third, and fonts given to a single item. Comparing a
        // row of one group with its partner in another, such as Text1 with Text3, shows which
        // level decided the font.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QFont>("font");
        QTest::newRow("page title") << "Label1" << fontOf(font::boldItalic);
        QTest::newRow("page instruction") << "Label2" << fontOf(font::bold);
        QTest::newRow("page verdict") << "p11" << fontOf(font::boldItalic);
        QTest::newRow("page box") << "Text1" << fontOf(font::bold);
        QTest::newRow("page list") << "Combo1" << fontOf(font::bold);
        QTest::newRow("block title") << "Label3" << fontOf(font::bold);
        QTest::newRow("block instruction") << "Label4" << fontOf(font::boldItalic);
        QTest::newRow("block verdict") << "n21" << fontOf(font::boldItalic.at(12));
        QTest::newRow("block box") << "Text3" << fontOf(font::regular);
        // The third block must be back at the page's look. A look that stayed in force after the
        // second block would give Label5 plain bold instead of bold italic.
        QTest::newRow("block after block") << "Label5" << fontOf(font::boldItalic);
        QTest::newRow("verdict after block") << "p31" << fontOf(font::boldItalic);
        QTest::newRow("own box font") << "Text2" << fontOf(font::regular);
        QTest::newRow("own list font") << "Combo2" << fontOf(font::italic);
        QTest::newRow("own check font") << "Check1" << fontOf(font::bold);
        QTest::newRow("own option font") << "Option2(1)" << fontOf(font::bold);
        // A hidden option is given no font of the page, so it keeps the one of the application.
        QTest::newRow("hidden option") << "Option3(0)" << QApplication::font();
    }

    void aBlockHasItsOwnLook()
    {
        QFETCH(QString, name);
        QFETCH(QFont, font);
        Screen* screen = open(looks, blockLooks);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        QWidget* widget = control(screen, name);
        QVERIFY2(widget, qPrintable(name));
        // Four properties are compared instead of the whole QFont, so a difference in another
        // attribute of the font does not fail the row. The size is needed for the second block's
        // verdict, which differs from the page's in nothing else.
        QCOMPARE(widget->font().family(), font.family());
        QCOMPARE(widget->font().pointSizeF(), font.pointSizeF());
        QCOMPARE(widget->font().bold(), font.bold());
        QCOMPARE(widget->font().italic(), font.italic());
    }

    void aTypedPairHasItsOwnColours()
    {
        Screen* screen = open(looks, blockLooks);
        // Text2 names its colours, full blue and full red. Text1 names none and gets the darker
        // defaults, 0x0000C0 and 0xC00000, checked next. Both pairs are on one page, so the test
        // also shows that the item's colours do not spread to its neighbour.
        QCOMPARE(colourOf(control(screen, "p12")), QColor(0x0000FF));
        QCOMPARE(colourOf(control(screen, "n12")), QColor(0xFF0000));
        QCOMPARE(colourOf(control(screen, "p11")), QColor(0x0000C0));
        QCOMPARE(colourOf(control(screen, "n11")), QColor(0xC00000));
        // Its own colours change nothing of how it judges.
        type(control(screen, "Text2"), "с");
        QVERIFY(shown(control(screen, "p12")));
        QVERIFY(!shown(control(screen, "n12")));
        // The brown comes from the look of the second block, where the title's font and colour
        // were set together.
        QCOMPARE(colourOf(control(screen, "Label3")), QColor(0x804000));
    }

    // ------------------------------------------------------------ hidden options and the arrow keys

    void theArrowKeysSkipHiddenOptions_data()
    {
        // `checked` lists the options that must be reached one after another, one for each press
        // of the key. The visible ring is Option1(0), (1), (2), Option2(0), (1) and then round to
        // Option1(0); the hidden Option3 lies in the middle of it and Option4 at its end.
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("down across a hidden array")
            << "Option1(1)" << int(Qt::Key_Down) << QStringList{"Option1(2)", "Option2(0)", "Option2(1)", "Option1(0)"};
        QTest::newRow("right round to the first")
            << "Option2(0)" << int(Qt::Key_Right) << QStringList{"Option2(1)", "Option1(0)", "Option1(1)"};
        QTest::newRow("up across a hidden array")
            << "Option2(1)" << int(Qt::Key_Up) << QStringList{"Option2(0)", "Option1(2)", "Option1(1)"};
        // Going back from the first option means passing the hidden Option4 at the end, so the
        // first stop is Option2(1) and not a member of Option4.
        QTest::newRow("left round to the last")
            << "Option1(0)" << int(Qt::Key_Left) << QStringList{"Option2(1)", "Option2(0)"};
    }

    void theArrowKeysSkipHiddenOptions()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QStringList, checked);
        Screen* screen = open(looks, blockLooks);
        auto* from = control<QAbstractButton>(screen, start);
        // The click both checks the starting option and gives it the focus, from which the arrow
        // keys go on.
        click(from);
        QVERIFY(from->hasFocus());
        for (const QString& next : checked) {
            // The key goes to whatever has the focus now, so each step continues from where the
            // last one landed. The helper needs its namespace because the local `key` from the
            // data table hides it.
            support::key(screen->focusWidget(), Qt::Key(key));
            auto* option = control<QAbstractButton>(screen, next);
            QVERIFY2(option->isChecked() && option->hasFocus(), qPrintable(next));
            // Checked after every press and not only at the end, since a hidden option that was
            // checked for one step would be unchecked again by the next.
            for (const char* hidden : {"Option3(0)", "Option3(1)", "Option4(0)", "Option4(1)"})
                QVERIFY2(!control<QAbstractButton>(screen, hidden)->isChecked(), hidden);
        }
    }

    // ------------------------------------------------------------ lines

    void aLineLaysItselfOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("rising");
        // In pixels of the canvas: the box of the two ends, at least one pixel thick.
        QTest::newRow("horizontal") << "Line1" << QRect(0, 10, 100, 1) << false;
        // The ends at x = 300 twips and y from 0 to 900 give x = 20 and a height of 60 px. The
        // width would be 0, and the least thickness makes it 1.
        QTest::newRow("vertical") << "Line2" << QRect(20, 0, 1, 60) << false;
        QTest::newRow("falling") << "Line3" << QRect(100, 0, 100, 50) << false;
        // The ends (3000, 1500) and (4500, 750) give a box from x = 200 and y = 50, with 100 by 50
        // px. The box alone is the same for a falling line, so the third column tells how it
        // slopes.
        QTest::newRow("rising") << "Line4" << QRect(200, 50, 100, 50) << true;
        // The first end is the right one, at 1500. The box still starts at the smaller x, 0, and
        // its width stays positive.
        QTest::newRow("right to left") << "Line5" << QRect(0, 80, 100, 1) << false;
        // The point (600, 300) moves the line by 40 and 20 px; its own ends from 0 to 300 make the
        // box 20 px square.
        QTest::newRow("placed at a point") << "Line6" << QRect(40, 20, 20, 20) << false;
    }

    void aLineLaysItselfOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(bool, rising);
        Screen* screen = open(lines, drawnLines);
        keepShot(screen);
        QVERIFY(screen->problems().isEmpty());
        QWidget* line = control(screen, name);
        QVERIFY(line);
        // The geometry is relative to the parent, here the canvas, which is why the expected boxes
        // can be worked out from the definition alone.
        QCOMPARE(line->geometry(), box);
        // It is drawn from end to end, the way it slopes.
        const QImage image = line->grab().toImage();
        // The last pixel inside the box, not its width: for a width of 100 the ends are 0 and 99.
        // On a flat line `h` becomes 0, and the points tested below all lie in row 0.
        const int w = box.width() - 1;
        const int h = box.height() - 1;
        for (double t : {0.25, 0.5, 0.75}) {
            // For Line4, with w = 99 and h = 49, the point at 0.25 is x = 25 and y = 37, low on
            // the left as a rising line needs. A falling line of the same size would have y = 12
            // there.
            const QPoint at(qRound(w * t), qRound(rising ? h * (1 - t) : h * t));
            QVERIFY2(darkNear(image, at), qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(at.x()).arg(at.y())));
        }
        // A sloping line leaves two corners of its box empty. The test takes the one on the left:
        // the upper for a rising line, the lower for a falling one. A line drawn along the wrong
        // diagonal would pass through it. Flat and upright lines have no such corner and are left
        // out.
        if (w > 2 && h > 2)
            QVERIFY(!darkNear(image, rising ? QPoint(1, 1) : QPoint(1, h - 1)));
    }

    void aLineInARowOrColumnIsARuleAcross()
    {
        Screen* screen = open(lines, drawnLines);
        QWidget* across = control(screen, "Line7");
        QWidget* heading = control(screen, "Label2");
        // The definition gives Line7 no length and no thickness. The thickness comes out as one
        // pixel and the length as the full width of the parent, so both are the work of the
        // column.
        QCOMPARE(across->height(), 1);
        QCOMPARE(across->width(), across->parentWidget()->width());
        // The line must lie below the last pixel row of the heading above it.
        QVERIFY(across->y() > heading->y() + heading->height() - 1);
        QWidget* upright = control(screen, "Line8");
        QWidget* word = control(screen, "Label3");
        // In a row the same kind of rule stands upright: one pixel wide, at least as high as the
        // word beside it, and placed between its two neighbours.
        QCOMPARE(upright->width(), 1);
        QVERIFY(upright->height() >= word->height());
        QVERIFY(upright->x() >= word->x() + word->width());
        QVERIFY(upright->x() < control(screen, "Label4")->x());
    }

    // ------------------------------------------------------------ parts that stand apart

    void membersStandingApartDriveTheirStack_data()
    {
        // Rows from both columns of the grid, with the key among them. Member 4 is missing here
        // because the test clicks it first.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << "Option1(0)" << "n11a";
        QTest::newRow("2") << "Option1(2)" << "n11c";
        QTest::newRow("3, the key") << "Option1(3)" << "p11";
        QTest::newRow("5") << "Option1(5)" << "n11q";
    }

    void membersStandingApartDriveTheirStack()
    {
        QFETCH(QString, member);
        QFETCH(QString, label);
        Screen* screen = open(apart, standingApart);
        keepShot(screen);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        const QStringList stack{"n11a", "n11b", "n11c", "p11", "n11d", "n11q"};
        // Member 4 is clicked first so that its label is already showing. The loop then proves
        // that choosing another member replaces that label, and not merely that a label appears.
        click(control(screen, "Option1(4)"));
        click(control(screen, member));
        // Goes through the whole stack, so exactly one label may show: the one at the index of the
        // chosen member.
        for (const QString& name : stack)
            QVERIFY2(shown(control(screen, name)) == (name == label), qPrintable(name));
        // The stack stands between the two columns, level with the middle row.
        QWidget* spot = control(screen, "p11")->parentWidget();
        // The spot is the parent of the verdict label, the place the whole stack shares. Its
        // position is compared with the options directly, without mapping, since all of them are
        // placed in the grid's coordinates.
        const QRect middle = control(screen, "Option1(1)")->geometry();
        QVERIFY(spot->x() >= middle.right() && spot->geometry().right() < control(screen, "Option1(4)")->x());
        // Centres are compared with 2 px to spare, because halving odd heights loses a pixel.
        QVERIFY(qAbs(spot->geometry().center().y() - middle.center().y()) <= 2);
    }

    void aStackBelowStandsUnderTheMiddleOfItsRow()
    {
        Screen* screen = open(apart, standingApart);
        QWidget* first = control(screen, "Option2(0)");
        QWidget* last = control(screen, "Option2(2)");
        QWidget* spot = control(screen, "p21")->parentWidget();
        // The middle of the row is taken from the left edge of its first option to the right edge
        // of its last. All points are mapped to the screen, as the stack need not share a parent
        // with the options.
        const QPoint left = first->mapTo(screen, QPoint());
        const QPoint right = last->mapTo(screen, QPoint(last->width(), 0));
        const QPoint spotAt = spot->mapTo(screen, QPoint(spot->width() / 2, 0));
        QVERIFY(qAbs(spotAt.x() - (left.x() + right.x()) / 2) <= 2);
        QVERIFY(spotAt.y() >= left.y() + first->height());
        // The last option has index 2, and the third label of its stack is `n21b`. Standing below
        // the row changes the place of the labels, not which one answers.
        click(last);
        QCOMPARE(shown(control(screen, "n21b")), true);
        QCOMPARE(shown(control(screen, "p21")), false);
    }

    void aLabelAndAPairStandingApartAnswerTheirItems()
    {
        Screen* screen = open(apart, standingApart);
        QWidget* option = control(screen, "Option5");
        QWidget* label = control(screen, "p15");
        // The label's top must be at or below the lower edge of the option, since the column puts
        // the verdicts under it.
        QVERIFY(label->mapTo(screen, QPoint()).y() >= option->mapTo(screen, QPoint(0, option->height())).y());
        click(option);
        QVERIFY(shown(label));
        click(control(screen, "Option3"));
        // Choosing Option3 after Option5 leaves `p15` on view beside `p13`, so the label of the
        // one is not taken away by the choice of the other.
        QVERIFY(shown(label) && shown(control(screen, "p13")));

        auto* list = control<QComboBox>(screen, "Combo1");
        // Entry 1 is wrong because the key is 0. Picking the key next must swap the labels, which
        // shows that a pair standing apart follows each change of the list.
        QVERIFY(pick(list, 1));
        QVERIFY(shown(control(screen, "n31")) && !shown(control(screen, "p31")));
        QVERIFY(pick(list, 0));
        QVERIFY(shown(control(screen, "p31")) && !shown(control(screen, "n31")));
        // The pair stands at the end of the sentence, after the text that follows the list.
        QVERIFY(control(screen, "p31")->mapTo(screen, QPoint()).x()
                > list->mapTo(screen, QPoint(list->width(), 0)).x());
    }

    void aPartStandingNowhereIsAProblemOfTheScreen()
    {
        Screen* screen = open(broken, partsMissing);
        QVERIFY(screen);
        // The problems are joined into one text and searched for names, so the test does not
        // depend on their order or on the wording around the names.
        const QString problems = screen->problems().join("; ");
        for (const char* name : {"Option1(1)", "p1", "n1", "p2", "n2", "p3", "n4"})
            QVERIFY2(problems.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + " in: " + problems));
        // The two parts that do have a place must not be reported, although the other half of the
        // same item is.
        for (const char* name : {"Option1(0)", "p4"})
            QVERIFY2(!problems.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + " in: " + problems));
        // What does stand still works.
        type(control(screen, "Text1"), "а");
        QVERIFY(shown(control(screen, "p4")));
    }

    // ------------------------------------------------------------ texts, boxes and check boxes

    void anInstructionRunsThroughStyles()
    {
        Screen* screen = open(texts, textsAndBoxes);
        keepShot(screen);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        auto* rich = control<QLabel>(screen, "Label2");
        // An instruction made of several runs becomes a single label with rich text, so each style
        // is looked for in its markup: weight 700 for the bold run, italic for the note, and a
        // break between them.
        QCOMPARE(rich->textFormat(), Qt::RichText);
        QVERIFY(rich->text().contains("font-style:italic") && rich->text().contains("font-weight:700"));
        QVERIFY(rich->text().contains("<br/>"));
        // Two lines: the note stands under the instruction.
        QVERIFY(rich->height() >= 2 * QFontMetrics(fontOf(page::font::bold)).height());
        auto* narrow = control<QLabel>(screen, "Label23");
        // 1500 twips are 100 px. The text is far wider than that, so the label must grow to at
        // least three lines instead of being cut, and it keeps the bold font of an instruction.
        QCOMPARE(narrow->width(), 100);
        QVERIFY(narrow->height() >= 3 * narrow->fontMetrics().height());
        QCOMPARE(narrow->font().bold(), true);
        QCOMPARE(narrow->text(), QStringLiteral("присудком - 2, додатком - 3, означенням - 4, обставиною - 5."));
    }

    void aBoxMayHaveItsHeight()
    {
        Screen* screen = open(texts, textsAndBoxes);
        // The definition gives 375 by 285 twips, which is 25 by 19 px. An exact comparison shows
        // that the layout neither stretches the box nor raises it to a usual height.
        QCOMPARE(control(screen, "Text1")->size(), QSize(25, 19));
    }

    void aWrappingCaptionTicksItsBox()
    {
        Screen* screen = open(texts, textsAndBoxes);
        auto* box = control<QCheckBox>(screen, "Check5");
        // 4500 twips are 300 px. The caption does not fit in one line of that width, so the height
        // of at least two lines shows that it wrapped.
        QCOMPARE(box->width(), 300);
        QVERIFY(box->height() >= 2 * box->fontMetrics().height());
        QCOMPARE(box->text(), QStringLiteral("Ахіллес, Дід Мороз, базедова хвороба, шевченківський стиль, холодний "
                                             "сніг, Карпати, родина Коцюбинських, Устим Кармалюк "));
        // On the caption's last line, far from the box.
        const QPoint onCaption(box->width() / 2, box->height() - box->fontMetrics().height() / 2);
        // The click is given a point because a click in the middle of the widget would not show
        // that the lower lines of the caption react too. The point is half a line above the bottom
        // edge.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, onCaption);
        QVERIFY(box->isChecked());
        QVERIFY(shown(control(screen, "n35")));
        // Clearing the tick hides the label again; it is the check box's own label and not a
        // lasting reward.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, onCaption);
        QVERIFY(!box->isChecked());
        QVERIFY(!shown(control(screen, "n35")));
        // One that takes the room of its line keeps its label beside it, on the page.
        auto* wide = control<QCheckBox>(screen, "Check6");
        QWidget* label = control(screen, "p32");
        QVERIFY(wide->height() >= 2 * wide->fontMetrics().height());
        QVERIFY(boxIn(screen, label).left() > boxIn(screen, wide).right());
        QVERIFY(boxIn(screen, label).right() < control(screen, "Frame1")->width());
        key(wide, Qt::Key_Space);
        QVERIFY(wide->isChecked() && shown(label));
    }

    void aFixedBoxClipsOnPurposeOnly()
    {
        Screen* screen = open(texts, textsAndBoxes);
        // 15 by 255 twips make 1 by 17 px, and 600 by 15 make 40 by 1 px. Both are too small for
        // their text, yet the layout check below must find no fault, because both labels are
        // marked to clip.
        QCOMPARE(control(screen, "Label29")->size(), QSize(1, 17));
        QCOMPARE(control(screen, "Label24")->size(), QSize(40, 1));
        const QStringList faults = layoutFaults(screen, textsAndBoxes());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));

        // Opens the second page and so replaces the registry; `screen` is not used from here on.
        Screen* wrong = open(clipped, clippedByMistake);
        const QString found = layoutFaults(wrong, clippedByMistake()).join("\n");
        // The message must name the label and quote its text, so that a fault can be found on the
        // page by reading the report.
        QVERIFY2(found.contains("Label30 «довгий рядок тексту» needs"), qPrintable(found));
        QVERIFY2(!found.contains("Label29"), qPrintable(found));
    }

    void aBlockStandsBesideItsPicture()
    {
        Screen* screen = open(texts, textsAndBoxes);
        const QRect owl = boxIn(screen, control(screen, "Image3"));
        // 2535 twips divided by 15 are 169 px.
        QCOMPARE(owl.size(), QSize(169, 169));
        for (const char* name : {"Image1", "Label1", "Label2", "Label3"}) {
            // Beside means two things here: to the right of the picture, and starting above its
            // lower edge. The first alone would also hold for something to the right but further
            // down.
            const QRect box = boxIn(screen, control(screen, name));
            QVERIFY2(box.left() > owl.right() && box.top() < owl.bottom(), name);
        }
        QVERIFY(boxIn(screen, control(screen, "Label3")).top() > boxIn(screen, control(screen, "Label2")).bottom());
        // These are the items after the one kept beside the picture. They must start below it and
        // return to the left margin, so their left edge lies under the picture and not to the
        // right of it.
        for (const char* name : {"Label4", "Option1"}) {
            const QRect box = boxIn(screen, control(screen, name));
            QVERIFY2(box.top() > owl.bottom() && box.left() < owl.right(), name);
        }
        click(control(screen, "Option2"));
        QVERIFY(shown(control(screen, "n12")));
    }

    // ------------------------------------------------------------ ruled tables

    void aTableIsRuledBetweenItsRows()
    {
        Screen* screen = open(tables, ruledTables);
        keepShot(screen);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        const QStringList faults = layoutFaults(screen, ruledTables());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        // Line8 lies between the first two body rows, Line9 between the next two.
        const struct {
            const char* line;
            const char* above;
            const char* below;
        } rules[] = {{"Line5", nullptr, "Label31"}, {"Line8", "Label31", "Label32"}, {"Line9", "Label32", "Label33"}};
        // The top rule spans the whole table, so its left edge and width serve as the measure for
        // the other horizontal rules.
        const QRect table = boxIn(screen, control(screen, "Line1"));
        for (const auto& rule : rules) {
            const QRect line = boxIn(screen, control(screen, rule.line));
            QCOMPARE(line.height(), 1);
            QCOMPARE(line.left(), table.left());
            QCOMPARE(line.width(), table.width());
            if (rule.above)
                QVERIFY2(line.top() > boxIn(screen, control(screen, rule.above)).bottom(), rule.line);
            QVERIFY2(line.top() < boxIn(screen, control(screen, rule.below)).top(), rule.line);
        }
        // The two column rules run from top to bottom.
        for (const char* name : {"Line6", "Line7"}) {
            // A column rule has to begin at the top rule and end at the bottom one. That also
            // means it passes through each row rule without a gap.
            const QRect rule = boxIn(screen, control(screen, name));
            QCOMPARE(rule.width(), 1);
            QCOMPARE(rule.top(), table.top());
            QCOMPARE(rule.bottom(), boxIn(screen, control(screen, "Line2")).bottom());
        }
        // The rules must not disturb the boxes in the cells: Text5 still answers with its own
        // pair.
        type(control(screen, "Text5"), "матері");
        QVERIFY(shown(control(screen, "p25")) && !shown(control(screen, "n25")));
    }

    void sectionRowsSpanTheTable()
    {
        Screen* screen = open(tables, ruledTables);
        const QRect table = boxIn(screen, control(screen, "Line11"));
        // Line16 divides the two columns. The headings are measured against it, since a heading
        // that spans both columns must reach past it on either side.
        const QRect divider = boxIn(screen, control(screen, "Line16"));
        for (const char* name : {"Label43", "Label45"}) {
            auto* heading = control<QLabel>(screen, name);
            const QRect box = boxIn(screen, heading);
            // The text is taken as centred in its box, so the comparison sets the middle of the
            // heading against the middle of the table. The 3 px allow for the halves lost in
            // division and for the rules at the edges.
            const int textWidth = heading->fontMetrics().horizontalAdvance(heading->text());
            const int textLeft = box.left() + (box.width() - textWidth) / 2;
            QVERIFY2(box.left() < divider.left() && box.right() > divider.right(), name);
            QVERIFY2(qAbs(textLeft + textWidth / 2 - table.center().x()) <= 3, name);
        }
        // The divider runs through both headings, and a rule closes each section above its heading.
        QCOMPARE(divider.top(), table.top());
        QCOMPARE(divider.bottom(), boxIn(screen, control(screen, "Line12")).bottom());
        const struct {
            const char* line;
            const char* above;
            const char* heading;
        } closing[] = {{"Line17", "Label42", "Label43"}, {"Line18", "Label44", "Label45"}};
        for (const auto& rule : closing) {
            const QRect line = boxIn(screen, control(screen, rule.line));
            QCOMPARE(line.width(), table.width());
            QVERIFY2(line.top() > boxIn(screen, control(screen, rule.above)).bottom(), rule.line);
            QVERIFY2(line.bottom() < boxIn(screen, control(screen, rule.heading)).top(), rule.line);
        }
        // Where the column rule stops at a section, it stands in two pieces, neither across the heading.
        const QRect heading = boxIn(screen, control(screen, "Label52"));
        const QRect upper = boxIn(screen, control(screen, "Line26"));
        const QRect lower = boxIn(screen, control(screen, "Line27"));
        // The upper piece starts at the top rule and ends above the heading, the lower one starts
        // below it and ends at the bottom rule. Together they cover the column except for the
        // height of the heading.
        QCOMPARE(upper.top(), boxIn(screen, control(screen, "Line21")).top());
        QVERIFY(upper.bottom() < heading.top() && lower.top() > heading.bottom());
        QCOMPARE(lower.bottom(), boxIn(screen, control(screen, "Line22")).bottom());
        // The rule that closes the section still has the full width; only the column rule is
        // interrupted.
        QCOMPARE(boxIn(screen, control(screen, "Line28")).width(), boxIn(screen, control(screen, "Line21")).width());
    }

    // ------------------------------------------------------------ around the content

    void picturesStandBehindAtFrameCoordinates()
    {
        Screen* screen = open(around, aroundTheContent);
        keepShot(screen);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        QWidget* frame = control(screen, "Frame1");
        const struct {
            const char* name;
            QRect box;
        } pictures[] = {{"Image1", {0, 16, 49, 57}}, {"Image2", {8, 240, 100, 100}}};
        for (const auto& picture : pictures) {
            QWidget* image = control<Image>(screen, picture.name);
            QVERIFY2(image, picture.name);
            // Position and size are compared in the coordinates of the frame, whatever widget the
            // picture has as its parent.
            QCOMPARE(QRect(image->mapTo(frame, QPoint()), image->size()), picture.box);
        }
        // The text lies in front of the picture behind it.
        QWidget* text = control(screen, "Label1");
        // The point (30, 30) lies inside the picture of 49 by 57 px. The next check makes sure
        // that it lies inside the text as well, for without an overlap the question of which is in
        // front would mean nothing.
        const QPoint overPicture = control(screen, "Image1")->mapTo(frame, QPoint(30, 30));
        QVERIFY(text->geometry().contains(text->parentWidget()->mapFrom(frame, overPicture)));
        // childAt() gives the topmost visible widget at the point. It may be the text or something
        // inside it, so both are accepted, and the class name of anything else goes into the
        // message.
        QWidget* front = frame->childAt(overPicture);
        QVERIFY2(front == text || text->isAncestorOf(front), front ? front->metaObject()->className() : "nothing");
    }

    void aControlOutsideTheClientAreaTakesItsTurn()
    {
        Screen* screen = open(around, aroundTheContent);
        auto* dead = control<QScrollBar>(screen, "VScroll1");
        QVERIFY(dead);
        // The parent is the screen and not the frame, so the bar does not move with the content.
        QCOMPARE(dead->parentWidget(), screen);
        // x = 9600 / 15 = 640, the first pixel past the client area, with 135 by 30 twips giving 9
        // by 2 px. It cannot be seen there, but it is not hidden, and that is what lets it take
        // the focus.
        QCOMPARE(dead->geometry(), QRect(640, 0, 9, 2));
        QVERIFY(!dead->isHidden());
        QWidget* frame = control(screen, "Frame1");
        const QPoint before = frame->pos();
        QCOMPARE(screen->focusWidget(), control(screen, "Command1"));
        key(screen->focusWidget(), Qt::Key_Tab);
        // The bar takes its turn between the two buttons, so it costs one press of Tab, as the tab
        // order of the definition says.
        QCOMPARE(screen->focusWidget(), dead);
        // Moving this bar to its end must leave the frame where it was: the page has no scroll of
        // its own, and a bar on the window does not drive the content.
        dead->setValue(dead->maximum());
        QCOMPARE(frame->pos(), before);
        key(screen->focusWidget(), Qt::Key_Tab);
        QCOMPARE(screen->focusWidget(), control(screen, "Command3"));
    }

    void aTickShowsItsRewardHalfForGood()
    {
        Screen* screen = open(around, aroundTheContent);
        auto* second = control<QCheckBox>(screen, "Check2");
        click(second);
        QVERIFY(shown(control(screen, "pr2")) && shown(control(screen, "p2")));
        QVERIFY(!shown(control(screen, "p4")));
        // The second click clears the tick. The label of the box goes with it, while the reward
        // `p2` stays, so the halves of the saying can be collected one by one.
        click(second);
        QVERIFY(!shown(control(screen, "pr2")));
        QVERIFY(shown(control(screen, "p2")));
        // Check1 has no reward, so ticking it must not bring out the half that belongs to Check4.
        click(control(screen, "Check1"));
        QVERIFY(!shown(control(screen, "p4")));
        click(control(screen, "Check4"));
        QVERIFY(shown(control(screen, "p2")) && shown(control(screen, "p4")));
    }

    void aTextRunsOnFromBesideItsPictureToUnderIt()
    {
        Screen* screen = open(around, aroundTheContent);
        auto* text = control<QLabel>(screen, "Label1");
        auto* picture = control<Image>(screen, "Image5");
        QVERIFY(text && picture);
        QCOMPARE(picture->size(), QSize(129, 145));
        // The picture is a child of the label and sits at its corner, and the text is led around
        // it. Moving the label therefore moves the picture too.
        QCOMPARE(picture->parentWidget(), text);
        QCOMPARE(picture->pos(), QPoint(0, 0));
        // One text: it starts beside the picture and ends across the full width under it.
        QVERIFY(text->text().contains("спільного роду.") && text->text().contains("іншими словами. "));
        QVERIFY(text->height() > picture->height() + 3 * text->fontMetrics().height());
        // A QLabel does not tell where its lines lie, so the same markup is laid out again in a
        // document of the same width, with the margin set to 0 to keep the coordinates equal to
        // those of the label.
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setHtml(text->text());
        document.setTextWidth(text->width());
        // The document has to be laid out before its lines are read below, and asking for its size
        // brings that about.
        QVERIFY(document.size().height() > picture->height());
        const QTextBlock first = document.begin();
        // The first line starts at x = 129 or more, the width of the picture, so the markup itself
        // keeps the place free.
        QVERIFY(first.layout()->lineAt(0).x() >= picture->width());
        const QTextBlock last = document.lastBlock();
        QTextLayout* lines = last.layout();
        // The last paragraph also starts beside the picture. This and the check of its last line
        // show that one and the same paragraph goes round the corner.
        QVERIFY(lines->lineAt(0).x() >= picture->width());
        const QTextLine under = lines->lineAt(lines->lineCount() - 1);
        // The y of a line counts from its own paragraph, so the position of the paragraph is added
        // to get the height in the whole text.
        QVERIFY(last.layout()->position().y() + under.y() > picture->height());
        // Under the picture the lines return to the left edge, with no indent left over from
        // beside it.
        QCOMPARE(under.x(), 0.0);
        const QStringList faults = layoutFaults(screen, aroundTheContent());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void theHeadingReachesAssistiveTools()
    {
        Screen* screen = open(around, aroundTheContent);
        QWidget* frame = control(screen, "Frame1");
        QCOMPARE(frame->accessibleName(), QStringLiteral("іменник (навколо)"));
        // Asks through the interface that screen readers use, so the test covers what they receive
        // and not only the property of the widget.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(frame);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("іменник (навколо)"));
    }

    void theLayoutCheckTakesTheBarAndOffsetOfTheDefinition_data()
    {
        // `labelTop` is in twips, as in the definition, and `reached` says whether some position
        // of the scroll bar brings the whole label into view between the top of the page and the
        // button bar.
        QTest::addColumn<int>("labelTop");
        QTest::addColumn<bool>("reached");
        // The bar Frame3 stands at 409 px, the label is 16 px high; the frame's
        // top runs from 8 px (the offset, at Value 0) up to -12 px (at Max 20).
        QTest::newRow("in the middle") << 3000 << true;
        QTest::newRow("above the bar at Max") << 6000 << true;        // 400 + 16 - 12 <= 409
        QTest::newRow("under the bar even at Max") << 6150 << false;  // 410 + 16 - 12 > 409
        QTest::newRow("above the frame, brought down") << -75 << true;   // -5 + 8 >= 0
        QTest::newRow("too far above the frame") << -150 << false;      // -10 + 8 < 0
    }

    void theLayoutCheckTakesTheBarAndOffsetOfTheDefinition()
    {
        QFETCH(int, labelTop);
        QFETCH(bool, reached);
        // One definition serves both the page and the layout check, so they cannot differ in
        // `labelTop`.
        const page::ScreenDefinition definition = scrolledDown(labelTop);
        // The catalogue wants something to call, not a finished definition. The lambda holds its
        // own copy and returns it.
        Screen* screen = open(offset, [definition] { return definition; });
        auto* bar = control<QScrollBar>(screen, "VScroll1");
        // The bar starts at 0, and setting it to 0 again would signal no change. Going to 300
        // first makes the frame move away and come back, so the next check sees where scrolling
        // puts it.
        bar->setValue(300);
        bar->setValue(0);
        // At Value 0 the frame stands at the offset of 120 twips, 8 px, and not at 0.
        QCOMPARE(control(screen, "Frame1")->y(), 8);
        QCOMPARE(control(screen, "Label2")->height(), 16);
        const QString faults = layoutFaults(screen, definition).join("\n");
        // The fault must be present exactly when the label cannot be reached, so the two booleans
        // have to differ. A check that ignored the offset would report the row at -75, which the 8
        // px bring back into view.
        QVERIFY2(faults.contains("Label2 at y") != reached, qPrintable(faults));
        QVERIFY2(!faults.contains("Label1"), qPrintable(faults));
    }

    void aHiddenArrayStaysHiddenAndJudgesNothing()
    {
        Screen* screen = open(looks, blockLooks);
        auto* member = control<QAbstractButton>(screen, "Option3(1)");
        // isVisibleTo() asks whether the option would be seen if the screen were, so the result
        // does not depend on the window being on view.
        QVERIFY(member && !member->isVisibleTo(screen));
        QCOMPARE(member->text(), QStringLiteral("Option3"));
        click(control(screen, "Option1(1)"));
        QVERIFY(shown(control(screen, "p31")));
        // click() works on a hidden button as long as it is enabled, so the test can choose an
        // option that no user could reach with the mouse.
        member->click();
        // It is one of the screen's options, and no label of the page answers it.
        QVERIFY(!control<QAbstractButton>(screen, "Option1(1)")->isChecked());
        // The hidden option takes the choice away from Option1(1) but has no labels, so nothing
        // replaces or clears the verdict already given.
        QVERIFY(shown(control(screen, "p31")));
        QVERIFY(screen->problems().isEmpty());
    }
};

// Makes the main function with a QApplication and runs the class. As the class is declared in a
// source file and not in a header, the output of moc must be included after it, or the test would
// not link.
QTEST_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
