// The lesson on writing не with nouns, together or apart, and its exercise page.
#include "formation_spelling.h"

using namespace page;

namespace formation_spelling {

namespace {

// Both screens pass this to their Frame, so the lesson and its exercise page keep the same
// heading.
const std::string heading = "іменник (правопис)";

// ---------------------------------------------------------------- the lesson

const Style firstHeading{font::boldItalic, colour::red};
// For the headings after the first one, which stands out in the brighter red.
const Style sectionHeading{font::boldItalic, colour::darkRed};
// Rules and examples name a font and no colour, so the colour is whatever Style defaults to.
const Style ruleText{font::bold};
const Style exampleText{font::italic};

// With wrapping off, the text must be short enough for its place. The one rule that is too long
// for this goes through label with longRuleWidth instead.
Node lessonLine(std::string text, const Style& style) { return label(std::move(text), style, {.wrap = false}); }

// A rule with its first examples on the same line, to its right.
Node ruleWithExamples(std::string rule, std::string examples)
{
    // Neither half wraps, so only the examples that fit beside the rule go here. The rest follow
    // as a separate lessonLine in the same group, as "нероба, ненависть;" does.
    return row({lessonLine(std::move(rule), ruleText), lessonLine(std::move(examples), exampleText)}, {.spacing = 60});
}

// A heading or a rule and the lines under it, kept close together.
Node group(std::vector<Node> lines) { return column(std::move(lines), {.spacing = 30}); }

// The rule that runs over three lines keeps to this width.
constexpr int longRuleWidth = 4650;

// ---------------------------------------------------------------- the exercise page

const Style itemText{font::regular};

// A piece of a saying's line, kept on one line.
Node said(std::string text) { return label(std::move(text), itemText, {.wrap = false}); }

// A drop-down list of a saying: the word apart from не, then joined to it.
Choice sayingList(std::string list, std::string apart, std::string joined, int key, std::string right,
                  std::string wrong)
{
    // The key is the zero-based index into entries, so 0 accepts the spelling apart and 1 the
    // joined one. Combo3 has key 0 for "не горіх,", while Combo1 has key 1 for "немовляти".
    // Swapping the two entries would turn round each key given below.
    return {.list = std::move(list),
            .entries = {std::move(apart), std::move(joined)},
            .key = key,
            .right = std::move(right),
            .wrong = std::move(wrong),
            .width = 1710};
}

// A saying on one line: its pieces, and at the end the verdict pair of its list.
Node sayingLine(std::vector<Node> pieces, const std::string& right, const std::string& wrong)
{
    // The pair is added after the last piece, so in saying 3 it stands after "його не розкусиш."
    // and not next to the list. The vector came by value, so the caller's pieces are not touched.
    pieces.push_back(verdicts({yes(right), no(wrong)}));
    return row(std::move(pieces), {.spacing = 60, .valign = VAlign::Centre});
}

// A list for use inside sayingLine. The names of its verdict pair are given twice, once to
// sayingList and once to sayingLine, and the two must agree.
Node listInLine(Choice item)
{
    // sayingLine places the pair itself at the end of the line, so the list must not set it beside
    // itself as well.
    item.pairBeside = false;
    return choice(std::move(item));
}

// A list of saying 4, with its verdict pair under it.
Node listOverPair(Choice item)
{
    // Saying 4 has two lists in one row. A pair under each shows which list a verdict belongs to,
    // which one place at the end of the line could not.
    item.pairBelow = true;
    return choice(std::move(item));
}

// Text beside a list whose pair stands under it: level with the list's text.
Node besideList(std::string text) { return column({said(std::move(text))}, {.top = 45}); }

// The cipher's text breaks over two lines after "не/товариш,".
constexpr int cipherWidth = 8100;

// Block 5's instruction breaks over two lines after "поряд.".
constexpr int oddInstructionWidth = 5100;

// One row of block 2. The tables fill these fields by position and all six have the same type, so
// the compiler won't notice two swapped values. Keep the order of the fields and of the table in
// step.
struct Synonym {
    const char* prompt;
    const char* promptLabel;
    const char* box;
    // The expected synonym, such as "недруг" for "Ворог". Two rows may share one: "Брехня" and
    // "Кривда" both take "неправда".
    const char* key;
    // The verdict names are p or n, the block number 2 and the row number, so row 1 has p21 and
    // row 10 has p210.
    const char* right;
    const char* wrong;
};

// Gives two cells, the prompt and then the box. The column widths set for block 2 count on this
// number and order.
std::vector<Node> synonymCells(const Synonym& s)
{
    return {
        label(s.prompt, itemText, {.name = s.promptLabel, .wrap = false}),
        typed({.box = s.box, .key = s.key, .right = s.right, .wrong = s.wrong, .width = 1995}),
    };
}

// One row of block 5, filled by position like Synonym, so the same care with the order applies.
// The text holds the row number and its four words as one label.
struct OddRow {
    const char* text;
    const char* textLabel;
    const char* box;
    // The odd word written out as it should be spelled, not with the slash of the text. In row 4
    // that is "не роззява", with a space, while the other four keys are joined.
    const char* key;
    const char* right;
    const char* wrong;
};

} // namespace

// Buttons reach screens by name: "ne_vpr" must match the name set in ne_vpr(), and "ne" the name
// set here. Opening the exercises does not hide the lesson, and only Command2 does that.
ScreenDefinition ne()
{
    // Designated initialisers must follow the order in which the struct declares its members, here
    // and in the nested braces, or the code does not compile.
    return {
        .name = "ne",
        .client = {9720, 6990},
        .frame = Frame{.size = {9735, 6975}, .heading = heading, .colour = colour::white},
        .content = row({
            column({picture("Image1", Picture::scroll_quill, {3375, 6015})}, {.top = 180}),
            column({
                lessonLine("Не з іменниками пишеться разом, якщо:", firstHeading),
                group({
                    ruleWithExamples("- слова без не не вживаються:", "невід, нежить, "),
                    lessonLine("нероба, ненависть;", exampleText),
                }),
                group({
                    label("- з не утворюється іменник із протилежним лексичним значенням, який можна замінити "
                          "синонімом без не:",
                          ruleText, {.width = longRuleWidth}),
                    lessonLine("нещастя (горе), недруг (ворог).", exampleText),
                }),
                gap(120),
                lessonLine("Не з іменниками пишеться окремо, якщо:", sectionHeading),
                group({
                    ruleWithExamples("- у реченні є протиставлення:", "не зло, а добро; "),
                    lessonLine("не друг, а ворог; сіно не солома;", exampleText),
                }),
                group({
                    lessonLine("- не стосується іменника-присудка:", ruleText),
                    lessonLine("кров - не вода, а серце - не камінь.", exampleText),
                }),
                gap(120),
                group({
                    lessonLine("Завжди разом пишеться префікс недо-:", sectionHeading),
                    lessonLine("недоліт, недогода, недорід.", exampleText),
                }),
                stretch(),
                row({button("Command1", "вправи", {show("ne_vpr")})}, {.align = Align::Right}),
                row({button("Command2", "повернутися", {hide("ne")})}, {.indent = 1200}),
            }, {.spacing = 150, .top = 240}),
        }, {.spacing = 360, .indent = 120}),
        .tabOrder = {"Command1", "Command2"},
    };
}

// Builds the five blocks as separate nodes and then stacks them in one column. Verdict names carry
// the block number first: p1 for block 1, p21 on for block 2, p31 on for block 3, p41 for block 4
// and p51 on for block 5. A new item needs a name not yet used on the page.
ScreenDefinition ne_vpr()
{
    // The page's own look. Set its fonts before the copies below are made, since a later change
    // would not reach blocks 1 and 3.
    Look look;
    look.box = font::bold;
    look.list = font::bold;

    // Blocks 1 and 3 give their instructions in bold italic, block 3's in black.
    Look trapLook = look;
    // This replaces the whole instruction style, so a colour held there before is not kept.
    trapLook.instruction = {font::boldItalic};
    Look sweepstakeLook = look;
    sweepstakeLook.instruction = {font::boldItalic, colour::black};

    // The ten words of block 1 report to this one pair. Its names must match those in the verdicts
    // call at the foot of the block.
    const SharedPair pair{"p1", "n1"};
    // The lambda holds pair by reference, which is fine while it is used only inside this
    // function.
    auto trapWord = [&](const char* name, const char* text, Pick pick) { return word(name, text, pick, pair); };

    // A word is right when it does not exist without не: "немовля" is marked right, "неувага"
    // wrong because "увага" is a word. Six of the ten are right and four wrong.
    const Node trap = exerciseBlock({
        .title = {"Пастка"},
        .pencils = "Image1",
        .instruction = {{"Вкажіть на іменники, які без не-  не вживаються."}},
        .body = {column({
            words({trapWord("Label3", "Неувага,", Pick::wrong), trapWord("Label4", "немовля,", Pick::right),
                   trapWord("Label5", "неміч,", Pick::right), trapWord("Label6", "невіглас,", Pick::right),
                   trapWord("Label7", "недовіра,", Pick::wrong)}),
            words({trapWord("Label8", "небіж,", Pick::right), trapWord("Label9", "незрячість,", Pick::wrong),
                   trapWord("Label10", "неволя,", Pick::wrong), trapWord("Label11", "неук,", Pick::right),
                   trapWord("Label43", "нехлюй.", Pick::right)}),
            gap(60),
            verdicts({yes("p1"), no("n1")}),
        }, {.spacing = 90, .indent = 855})},
        .look = trapLook,
        .picture = picture("Image6", Picture::owl_teacher, {2415, 2535}),
        .bodyBeside = 1,
    });

    // Boxes run from Text1 to Text10 in row order, and the tab order below relies on that. The
    // label numbers do not follow the rows, so don't work one out from the other.
    static const Synonym synonyms[] = {
        {"Ворог", "Label14", "Text1", "недруг", "p21", "n21"},
        {"Доля", "Label15", "Text2", "недоля", "p22", "n22"},
        {"Ледар", "Label20", "Text3", "нероба", "p23", "n23"},
        {"Рабство", "Label17", "Text4", "неволя", "p24", "n24"},
        {"Брехня", "Label18", "Text5", "неправда", "p25", "n25"},
        {"Справедливість", "Label16", "Text6", "несправедливість", "p26", "n26"},
        {"Постійність", "Label21", "Text7", "незмінність", "p27", "n27"},
        {"Кривда", "Label22", "Text8", "неправда", "p28", "n28"},
        {"Самостійність", "Label23", "Text9", "незалежність", "p29", "n29"},
        {"Біда", "Label19", "Text10", "нещастя", "p210", "n210"},
    };
    std::vector<std::vector<Node>> synonymRows;
    for (const Synonym& s : synonyms)
        synonymRows.push_back(synonymCells(s));
    // Of the five widths, 750 and 1380 are for the prompts, each followed by 3300 for a box, with
    // 120 between the two halves. The second half is wider for prompts such as "Справедливість".
    const Node duel = exerciseBlock({
        .title = {"Мовний двобій"},
        .pencils = "Image2",
        .instruction = {{"Доберіть до слів синоніми  з префіксом не-."}},
        .body = {row({rowsInColumns(2, std::move(synonymRows),
                                    {.hspacing = 120, .vspacing = 150, .columnWidths = {750, 3300, 120, 1380, 3300}})},
                     {.indent = 450})},
    });

    // Saying 4 uses two lists, so from saying 5 on the list number is one ahead of the saying:
    // saying 5 has Combo6 with p36, and saying 7 has Combo8 with p38.
    const Node sweepstake = exerciseBlock({
        .title = {"Правописний тоталізатор"},
        .pencils = "Image3",
        .instruction = {{"Виберіть із списку  правильно записане слово."}},
        .body = {column({
            sayingLine({said("1. Його совість чиста, як поцілунок"),
                    listInLine(sayingList("Combo1", "не мовляти", "немовляти", 1, "p31", "n31"))},
                   "p31", "n31"),
            sayingLine({said("2. Краще втонути, як за "),
                    listInLine(sayingList("Combo2", "не любом", "нелюбом", 1, "p32", "n32")), said("бути.")},
                   "p32", "n32"),
            sayingLine({said("3. Чоловік -"), listInLine(sayingList("Combo3", "не горіх,", "негоріх,", 0, "p33", "n33")),
                    said("його не розкусиш.")},
                   "p33", "n33"),
            row({
                besideList("4. Узяв козак"),
                listOverPair(sayingList("Combo4", "не вдашечку", "невдашечку", 1, "p34", "n34")),
                besideList("худую, як тріску, привів її до матері в хату за"),
                listOverPair(sayingList("Combo5", "не вістку", "невістку", 1, "p35", "n35")),
            }, {.spacing = 60}),
            sayingLine({label("5.", {font::toolkit}, {.name = "Label33", .wrap = false}),
                    listInLine(sayingList("Combo6", "не вігласу", "невігласу", 1, "p36", "n36")),
                    said("і гроші не допоможуть.")},
                   "p36", "n36"),
            sayingLine({said("6. Великі душі мають силу волі, а слабодухі гинуть у"),
                    listInLine(sayingList("Combo7", "не волі", "неволі", 1, "p37", "n37"))},
                   "p37", "n37"),
            sayingLine({said("7. Щастя із "), listInLine(sayingList("Combo8", "не щастям", "нещастям", 1, "p38", "n38")),
                    said("в однім дворі живуть.")},
                   "p38", "n38"),
            row({said("(Народна творчість)")}, {.indent = 5400}),
        }, {.spacing = 150, .indent = 600})},
        .look = sweepstakeLook,
    });

    // The key has one digit for each of the nine slashed words, in text order: незабудка 1,
    // недогляд 1, не роса 2, незнайомець 1, не товариш 2, несподіванка 1, непідкупність 1, нечисть
    // 1, не плаче 2, which gives 112121112. Changing or moving a word means changing its digit
    // too.
    const Node cipher = exerciseBlock({
        .title = {"Шифрувальник"},
        .pencils = "Image4",
        .instruction = {{.runs = {run({font::bold}, "Поставте цифру 1, якщо слово пишеться разом, цифру 2 - якщо "
                                                    "окремо"),
                                  lineBreak(), run({font::italic}, "(розділові знаки упускайте).")}}},
        .body = {column({
            label(" Не/забудка, не/догляд,  не/роса, а сльоза, не/знайомець, ситий голодному не/товариш, "
                  "не/сподіванка, не/підкупність, не/чисть, не/плаче, а сміється.",
                  itemText, {.width = cipherWidth}),
            row({
                label("Шифр:", {font::bold}, {.wrap = false}),
                typed({.box = "Text11", .key = "112121112", .right = "p41", .wrong = "n41", .width = 1500}),
            }, {.spacing = 120, .valign = VAlign::Centre}),
        }, {.spacing = 120, .indent = 855, .top = 60})},
    });

    // The boxes go on from the cipher's Text11, so these rows take Text12 to Text16.
    static const OddRow oddRows[] = {
        {"1. Не/года, не/нависть, не/певність, не/йлон.", "Label47", "Text12", "непевність", "p51", "n51"},
        {"2. Не/отеса, не/жить, не/дуга, не/домовка.", "Label48", "Text13", "недомовка", "p52", "n52"},
        {"3. Не/доїдок, не/дотепа, не/люд, не/доліток.", "Label49", "Text14", "нелюд", "p53", "n53"},
        {"4. Не/роззява, не/стяма, не/стача, не/роба.", "Label50", "Text15", "не роззява", "p54", "n54"},
        {"5. Не/слава, не/статок, не/доплата, не/спокій. ", "Label51", "Text16", "недоплата", "p55", "n55"},
    };
    std::vector<std::vector<Node>> odd;
    for (const OddRow& r : oddRows) {
        // Text and box are separate grid cells, so the boxes line up in one column however long
        // the rows are.
        odd.push_back({
            label(r.text, itemText, {.name = r.textLabel, .wrap = false}),
            typed({.box = r.box, .key = r.key, .right = r.right, .wrong = r.wrong, .width = 1650}),
        });
    }
    const Node oddOne = exerciseBlock({
        .title = {"Зайвина"},
        .pencils = "Image5",
        .instruction = {{.text = "Знайдіть четверте \"зайве\", впишіть його поряд. Поясніть вживання не з іменниками.",
                         .width = oddInstructionWidth}},
        .body = {row({grid({.rows = std::move(odd), .hspacing = 240, .vspacing = 150})}, {.indent = 855})},
    });

    // The order follows the page downwards: Text1 to Text10 for block 2, Combo1 to Combo8 for
    // block 3, Text11 for the cipher and Text12 to Text16 for block 5. A box or list added to a
    // block needs its loop bounds changed here.
    std::vector<std::string> order{"VScroll1"};
    for (int i = 1; i <= 10; ++i)
        order.push_back("Text" + std::to_string(i));
    for (int i = 1; i <= 8; ++i)
        order.push_back("Combo" + std::to_string(i));
    for (int i = 11; i <= 16; ++i)
        order.push_back("Text" + std::to_string(i));
    order.push_back("Command1");

    // The frame is 21480 high and the window 7845, so the lower blocks are reached by scrolling.
    // Blocks that name no look of their own rely on the one given here.
    return {
        .name = "ne_vpr",
        .client = {10605, 7845},
        .background = colour::peach,
        .frame = Frame{.size = {10335, 21480}, .heading = heading, .colour = colour::peach},
        .scroll = Scroll{.max = 13767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("ne_vpr")}, {.face = face::paleYellow})}},
        .content = column({
            trap,
            duel,
            sweepstake,
            cipher,
            oddOne,
        }, {.spacing = 600}),
        .tabOrder = order,
        .look = look,
    };
}

} // namespace formation_spelling
