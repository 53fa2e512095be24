// The spelling hub "правопис" and the lesson on suffixes with its exercise page.
#include "formation_spelling.h"
#include "typed_items.h"

using namespace page;

namespace formation_spelling {

namespace {

// Builds three screens: prav() is the hub whose links open the lessons, suf() is the lesson on
// suffixes and suf_vpr() its exercises. Control passes between them by screen name, through show
// and hide actions on links and buttons. The lesson's tables are put together from small pieces:
// runs make an example line, lines make a cell, cells make a ruled table. The exercise page feeds
// two lists of twelve typed items through one two-column layout, and adds a block of options with
// a single right answer.
const std::string heading = "іменник (правопис)";

// ---------------------------------------------------------------- the lesson on suffixes

const Style ruleTitle{font::bold, colour::darkRed};
// The table headings, the letters and the suffixes are set at size 12; the conditions and the
// example lines keep the size the font comes with.
const Style tableHeading{font::bold.at(12), colour::darkRed};
const Style letter{font::bold.at(12), colour::black};
const Style condition{font::regular, colour::black};
const Style suffix{font::bold.at(12), colour::black};

// The pieces of an example line: the suffix letters bold italic, the rest italic.
Run plain(std::string text) { return run({font::italic, colour::black}, std::move(text)); }
// An example word is cut at its suffix: plain("сун"), marked("иц"), plain("я - сун") reads "суниця
// - сун" with "иц" in bold. Spaces, dashes and brackets are written inside the runs, so moving a
// cut means moving them too.
Run marked(std::string text) { return run({font::boldItalic, colour::black}, std::move(text)); }

Node example(std::vector<Run> runs) { return pieces(std::move(runs)); }

// A body cell: the condition, and under it the example lines.
Node cell(Node rule, std::vector<Node> examples)
{
    std::vector<Node> lines{std::move(rule), gap(60)};
    // By reference, so that the nodes are moved and not copied; examples is a by-value parameter,
    // so the caller's list is not touched.
    for (Node& line : examples)
        lines.push_back(std::move(line));
    return column(std::move(lines), {.spacing = 30});
}

Node conditionText(std::string text) { return label(std::move(text), condition); }
Node letterCell(std::string text) { return label(std::move(text), letter, {.align = Align::Centre}); }

// The three tables stand one under another, all as wide as this.
constexpr int tableWidth = 6540;

// The choice between и and е: a noun whose stem has -ик- or -иц- keeps и (вареник, вареничок), the
// others take е, or є as in Марієчка. Both columns are 6540 / 2 = 3270 wide.
Node tableOne()
{
    return ruledTable({
        .rows = {
            {letterCell("и"), letterCell("е (є)")},
            {cell(column({conditionText(" іменники, у твірній основі яких є суфікси"), label("-ик-, -иц-", suffix)},
                         {.spacing = 30}),
                  {example({plain("(варен"), marked("ик"), plain("- варен"), marked("ичок,")}),
                   example({plain("корж"), marked("ик"), plain("- корж"), marked("ичок,")}),
                   example({plain("сун"), marked("иц"), plain("я - сун"), marked("ичк"), plain("а)")})}),
             cell(conditionText("в інших іменниках "),
                  {example({plain("(стрічка - стріч"), marked("ечк"), plain("а, ")}),
                   example({plain("усмішка - усміш"), marked("ечк"), plain("а,")}),
                   example({plain("Марія - Марі"), marked("єчк"), plain("а)")})})},
        },
        .columnWidths = {tableWidth / 2, tableWidth / 2},
        .padding = 90,
    });
}

// Three columns share the width: two of 2250, and the last takes the rest, 6540 - 4500 = 2040.
// Computing it keeps this table as wide as its neighbours when tableWidth changes.
Node tableTwo()
{
    return ruledTable({
        .rows = {
            {letterCell("и"), letterCell("і"), letterCell("е (є)")},
            {cell(conditionText("у іменниках на позначення сукупності одна- кових предметів"),
                  {example({plain("(квасол"), marked("инн"), plain("я,")}),
                   example({plain("гарбуз"), marked("инн"), plain("я)")})}),
             cell(conditionText("у іменниках на позначення абстрактних понять, якщо наголос падає на суфікс"),
                  {example({plain("(говор"), marked("інн"), plain("я,")}),
                   example({plain("гор"), marked("інн"), plain("я)")})}),
             cell(conditionText("у іменниках на позначе- ння узагаль- нених і аб- страктних понять, якщо наголос "
                                "па-  дає на корінь"),
                  {example({plain("(озбро"), marked("єнн"), plain("я,")}),
                   example({plain("звільн"), marked("енн"), plain("я)")})})},
        },
        .columnWidths = {2250, 2250, tableWidth - 2 * 2250},
        .padding = 90,
    });
}

// On the left just the suffix "ив" is marked; on the right the example is a single marked run, so
// both words stand in bold italic from end to end.
Node tableThree()
{
    return ruledTable({
        .rows = {
            {letterCell("и"), letterCell("е (є)")},
            {cell(conditionText("у іменниках, які озна- чаютьпродукт праці "),
                  {example({plain("(печ"), marked("ив"), plain("о, мел"), marked("ив"), plain("о)")})}),
             cell(conditionText("іменники "), {example({marked("марево, зарево")})})},
        },
        .columnWidths = {tableWidth / 2, tableWidth / 2},
        .padding = 90,
    });
}

// ---------------------------------------------------------------- the exercise page

using TypedRow = TypedItem;

// One row of a block of typed items: the prompt, the box, its verdict pair.
std::vector<Node> typedCells(const TypedRow& r)
{
    // Returns two grid cells, the prompt and a row with the box and its pair; twoColumns relies on
    // that number. pairBeside is off because verdicts() adds the pair here, under the same names
    // the box is given.
    return {
        label(r.prompt, prompt, {.wrap = false}),
        row({
            typed({.box = r.box, .key = r.key, .right = r.right, .wrong = r.wrong, .width = 1530, .pairBeside = false}),
            verdicts({yes(r.right, r.rightColour), no(r.wrong)}),
        }, {.spacing = 90, .valign = VAlign::Centre}),
    };
}

// Twelve typed items in two columns of six: the first six on the left, top to
// bottom, the other six on the right, with a little room between the two.
Node twoColumns(const std::vector<TypedRow>& rows)
{
    std::vector<std::vector<Node>> cells;
    for (const TypedRow& r : rows)
        cells.push_back(typedCells(r));
    // The five widths are prompt and box on the left, an empty 360 between the halves, then prompt
    // and box on the right: 8820 in all before the spacing. The right prompts get 1050 against
    // 1350 on the left, and they do not wrap, so a long prompt belongs among the first six.
    return row({rowsInColumns(2, std::move(cells),
                              {.hspacing = 120, .vspacing = 90, .columnWidths = {1350, 3030, 360, 1050, 3030}})},
               {.indent = 855});
}

} // namespace

// The hub fits its window, so it has neither scroll nor bar: the return button is part of the
// content, and the stretch above it takes up the spare height and holds it at the foot. The tab
// order names that button and leaves the links out.
ScreenDefinition prav()
{
    const Style linkStyle{font::boldItalic, colour::darkBlue};
    const Button contents{.face = face::lightGrey, .width = 1455, .height = 495};
    // The third argument has to equal the .name of the screen to open: "suf" is set in the next
    // function and "g" in patronymics.cpp. The lambda borrows linkStyle by reference, so it must
    // not outlive this call.
    auto hubLink = [&](const char* name, const char* caption, const char* opens) {
        return row({link(name, caption, {show(opens)}, linkStyle, {.wrap = false})});
    };

    // The links are set by pitch and not by spacing: with the first at 300 and 810 between them,
    // the fifth starts at 300 + 4 * 810 = 3540, just inside the picture's height of 3705. A sixth
    // would reach below it.
    return {
        .name = "prav",
        .client = {9465, 6600},
        .frame = Frame{.size = {9495, 6615}, .heading = heading, .colour = colour::grey},
        .content = column({
            row({
                picture("Image1", Picture::professor, {3330, 3705}),
                column({
                    hubLink("Label4", "букви е, и, і в суфіксах", "suf"),
                    hubLink("Label3", "правопис складних іменників", "ski"),
                    hubLink("Label5", "правопис власних і загальних назв ", "vlasn_n"),
                    hubLink("Label1", "написання не з іменниками", "ne"),
                    hubLink("Label2", "написання чоловічих та жіночих імен по батькові", "g"),
                }, {.spacing = 0, .top = 300, .pitch = 810}),
            }, {.spacing = 420, .indent = 90, .top = 120}),
            stretch(),
            row({button("Command1", "зміст", {hide("prav")}, contents)}, {.align = Align::Centre}),
        }),
        .tabOrder = {"Command1"},
    };
}

// The lesson in two columns: the picture with the exercise button under it, and the three tables,
// each after the heading that lists its suffixes. The gaps of 300 part one table from the next
// heading, while the spacing of 60 holds a heading to its own table. The return button is Command3
// here, as Command1 opens the exercises.
ScreenDefinition suf()
{
    return {
        .name = "suf",
        .client = {9825, 6960},
        .frame = Frame{.size = {9615, 14415}, .heading = heading, .colour = colour::white},
        .scroll = Scroll{.max = 6000},
        .bar = Buttons{.colour = colour::white,
                       .buttons = {button("Command3", "повернутися", {hide("suf")})}},
        .content = row({
            column({
                picture("Image2", Picture::scroll_quill, {2550, 6000}),
                button("Command1", "вправи", {show("suf_vpr")}),
            }, {.spacing = 360, .top = 120, .align = Align::Centre}),
            column({
                label("ненаголошені [і], [е] та [и] в суфіксах ", ruleTitle, {.align = Align::Centre}),
                label("-ичок-,-ичк-, -ечк-, -єчк-", tableHeading),
                tableOne(),
                gap(300),
                label("-инн-, -інн-, -енн-, -єнн-", tableHeading),
                tableTwo(),
                gap(300),
                label("-ив-, -ев-", tableHeading),
                tableThree(),
            }, {.spacing = 60}),
        }, {.spacing = 240, .indent = 60}),
        .tabOrder = {"VScroll1", "Command1", "Command3"},
    };
}

// The exercise screen: five options, then 24 boxes in two blocks of twelve. Verdict names in the
// typed blocks start with the block number, so p310 is item 10 of block 3; the options have the
// short names n1, n2, n3, p4 and n5.
ScreenDefinition suf_vpr()
{
    // The dots stand for the missing letter, but the key is the whole word: for "Кра...чок" it is
    // "краєчок" and not "є". Keys are in lower case although the prompts begin with a capital.
    const std::vector<TypedRow> faults{
        {"Text1", "Поневол...ння", "поневолення", "p21", "n21"},
        {"Text2", "Щебетуш...чка", "щебетушечка", "p22", "n22"},
        {"Text3", "Павут...ння", "павутиння", "p23", "n23", colour::blue},
        {"Text4", "Озбро...ння", "озброєння", "p24", "n24"},
        {"Text5", "Вузл...чок", "вузличок", "p25", "n25"},
        {"Text6", "Здешевл...ння", "здешевлення", "p26", "n26"},
        {"Text7", "Пряд...во", "прядиво", "p27", "n27"},
        {"Text8", "Мороз...во", "морозиво", "p28", "n28"},
        {"Text9", "Кра...чок", "краєчок", "p29", "n29"},
        {"Text10", "Кур...во", "куриво", "p210", "n210"},
        {"Text11", "Ма...во", "маєво", "p211", "n211"},
        {"Text12", "Добр...во", "добриво", "p212", "n212"},
    };
    // The keys apply the first table of the lesson: Коник has -ик-, so it gives коничок, while
    // Стрічка has neither -ик- nor -иц- and gives стрічечка.
    const std::vector<TypedRow> modelling{
        {"Text13", "Книжка", "книжечка", "p31", "n31"},
        {"Text14", "Смужка", "смужечка", "p32", "n32"},
        {"Text15", "Стрічка", "стрічечка", "p33", "n33"},
        {"Text16", "Коник", "коничок", "p34", "n34"},
        {"Text17", "Полковник", "полковничок", "p35", "n35"},
        {"Text18", "Бублик", "бубличок", "p36", "n36"},
        {"Text19", "Гачок", "гачечок", "p37", "n37"},
        {"Text20", "Хлопчик", "хлопчичок", "p38", "n38"},
        {"Text21", "Черевик", "черевичок", "p39", "n39"},
        {"Text22", "Суниця", "суничка", "p310", "n310"},
        {"Text23", "Печериця", "печеричка", "p311", "n311"},
        {"Text24", "Медівник", "медівничок", "p312", "n312"},
    };

    // Fixes one width, 5700, for the five options, whatever the length of their captions. The
    // right answer is simply the option that is handed a yes() verdict, here Option4.
    auto option = [](const char* name, const char* caption, Verdict label) {
        return standaloneOption({.name = name, .caption = caption, .label = std::move(label), .width = 5700});
    };

    std::vector<std::string> order{"VScroll1"};
    for (int i = 1; i <= 5; ++i)
        order.push_back("Option" + std::to_string(i));
    // Boxes 1 to 12 belong to the second block and 13 to 24 to the third. As twoColumns fills
    // downwards, the tab key goes down the left half before it reaches the right one.
    for (int i = 1; i <= 24; ++i)
        order.push_back("Text" + std::to_string(i));
    order.push_back("Command1");

    Look look;
    look.box = font::bold;

    return {
        .name = "suf_vpr",
        .client = {10695, 7860},
        .frame = Frame{.size = {10455, 16480}, .heading = heading, .colour = colour::peach},
        .scroll = Scroll{.max = 7767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("suf_vpr")}, {.face = face::paleYellow})}},
        .content = column({
            exerciseBlock({
                .title = {"Пошук істини"},
                .pencils = "Image1",
                .instruction = {{"Вкажіть рядок, у якому всі слова записані правильно."}},
                .body = {column({
                    option("Option1", "Ліжечко, бурячиння, зариво, добриво, котечок.", no("n1")),
                    option("Option2", "Відеречко, вуличка, житичко, Танечка, ручечка.", no("n2")),
                    option("Option3", "Копієчка, печиво, синичка, картоплиння, плетево.", no("n3")),
                    option("Option4", "Втілення, містечко, вогничок,травичка, сестричка", yes("p4")),
                    option("Option5", "Стукотіння, застереження, плетиво, заміщиння", no("n5", colour::red)),
                }, {.spacing = 90, .indent = 855})},
            }),
            exerciseBlock({
                .title = {"Помилка на помилці"},
                .pencils = "Image2",
                .instruction = {{"Запишіть іменники, ставлячи відповідну літеру в суфікси."}},
                .body = {twoColumns(faults)},
            }),
            exerciseBlock({
                .title = {"Творче моделювання"},
                .pencils = "Image3",
                .instruction = {{"Утворіть іменники за допомогою суфіксів -ечок-, -ечк-, -ичок-."}},
                .body = {twoColumns(modelling)},
            }),
        }, {.spacing = 360}),
        .tabOrder = order,
        .look = look,
    };
}

} // namespace formation_spelling
