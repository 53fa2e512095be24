// Morphological features: the lesson "морфологічні ознаки", which defines the
// noun and names its categories, and its exercise page.
#include "categories.h"
#include "lesson_text.h"

using namespace page;

namespace categories {

namespace {

// Both screens of this file take their frame heading from this string, so an edit here changes the
// lesson and its exercise page together.
const std::string pageHeading = "іменник (морфологічні ознаки)";

// The lesson's text styles.
const Style rule{font::bold, colour::darkRed};
// Marks the names of the three genders inside running text. They are bold like the rules but stay
// black, so that dark red is left to definitions and rules.
const Style gender{font::bold, colour::black};
// Bold italic, so that the lead-in stands apart from the plain italic that eg gives to the
// examples after it.
const Style forExample{font::boldItalic, colour::black};
// Used for the opening words of the definition alone. The question style below has the same family
// and flags and differs only in size and colour.
const Style lead{{Family::Corsiva, 15.75, true, true}, colour::darkRed};
const Style question{{Family::Corsiva, 14.25, true, true}, colour::black};

// "Наприклад:" and the examples after it, on a line of their own.
Node examples(std::string words)
{
    // The middle run supplies the blank, since neither the lead-in nor the words bring one. The
    // words are taken by value and moved on into eg, so they must not be read after this.
    return para({run(forExample, "Наприклад:"), text(" "), eg(std::move(words))});
}

} // namespace

// Command1 and Command3 leave the lesson: they show another screen and hide im. Command2 shows
// cast_im_vpr and leaves im as it is, which is why Command1 on that page only has to hide its own
// screen. Screens are named by strings in show and hide, so the compiler will not notice a name
// that no longer matches.
ScreenDefinition im()
{
    // Shared by Command2 and Command3. Command1 spells out the same face because it sets cancel as
    // well.
    const Button face{.face = face::lightGrey};

    // Client area and frame are both 9600 by 6840 and no scroll is set, unlike on the exercise
    // page, so added text has to find room in that height. The names in tabOrder repeat those
    // given to the buttons in the content; a renamed button must be changed in both places.
    return {
        .name = "im",
        .client = {9600, 6840},
        .frame = Frame{.size = {9600, 6840}, .heading = pageHeading, .colour = colour::grey},
        .content = column({
            row({
                picture("Image1", Picture::professor, {1815, 2415}),
                column({
                    row({
                        label("Іменник - ", lead, {.wrap = false}),
                        label("самостійна повнозначна частина мови, яка називає предмет або особу і відповідає "
                              "на питання:",
                              body),
                    }, {.spacing = 0}),
                    column({
                        label("хто?", question, {.wrap = false}),
                        examples("пташеня, мама, людина, викладач, артистка, олень."),
                        label("що?", question, {.wrap = false}),
                        examples("стіл, підручник, дерево, грім, відвага, ковдра."),
                    }, {.spacing = 15, .indent = 360}),
                }, {.spacing = 45, .top = 60}),
            }, {.spacing = 180}),
            label("Більшість іменників належить до певного роду, змінюється за числами та відмінками.", body),
            column({
                label("Початкова форма іменника - це форма називного відмінка однини.", rule),
                column({examples("душа, морз, мелодія, печиво, дотик, журналіст, відьма, комп'ютер.")},
                       {.indent = 360}),
            }, {.spacing = 30}),
            column({
                para({text("Кожен іменник в однині має форму одного з трьох родів: "), run(gender, "чоловічого"),
                      text(" "), eg("(папір, стенд, сад),")}),
                para({run(gender, "жіночого"), text(" "), eg("(пшениця, земля, галявина), "), run(gender, "середнього"),
                      text(" "), eg("(листя, серце, дитя).")}),
            }, {.spacing = 15}),
            column({
                para({run(rule, "Іменники мають форму числа"), eg(" (робітник- робітники, земля - землі).")}),
                para({run(rule, "Іменники змінюються за відмінками "), eg("(рука - руки, руці, рукою, у руці).")}),
                label("Іменники поділяються за відмінами. ", rule),
            }, {.spacing = 15}),
            row({button("Command2", "вправи", {show("cast_im_vpr")}, face)}, {.align = Align::Right}),
            stretch(),
            row({
                button("Command1", "зміст", {show("zmist"), hide("im")}, {.face = face::lightGrey, .cancel = true}),
                button("Command3", "далі", {show("ist"), hide("im")}, face),
            }, {.spacing = 360, .align = Align::Centre}),
        }, {.spacing = 165}),
        .tabOrder = {"Command3", "Command2", "Command1"},
    };
}

namespace {

// The word-pick passage and the check rows stand right of the pencils.
constexpr int bodyIndent = 855;

// One item of the second block. The pointers refer to string literals, which live as long as the
// program, so copies of a row stay valid. The exercise page for names has a CheckRow with other
// fields; each sits in the unnamed namespace of its own source file, so the two do not clash.
struct CheckRow {
    // Goes into the tab order as well as into the check, so one entry in the table serves both.
    const char* box;
    const char* word;
    bool right;       // whether ticking the box is right
    // Numbered by the row's place in the table, not by the box: the eighth row pairs Check16 with
    // nt8 and the ninth pairs Check8 with nt9, so neither name can be worked out from the other.
    // The prefix is t for right rows and nt for wrong ones, but the code goes by the flag alone.
    const char* label;
};

// A row of the second block: the bare box, the word, the row's verdict label.
std::vector<Node> checkCells(const CheckRow& r)
{
    // Built once and used twice, so that the box and the label in the third cell carry the same
    // name. The check is told not to put the label beside itself because that cell already places
    // it.
    const Verdict verdict = r.right ? yes(r.label) : no(r.label);
    return {
        check({.box = r.box, .mode = CheckMode::ShowOnce, .label = verdict, .labelBeside = false}),
        label(r.word, body, {.wrap = false}),
        verdicts({verdict}),
    };
}

} // namespace

// The page has three blocks: picking nouns in a passage, ticking nouns in a list, and typing how
// many nouns a text holds. Everything that the returned definition shares between blocks, or
// derives from the table of rows, is prepared first.
ScreenDefinition cast_im_vpr()
{
    const Button face{.face = face::paleYellow};
    // All words of the passage share this one pair of verdicts. The labels themselves are placed
    // once, under the passage, by yes("pr1") and no("npr1"), so the names there have to match
    // these.
    const SharedPair pair{"pr1", "npr1"};
    // Captures pair by reference, which holds because both helpers are used only inside this
    // function. A pick keeps its punctuation, as in "зими.", and the passage has 10 right picks
    // among 29.
    auto right = [&](const char* name, const char* text) { return word(name, text, Pick::right, pair); };
    // One wrong pick may cover several words, such as "замерзають у", but a noun needs a pick of
    // its own to be marked right.
    auto wrong = [&](const char* name, const char* text) { return word(name, text, Pick::wrong, pair); };

    // The order of the rows is the order of the cells and of the tab stops, so Check16 is reached
    // between Check7 and Check8.
    const std::vector<CheckRow> rows{
        {"Check1", "зелений", false, "nt1"},
        {"Check2", "зелень", true, "t2"},
        {"Check3", "зелено", false, "nt3"},
        {"Check4", "трав'янистий", false, "nt4"},
        {"Check5", "трава", true, "t5"},
        {"Check6", "не жити", false, "nt6"},
        {"Check7", "нежить", true, "t7"},
        {"Check16", "життєвий", false, "nt8"},
        {"Check8", "злісний", false, "nt9"},
        {"Check9", "зло", true, "t10"},
        {"Check10", "злість", true, "t11"},
        {"Check11", "згуртувати", false, "nt12"},
        {"Check12", "гурт", true, "t13"},
        {"Check13", "згуртований", false, "nt14"},
        {"Check14", "тихо", false, "nt15"},
        {"Check15", "тиша", true, "t16"},
    };
    // Each entry must have exactly three cells. The seven column widths given to rowsInColumns are
    // three for one item, 600 between, and the same three again for its neighbour.
    std::vector<std::vector<Node>> cells;
    std::vector<std::string> order;
    // One pass fills both lists, so a row added to the table gets its cells and its tab stop
    // together.
    for (const CheckRow& r : rows) {
        cells.push_back(checkCells(r));
        order.push_back(r.box);
    }
    // These are not in the table and are added by hand after the sixteen boxes: the answer box of
    // the third block, the scroll bar and the two bar buttons.
    order.insert(order.end(), {"Text1", "VScroll1", "Command1", "Command2"});

    // The verdicts are 12 pt in the first block and 9.75 pt in the other two.
    Look look;
    look.box = font::bold;
    // Copied after the box font is set and before the verdict font is, so the first block gets
    // both while look keeps its default verdict for the rest of the screen.
    Look firstBlock = look;
    firstBlock.verdict = font::boldItalic.at(12);

    // The cells are moved into the second block and are spent afterwards. In the third block the
    // key "13" is the number of nouns in the text above the box, from "вулиця" to "країв", so a
    // change to that text means counting again. The box's saying and the saying node after it
    // share the name p31.
    return {
        .name = "cast_im_vpr",
        .client = {11070, 7905},
        .background = colour::white,
        .frame = Frame{.size = {10815, 14895}, .heading = pageHeading, .colour = colour::peach},
        .scroll = Scroll{.max = 6300, .offset = 120},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {
                           button("Command1", "повернутися", {hide("cast_im_vpr")}, face),
                           button("Command2", "далі", {hide("cast_im_vpr"), hide("cast_im"), show("ist")}, face),
                       }},
        .content = column({
            row({
                picture("Image4", Picture::owl_teacher, {2535, 2775}),
                exerciseBlock({
                    .title = {"Впіймай слово", "Label1"},
                    .pencils = "Image1",
                    .instruction = {{"Знайдіть іменники у поданих реченнях.", "Label2"}},
                    .body = {column({
                        // The passage, and its credit line under its right end.
                        row({column({
                            words({wrong("Label3", "Найсильніші"), wrong("Label4", "тріскучі"),
                                   right("Label5", "морози"), wrong("Label6", "бувають"), wrong("Label7", "посеред"),
                                   right("Label8", "зими.")}),
                            words({wrong("Label9", "Великі"), right("Label10", "морози"),
                                   wrong("Label11", "тріскучими"), wrong("Label12", "називають"),
                                   wrong("Label13", "тому, що"), wrong("Label14", "від")}),
                            words({wrong("Label15", "них"), wrong("Label16", "інколи"), wrong("Label17", "розсідаються"),
                                   wrong("Label18", "і тріщать"), right("Label19", "колоди"), wrong("Label20", "в"),
                                   right("Label21", "стінах")}),
                            words({right("Label22", "будинків."), wrong("Label23", "У таку"),
                                   right("Label24", "холоднечу,"), wrong("Label25", "кажуть,"),
                                   wrong("Label26", "навіть "), right("Label27", "птахи")}),
                            words({wrong("Label28", "замерзають у"), right("Label29", "повітрі"),
                                   wrong("Label30", "й падають на"), right("Label31", "землю.")}),
                            row({label("(Приклад до уроку)", example, {.wrap = false})}, {.align = Align::Right}),
                        }, {.spacing = 180})}),
                        row({verdicts({yes("pr1"), no("npr1")})}, {.indent = 2700}),
                    }, {.spacing = 180, .indent = bodyIndent})},
                    .look = firstBlock,
                }),
            }, {.spacing = 240}),
            exerciseBlock({
                .title = {"Знайди іменник", "Label33"},
                .pencils = "Image2",
                .instruction = {{"Знайдіть  іменники серед наведених слів.", "Label34"}},
                .body = {row({rowsInColumns(2, std::move(cells),
                                            {.hspacing = 120, .vspacing = 210,
                                             .columnWidths = {255, 1500, 1455, 600, 255, 1500, 1455}})},
                             {.indent = bodyIndent})},
            }),
            exerciseBlock({
                .title = {"Мовний обрахунок", "Label51"},
                .pencils = "Image3",
                .instruction = {{"    Вкажіть кількість іменників у поданому тексті. Якщо дасте правильну відповідь, "
                                 "прочитаєте народе прислів'я.",
                                 "Label52"}},
                .body = {column({
                    label("   Вечірня вулиця між берегами вишневого цвіту нагадувала русло ріки, по якому бредеш "
                          "глибоким піском. З обох боків здійнялися білі запашні хвилі пелюсток. Здавалося, "
                          "квітуча повінь тільки чекала слушної миті, щоб ринути в річище й заповнити його до "
                          "країв.",
                          body),
                    row({label("(Приклад до уроку)", example, {.wrap = false})}, {.align = Align::Right}),
                    row({
                        typedReward({.box = "Text1", .key = "13", .saying = "p31", .width = 855}),
                        saying("p31", "Більше думай, а менше говори.", {.wrap = false}),
                    }, {.spacing = 240, .valign = VAlign::Centre}),
                }, {.spacing = 180, .indent = bodyIndent})},
            }),
        }, {.spacing = 900}),
        .tabOrder = order,
        .look = look,
    };
}

} // namespace categories
