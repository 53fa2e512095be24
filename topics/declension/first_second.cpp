// The first and the second declension: the two sub-pages the declensions
// lesson opens with its links, and the exercise page of each.
#include "declension.h"
#include "item_rows.h"

using namespace page;

namespace declension {

namespace {

// ---------------------------------------------------------------- the sub-pages

const Style body{font::regular, colour::black};
// Unlike the lesson's styles, which leave it to the default, the ones here name black outright.
const Style rule{font::bold, colour::black};
const Style lead{font::boldItalic, colour::black};
const Style example{font::italic, colour::black};
const Style feature{font::boldItalic, colour::darkRed};
// Sets the two endings apart as titles of their lists, by a larger font than the rest of the rule.
const Style ending{font::boldItalic.at(12), colour::darkRed};

Node piece(std::string text, Style style = body)
{
    // The body style is the default here. The helper of the same name in the other source has no
    // default; the unnamed namespaces keep the two from clashing.
    return label(std::move(text), style, {.wrap = false});
}

// A branch of the rule with its examples indented under it.
Node branch(std::string text, std::string examples, int width = 0)
{
    // The examples sit in a column of their own merely to be indented by 360. The width applies to
    // the rule text and not to the examples.
    return column({
        label(std::move(text), rule, {.width = width}),
        column({label(std::move(examples), example)}, {.indent = 360}),
    }, {.spacing = 30});
}

// A numbered row of an ending's list: its category, and its examples in
// brackets after it, running on in the same paragraph.
Node categoryRow(std::string category, std::string examples, int width = 0)
{
    // The blank is a run of its own, so neither argument has to bring one. Being one paragraph,
    // the examples follow on the last line of a category that wraps, which two labels side by side
    // would not do.
    return para({run(body, std::move(category)), run(body, " "), run(example, std::move(examples))},
                {.width = width});
}

} // namespace

// Places its parts at computed positions on a canvas, because the picture takes the full height
// beside the text. The page fits its window and needs no scroll bar.
ScreenDefinition I_v()
{
    // The rule and its examples share a column, so the examples move down if the rule takes more
    // lines.
    const Node text = column({
        label("   До І відміни належать іменники жіночого, чоловічого та спільного роду, які в називному "
              "відмінку однини мають закінчення -а (-я). До неї належать також іменники жіночого роду на -е, "
              "утворені за допомогою збільшувального суфікса -ищ-.",
              rule),
        para({run(lead, "Наприклад:"), run(example, " "),
              run(example, "ластівка, вежа, миша, Олекса, Микита, вишня, роззява, плакса, красуня, головище, "
                           "бабище.")}),
    }, {.spacing = 240});

    // The picture fills the left of the frame from under the heading to its
    // foot; the text stands right of it, the buttons under the text.
    constexpr Size pictureBox{3375, 6300};
    // 3375 + 240 gives 3615. It follows the picture's width, so a wider picture pushes the text to
    // the right and narrows it.
    constexpr int textLeft = pictureBox.width + 240;
    // 9495 is the frame's 9675 less 90 on either side, which leaves 9495 - 3615 = 5880 for the
    // text.
    constexpr int textWidth = 9495 - textLeft;
    // "повернутися" is centred under the text: 3615 + (5880 - 1800) / 2 = 5655. The 1800 in that
    // sum has to equal the width given to the button. From the content top of 285 the picture ends
    // at 6585, just inside the frame's 6690. Going back hides this page and shows nothing, since
    // the lesson beneath was not hidden.
    return {
        .name = "I_v",
        .client = {9675, 6690},
        .frame = Frame{.size = {9675, 6690}, .heading = "іменник (І відміна)", .colour = colour::white,
                       .contentTop = 285},
        .content = canvas({9495, pictureBox.height}, {
            at(0, 0, pictureBox.width, pictureBox.height, picture("Image1", Picture::scroll_quill, pictureBox)),
            at(textLeft, 240, textWidth, 0, text),
            at(9495 - 1575, 3000, button("Command2", "вправи", {show("I_v_vpr")}, {.font = font::bold.at(12)})),
            at(textLeft + (textWidth - 1800) / 2, pictureBox.height - 600,
               button("Command1", "повернутися", {hide("I_v")}, {.width = 1800})),
        }),
        .tabOrder = {"Command2", "Command1"},
    };
}

// Has two parts: the rules beside the pictures, and below them the two numbered lists of genitive
// endings, at full width. The pictures are not in the content flow, so the content has to keep
// their room free.
ScreenDefinition II_v()
{
    // The three branches answer to the ending in the nominative: none, -о, or the neuter endings.
    // Only the last passes a width; the others use the default of 0.
    const Node rules = column({
        label("До ІІ відміни належать:", rule),
        branch("іменники чоловічого роду з нульовим закінченням", "явір, кінь, зуб, снігур, ключ, явір, степ;"),
        branch("іменники чоловічого роду із закінченням -о", "батько, дядько, Петро,І ванченко;"),
        // Narrow enough that the bracket starts the second line.
        branch("іменники середнього роду із закінченнями -о, -е, -я (крім тих, що належать до ІV відміни)",
               "слово, серце, марево, листя, життя.", 5250),
    }, {.spacing = 150});

    // Narrow enough that the category of the last row breaks before its
    // bracket, and its examples follow on the second line.
    constexpr int lastRowWidth = 5600;
    // The numbers are part of the texts, so a row added in the middle means renumbering those
    // below it. Rows 1 and 5 are built by hand, because they need a line break inside the
    // brackets, and row 5 also a change of style for its exceptions; categoryRow() offers neither.
    const Node genitiveA = column({
        piece("-а (-я)", ending),
        para({run(body, "1. У назвах чітко окреслених, конкретних обчислювальних предметів"), run(body, " "),
              run(example, "(автобуса, "), lineBreak(), run(example, "олівця, трактора).")}),
        categoryRow("2. В іменах, прізвищах людей", "(Максима Гнатюка, Кирила Овдієнка)."),
        categoryRow("3. У назвах істот, осіб", "(котика,студента, керівника лісовика, півня, водія). "),
        categoryRow("4. У назвах дерев", "(клена, ясена, дуба)."),
        para({run(example, "5. У назвах населених пунктів "), run(example, "(Дрогобича, Катеринослава, Львова, "), run(lead, "але Кривого"), lineBreak(),
              run(lead, "Рогу, Зеленого Гаю"), run(example, ").")}),
        categoryRow("6. У назвах річок (з наголосом на закінченні)", "(Дніпра, Дінця)."),
        categoryRow("7. У назвах днів тижня та місяців", "(понеділка, тижня, грудня, січня)."),
        categoryRow("8. У наукових термінах", "(ромба, нейрона, відмінка, квадрата)."),
        categoryRow("9. У назвах мір довжини, площі, ваги, об'єму", "(кілограма, літра, метра, гектара)."),
        categoryRow("10. У числових назвах", "(нуля, мільйона, десятка)."),
        categoryRow("11. У назвах грошових одиниць", "(купона, карбованця, долара)."),
        categoryRow("12. У назвах танців (з наголосом на закінченні)", "(гопака, козачка) "),
        categoryRow("13. У назвах деяких назвах будівель, споруд та їх складових (з наголосом на закінченні)",
                    "(млина, гаража, хліва).", lastRowWidth),
    }, {.spacing = 120});

    // These eleven rows have one style for their examples and no forced breaks, so categoryRow()
    // serves them throughout.
    const Node genitiveU = column({
        piece("-у (-ю)", ending),
        categoryRow("1. У збірних назвах", "(ансамблю, каравану, люду, оркестру)."),
        categoryRow("2. У назвах речовин та матеріалів", "(цементу, бензину, цукру, соку, меду)."),
        categoryRow("3. У назвах явищ природи", "(граду, туману, вітру, морозу)."),
        categoryRow("4. У назвах установ та організацій", "(інституту, заводу, клубу, театру)."),
        categoryRow("5. У назвах танців, ігор", "(фокстроту, футболу, хокею)."),
        categoryRow("6. У географічних назвах з просторовим значенням", "( Донбасу, Алтаю, Кавказу)."),
        categoryRow("7. У назвах річок", "(Амуру, Дону, Уралу, Єнісею)."),
        categoryRow("8. У назвах відчуття", "(суму, болю, гніву, жалю, страху)."),
        categoryRow("9. У термінах іншомовного походження", "(сюжету, імпульсу, образу)."),
        categoryRow("10 У деяких назвах будівель та споруд", "(будинку, універмагу)."),
        categoryRow("11. У назвах дій", "(бігу, крику, ходу)."),
    }, {.spacing = 120});

    // Introduces the two ending lists but stands with the rules beside the pictures, so its text
    // closes the upper part and the lists follow underneath.
    const Node features = column({
        piece("Особливості відмінювання ", feature),
        label("У родовому відмінку однини іменники чоловічого роду ІІ відміни мають такі закінчення:", body),
    }, {.spacing = 90});

    // The two copies of the picture stand at the frame's own coordinates and
    // share their right edge; the content starts level with the first, and
    // its rule stands right of them, the lists under them.
    constexpr int contentTop = 240;
    // Taken off on both sides of the frame, and the amount by which frame coordinates differ from
    // content coordinates across the page. The pictures are given in the first kind, the content
    // in the second.
    constexpr int contentLeft = 90;
    // Where both pictures end: 0 + 3495 for the first and 120 + 3375 for the second. Moving or
    // resizing one of them calls for a new value here.
    constexpr int picturesRight = 3495;
    // The second picture reaches lower: 360 + 6015 = 6375 against 240 + 5895 = 6135 for the first.
    constexpr int picturesFoot = 360 + 6015;
    // 3495 + 240 - 90 = 3645 in content coordinates, which is a gap of 240 from the pictures'
    // right edge.
    constexpr int textLeft = picturesRight + 240 - contentLeft;
    // 9480 - 180 = 9300, so the text beside the pictures gets 9300 - 3645 = 5655.
    constexpr int contentWidth = 9480 - 2 * contentLeft;
    // The canvas is 6375 - 240 = 6135 high, which reserves the pictures' depth; a smaller height
    // would let the lists run up over them. The way back is in the bar and stays apart from the
    // content, whereas "вправи" comes at the very end, after both lists.
    return {
        .name = "II_v",
        .client = {9735, 6930},
        .frame = Frame{.size = {9480, 18500}, .heading = "іменник  (ІІ відміна)", .colour = colour::white,
                       .contentTop = contentTop},
        .scroll = Scroll{.max = 11200},
        .bar = Buttons{.buttons = {button("Command2", "повернутися", {hide("II_v")})}},
        .content = column({
            canvas({contentWidth, picturesFoot - contentTop}, {
                at(textLeft, 120, contentWidth - textLeft, 0, column({rules, features}, {.spacing = 600})),
            }),
            genitiveA,
            genitiveU,
            row({button("Command1", "вправи", {show("II_v_vpr")})}, {.align = Align::Right}),
        }, {.spacing = 360}),
        .tabOrder = {"VScroll1", "Command1", "Command2"},
        .behind = {at(0, 240, picture("Image1", Picture::scroll_quill, {3495, 5895})),
                   at(120, 360, picture("Image2", Picture::scroll_quill, {3375, 6015}))},
    };
}

// ---------------------------------------------------------------- the exercise pages

namespace {

// A variable called word at this level would hide the word() function that I_v_vpr() calls, so
// that name has to stay free in this namespace.
const Style plain{font::regular};
const Style sampleHead{font::boldItalic};
const Style sampleWords{font::italic};
// Shared by both exercise pages, each of which has a single button in its bar.
const Button pageButton{.face = face::paleYellow, .height = 495};

Node wordLabel(std::string text)
{
    // Used for prompts, which must stay on one line with the box or the options beside them.
    return label(std::move(text), plain, {.wrap = false});
}

// I_v_vpr, block 1: each word shows a label of its own, named by the word's
// number, counted down the left column and then down the right one.
struct OwnWord {
    // Name of the word itself as a control, as distinct from the verdict label it brings up.
    const char* label;
    const char* word;
    // The first letter decides the outcome: p for a noun of the first declension, n for any other.
    // verdictOf() reads it, so a renamed label can change the answer.
    const char* verdict;
};
// The label names cannot be counted from the position: they run from Label3 to Label12 and then go
// on in steps of two from Label23. The verdict numbers do follow the position, from 1 to 16.
constexpr OwnWord picks[] = {
    {"Label3", "Відлига", "p1"},     {"Label4", "Студенти", "n2"},      {"Label5", "Дубище", "n3"},
    {"Label6", "Душа", "p4"},        {"Label7", "Ворота", "n5"},        {"Label8", "Староста", "p6"},
    {"Label9", "Зніяковілість", "n7"}, {"Label10", "Галка", "p8"},      {"Label11", "Гість", "n9"},
    {"Label12", "Сажа", "p10"},      {"Label23", "Головище", "p11"},    {"Label25", "Обслуга", "p12"},
    {"Label27", "Розмай", "n13"},    {"Label29", "Комерція", "p14"},    {"Label31", "Фіаско", "n15"},
    {"Label33", "Автомобіль", "n16"},
};

// I_v_vpr, block 2: ticking a noun of the first declension is right.
struct Tick {
    const char* box;
    const char* caption;
    // Holds the answer as well as the name: verdictOf() takes a leading p as right. There is no
    // separate flag to keep in step.
    const char* label;
};
// The digit 2 stands before the position in the block, so p210 is the tenth row and not number
// 210. "Лука" and "Ярема" count as right although masculine, since the first declension covers
// masculine nouns in -а.
constexpr Tick ticks[] = {
    {"Check1", "села", "n21"},       {"Check2", "нечупара", "p22"},  {"Check3", "Карпати", "n23"},
    {"Check4", "конфеті", "n24"},    {"Check5", "кашне", "n25"},     {"Check6", "суддя", "p26"},
    {"Check7", "поштар", "n27"},     {"Check8", "Лука", "p28"},      {"Check9", "Мар'яна", "p29"},
    {"Check10", "Ярема", "p210"},    {"Check11", "доля", "p211"},    {"Check12", "левиця", "p212"},
    {"Check13", "мамалига", "p213"}, {"Check14", "ківі", "n214"},    {"Check15", "нездара", "p215"},
    {"Check16", "характер", "n216"},
};

// Used by the synonym blocks of both exercise pages. The prompt is shown as it is, so the dash
// after it belongs to the table: the first page's rows have one, the second's do not.
struct Answer {
    const char* box;
    const char* prompt;
    // The one word stored as the answer; other synonyms have no place in the row.
    const char* key;
    const char* right;
    const char* wrong;
};

// I_v_vpr, block 3: a synonym of the first declension for each word.
constexpr Answer synonyms[] = {
    {"Text1", "Військо -", "армія", "p31", "n31"},
    {"Text2", "Ледар -", "нероба", "p32", "n32"},
    {"Text3", "Фальш -", "підробка", "p33", "n33"},
    {"Text4", "Дощ -", "злива", "p34", "n34"},
    {"Text5", "Бій -", "битва", "p35", "n35"},
    {"Text6", "Життєпис -", "біографія", "p36", "n36"},
    {"Text7", "Відчай -", "безнадія", "p37", "n37"},
    {"Text8", "Центр -", "середина", "p38", "n38"},
    {"Text9", "Бруд -", "нечистота", "p39", "n39"},
    {"Text10", "Стіг -", "копиця", "p310", "n310"},
};

// Looks at the first character and nothing else. An empty name counts as wrong, because its first
// character is the terminator; a null pointer must not be passed.
bool isRight(const char* verdict) { return verdict[0] == 'p'; }

// Turns a bare name into a verdict of the right kind, so the tables can stay constexpr arrays of
// plain strings.
Verdict verdictOf(const char* name) { return isRight(name) ? yes(name) : no(name); }

} // namespace

// Three blocks on the same pattern: a loop turns a table into rows, and rowsInColumns() lays them
// out in two halves. The tables list the left half first and then the right.
ScreenDefinition I_v_vpr()
{
    // Shared by the first two blocks, which ask the same thing by different means: picking a word,
    // or ticking a box.
    const std::string sameInstruction = "Вкажіть іменники, які належать до І відміни.";

    std::vector<std::vector<Node>> pickRows;
    // The word is told the name of its verdict and verdicts() gives that verdict its place. Both
    // take it from the same field, which is what ties the click to the label.
    for (const OwnWord& p : picks)
        pickRows.push_back({word(p.label, p.word, p.verdict), verdicts({verdictOf(p.verdict)})});
    // A row has two cells, so the third width, 1200, is the gap between the halves.
    const Node gatherer = exerciseBlock({
        .title = {"Визбирувач слів"},
        .pencils = "Image1",
        .instruction = {{sameInstruction}},
        .body = {indented(rowsInColumns(2, std::move(pickRows),
                                        {.hspacing = 240, .vspacing = 90, .columnWidths = {1800, 1500, 1200}}))},
    });

    // Made after the first block because the words there are not tab stops; the ticks and the
    // typed answers add theirs below.
    std::vector<std::string> tabOrder{"VScroll1"};
    std::vector<std::vector<Node>> tickRows;
    for (const Tick& t : ticks) {
        // Each verdict in a column of its own, as the verdicts of block 1 stand.
        tickRows.push_back({
            check({.box = t.box, .caption = t.caption, .label = verdictOf(t.label), .labelBeside = false}),
            verdicts({verdictOf(t.label)}),
        });
        tabOrder.push_back(t.box);
    }
    const Node trap = exerciseBlock({
        .title = {"Пастка "},
        .pencils = "Image2",
        .instruction = {{sameInstruction}},
        .body = {indented(rowsInColumns(2, std::move(tickRows),
                                        {.hspacing = 240, .vspacing = 75, .columnWidths = {1800, 1500, 1200}}))},
    });

    // The prompt and the box with its pair of verdicts make the two cells of a row.
    std::vector<std::vector<Node>> answerRows;
    for (const Answer& a : synonyms) {
        answerRows.push_back({wordLabel(a.prompt),
                              typed({.box = a.box, .key = a.key, .right = a.right, .wrong = a.wrong, .width = 1500})});
        tabOrder.push_back(a.box);
    }
    // Of the widths, 1050 is the prompt, 2900 the box with its verdicts, and 240 the gap; the
    // fourth repeats the prompt's width so that the right half lines up in the same way.
    const Node duel = exerciseBlock({
        .title = {"Мовна дуель"},
        .pencils = "Image3",
        .instruction = {{"До поданих слів доберіть іменники-синоніми І відміни."}},
        .body = {indented(rowsInColumns(2, std::move(answerRows),
                                        {.hspacing = 120, .vspacing = 150, .columnWidths = {1050, 2900, 240, 1050}}))},
    });
    tabOrder.push_back("Command1");

    // Boxes are the one kind set in bold, as this page has neither lists nor option buttons.
    Look look;
    look.box = font::bold;

    // The scroll maximum and the frame height are fixed numbers and belong together: a longer
    // block needs both reconsidered. The button hides this page, and the sub-page it was opened
    // from is still there.
    return {
        .name = "I_v_vpr",
        .client = {11070, 6960},
        .frame = Frame{.size = {10815, 16000}, .heading = "іменник (І відміна)", .colour = colour::peach},
        .scroll = Scroll{.max = 8500},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("I_v_vpr")}, pageButton)}},
        .content = column({gatherer, trap, duel}, {.spacing = 1500}),
        .tabOrder = tabOrder,
        .look = look,
    };
}

