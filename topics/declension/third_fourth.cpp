// The third and the fourth declension: the two rule pages opened from the
// declension lesson and their exercise pages.
//
// "ІІІ" is three Cyrillic letters І; "ІV" is a Cyrillic І and a Latin V.
#include "declension.h"

using namespace page;

namespace declension {

namespace {

// ---------------------------------------------------------------- the rule pages

const Style ruleText{font::bold};
// The lead word "Наприклад:" is bold italic and the sample words after it plain italic, so
// examples() needs both styles for its two lines.
const Style exampleLead{font::boldItalic};
const Style exampleText{font::italic};

// A label that wraps within the given width.
Node wrapped(std::string text, Style style, int width)
{
    // The width is a limit for wrapping, so where the text breaks depends on the font's measure.
    // Use lines() where the breaks must stay put.
    return label(std::move(text), style, {.width = width});
}

Node oneLine(std::string text, Style style = {})
{
    // With wrapping off the label keeps to one line however long the text is, so the caller must
    // make sure that it fits the space beside its neighbours.
    return label(std::move(text), style, {.wrap = false});
}

// A text in lines broken where given.
Node lines(Style style, std::vector<std::string> texts)
{
    // The texts become one paragraph of runs with a break between neighbours: four texts give
    // seven runs, four of text and three breaks. An empty list gives a paragraph with no runs.
    std::vector<Run> runs;
    for (std::string& text : texts) {
        // The test on runs puts a break before each text but the first, so the paragraph neither
        // starts nor ends with an empty line.
        if (!runs.empty())
            runs.push_back(lineBreak());
        // The loop variable is a non-const reference into the by-value parameter, so the strings
        // are moved out of this function's own copy and the caller's are untouched.
        runs.push_back(run(style, std::move(text)));
    }
    // Wrapping is off so that the given breaks are the only ones. A text too long for its place
    // would run on rather than fold.
    return para(std::move(runs), {.wrap = false});
}

Node examples(std::string words, int indent)
{
    // The words sit in an inner column of their own because the indent must move them alone and
    // leave the lead word at the left edge.
    return column({
        oneLine("Наприклад:", exampleLead),
        column({oneLine(std::move(words), exampleText)}, {.indent = indent}),
    }, {.spacing = 90});
}

// The two button shapes share the height 495 and differ in width. Both rule pages also subtract
// this width from the page area to set the button against the right edge.
const Button subPageButton{.width = 1575, .height = 495};
const Button backButton{.width = 2055, .height = 495};

// The area under the heading of a rule page's frame, which holds the picture
// in its left column, the text right of it and the two buttons.
constexpr Size pageArea{9195, 6300};

} // namespace

// The page is opened and closed by name: hide() here must repeat .name, and show() must repeat the
// .name that III_v_vpr() gives its definition. These are plain strings, so the compiler won't
// notice a mismatch.
ScreenDefinition III_v()
{
    // The rule runs over two lines, and its last words stand on a third
    // line of their own.
    const Node text = column({
        column({
            wrapped("   До ІІІ відміни належать іменники жіночого роду з нульовим закінченням", ruleText, 4800),
            oneLine("та іменник мати.", ruleText),
        }, {.spacing = 0}),
        examples("зустріч, піч, тінь, пам'ять, любов, Умань.", 360),
    }, {.spacing = 300});
    // Positions are counted inside pageArea. The picture is 3855 wide and the text starts at 4140,
    // a gap of 285. The exercise button starts at 9195 - 1575 = 7620, so its right side meets the
    // area's edge. The tab order puts it before the back button, though it comes first on the
    // canvas too.
    return {
        .name = "III_v",
        .client = {9345, 6675},
        // The frame is a little larger than the window, which hides its right
        // border and the lowest strip of it.
        .frame = Frame{.size = {9375, 6735}, .heading = "іменник (ІІІ відміна)", .colour = colour::white},
        .content = canvas(pageArea, {
            at(0, 0, picture("Image1", Picture::scroll_quill, {3855, 6015})),
            at(4140, 300, text),
            at(pageArea.width - subPageButton.width, 2880,
               button("Command2", "вправи", {show("III_v_vpr")}, subPageButton)),
            at(4140, 5400, button("Command1", "повернутися", {hide("III_v")}, backButton)),
        }),
        .tabOrder = {"Command2", "Command1"},
    };
}

// Built like III_v(), with the same names for its picture and buttons. Those names are repeated
// from screen to screen, while the screen's own name has to differ, as show() and hide() go by it.
ScreenDefinition IV_v()
{
    // The rule is in two parts with the examples between them, and both parts have their lines
    // broken by hand. The blanks at the start of a part are text and make its paragraph indent.
    const Node text = column({
        lines(ruleText, {"   До ІV відміни належать іменники середнього",
                         "роду із закінченням -а (-я), у яких при",
                         "відмінюванні з'являються суфікси",
                         "-ат-, -ят-, -ен-."}),
        examples("лоша, курча, теля, ім'я, плем'я.", 1080),
        lines(ruleText, {"    У множині ці суфікси зберігаються в усіх", "відмінкових формах."}),
    }, {.spacing = 300});
    // The picture is narrower here, 3375, so the text and the back button move left to 3660, which
    // keeps the gap of 285 used on the other rule page. Change the picture's width and both of
    // these together.
    return {
        .name = "IV_v",
        .client = {9345, 6675},
        // Wider than the window and a little lower: its right border is not seen.
        .frame = Frame{.size = {9375, 6615}, .heading = "іменник (відміна)", .colour = colour::white},
        .content = canvas(pageArea, {
            at(0, 0, picture("Image1", Picture::scroll_quill, {3375, 6015})),
            at(3660, 300, text),
            at(pageArea.width - subPageButton.width, 3480,
               button("Command2", "вправи", {show("IV_v_vpr")}, subPageButton)),
            at(3660, 5400, button("Command1", "повернутися", {hide("IV_v")}, backButton)),
        }),
        .tabOrder = {"Command2", "Command1"},
    };
}

// ---------------------------------------------------------------- the exercise pages

namespace {

// The three styles serve both exercise pages or their tables; a typed box takes its font from the
// page's Look instead, unless it is given one.
const Style plain{font::regular};
const Style columnHead{font::bold};
const Style rewardHalf{font::boldItalic.at(12), colour::darkPurple};

// Item rows stand under the block title, right of the pencils.
constexpr int bodyIndent = 855;

// The default gap of 120 is for a body that follows the instruction. Callers pass 60 where the
// body should stand closer to what is above it.
Node indented(Node node, int top = 120)
{
    return row({std::move(node)}, {.indent = bodyIndent, .top = top});
}

// A box with its verdict pair under it.
Node boxOverPair(const char* box, const char* key, const char* right, const char* wrong, int width)
{
    // The verdict names go in twice: to the box, which refers to them, and to verdicts(), which
    // lays them out. pairBeside is off because the pair is placed here by hand; left on, the pair
    // would be asked for in two places.
    return column({
        typed({.box = box, .key = key, .right = right, .wrong = wrong, .width = width, .pairBeside = false}),
        verdicts({yes(right), no(wrong)}),
    }, {.spacing = 30});
}

// Blocks 2 and 5 of the third declension and block 3 of the fourth: a text,
// its box and the box's pair beside it.
struct TypedRow {
    // The text shown left of the box. It is either a single word or a whole numbered row of words,
    // so the grid column has to suit the longest one.
    const char* text;
    const char* box;
    // The expected answer, held as text even where it is a digit, such as "1" in block 2 of the
    // third declension.
    const char* key;
    // The names of the verdict pair. They follow block and item: p210 is block 2, item 10, and its
    // partner is n210. They must stay unique within a page.
    const char* right;
    const char* wrong;
    const char* label = nullptr;   // the text's control name, where it has one
};

// Gives the two cells of one grid row, the text and then the box. An empty font leaves the box to
// the font of the Look in force.
std::vector<Node> typedRow(const TypedRow& r, int width, std::optional<Font> font = {})
{
    // A row without a control name has a null pointer here, which is turned into an empty string
    // before it is passed on, since a null pointer must not be made into a std::string. pairBeside
    // is not set, so the pair goes beside the box by default.
    return {
        label(r.text, plain, {.name = r.label ? r.label : "", .wrap = false}),
        typed({.box = r.box, .key = r.key, .right = r.right, .wrong = r.wrong, .width = width, .font = font}),
    };
}

// A sentence of block 4: the text up to the noun in brackets, the box, the
// rest of the sentence.
struct Sentence {
    // Ends with the noun in brackets in its dictionary form; the box that follows takes the same
    // noun in the case the sentence needs.
    const char* before;
    const char* box;
    const char* key;
    const char* right;
    const char* wrong;
    // May begin with punctuation, as in sentence 4, where the noun is the last word and this text
    // starts with the full stop.
    const char* after;
};

} // namespace

// The tab order is filled while the blocks are built: the scroll bar, 4 ticks, Text1 to Text41,
// then the button, 47 names in all. The blocks must therefore be built in the order in which they
// stand on the page, or the Tab key will jump about.
ScreenDefinition III_v_vpr()
{
    std::vector<std::string> tabOrder{"VScroll1"};

    // Block 1: a tick of a right row also shows that row's half of the saying.
    struct CheckRow {
        const char* box;
        const char* caption;
        // The verdict itself, not just its name: yes() for a right row and no() for a wrong one,
        // so this field alone says which rows count as right.
        Verdict label;
        // The name of the half of the saying that the tick shows, empty for a wrong row. It must
        // match a saying() in the block's body.
        const char* reward;
    };
    const CheckRow checkRows[] = {
        {"Check1", "Мати, пригорщ, вуаль, роззява", no("n1"), ""},
        {"Check2", "Подорож, вірність, безжурність", yes("pr2", colour::navy), "p2"},
        {"Check3", "Вісь, життя, користь, теля", no("n3"), ""},
        {"Check4", "Завзятість, родючість, чернь", yes("pr4", colour::navy), "p4"},
    };
    std::vector<std::vector<Node>> checks;
    for (const CheckRow& r : checkRows) {
        // The same verdict goes to the tick and to the second cell. labelBeside is off so that the
        // verdicts stand in a grid column of their own and line up, however long the captions are.
        checks.push_back({
            check({.box = r.box, .caption = r.caption, .label = r.label, .labelBeside = false, .reward = r.reward}),
            verdicts({r.label}),
        });
        tabOrder.push_back(r.box);
    }
    // The saying is cut in two: Check2 brings p2 and Check4 brings p4, so it reads in full once
    // both right rows are ticked. The two halves share one row in that order to form a single
    // sentence.
    const Node allKnowing = exerciseBlock({
        .title = {"Всезнайка"},
        .pencils = "Image2",
        .instruction = {{"Вкажіть рядки, у яких всі іменники відносяться до ІІІ відміни. Якщо правильно виконаєте "
                         "завдання, - прочитаєте вислів мудреця."}},
        .body = {
            grid({.rows = std::move(checks), .hspacing = 240, .vspacing = 90, .columnWidths = {3600}}),
            row({saying("p2", "Скільки б ти не жив,", {.wrap = false}, rewardHalf),
                 saying("p4", "усе життя слід навчатися.", {.wrap = false}, rewardHalf)},
                {.spacing = 90, .top = 120}),
        },
    });

    // Block 2: 1 for a doubled consonant, 2 for none, 3 for an apostrophe.
    const TypedRow digits[] = {
        {"Рось", "Text1", "1", "p21", "n21", "Label5"},
        {"Матір", "Text2", "3", "p22", "n22", "Label6"},
        {"Любов", "Text3", "3", "p23", "n23", "Label7"},
        {"Філігрань", "Text4", "1", "p24", "n24", "Label8"},
        {"Область", "Text5", "2", "p25", "n25", "Label9"},
        {"Віддаль", "Text6", "1", "p26", "n26", "Label10"},
        {"Млість", "Text7", "2", "p27", "n27", "Label11"},
        {"Відстань", "Text8", "1", "p28", "n28", "Label12"},
        {"Мораль", "Text9", "1", "p29", "n29", "Label13"},
        {"Каламуть", "Text10", "1", "p210", "n210", "Label14"},
        {"Мазь", "Text11", "1", "p211", "n211", "Label15"},
        {"Родючість", "Text12", "2", "p212", "n212", "Label16"},
        {"Верф", "Text13", "3", "p213", "n213", "Label17"},
        {"Блідість", "Text14", "2", "p214", "n214", "Label18"},
    };
    std::vector<std::vector<Node>> digitRows;
    // The keys follow the instrumental form: "Рось" gives "Россю" with a doubled consonant, so 1;
    // "Область" gives "областю", so 2; "Матір" gives "матір'ю", so 3.
    for (const TypedRow& r : digits) {
        digitRows.push_back(typedRow(r, 375));
        tabOrder.push_back(r.box);
    }
    // Two items stand side by side, and since typedRow() gives two cells for each, the column
    // widths cover both items. The rows are moved in, so digitRows must not be used after this.
    const Node plusTask = exerciseBlock({
        .title = {"Плюс завдання"},
        .pencils = "Image3",
        .instruction = {{" Поставте іменники ІІІ відміни в орудний відмінок однини. Біля  слів, у яких відбувається "
                         "подвоєння, поставте цифру 1, без подвоєння - 2, якщо слово пишеться з апострофом - 3."}},
        .body = {indented(rowsInColumns(2, std::move(digitRows),
                                        {.hspacing = 240, .vspacing = 90, .columnWidths = {1500, 0, 900, 1500}}))},
    });

    // Block 3: the genitive in the left box of a row, the instrumental in the right.
    struct FormRow {
        // The noun in the nominative, shown in the first column as the form to start from.
        const char* word;
        const char* leftBox;
        const char* leftKey;
        // The pair numbers run on across the row, left box first. Row 5, "деталь", has p39 and n39
        // on the left and p310 and n310 on the right. A new row takes the next two numbers.
        const char* leftRight;
        const char* leftWrong;
        const char* rightBox;
        const char* rightKey;
        const char* rightRight;
        const char* rightWrong;
    };
    const FormRow forms[] = {
        {"велич", "Text15", "величі", "p31", "n31", "Text16", "величчю", "p32", "n32"},
        {"живучість", "Text17", "живучості", "p33", "n33", "Text18", "живучістю", "p34", "n34"},
        {"відстань", "Text19", "відстані", "p35", "n35", "Text20", "відстанню", "p36", "n36"},
        {"далеч", "Text21", "далечі", "p37", "n37", "Text22", "далеччю", "p38", "n38"},
        {"деталь", "Text23", "деталі", "p39", "n39", "Text24", "деталлю", "p310", "n310"},
        {"медаль", "Text25", "медалі", "p311", "n311", "Text26", "медаллю", "p312", "n312"},
        {"річ", "Text27", "речі", "p313", "n313", "Text28", "річчю", "p314", "n314"},
        {"лань", "Text29", "лані", "p315", "n315", "Text30", "ланню", "p316", "n316"},
    };
    // The widths are named because the label along the head rule is measured from the word column:
    // 2100 - 120 = 1980. The boxes, 1695 wide, fit in the form columns of 2700.
    constexpr int wordColumn = 2100;
    constexpr int formColumn = 2700;
    // The table starts with its head as the first row. Its three labels fix the number of cells
    // that the rows added below must have.
    std::vector<std::vector<Node>> table{{
        label("Слово", columnHead),
        label("Родовий відмінок", columnHead),
        label("Орудний відмінок ", columnHead),
    }};
    for (const FormRow& r : forms) {
        table.push_back({
            oneLine(r.word, plain),
            boxOverPair(r.leftBox, r.leftKey, r.leftRight, r.leftWrong, 1695),
            boxOverPair(r.rightBox, r.rightKey, r.rightRight, r.rightWrong, 1695),
        });
        // Both boxes of a row go in together, left before right, so Tab crosses a row before it
        // goes down to the next.
        tabOrder.insert(tabOrder.end(), {r.leftBox, r.rightBox});
    }
    // The frame, the rule under the heads, the two column rules, the seven rules between rows.
    std::vector<std::string> lineNames;
    // The count comes from the table: four sides of the frame, one rule under the heads, two
    // column rules and seven rules between eight rows make 14. Another word in the table needs one
    // more name.
    for (int i = 1; i <= 14; ++i)
        lineNames.push_back("Line" + std::to_string(i));
    const Node sweepstake = exerciseBlock({
        .title = {"Словозмінний тоталізатор"},
        .pencils = "Image4",
        .instruction = {{"Поставте іменники ІІІ відміни у родовий та орудний відмінок однини."}},
        .body = {indented(ruledTable({.rows = std::move(table),
                                      .columnWidths = {wordColumn, formColumn, formColumn},
                                      .lineNames = lineNames,
                                      .rowRules = true,
                                      // The thin label lies along the rule under the heads.
                                      .alongHeadRule = label("Label24", {}, {.name = "Label24",
                                                                            .width = wordColumn - 120,
                                                                            .opaque = true, .height = 15,
                                                                            .clip = true})}))},
    });

    // Block 4: each sentence's pair stands at the left of the line under it.
    const Sentence sentences[] = {
        {"1. Блідо-блакитний цвіт б'є в очі, мов іскорки (паморозь)", "Text31", "паморозі", "p41", "n41",
         "на сонці. (Приклад до уроку)"},
        {"2. Хлопчик (мить)", "Text32", "миттю", "p42", "n42", "зіскочив із печі на долівку. (Приклад до уроку)"},
        {"3. Вода в ярках виблискувала (сталь)", "Text33", "сталлю", "p43", "n43",
         "під весняним сонцем. (Приклад до уроку)"},
        {"4. За горою загуркотів грім, і війнуло (свіжість)", "Text34", "свіжістю", "p44", "n44",
         ". (Приклад до уроку)"},
    };
    std::vector<Node> patched;
    for (const Sentence& s : sentences) {
        // The sentence is a row of three pieces with the box in the middle. The closing stretch()
        // takes up the spare width, so the pieces stay together at the left. The pair is laid out
        // in the second line, hence pairBeside is off.
        patched.push_back(column({
            row({oneLine(s.before, plain),
                 typed({.box = s.box, .key = s.key, .right = s.right, .wrong = s.wrong, .width = 1335,
                        .pairBeside = false}),
                 oneLine(s.after, plain), stretch()},
                {.spacing = 60, .valign = VAlign::Centre}),
            verdicts({yes(s.right), no(s.wrong)}),
        }, {.spacing = 30}));
        tabOrder.push_back(s.box);
    }
    // The saying of the fifth: two boxes, a credit that runs on to the next
    // line, and the two pairs side by side under it. The sentence's first
    // label judges nothing when clicked.
    patched.push_back(column({
        row({label("5. Батьком-(мати)", plain, {.name = "Label43", .wrap = false}),
             typed({.box = "Text35", .key = "матір'ю", .right = "p45", .wrong = "n45", .width = 1335,
                    .pairBeside = false}),
             oneLine("не хвались, а хвались (честь)", plain),
             typed({.box = "Text36", .key = "честю", .right = "p46", .wrong = "n46", .width = 1335,
                    .pairBeside = false}),
             oneLine("(Народна", plain), stretch()},
            {.spacing = 60, .valign = VAlign::Centre}),
        oneLine("творчість).", plain),
        row({verdicts({yes("p45"), no("n45")}), verdicts({yes("p46"), no("n46")}), stretch()}, {.spacing = 2400}),
    }, {.spacing = 30}));
    // The fifth item is built outside the loop, so its two boxes are added by hand, after Text34
    // and before the boxes of block 5.
    tabOrder.insert(tabOrder.end(), {"Text35", "Text36"});
    const Node patch = exerciseBlock({
        .title = {"Латка на речення"},
        .pencils = "Image5",
        .instruction = {{"Поставте іменники, які стоять у діжках, у відповідному відмінку."}},
        .body = {column(std::move(patched), {.spacing = 150, .top = 120})},
    });

    // Block 5: one wrong form a row, to be written right.
    const TypedRow faults[] = {
        {"1. Сіллю, охайністю, повісттю, нехворощю, користю.", "Text37", "повістю", "p51", "n51"},
        {"2. Ніжністю, смертю, тінню, Перм'ю, верфю.", "Text38", "верф'ю", "p52", "n52"},
        {"3. Вдячністю, азартністю, гранню, совісттю, старістю.", "Text39", "совістю", "p53", "n53"},
        {"4. Об'ю, здобичю, чарівністю, ожеледдю, виссю.", "Text40", "здобиччю", "p54", "n54"},
        {"5. Могутністю, голубінню, папороттю, різзю, розкішю. ", "Text41", "розкішшю", "p55", "n55"},
    };
    std::vector<std::vector<Node>> faultRows;
    for (const TypedRow& r : faults) {
        // The name is made into a std::string because comparing two char pointers would compare
        // addresses and not the text.
        const bool last = std::string(r.box) == "Text41";
        // The last row asks for a regular font, which overrides the bold that the page's Look sets
        // for boxes. The other rows pass nothing and stay bold.
        faultRows.push_back(typedRow(r, 1455, last ? std::optional<Font>(font::regular) : std::nullopt));
        tabOrder.push_back(r.box);
    }
    const Node catchIt = exerciseBlock({
        .title = {"Злови помилку"},
        .pencils = "Image6",
        .instruction = {{"Знайдіть рядки, у яких допущено помилку у відмінкових закінченнях іменників ІІІ відміни "
                         "однини. Знайдене слово запишіть правильно."}},
        .body = {indented(grid({.rows = std::move(faultRows), .hspacing = 240, .vspacing = 120}), 60)},
    });

    // The button goes in last, after the boxes of the fifth block. It stands in the bar and not
    // among the blocks, so no loop adds it.
    tabOrder.push_back("Command1");

    Look look;
    look.box = font::bold;

    // With its left at -120 and a width of 9495, the frame ends at 9375, inside the window's 9675.
    // Its height is a fixed number and not taken from the blocks, so check it and the scroll range
    // when the content grows or shrinks.
    return {
        .name = "III_v_vpr",
        .client = {9675, 6690},
        // The frame starts left of the window: its left border is not seen.
        .frame = Frame{.size = {9495, 32000}, .heading = "іменник (ІІІ відміна)", .colour = colour::peach,
                       .left = -120},
        .scroll = Scroll{.max = 24767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("III_v_vpr")},
                                          {.face = face::paleYellow, .height = 495})}},
        .content = column({
            row({picture("Image1", Picture::reading_goose, {2775, 3375}), allKnowing}, {.spacing = 120}),
            plusTask,
            sweepstake,
            patch,
            catchIt,
        }, {.spacing = 900}),
        .tabOrder = tabOrder,
        .look = look,
    };
}

