// The lesson on writing compound nouns solid or with a hyphen, and its exercise page.
#include "formation_spelling.h"

using namespace page;

namespace formation_spelling {

namespace {

// Both screens of this page pass this text to their frames, so a change here shows on ski and s2
// alike. The unnamed namespace keeps it apart from the constant of the same name in formation.cpp,
// which holds a different text.
const std::string heading = "іменник (правопис)";

// ---------------------------------------------------------------- the lesson

const Style body{font::regular, colour::black};
// Used for the two titles that stand above the ruled tables on ski, not for anything inside the
// tables.
const Style tableTitle{font::bold, colour::darkRed};
// Holds the same values as strong, but the two serve different places: this one styles the header
// row, strong the affixes quoted inside a rule. Changing one leaves the other as it is.
const Style head{font::bold, colour::black};
// The default style of ruleCell and piece, so it sets the look of all rule text that doesn't ask
// for another style.
const Style rule{font::regular, colour::black};
const Style strong{font::bold, colour::black};
const Style example{font::italic, colour::black};
// Marks the one row of solidTable that carries no number: the apostrophe rule, which continues
// rule 7 above it.
const Style subRule{font::boldItalic, colour::darkRed};

// The columns are as wide as the rule texts need for their broken words
// ("поєднан- ням", "поса- дою") to end a line; an example broken over lines
// keeps to a width of its own within its column.
constexpr int cellPadding = 90;

Node headCell(std::string text) { return label(std::move(text), head, {.align = Align::Centre}); }
Node ruleCell(std::string text, Style style = rule) { return label(std::move(text), style); }
// A width of 0 is the default for examples without broken words. Callers pass a width only where
// the text holds a hyphen and a blank inside a word, as in "гідроенергоре- сурси", so that the
// line ends at that blank.
Node exampleCell(std::string text, int width = 0) { return label(std::move(text), example, {.width = width}); }

// Labels side by side that read as one line, a blank apart.
Node inLine(std::vector<Node> parts) { return row(std::move(parts), {.spacing = 60}); }
// Wrapping is off because a piece that broke by itself would spoil the single line that inLine
// makes of its neighbours. The caller therefore has to divide long text itself, as hyphenTable
// does by stacking a second piece under the first.
Node piece(std::string text, Style style = rule) { return label(std::move(text), style, {.wrap = false}); }

// Builds the table that stands to the right of the quill picture on ski, so its width is bounded
// by that neighbour: 3375 for the picture, 240 for the spacing and 2970 + 2760 for the columns
// make 9345 twips, inside the frame's 9615. Widening a column by more than 270 would overrun the
// frame.
Node solidTable()
{
    // Each row gives a rule and then its examples, in the order of columnWidths. Rule 7 is a
    // column of three labels because its middle part is bold, and a label takes one style for its
    // whole text.
    return ruledTable({
        .rows = {
            {headCell("Правило"), headCell("Приклади")},
            {ruleCell("1. Слова, утворені поєднан- ням двох і більше іменнико- вих основ, одна із яких дієслівного "
                      "походження"),
             exampleCell("зерносушарка, зерносклад, землеволодіння.")},
            {ruleCell("2. Слова, утворені поєднан- ням іменникових основ"), exampleCell("залізобетон, кінотеатр.")},
            {ruleCell("3. Слова, утворені поєднан- ням прикметникової та іменникової основ"),
             exampleCell("важкоатлет, електротерапія.")},
            {ruleCell("4. Слова, утворені поєднан- ням дієслова другої особи однини наказового способу з іменником "),
             exampleCell("ломикамінь, Вернигора.")},
            {ruleCell("5. Слова, утворені поєднан- ням кількісного числівника та іменника"),
             exampleCell("століття, трикутник.")},
            {ruleCell("6. Слова, утворені з трьох і більше іменникових основ"),
             exampleCell("гідроенергоре- сурси, аерофотозйом- ка.", 1710)},
            {column({
                 ruleCell("7. Слова, утворені поєднан- ням частин"),
                 label("пів- , напів-, полу-, сполу-", strong, {.width = 1350}),
                 ruleCell("(якщо іменник - загальна наз- ва)"),
             }, {.spacing = 15}),
             exampleCell("полукіпок, напівфабрикат, співдружність,")},
            {ruleCell("якщо іменник починається з літер я, ю, є, ї - ставиться апостроф", subRule),
             exampleCell("пів'яблука, пів'юрти.")},
        },
        .columnWidths = {2970, 2760},
        .padding = cellPadding,
    });
}

// Stands below the picture and the first table, not beside them, so its columns can take 6300 +
// 3060 = 9360 twips of the frame's 9615. Rules 6 and 7 mix regular and bold text on one line, so
// they are put together from unwrapped pieces with the line breaks fixed by hand.
Node hyphenTable()
{
    // Narrower than the 3060 column on purpose of the text: the examples of rules 2 and 4 hold
    // words already split, such as "член-кореспон- дент", which read properly only if the line
    // ends at the split. Editing those examples means checking this width again.
    constexpr int narrowExamples = 1935;
    return ruledTable({
        .rows = {
            {headCell("Правило"), headCell("Приклади")},
            {ruleCell("1. Слова, утворені з двох близьких за змістом іменникових основ безсполучної букви"),
             exampleCell("срібло-злото, весна-провесна.")},
            {ruleCell("2. Іменники, які вказують на назви людей за родом занять, поса- дою, званням"),
             exampleCell("вчитель-методист, член-кореспон- дент, секретар- друкарка.", narrowExamples)},
            {ruleCell("3. Фольклорі персонажі"), exampleCell("козак-сокіл, гуси-лебеді.")},
            {ruleCell("4. Державні посади, військові звання"),
             exampleCell("генерал-лейте- нант, прем'єр- міністр.", narrowExamples)},
            {ruleCell("5. Складні одиниці виміру"), exampleCell("кіловат-година, людино-день.")},
            {column({
                 inLine({piece("6. Назви людей, з першою частиною"), piece("віце-, екс-, лейб-, обер-,", strong)}),
                 piece("унтер-, штаб-", strong),
             }, {.spacing = 15}),
             exampleCell("лейб-гусар, екс-президент.")},
            {column({
                 inLine({piece("7. Іменники з частиною"), piece("пів-", strong),
                         piece("(у значенні половина) перед ")}),
                 piece("власною назвою"),
             }, {.spacing = 15}),
             exampleCell("пів-Києва, пів-Африки.")},
            {ruleCell("8. Перша частина складного іменника записана цифрою"), exampleCell("7-річний, 125-річчя.")},
        },
        .columnWidths = {6300, 3060},
        .padding = cellPadding,
    });
}

// ---------------------------------------------------------------- the exercise page

// A box whose one label stands under it.
Node checkOver(const char* box, const char* caption, Verdict verdict)
{
    // The verdict is needed twice, once by the box and once by the stack under it. The copy has to
    // be made before the return expression, since the check takes the parameter by move and leaves
    // it unfit for a second use.
    const Verdict below = verdict;
    // labelBeside is false because the label gets its place from the verdicts node below. The two
    // carry the same verdict, so the box and the label under it stay matched.
    return column({
        check({.box = box, .caption = caption, .label = std::move(verdict), .labelBeside = false}),
        verdicts({below}),
    }, {.spacing = 0});
}

// Rows of boxes one under another, each with its label under it.
Node checkRows(std::vector<Node> rows)
{
    // The indent of 855 is the one that the other exercise bodies on s2 use, so the blocks line up
    // at the left. Change it there as well if it changes here.
    return column(std::move(rows), {.spacing = 60, .indent = 855});
}

// One typed answer of the sentence exercise. The box, right and wrong members are control names,
// while prompt and key belong together: the first prompt already prints "1,", so its key starts at
// 2 and holds only the rest, "2,4,7,9".
struct AnswerRow {
    const char* prompt;
    const char* box;
    const char* key;
    const char* right;
    const char* wrong;
};

} // namespace

// Describes the lesson screen. Its exercises button shows s2 without hiding ski, and the return
// button on s2 hides only s2, so neither step has to show the lesson again.
ScreenDefinition ski()
{
    // The names here are plain strings that must agree: hide("ski") repeats the screen's own name,
    // show("s2") the name given by s2(), and tabOrder the names of the two buttons. Renaming one
    // means changing the others by hand.
    return {
        .name = "ski",
        .client = {9915, 6960},
        .frame = Frame{.size = {9615, 20480}, .heading = heading, .colour = colour::white, .contentTop = 300},
        .scroll = Scroll{.max = 12767},
        .bar = Buttons{.colour = colour::white,
                       .buttons = {button("Command1", "повернутися", {hide("ski")})}},
        .content = column({
            row({
                // The exercises button stands 7560 twips below the frame's top: 300 + 6015 + 1245.
                column({
                    picture("Image1", Picture::scroll_quill, {3375, 6015}),
                    gap(1245),
                    button("Command2", "вправи", {show("s2")}),
                }, {.spacing = 0}),
                column({
                    label("Складні іменники пишуться разом або через дефіс.", body),
                    gap(120),
                    label("Правопис складних іменників разом", tableTitle),
                    solidTable(),
                }, {.spacing = 60}),
            }, {.spacing = 240}),
            gap(240),
            label("Правопис складних іменників через дефіс", tableTitle),
            hyphenTable(),
        }, {.spacing = 60}),
        .tabOrder = {"VScroll1", "Command2", "Command1"},
    };
}

// Prepares the sentence list, answer rows and tab order first, then returns the page with its five
// exercises. In the verdict names, p goes with a right answer and n with a wrong one; the first
// digit is the exercise and the second the item, so n23 belongs to the third row of the second
// exercise.
ScreenDefinition s2()
{
    // The eight words of the third exercise answer to this one pair. The verdicts node between the
    // two word columns is built with the same names, p31 and n31, so they have to change together.
    const SharedPair trap{"p31", "n31"};
    // Takes trap by reference, which holds because the lambda is called only while this function
    // runs. Pick::right means that the word is written solid, as the exercise asks: "теле/вежа" is
    // right, "пів/Індії" is wrong.
    auto trapWord = [&](const char* name, const char* text, Pick pick) { return word(name, text, pick, trap); };

    // The numbers are part of the text, and the keys in answers refer to them. Moving or inserting
    // a sentence means renumbering the texts after it and changing the keys, and also the "1,"
    // printed in the first prompt.
    const std::vector<const char*> sentences{
        "1. Семи/ярило сходить над ланами.",
        "2. Небо/схил палає кольорами.",
        "3. У цьому парку гуляла графиня/Разумовська.",
        "4. У коня кожне сухо/жилля напнулось, мов струна.",
        "5. Мов буй/тур, мчить козак у чисте поле.",
        "6. Десь далеко котить хвилі ріка/Діала.",
        "7. Розповім тобі сьогодні пів/легенди.",
        "8. Пахне в лузі цвіт рожевий іван/чаю.",
        "9. На пилу лишився слід місяце/хода.",
        "10. Низько вклонімося батьку/матері рідним.",
        "11. На озері/Сапун тихенько хвиля спить.",
    };
    std::vector<Node> verse;
    // Each sentence becomes an unwrapped label, so it keeps to one line and its number stays at
    // the left edge of the list.
    for (const char* sentence : sentences)
        verse.push_back(label(sentence, {font::regular}, {.wrap = false}));
    // Goes in last, so the caption stands under sentence 11 at the same spacing as the sentences;
    // the row is there to push it to the right.
    verse.push_back(row({label("(Приклад до уроку)", {font::regular}, {.wrap = false})},
                        {.align = Align::Right}));

    // The prompts follow the letters explained above the sentences: а for solid, б for separate, в
    // for a hyphen. The key for б, "3,6,11", picks out "графиня/Разумовська", "ріка/Діала" and
    // "озері/Сапун", each a common noun followed by a proper name.
    const std::vector<AnswerRow> answers{
        {"а) 1,", "Text1", "2,4,7,9", "p41", "n41"},
        {"б)", "Text2", "3,6,11", "p42", "n42"},
        {"в)", "Text3", "5,8,7,10", "p43", "n43"},
    };
    // Two cells to a row, the prompt and its box. The grid that takes these rows sets a width of
    // 600 for the first column only; the box brings its own 1500.
    std::vector<std::vector<Node>> answerRows;
    for (const AnswerRow& a : answers) {
        answerRows.push_back({
            label(a.prompt, {font::boldItalic}, {.wrap = false}),
            typed({.box = a.box, .key = a.key, .right = a.right, .wrong = a.wrong, .width = 1500}),
        });
    }

    // Follows the page from top to bottom, with the scroll bar first and the return button last.
    // The names must match those given to the controls in the content below.
    std::vector<std::string> order{"VScroll1"};
    // Counting works here because Check1 to Check9 stand in reading order: six in the first
    // exercise, row by row, and three in the second.
    for (int i = 1; i <= 9; ++i)
        order.push_back("Check" + std::to_string(i));
    // Listed by hand because the boxes of the last exercise stand in the order 10, 13, 12, 11. The
    // text boxes come before them since the sentence exercise stands above that one.
    for (const char* box : {"Text1", "Text2", "Text3", "Check10", "Check13", "Check12", "Check11", "Command1"})
        order.push_back(box);

    Look look;
    // Set on the look of the whole page, so it reaches beyond a single exercise; the other members
    // of look keep their defaults.
    look.box = font::bold;

    // A verdict tells whether ticking the box answers the instruction, not whether the words are
    // spelt well: the second exercise asks for the row with a mistake, so Check8, with
    // "електро-праска", gets yes. The lists verse and answerRows are moved into the content here
    // and can't be used again afterwards.
    return {
        .name = "s2",
        .client = {10170, 6720},
        .frame = Frame{.size = {9855, 26480}, .heading = heading, .colour = colour::peach},
        .scroll = Scroll{.max = 19000},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("s2")}, {.face = face::paleYellow})}},
        .content = column({
            row({
                picture("Image6", Picture::owl_teacher, {2655, 2655}),
                exerciseBlock({
                    .title = {"Пошук правильної відповіді"},
                    .pencils = "Image1",
                    .instruction = {{"Вкажіть правильно записане слово."}},
                    .body = {row({grid({
                        .rows = {
                            {checkOver("Check1", "автокар", yes("p11")),
                             checkOver("Check2", "пів-України", yes("p12"))},
                            {checkOver("Check3", "ампер-виток", yes("p13")),
                             checkOver("Check4", "Івасик Телесик", no("n14"))},
                            {checkOver("Check5", "5 річний", no("n15")),
                             checkOver("Check6", "полуторка", yes("p16"))},
                        },
                        .hspacing = 600,
                        .vspacing = 90,
                        .columnWidths = {2100, 2100},
                        .valign = VAlign::Top,
                    })}, {.indent = 855})},
                }),
            }, {.spacing = 240}),
            exerciseBlock({
                .title = {"Помилка на помилці"},
                .pencils = "Image2",
                .instruction = {{"Вкажіть рядок, у якому допущено помилку при написанні складних іменників."}},
                .body = {checkRows({
                    checkOver("Check7", "Першовідкривач, хліб-сіль, загальноосвітній, пів'яру, автошина.", no("n21")),
                    checkOver("Check8", "Студентка-практикантка, піввідра, електро-праска, кінозал, велоспорт",
                              yes("p22")),
                    checkOver("Check9", "Чотирикутник, яхт-клуб, вакуум-апарат, напівсклеп, електродвигун",
                              no("n23")),
                })},
            }),
            exerciseBlock({
                .title = {"\"Пастка\""},
                .pencils = "Image3",
                .instruction = {{"Вкажіть слова, які пишуться разом."}},
                .body = {row({
                    column({
                        trapWord("Label7", "Борт/механік,", Pick::wrong),
                        trapWord("Label8", "десяти/борство,", Pick::right),
                        trapWord("Label9", "теле/вежа,", Pick::right),
                        trapWord("Label14", "сон/трава,", Pick::wrong),
                    }, {.spacing = 90}),
                    verdicts({yes("p31"), no("n31")}),
                    column({
                        trapWord("Label11", "само/повертання,", Pick::right),
                        trapWord("Label10", "обер/майстер,", Pick::wrong),
                        trapWord("Label12", "пів/Індії,", Pick::wrong),
                        trapWord("Label13", "авто/кран.", Pick::right),
                    }, {.spacing = 90}),
                }, {.spacing = 600, .indent = 855, .valign = VAlign::Centre})},
            }),
            exerciseBlock({
                .title = {"Принцип Попелюшки"},
                .pencils = "Image4",
                .instruction = {{"З'ясуйте номери речень, у яких виділені іменники пишуться:"}},
                .body = {column({
                    label("а) разом;            б) окремо;          в) через дефіс.", {font::bold}, {.width = 1590}),
                    column(std::move(verse), {.spacing = 45}),
                    grid({.rows = std::move(answerRows), .hspacing = 120, .vspacing = 90, .columnWidths = {600}}),
                }, {.spacing = 150, .indent = 855})},
            }),
            exerciseBlock({
                .title = {"Пошук правильної відповіді"},
                .pencils = "Image5",
                .instruction = {{"Знайдіть рядок, у якому складні іменники пишуться через дефіс."}},
                .body = {checkRows({
                    checkOver("Check10", "Сміттє/провід, пів/Арктики, фото/плівка, чверть/фінал, пів/біди.",
                              no("n51")),
                    checkOver("Check13", " Марш/кидок, ікс/промені, космонавт/дослідник, мати/героїня.", yes("p52")),
                    checkOver("Check12", "Конференц/зал, пів/Вінниці, льон/довгунець, пятдесяти/річчя.", no("n53")),
                    checkOver("Check11", "Пів/огірка, фото/ательє, сільгосп/податок, перекоти/поле.", no("n54")),
                })},
            }),
        }, {.spacing = 360}),
        .tabOrder = order,
        .look = look,
    };
}

} // namespace formation_spelling
