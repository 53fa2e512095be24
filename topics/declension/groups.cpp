// Groups: the lesson "група" and its exercise page.
#include "declension.h"

using namespace page;

namespace declension {

namespace {

// The style of ordinary text. piece() and rowText() take it as their default argument, so a call
// that names no style gives plain text.
const Style body{};
const Style strong{font::bold};
const Style slanted{font::italic};
const Style example{font::boldItalic};
const Style term{font::bold, colour::darkRed};

// A piece of a lesson line: one label that keeps to one line.
Node piece(std::string text, Style style = body)
{
    // Wrapping is off because pieces are set side by side: if one of them broke, the words after
    // it would no longer follow on the same line. The caller has to cut the text to fit.
    return label(std::move(text), style, {.wrap = false});
}

// Pieces side by side that read as one line of text; each piece carries the
// blanks it needs.
Node textLine(std::vector<Node> pieces)
{
    // Spacing is 0 because the blanks are part of the strings, as in " (основа" after "тверду".
    // Any other value would add to them and push commas and brackets away from the word before.
    return row(std::move(pieces), {.spacing = 0});
}

// A label of a given width that wraps within it.
Node narrow(std::string text, Style style, int width)
{
    // The width decides where the lines break. A change of width or font moves the breaks, and a
    // hyphen written inside a text, as in "газе- тяр", would then stand in the middle of a line.
    return label(std::move(text), style, {.width = width});
}

// "наприклад:" and the examples under it, each further indented.
Node examples(std::string words)
{
    // The two indents add up: the heading stands 360 in from the caller's edge and the words 720
    // in. The words may wrap within the space that is left, the heading may not.
    return column({
        label("наприклад:", example, {.wrap = false}),
        column({label(std::move(words), slanted)}, {.indent = 360}),
    }, {.spacing = 45, .indent = 360, .top = 90});
}

} // namespace

// Builds the lesson from the inside out: the rules of the three groups and the table are made as
// separate nodes first and then set into rows and columns in the returned definition.
ScreenDefinition grupa()
{
    // Shared by the two buttons of the bar, so that they keep one size. The "вправи" button has
    // its own description because its width follows the picture above it, 1815 in both.
    const Button lessonButton{.face = face::lightGrey, .width = 1455, .height = 495};

    // The gap of 60 stands in for a blank between the bold words and the rest, as neither string
    // has one there and textLine() adds no spacing.
    const Node lead = textLine({
        piece("Іменники "),
        piece("І та ІІ відміни", strong),
        gap(60),
        piece("поділяються на три групи:"),
    });

    // The bold "крім шиплячих" cuts the sentence into pieces, so the closing bracket has to be a
    // piece of its own to return to the ordinary style.
    const Node hard = column({
        textLine({
            piece("тверду", term),
            piece(" (основа закінчується на твердий приголосний, "),
            piece("крім шиплячих", strong),
            piece(")"),
        }),
        examples("світ, клен, буряк, доброта, віра, Катерина, недоріка;"),
    }, {.spacing = 45});

    // The line breaks are set by hand: each entry before the examples is one screen line, so a
    // longer wording has to be divided again here. The bracket opened after "м'яку" closes at the
    // end of the fifth line, while the third line holds a complete bracket of its own.
    const Node soft = column({
        textLine({piece("м'яку", term), piece(" (основа закінчується на м'який приголосний;")}),
        textLine({piece("сюди ж належать іменники середнього роду із закінченням "), piece("-е", strong)}),
        piece("(крім тих, що мають основу на шиплячий);"),
        textLine({piece("а також більшість іменників на "), piece("-ар, -ир,", strong),
                  piece(" у яких при відмінюванні")}),
        piece("наголос переходить з основи на закінчення)"),
        examples("стілець, учитель, обрій, безмежжя, лице, сонце, янтар, поводир, Франція, квасоля, неділя;"),
    }, {.spacing = 45});

    // Kept apart from the first two groups because it goes into the next row, beside the "вправи"
    // button.
    const Node mixed = column({
        textLine({piece("мішану", term), piece(" (основа закінчується на шиплячий приголосний "),
                  piece("ж, ч, ш, щ", strong), piece(",")}),
        textLine({piece("а також сюди належать іменники чоловічого роду із суфіксом "), piece("-яр", strong),
                  piece(",")}),
        piece("які в непрямих відмінках мають наголос на закінченні)"),
        examples("ключ, плащ, різьбяр, школяр,сажа, душа, площа."),
    }, {.spacing = 45});

    // The table of the nouns in -р: a narrow label keeps the endings in a
    // column, and the widths of two labels put their line-break hyphens at
    // the ends of lines.
    const RuledTable table{
        .rows = {
            {
                label("тверда", strong, {.align = Align::Centre}),
                label("м'яка", strong, {.align = Align::Centre}),
                label("мішана", strong, {.align = Align::Centre}),
            },
            {
                column({
                    // "-р," and "у яких на-" run on at the end of the opening text.
                    para({run(body, " належать іменники, що за- кінчуються на"), run(body, " "), run(example, "-р,"),
                          run(body, " "), run(body, "у яких на-")}),
                    label("голос при відмінюванні не переходить з основи на закінчення. Це іменники на:"),
                    column({narrow("-ар, -яр, -ер, -єр, -ир, -ір, -їр, -ор, -ур, -юр", strong, 1185)},
                           {.indent = 360, .top = 120}),
                    column({label("(базар, кар'єр, звір, алюр, а також комар, снігур, столяр, маляр) ")},
                           {.top = 120}),
                }, {.spacing = 60}),
                column({
                    label("тільки ті іменники, які за- кінчуються на "),
                    piece("-ар, -ир,", strong),
                    label("у яких при відмінюванні наголос переходить з основи на закінчення (вівчар, кобзар, "
                          "а також Ігор, лобур)"),
                }, {.spacing = 60}),
                column({
                    label("належать іменники, які закінчуються тільки на"),
                    piece("-яр", strong),
                    narrow("і означають прфесію чи рід занять (скляр, газе- тяр)", body, 2280),
                    column({label("(наголос у непрямих відмінках також переходить з основи на закінчення)",
                                  slanted)},
                           {.top = 120}),
                }, {.spacing = 60}),
            },
        },
        .columnWidths = {3030, 3030, 3030},
        .padding = 120,
        .lineNames = {"Line1", "Line2", "Line3", "Line4", "Line5", "Line6", "Line7"},
    };

    // The frame is 15375 high and the client area 6690, so more than half of the lesson lies below
    // the window at first. Both buttons of the bar leave the lesson and so pair a show with a
    // hide, while "вправи" has a show alone and keeps the lesson open behind the exercises. The
    // strings in tabOrder have to match the names given to the buttons.
    return {
        .name = "grupa",
        .client = {9675, 6690},
        .frame = Frame{.size = {9375, 15375}, .heading = "іменник (група)", .colour = colour::grey},
        .scroll = Scroll{.max = 7767},
        .bar = Buttons{.colour = colour::grey,
                       .buttons = {
                           button("Command4", "зміст", {show("zmist"), hide("grupa")}, lessonButton),
                           button("Command3", "далі", {hide("grupa"), show("vidmina")}, lessonButton),
                       }},
        .content = column({
            // The picture with the first two groups beside it; under the
            // picture, level with the third group, the way to the exercises.
            row({
                picture("Image1", Picture::professor, {1815, 2415}),
                column({lead, column({hard, soft}, {.spacing = 480})}, {.spacing = 300}),
            }, {.spacing = 240}),
            row({
                button("Command2", "вправи", {show("g_vpr")},
                       {.face = face::lightGrey, .width = 1815, .height = 495}),
                mixed,
            }, {.spacing = 240, .valign = VAlign::Centre}),
            textLine({piece("Зверни увагу!", Style{font::bold.at(12)})}),
            column({
                label("Розподіл на групи іменників, які закінчуються на -р", term, {.align = Align::Centre}),
                ruledTable(table),
            }, {.spacing = 150}),
        }, {.spacing = 300}),
        .tabOrder = {"VScroll1", "Command2", "Command3", "Command4"},
    };
}

namespace {

// A line of block 3: a text of a row, level with the box beside it.
Node rowText(std::string text, Style style = body)
{
    // The row holds a single label and is there for its vertical centring: the lines of block 3
    // have a set pitch, and the text has to sit in the middle of it.
    return row({label(std::move(text), style, {.wrap = false})}, {.valign = VAlign::Centre});
}

// The right-hand side of a row of block 3: its number, then its box.
Node numbered(std::string number, Node item)
{
    // With a number width of 450 and no spacing, the boxes start in one column whether the number
    // is "2." or "10.".
    return row({label(std::move(number), body, {.width = 450, .wrap = false}), std::move(item)},
               {.spacing = 0, .valign = VAlign::Centre});
}

// A noun of block 4 with its list and the list's verdict pair under it.
Node nounChoice(std::string noun, std::string list, int key, std::string right, std::string wrong)
{
    // The key is an index into the entries counted from 0: 0 is "тверда", 1 "м'яка", 2 "мішана",
    // so reordering the entries would change the meaning of the keys in the calls. The set widths
    // line up the lists: a cell takes 1080 + 90 + 1500 = 2670, and three cells with two gaps of
    // 300 take 8610 of the frame's 9375.
    return row({
        column({label(std::move(noun), body, {.width = 1080, .wrap = false})}, {.top = 60}),
        choice({.list = std::move(list),
                .entries = {"тверда", "м'яка", "мішана"},
                .key = key,
                .right = std::move(right),
                .wrong = std::move(wrong),
                .width = 1500,
                .pairBelow = true}),
    }, {.spacing = 90});
}

} // namespace

// Builds the four exercise blocks, then the tab order from the names used in them. Controls,
// verdict labels and sayings find each other by these names, so a name has to be changed in all
// its places at once.
ScreenDefinition g_vpr()
{
    const Button pageButton{.face = face::paleYellow, .height = 495};
    // The twenty words of the second block name this one pair, and verdicts() places its two
    // labels once, under the grid.
    const SharedPair pair{"p21", "n21"};
    // Used for both the nouns and the answers of block 3. With different values the two columns
    // would drift apart: a difference of 30 grows to 300 by the tenth noun.
    constexpr int pitch = 435;

    // The grid is filled row by row, so the options are listed as 1, 3, 2, 4 to read downwards on
    // the screen. The key "3" is the number of the option "Першої та другої", and the box reaches
    // its reward through the name "p1", which the saying below it bears.
    const Node trap = exerciseBlock({
        .title = {"Пастка"},
        .pencils = "Image2",
        .instruction = {{"Вказавши рядок із правильною відпо- віддю, прочитайте вислів мудреця."}},
        .body = {
            label("Іменники якої відміни поділяються на групи?"),
            grid({.rows = {{label("1. Другої та третьої."), label("3. Першої та другої.")},
                           {label("2. Третьої та четвертої."), label("4. Другої та четвертої.")}},
                  .hspacing = 360,
                  .vspacing = 30}),
            typedReward({.box = "Text1", .key = "3", .saying = "p1", .width = 615}),
            saying("p1", "Мудра людина не робитиме іншим того, чого вона не бажає, щоб зробили їй"),
        },
    });

    // Seven words are right and thirteen wrong. A hushing sound at the end of the stem is not
    // enough: "Жовч" and "Розкіш" are feminine nouns without an ending, which makes them third
    // declension, and that declension has no groups. The label numbers do not follow the places in
    // the grid, so a word is to be found by its text.
    const Node gatherer = exerciseBlock({
        .title = {"Визбирувач слів"},
        .pencils = "Image3",
        .instruction = {{"Знайдіть іменники, які належать до мішаної групи."}},
        .body = {
            grid({.rows = {
                      {word("Label10", "Вірш", Pick::right, pair), word("Label13", "Подвір'я", Pick::wrong, pair),
                       word("Label16", "Дівча", Pick::wrong, pair), word("Label19", "Горох", Pick::wrong, pair)},
                      {word("Label11", "Дріжджі", Pick::wrong, pair), word("Label14", "Розкіш", Pick::wrong, pair),
                       word("Label17", "Смерч", Pick::right, pair), word("Label20", "Молодиця", Pick::wrong, pair)},
                      {word("Label12", "Жовч", Pick::wrong, pair), word("Label15", "Родич", Pick::right, pair),
                       word("Label18", "Таборище", Pick::right, pair), word("Label24", "Повістяр", Pick::right, pair)},
                      {word("Label22", "Штрих", Pick::wrong, pair), word("Label23", "Гордощі", Pick::wrong, pair),
                       word("Label21", "Сочевиця", Pick::wrong, pair), word("Label25", "Ножиці", Pick::wrong, pair)},
                      {word("Label26", "Шахи", Pick::wrong, pair), word("Label27", "Ковзаняр", Pick::right, pair),
                       word("Label28", "Косар", Pick::wrong, pair), word("Label29", "Ручище", Pick::right, pair)},
                  },
                  .hspacing = 120,
                  .vspacing = 30,
                  .columnWidths = {1800, 1800, 1800, 1800}}),
            row({verdicts({yes("p21"), no("n21")})}, {.indent = 2700}),
        },
    });

    struct Match {
        const char* noun;
        // Repeated apart from the noun because the answer column prints the number again beside
        // the box.
        const char* number;
        const char* box;
        // The number of the noun, a hyphen and the letter of its group from the legend: "4-в" puts
        // "Хвощ" in the mixed group.
        const char* key;
        const char* right;
        const char* wrong;
    };
    // Starts at 2 because the first noun is the worked example. Boxes run one ahead of the nouns,
    // "Text3" for noun 2, since "Text1" is in the first block and "Text2" holds the example. In
    // the pair names the block number comes before the noun's: "p310" is block 3, noun 10.
    static constexpr Match matches[] = {
        {"2. Аїр.", "2.", "Text3", "2-а", "p32", "n32"},
        {"3. Щавель.", "3.", "Text4", "3-б", "p33", "n33"},
        {"4. Хвощ.", "4.", "Text5", "4-в", "p34", "n34"},
        {"5. Калган.", "5.", "Text6", "5-а", "p35", "n35"},
        {"6. Дягель.", "6.", "Text7", "6-б", "p36", "n36"},
        {"7. Сонце.", "7.", "Text8", "7-б", "p37", "n37"},
        {"8. Сомище.", "8.", "Text9", "8-в", "p38", "n38"},
        {"9. Хміль.", "9.", "Text10", "9-б", "p39", "n39"},
        {"10. Чистотіл.", "10.", "Text11", "10-а", "p310", "n310"},
    };
    // This column and the answers both begin with a head and the worked first line, so that line n
    // of one stands level with line n of the other.
    std::vector<Node> nouns{label("Іменники", strong, {.wrap = false}), rowText("1. Спориш.")};
    std::vector<Node> answers{label("Встановлена відповідність", strong, {.wrap = false}),
                              numbered("1.", worked({.box = "Text2", .text = "1-в", .label = "Label56"}))};
    // One entry goes into each column per noun. Skipping one of them would shift the answers below
    // it against their nouns.
    for (const Match& m : matches) {
        nouns.push_back(rowText(m.noun));
        answers.push_back(numbered(m.number, typed({.box = m.box, .key = m.key, .right = m.right, .wrong = m.wrong})));
    }

    // The two columns are moved into the grid, so nouns and answers must not be read after this.
    const Node search = exerciseBlock({
        .title = {"Мовний пошук"},
        .pencils = "Image4",
        .instruction = {{"Встановіть відповідність між  іменниками та групами."}},
        .body = {
            grid({.rows = {{
                column(std::move(nouns), {.spacing = 0, .pitch = pitch}),
                // The legend wraps into one line per group.
                column({label("Група", strong, {.wrap = false}),
                        narrow("а - тверда, б -  м'яка,   в - мішана.", strong, 1110)},
                       {.spacing = 270}),
                column(std::move(answers), {.spacing = 0, .pitch = pitch}),
            }}, .hspacing = 720, .valign = VAlign::Top}),
        },
    });

    // "Муляр" has key 0 although it ends in -яр: the lesson's table lists this ending among the
    // hard ones too, where the stress stays on the stem. The pairs follow the number of the list
    // and not its place, so "p45" goes with "Combo5", which stands first in the second row.
    const Node cinderella = exerciseBlock({
        .title = {"Принцип Попелюшки"},
        .pencils = "Image5",
        .instruction = {{"Визначіть групу іменників ІІ відміни."}},
        .body = {
            grid({.rows = {
                      {nounChoice("Весляр", "Combo1", 2, "p41", "n41"),
                       nounChoice("Муляр", "Combo2", 0, "p42", "n42"),
                       nounChoice("Гіпюр", "Combo3", 0, "p43", "n43")},
                      {nounChoice("Пухир", "Combo5", 1, "p45", "n45"),
                       nounChoice("Картопляр", "Combo4", 2, "p44", "n44"),
                       nounChoice("Рицар", "Combo6", 0, "p46", "n46")},
                      {nounChoice("Ліхтар", "Combo7", 1, "p47", "n47"),
                       nounChoice("Бакаляр", "Combo8", 2, "p48", "n48"),
                       nounChoice("Злидар", "Combo9", 1, "p49", "n49")},
                  },
                  .hspacing = 300,
                  .vspacing = 240,
                  .valign = VAlign::Top}),
        },
    });

    std::vector<std::string> tabOrder{"VScroll1"};
    // The names count from 1, so the bound is inclusive. It has to grow with the boxes: one for
    // the first block, one for the worked example and nine for the matches make 11.
    for (int i = 1; i <= 11; ++i)
        tabOrder.push_back("Text" + std::to_string(i));
    // Nine lists, three rows of three in the last block.
    for (int i = 1; i <= 9; ++i)
        tabOrder.push_back("Combo" + std::to_string(i));
    tabOrder.insert(tabOrder.end(), {"Command1", "Command2"});

    // The page has both typed boxes and lists, so both fonts are set; the other fields of the look
    // keep their defaults.
    Look look;
    look.box = font::bold;
    look.list = font::bold;

    // "повернутися" hides just this page, because the lesson was left open when the exercises were
    // shown. For the same reason "далі" has to hide the lesson as well before it shows the next
    // one.
    return {
        .name = "g_vpr",
        .client = {9675, 6690},
        .frame = Frame{.size = {9375, 19480}, .heading = "іменник (група)", .colour = colour::peach},
        .scroll = Scroll{.max = 12767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {
                           button("Command1", "повернутися", {hide("g_vpr")}, pageButton),
                           button("Command2", "далі", {hide("g_vpr"), hide("grupa"), show("vidmina")}, pageButton),
                       }},
        .content = column({
            // The block is kept narrow so that its instruction breaks after
            // "відпо-" and its saying falls on two lines.
            row({picture("Image1", Picture::owl_teacher, {2775, 3375}), trap, gap(1035)}, {.spacing = 120}),
            gatherer,
            search,
            cinderella,
        }, {.spacing = 360}),
        .tabOrder = tabOrder,
        .look = look,
    };
}

} // namespace declension