// Text1 is in the tab order from the start because the first block has just this one box. The
// loops below add five ticks and Text2 to Text9, and the button closes the list.
ScreenDefinition IV_v_vpr()
{
    std::vector<std::string> tabOrder{"VScroll1", "Text1"};

    // The key 8 is the count of "зайча, вовченя, ведмежа, чаєня, каченя, лисеня, ім'я, хлоп'я";
    // change the word list and the key must follow. bodyBeside counts the list and the answer row.
    // The saying is the third node and is left out, as its width of 7800 would not fit beside a
    // picture of 2775.
    const Node count = exerciseBlock({
        .title = {"Мовний обрахунок"},
        .pencils = "Image2",
        .instruction = {{"Скільки іменників належать до  ІV відміни? Якщо дасте правильну відповідь, - прочитаєте "
                         "вислів мудрої людини."}},
        .body = {
            row({label("Зайча, заєць, зайчик, прізвище, вовк, вовченя, вовчиця, ведмежа, ведмедиця, ведмідь, "
                       "чайка, чаєня, каченя, качка, лисиця, лисеня, ім'я, хлопець, хлоп'я.",
                       plain, {.width = 4200}),
                 stretch()},
                {.indent = bodyIndent}),
            indented(typedReward({.box = "Text1", .key = "8", .saying = "p11", .width = 615}), 60),
            // The blanks hang at the end of the first line.
            saying("p11", "Має значення тільки те знання, яке використовується                                  "
                          "на практиці.", {.width = 7800}),
        },
        .picture = picture("Image1", Picture::reading_goose, {2775, 3375}),
        .bodyBeside = 2,
    });

    struct CheckRow {
        const char* box;
        const char* caption;
        // Holds yes() for Check4 and no() for the others. Unlike the row type of the other page
        // there is no reward, as no saying hangs on these ticks.
        Verdict label;
    };
    const CheckRow checkRows[] = {
        {"Check1", "Розкіш, піч, січ, дівча, відкриття, теля.", no("n21")},
        {"Check2", "Обличчя, вугілля, прислів'я, прізвище.", no("n22")},
        {"Check3", "Ягня, мишеня, гуся, порося, листя.", no("n23")},
        {"Check4", "Соколя, солов'ятко, кошеня, плем'я.", yes("p24")},
        {"Check5", "Курчатко, оленятко, малятко, весілля.", no("n25")},
    };
    std::vector<std::vector<Node>> checks;
    for (const CheckRow& r : checkRows) {
        // These ticks ask for CheckMode::ShowOnce, while those of the third declension keep the
        // default mode. The verdict is again placed in the second cell and not beside the caption.
        checks.push_back({
            check({.box = r.box, .caption = r.caption, .mode = CheckMode::ShowOnce, .label = r.label,
                   .labelBeside = false}),
            verdicts({r.label}),
        });
        tabOrder.push_back(r.box);
    }
    const Node research = exerciseBlock({
        .title = {"Дослідження-пошук"},
        .pencils = "Image3",
        .instruction = {{"Дослідіть, в якому рядку всі іменники належать до ІV відміни?"}},
        .body = {indented(grid({.rows = std::move(checks), .hspacing = 240, .vspacing = 90, .columnWidths = {4800}}))},
    });

    // The text names the grown animal and the key is the noun for its young in the instrumental:
    // "Кішка" leads to "кошеня" and so to "кошеням". No control names are given, so typedRow()
    // passes empty ones.
    const TypedRow young[] = {
        {"Миша ", "Text2", "мишеням", "p31", "n31"},     {"Кішка", "Text3", "кошеням", "p32", "n32"},
        {"Лев", "Text4", "левеням", "p33", "n33"},       {"Олень", "Text5", "олененям", "p34", "n34"},
        {"Мавпа", "Text6", "мавпеням", "p35", "n35"},    {"Горобець", "Text7", "горобченям", "p36", "n36"},
        {"Лебідь", "Text8", "лебеденям", "p37", "n37"},  {"Цуцик", "Text9", "цуценям", "p38", "n38"},
    };
    std::vector<std::vector<Node>> youngRows;
    for (const TypedRow& r : young) {
        youngRows.push_back(typedRow(r, 1365));
        tabOrder.push_back(r.box);
    }
    // This Look goes to one block and starts from the defaults, not from the page's Look set up
    // below. That is why it asks for bold boxes itself, besides the black instruction.
    Look modelling;
    modelling.box = font::bold;
    modelling.instruction = {font::bold, colour::black};
    const Node creative = exerciseBlock({
        .title = {"Творче моделювання "},
        .pencils = "Image4",
        .instruction = {{"Утворіть від поданих слів іменники ІV відміни орудного відмінка однини. "}},
        .body = {indented(rowsInColumns(2, std::move(youngRows),
                                        {.hspacing = 120, .vspacing = 120, .columnWidths = {960, 0, 240, 960}}))},
        .look = modelling,
    });

    // Added after the last loop so that the button in the bar comes at the end of the tab order.
    tabOrder.push_back("Command1");

    Look look;
    look.box = font::bold;

    // Three blocks need less height than the five of the other exercise page, so both the frame
    // and the scroll range are smaller. They are set by hand and have to be changed together. No
    // picture is placed here, since the first block carries its own.
    return {
        .name = "IV_v_vpr",
        .client = {9675, 6690},
        .frame = Frame{.size = {9375, 15480}, .heading = "іменник (ІV відміна)", .colour = colour::peach},
        .scroll = Scroll{.max = 8767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("IV_v_vpr")},
                                          {.face = face::paleYellow, .height = 495})}},
        .content = column({count, research, creative}, {.spacing = 900}),
        .tabOrder = tabOrder,
        .look = look,
    };
}

} // namespace declension
