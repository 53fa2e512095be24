// Names of living beings and of things: the lesson "істоти і неістоти" and
// its exercise page.
#include "categories.h"
#include "lesson_text.h"

using namespace page;

namespace categories {

namespace {

// The lesson's text styles.
const Style strong{font::bold, colour::black};
const Style term{font::bold, colour::darkRed};
const Style question{font::corsiva, colour::black};

// A piece of a lesson line: one label that keeps to one line.
Node piece(std::string text, Style style = body)
{
    return label(std::move(text), style, {.wrap = false});
}

// Pieces side by side that read as one line of text; each piece carries the
// blanks it needs. The pieces stand on one foot, so that the larger question
// word sits on the line with the rest.
Node textLine(std::vector<Node> pieces)
{
    return row(std::move(pieces), {.spacing = 0, .valign = VAlign::Bottom});
}

// Where no piece carries the blank between two words.
constexpr int blank = 60;

// A category name and its examples, one row of a list.
struct Category {
    const char* name;
    const char* examples;
};

// The rows of one list: the names in a column, their examples right of them.
Node categories(const std::vector<Category>& list, int nameWidth, int examplesWidth)
{
    std::vector<std::vector<Node>> rows;
    for (const Category& c : list)
        rows.push_back({piece(c.name, term), label(c.examples, example, {.width = examplesWidth})});
    return grid({.rows = std::move(rows),
                 .hspacing = 120,
                 .vspacing = 60,
                 .columnWidths = {nameWidth, examplesWidth},
                 .valign = VAlign::Top});
}

} // namespace

ScreenDefinition ist()
{
    const Button face{.face = face::lightGrey};

    const Node opening = column({
        piece("   У системі лексико-граматичних категорій іменника виділяють"),
        piece("назви істот і неістот", strong),
    }, {.spacing = 30});

    const Node animate = column({
        textLine({piece("   До назв істот належать", term), gap(blank), piece("іменники,", term),
                  piece(" які відповідають на")}),
        textLine({piece("питання "), piece("хто?", question)}),
    }, {.spacing = 30});

    const Node inanimate = textLine({
        piece("До назв неістот належать іменники, ", term),
        piece("які відповідають на питання"),
        gap(blank),
        piece("що?", question),
    });

    return {
        .name = "ist",
        .client = {9480, 6945},
        .frame = Frame{.size = {9225, 9375}, .heading = "іменник (назви істот та неістот)", .colour = colour::grey},
        .scroll = Scroll{.max = 2300},
        .bar = Buttons{.colour = colour::grey,
                       .buttons = {
                           button("Command2", "зміст", {show("zmist"), hide("ist")}, face),
                           button("Command3", "далі", {show("vlasn_n"), hide("ist")}, face),
                       }},
        .content = column({
            row({
                picture("Image1", Picture::professor, {1935, 2175}),
                column({opening, animate}, {.spacing = 240, .top = 120}),
            }, {.spacing = 240}),
            column({
                piece(" До них належать:", strong),
                column({categories({
                    {"назви людей:", "батько, мати, журналіст, економіст, першокласник, Геннадій, Павличенко;"},
                    {"назви тварин:", "собака, синиця, муха, снігур, чапля, ведмідь;"},
                    {"назви міфологічних істот:", "відьма, лісовик, Нептун, Берегиня;"},
                    {"назви карт, шахових фігур:", "валет, ферзь, кінь, пішак;"},
                    {"назви померлих людей:", "мрець, небіжчик, покійник."},
                }, 2700, 5400)}, {.indent = 360}),
            }, {.spacing = 75}),
            inanimate,
            column({
                piece("   До них належать:  ", strong),
                column({categories({
                    {"назви чітко окреслених предметів і понять:", "стілець, квадрат, вишня;"},
                    {"назви нечітко окреслених предметів і понять:", "інститут, шлях, доброта;"},
                    {"назви сукупності людей, тварин, птахів:", "клас, гурт, натовп, табун;"},
                    {"назви мікроорганізмів:", "бацила, мікроб, вірус."},
                }, 4800, 3300)}, {.indent = 360}),
            }, {.spacing = 75}),
            // The way to the exercises comes into view as the page scrolls down.
            row({button("Command1", "вправи", {show("ist_vpr")})}),
        }, {.spacing = 240}),
        .tabOrder = {"VScroll1", "Command1", "Command2", "Command3"},
    };
}

namespace {

// Item rows stand under the block title, right of the pencils.
constexpr int bodyIndent = 855;

// A row of the first block: the word, its two options, the stack right of them.
struct OptionRow {
    const char* word;
    const char* array;
    std::vector<Verdict> stack;   // the labels of "істота" and "неістота", in that order
};

Node optionRows(const std::vector<OptionRow>& rows)
{
    const Style word{font::regular, colour::black};
    std::vector<std::vector<Node>> cells;
    for (const OptionRow& r : rows) {
        cells.push_back({
            label(r.word, word, {.wrap = false}),
            optionArray({.name = r.array, .captions = {"істота", "неістота"}, .stack = r.stack, .width = 1215}),
        });
    }
    return grid({.rows = std::move(cells), .hspacing = 240, .vspacing = 150, .columnWidths = {1200}});
}

// A saying of the second block: the text before the box, the box, the rest of
// the saying (if any), and the pair right of it all.
struct SayingRow {
    const char* before;
    const char* box;
    const char* after;   // nullptr: the saying ends at the box
    const char* key;
    const char* item;    // the item's place in the label names: "21" gives pr21 and npr21
};

Node sayingRows(const std::vector<SayingRow>& rows)
{
    const Style text{font::regular, colour::black};
    std::vector<std::vector<Node>> cells;
    for (const SayingRow& r : rows) {
        const std::string right = std::string("pr") + r.item;
        const std::string wrong = std::string("npr") + r.item;
        cells.push_back({
            label(r.before, text, {.wrap = false}),
            typed({.box = r.box, .key = r.key, .right = right, .wrong = wrong, .width = 1215, .pairBeside = false}),
            r.after ? label(r.after, text, {.wrap = false}) : Node{},
            verdicts({yes(right), no(wrong)}),
        });
    }
    return grid({.rows = std::move(cells), .hspacing = 90, .vspacing = 150, .columnWidths = {2100, 0, 1500}});
}

// A row of the third block: the box with its words, its one label right of the rows.
struct CheckRow {
    const char* box;
    const char* caption;
    Verdict label;
};

Node checkRows(const std::vector<CheckRow>& rows)
{
    std::vector<std::vector<Node>> cells;
    for (const CheckRow& r : rows) {
        cells.push_back({
            check({.box = r.box, .caption = r.caption, .label = r.label, .labelBeside = false}),
            verdicts({r.label}),
        });
    }
    return grid({.rows = std::move(cells), .hspacing = 240, .vspacing = 150});
}

} // namespace

ScreenDefinition ist_vpr()
{
    const Button face{.face = face::paleYellow};
    const Look look{.verdict = font::boldItalic.at(12)};
    // The sayings' instruction alone is bold italic.
    Look sayingsLook = look;
    sayingsLook.instruction = {font::boldItalic};

    return {
        .name = "ist_vpr",
        .client = {10695, 8010},
        .frame = Frame{.size = {10440, 18480}, .heading = "іменник (істота - неістота)", .colour = colour::peach},
        .scroll = Scroll{.max = 10000},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {
                           button("Command1", "повернутися", {show("ist"), hide("ist_vpr")}, face),
                           button("Command2", "далі", {show("vlasn_n"), hide("ist_vpr")}, face),
                       }},
        .content = column({
            row({
                picture("Image4", Picture::owl_teacher, {2535, 2775}),
                exerciseBlock({
                    .title = {"Естафета знань", {}},
                    .pencils = "Image1",
                    .instruction = {{"Визначіть, які іменники вказують на істот, а які - неістот.", {}}},
                    .body = {column({
                        optionRows({
                            {"Велетень", "Option1", {yes("p1"), no("np1")}},
                            {"Лісовик", "Option2", {yes("p2"), no("np2")}},
                            {"Сім'я", "Option3", {no("np3"), yes("p3")}},
                            {"Мікроб", "Option4", {no("np4"), yes("p4")}},
                            {"Натовп", "Option5", {no("np5"), yes("p5")}},
                        }),
                        // Two more options under the last row, never seen and judging nothing.
                        optionArray({.name = "Option6", .captions = {"Option6", "Option6"}, .hidden = true}),
                    }, {.indent = bodyIndent})},
                }),
            }, {.spacing = 240}),
            exerciseBlock({
                .title = {"Латка на латці", {}},
                .pencils = "Image2",
                .instruction = {{"Допишіть у фразеологізми пропущені назви істот.", {}}},
                .body = {column({sayingRows({
                    {"1. Пише, як", "Text1", "лапою.", "курка", "21"},
                    {"2. Гарно, як", "Text2", "в намисті.", "свині", "22"},
                    {"З. Товчеться, як", "Text3", "по пеклі.", "Марко", "23"},
                    {"4. Бадьориться, як та", "Text4", nullptr, "чапля", "24"},
                    {"5. Бігає, як", "Text5", "з яйцем.", "курка", "25"},
                    {"6. Замерз, як", "Text6", nullptr, "цуцик", "26"},
                    {"7. Гризуться, як", "Text7", "за кістку.", "собаки", "27"},
                    {"8. Дав, як ", "Text8", "наплакав.", "кіт", "28"},
                    {"9. Дивиться, як", "Text9", "на нові ворота.", "баран", "29"},
                    {"10. Голодний, як", "Text10", nullptr, "вовк", "210"},
                })}, {.indent = bodyIndent})},
                .look = sayingsLook,
            }),
            exerciseBlock({
                .title = {"Обери правильну відповідь", {}},
                .pencils = "Image3",
                .instruction = {{"Вкажіть рядки, у яких всі іменники - неістоти.", {}}},
                .body = {column({checkRows({
                    {"Check1", "листя, вітер, сонце, переможець, троянда", no("npr31")},
                    {"Check2", "відкриття, земля, кіборг, картина, краб", no("npr32")},
                    {"Check3", "Горбоконик, ринва, пожитки, опеньок, вершники", no("npr33")},
                    {"Check4", "ескіз, опахало, ридван, антикваріат, вірус", yes("pr34")},
                    {"Check5", "титар, мавка, порушник, ювелір, теля", no("npr35")},
                    {"Check6", "натхнення, ягоди, дощ, одяг, осінь ", yes("pr36")},
                    {"Check7", "тиф, громада, ящур (хвороба), клас, майно", yes("pr37")},
                })}, {.indent = bodyIndent})},
            }),
        }, {.spacing = 900}),
        .tabOrder = {"Text1",      "Text2",      "Text3",      "Text4",      "Text5",      "Text6",
                     "Text7",      "Text8",      "Text9",      "Text10",     "Check1",     "Check2",
                     "Check3",     "Check4",     "Check5",     "Check6",     "Check7",     "VScroll1",
                     "Command1",   "Command2",   "Option5(0)", "Option5(1)", "Option4(0)", "Option4(1)",
                     "Option3(0)", "Option3(1)", "Option2(0)", "Option2(1)", "Option1(0)", "Option1(1)"},
        .look = look,
    };
}

} // namespace categories