namespace {

// II_v_vpr, block 2: the group of each noun, one option row each; the stack
// names its key label p2N and the others n2Na, n2Nb in option order.
struct GroupRow {
    const char* word;
    const char* array;
    // 0 is "тверда", 1 "м'яка" and 2 "мішана", after the captions written out in II_v_vpr().
    int key;
    const char* item;
};
// The item is the block's digit followed by the row's position, so "Спориш" has 21 and "Столяр"
// 27.
constexpr GroupRow groupRows[] = {
    {"Спориш", "Option1", 2, "21"},   {"Каменяр", "Option2", 1, "22"}, {"Сухар", "Option3", 1, "23"},
    {"Архітектор", "Option4", 0, "24"}, {"Тесляр", "Option5", 2, "25"}, {"Книгар", "Option6", 1, "26"},
    {"Столяр", "Option7", 2, "27"},
};

// Right and wrong verdicts in option order. "Спориш" with key 2 gives n21a, n21b, p21, while
// "Архітектор" with key 0 gives p24, n24a, n24b: the right option takes no letter.
std::vector<Verdict> stackOf(const GroupRow& r)
{
    std::vector<Verdict> stack;
    char letter = 'a';
    // The 3 matches the three captions and the loop that adds the tab stops in II_v_vpr(). A
    // fourth group would have to be entered in all three places.
    for (int i = 0; i < 3; ++i)
        stack.push_back(i == r.key ? yes(std::string("p") + r.item) : no(std::string("n") + r.item + letter++));
    return stack;
}

// II_v_vpr, block 3: a line of nouns and the code of their endings.
struct CodeRow {
    const char* box;
    // Digits for the endings, 1 for -у or -ю and 2 for -а or -я, with a dash where the line of
    // nouns has a semicolon.
    const char* key;
    const char* right;
    const char* wrong;
};
// The rows follow the three lines of nouns shown in the block, which are written there and not
// here. The first begins with "Бал, батько, вирій": балу, батька, вирію, hence 121. Changing a
// noun means changing its digit.
constexpr CodeRow codes[] = {
    {"Text3", "121-211-211", "p31", "n31"},
    {"Text4", "122-211-221", "p32", "n32"},
    {"Text5", "212-221-122", "p33", "n33"},
};

// II_v_vpr, block 4: the word, its box and the pair under the box.
constexpr Answer moreSynonyms[] = {
    {"Text6", "Удача", "везіння", "p41", "n41"},
    {"Text7", "Лице", "обличчя", "p42", "n42"},
    {"Text8", "Дорога", "шлях", "p43", "n43"},
    {"Text9", "Доказ", "аргумент", "p44", "n44"},
    {"Text10", "Зодчий", "будівничий", "p45", "n45"},
    {"Text11", "Угода", "договір", "p46", "n46"},
};

// A word of block 4, level with the box beside it.
Node duelWord(std::string text)
{
    // The grid of this block aligns its cells at the top, so the word needs 45 above it to come
    // level with the text in the box.
    return column({wordLabel(std::move(text))}, {.top = 45});
}

Node boxOverPair(const Answer& a)
{
    // With pairBeside off, the two verdict labels are placed by the verdicts() call below the box.
    // The names come from the same row in both calls, so the box and the labels it uses stay
    // matched.
    return column({
        typed({.box = a.box, .key = a.key, .right = a.right, .wrong = a.wrong, .width = 1500, .pairBeside = false}),
        verdicts({yes(a.right), no(a.wrong)}),
    }, {.spacing = 30});
}

} // namespace

// Combines four kinds of task, and the tab order is built up alongside them. In the first, the
// name "p1" links the counting box to the saying placed at the end of the block; a change to one
// has to be made to the other.
ScreenDefinition II_v_vpr()
{
    // Text1 is entered at once, since the first block has just that one box and no loop to add it.
    std::vector<std::string> tabOrder{"VScroll1", "Text1"};

    // The excerpt holds five nouns of the second declension: село, сад, тин,
    // вітер, листя.
    const Node count = exerciseBlock({
        .title = {"Мовний обрахунок"},
        .pencils = "Image2",
        .instruction = {{"Скільки  іменників ІІ відміни у поданому тексті? Якщо дасте правильну відповідь, "
                         "прочитаєте вислів мудреця.",
                         "", 4500}},
        .body = {
            row({column({
                label("Біжить дорога за село,\n"
                      "Де сад під хатою дрімає,\n"
                      "Калина никне біля тину,\n"
                      "І вітер листя обриває.\n"
                      "(Приклад до уроку)",
                      plain, {.wrap = false}),
                typedReward({.box = "Text1", .key = "5", .saying = "p1", .right = "", .wrong = "", .width = 495}),
            }, {.spacing = 60, .align = Align::Right})}, {.indent = bodyIndent}),
            saying("p1", "Людський розум не глек для рідини, а вогонь.", {},
                   Style{font::boldItalic.at(12), colour::darkOlive}),
        },
    });

    std::vector<std::vector<Node>> options;
    for (const GroupRow& r : groupRows) {
        options.push_back({
            wordLabel(r.word),
            optionArray({.name = r.array, .captions = {"тверда", "м'яка", "мішана"}, .stack = stackOf(r)}),
        });
        // Adds Option1(0) to Option1(2) and so on, the names of the single buttons in an array.
        for (int i = 0; i < 3; ++i)
            tabOrder.push_back(std::string(r.array) + "(" + std::to_string(i) + ")");
    }
    // A look for one block, which gives its title a plain bold brown. It repeats the bold box and
    // option of the page's look further down, so the two settings have to be changed together to
    // stay alike.
    Look plainTitle;
    plainTitle.blockTitle = {font::bold, colour::brown};
    plainTitle.box = font::bold;
    plainTitle.option = font::bold;
    const Node gatherer = exerciseBlock({
        .title = {"Визбирувач слів"},
        .pencils = "Image3",
        .instruction = {{"Визначіть групу  іменників ІІ відміни."}},
        .body = {indented(grid({.rows = std::move(options), .hspacing = 240, .vspacing = 150, .columnWidths = {1500}}))},
        .look = plainTitle,
    });

    // The box of the worked sample stands above the answer boxes and so comes before them in the
    // tab order.
    tabOrder.push_back("Text2");
    // Gathered beforehand because the three boxes are stacked in a column beside one "Відповідь:"
    // label.
    std::vector<Node> codeBoxes;
    for (const CodeRow& c : codes) {
        codeBoxes.push_back(typed({.box = c.box, .key = c.key, .right = c.right, .wrong = c.wrong, .width = 1500}));
        tabOrder.push_back(c.box);
    }
    // The instruction is given as runs, as it changes from bold to italic and has a set line
    // break. The sample shows the code at work: "Фтор, терем, покіс" gives фтору, терема, покосу
    // and so 121.
    const Node cipher = exerciseBlock({
        .title = {"Шифрувальник"},
        .pencils = "Image4",
        .instruction = {{.runs = {run({font::bold}, "З'ясуйте, яке закінчення матимуть ці іменники уродовому "
                                                    "відмінку однини. Відповідь зашифруйте."),
                                  run({font::bold}, " "),
                                  run({font::italic}, "(Записуючи відповідь, коми опускайте, замість крапки з комою "),
                                  lineBreak(), run({font::italic}, "ставте тире).")}}},
        .body = {indented(column({
            row({label("Умовні позначення:", sampleWords, {.wrap = false}),
                 label("-у(-ю) - 1; -а(-я) - 2.", {font::bold}, {.width = 900}), stretch()},
                {.spacing = 120}),
            row({label("Зразок:", sampleHead, {.wrap = false}),
                 label("Фтор, терем, покіс; сич, пиріг, чемпіонат; кавун, агрус, активіст.", sampleWords,
                       {.wrap = false})},
                {.spacing = 120}),
            row({label("Відповідь:", sampleHead, {.wrap = false}),
                 worked({.box = "Text2", .text = "121-221-212", .label = "Label21", .width = 1500})},
                {.spacing = 120, .valign = VAlign::Centre}),
            column({
                wordLabel("Бал, батько, вирій; знавець, ганок, абрикос; антибіотик, глід, метал."),
                wordLabel("Мармелад, Херсон, шлагбаум; шельф, ярус, хаос; берег, відвідувач, гонор."),
                wordLabel("Якутськ, шампунь, центнер; мерідіан, Ашгабат, атлас; альманах, майстер, грудень."),
            }, {.spacing = 60}),
            row({label("Відповідь:", sampleHead, {.wrap = false}), column(std::move(codeBoxes), {.spacing = 60})},
                {.spacing = 120}),
        }, {.spacing = 150}))},
    });

    std::vector<std::vector<Node>> duelRows;
    // Takes two answers at a time, so the table must have an even number of rows: with an odd one,
    // i + 1 would read past its end. Six answers make three grid rows.
    for (std::size_t i = 0; i < std::size(moreSynonyms); i += 2) {
        const Answer& left = moreSynonyms[i];
        const Answer& right = moreSynonyms[i + 1];
        // The empty third cell keeps the halves apart through its column width of 600. The pairs
        // run across the page, with "Удача" beside "Лице", and not down the columns as on the
        // first declension's page.
        duelRows.push_back({duelWord(left.prompt), boxOverPair(left), nullptr, duelWord(right.prompt),
                            boxOverPair(right)});
    }
    // Table order is also reading order here, left and then right, so a simple pass gives the tab
    // stops Text6 to Text11.
    for (const Answer& a : moreSynonyms)
        tabOrder.push_back(a.box);
    const Node duel = exerciseBlock({
        .title = {"Дуель слів"},
        .pencils = "Image5",
        .instruction = {{"Доберіть до поданих іменників синоніми ІІ відміни."}},
        .body = {indented(grid({.rows = std::move(duelRows),
                                .hspacing = 120,
                                .vspacing = 240,
                                .columnWidths = {900, 1800, 600, 900, 1800},
                                .valign = VAlign::Top}))},
    });
    tabOrder.push_back("Command1");

    // Covers the typed boxes and the options; there are no drop-down lists on this page.
    Look look;
    look.box = font::bold;
    look.option = font::bold;

    // The picture shares the top row with the counting block and the others follow at full width.
    // Frame height and scroll maximum are set by hand here too.
    return {
        .name = "II_v_vpr",
        .client = {10590, 6945},
        .frame = Frame{.size = {10335, 22480}, .heading = "іменник (ІІ відміна)", .colour = colour::peach},
        .scroll = Scroll{.max = 15200},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("II_v_vpr")}, pageButton)}},
        .content = column({
            row({picture("Image1", Picture::reading_goose, {2775, 3375}), count}, {.spacing = 120}),
            gatherer,
            cipher,
            duel,
        }, {.spacing = 1800}),
        .tabOrder = tabOrder,
        .look = look,
    };
}

} // namespace declension
