// Cases: the lesson "відмінки" and its exercise page.
#include "declension.h"

using namespace page;

namespace declension {

namespace {

const std::string heading = "іменник (відмінки)";

// ---------------------------------------------------------------- the lesson

const Style body{};
// The styles declared here hide equal names that using namespace page might bring in, because
// lookup inside declension finds them first. In this file body and example therefore mean these
// styles.
const Style example{font::italic};
const Style stressed{font::boldItalic};
const Style caseName{font::bold.at(12), colour::darkRed};
const Style question{Font{Family::Corsiva, 14.25, false, true}, colour::darkRed};
const Style kind{font::bold, colour::darkRed};
const Style indeclinable{font::boldItalic, colour::darkRed};

// The seven cases, each name with its questions beside it.
Node caseList()
{
    static constexpr struct {
        const char* name;
        // For the last entry, "Кличний", this is not a question but a note on when the case is
        // used. It is laid out like the others.
        const char* questions;
    } cases[] = {
        {"Називний", "хто?  що?"},
        {"Родовий", "кого?  чого?"},
        {"Давальний", "кому?  чому?"},
        {"Знахідний", "кого?  що?"},
        {"Орудний", "ким?  чим?"},
        {"Місцевий", "на кому?  на чому?"},
        {"Кличний", "(уживається при звертанні)"},
    };
    std::vector<std::vector<Node>> rows;
    for (const auto& c : cases)
        rows.push_back({label(c.name, caseName, {.wrap = false}), label(c.questions, question, {.wrap = false})});
    return grid({.rows = std::move(rows), .hspacing = 240, .vspacing = 45, .columnWidths = {1500}});
}

// A kind of indeclinable nouns: the kind with the examples that follow it on
// its line, and the lines of examples under it, further indented.
Node nounKind(std::vector<Run> firstLine, std::vector<Node> moreLines = {})
{
    std::vector<Node> lines{para(std::move(firstLine))};
    // A kind may have no further lines, as with "абревіатури типу", whose examples all stand on
    // the first. Without this test such a kind would still get an empty column under its line.
    if (!moreLines.empty())
        lines.push_back(column(std::move(moreLines), {.spacing = 15, .indent = 360}));
    return column(std::move(lines), {.spacing = 15});
}

Run plain(std::string text) { return run(body, std::move(text)); }
Run eg(std::string text) { return run(example, std::move(text)); }
Run kindOf(std::string text) { return run(kind, std::move(text)); }
// Takes runs and not a string because a line can mix styles: the one for abbreviations has a bold
// "але:", a plain space and then examples.
Node egLine(std::vector<Run> runs) { return para(std::move(runs)); }

} // namespace

// The exercise button shows vidminku_vpr without hiding this page, while the two buttons in bar
// show their target and then hide it. Command1 is the last node of the content, yet it comes first
// in the keyboard order.
ScreenDefinition vidminku()
{
    const Button lessonButton{.face = face::lightGrey, .width = 1455, .height = 495};

    const Node opening = para({
        plain("У реченні іменники поєднуються з іншими словами і при цьому змінюють свою форму, тобто "),
        run(stressed, "відмінюються."),
    });

    // The kinds use nounKind in three ways: with examples on the first line and below it, on the
    // first line alone, or only below it. The words after "але:" are the exception to their kind,
    // as they do take case endings.
    const Node kinds = column({
        nounKind({kindOf("жіночі прізвища на приголосний та на [о]:"), plain(" "), eg("у Вікторії Діденко,")},
                 {egLine({eg(" Вікторії Діденко, Маргарита Сидоренко, Маргариті Сидоренко;")})}),
        nounKind({kindOf("слова іншомовного походження з кінцевим голосним:"), plain(" "), eg("шоу, амплуа,")},
                 {egLine({eg("журі, кіно, радіо, адажіо, попурі, бароко;")})}),
        nounKind({kindOf("буквені та комбіновані абревіатури:"), plain(" "), eg("ЮНЕСКО, ФІФА, МВС,")},
                 {egLine({run({font::bold}, "але:"), plain(" "), eg("на БАМі, з МХАТом, у рагсі;")})}),
        nounKind({kindOf("абревіатури типу"), plain(" "), eg("заввідділу, завкафедри, обленерго, комроти;")}),
        nounKind({kindOf("назви машин і механізмів, до складу яких входять і цифрові позначення:")},
                 {egLine({eg("КП-4, ТУ-154, АН-24.")})}),
    }, {.spacing = 150, .indent = 360});

    // The limit of 4700 is written in by hand beside a frame height of 11895, so text added to the
    // lesson means checking both numbers.
    return {
        .name = "vidminku",
        .client = {9495, 6750},
        .frame = Frame{.size = {9255, 11895}, .heading = heading, .colour = colour::grey},
        .scroll = Scroll{.max = 4700},
        .bar = Buttons{.colour = colour::grey,
                       .buttons = {
                           button("Command2", "зміст", {show("zmist"), hide("vidminku")}, lessonButton),
                           button("Command3", "далі", {show("grupa"), hide("vidminku")}, lessonButton),
                       }},
        .content = column({
            row({
                picture("Image1", Picture::professor, {2055, 2295}),
                column({
                    opening,
                    label("В українській мові є сім відмінків:"),
                    column({caseList()}, {.indent = 360}),
                }, {.spacing = 120, .top = 60}),
            }, {.spacing = 240}),
            para({plain("Називний відмінок однини -"), plain(" "), run(stressed, "початкова форма іменника.")}),
            column({
                para({plain("   Називний відмінок - прямий; у ньому, як і в кличному, іменники вживаються без "
                            "прийменників.")}),
                para({plain("   Інші відмінки, крім кличного, називають непрямими. У місцевому відмінку іменники "
                            "вживаються тільки з прийменниками, а в решті непрямих відмінків - і з прийменниками, "
                            "і без них.")}),
            }, {.spacing = 90}),
            column({para({run(indeclinable, "Не відмінюються"), plain(" "), plain("такі іменники:")}), kinds},
                   {.spacing = 150}),
            row({button("Command1", "вправи", {show("vidminku_vpr")}, lessonButton)}, {.top = 120}),
        }, {.spacing = 300}),
        .tabOrder = {"Command1", "VScroll1", "Command2", "Command3"},
    };
}

namespace {

// ---------------------------------------------------------------- the exercise page

const Style columnHead{font::bold};
const Style reference{font::boldItalic};

// Room for the verdict pair right of a box.
constexpr int pairWidth = 1305;

// Block 1: one-letter boxes, each with its pair beside it.
constexpr int letterBox = 615;

struct LetterRow {
    const char* noun;
    const char* caseBox;
    // The first letter of the case name, for the form that the noun has in the sentences printed
    // above the table. "соус" has "о" for "Орудний", because sentence 3 says "під соусом".
    const char* caseKey;
    const char* caseItem;     // "2" names the pair p12 and np12
    const char* genderBox;
    // One of "ч", "ж" and "с", or "-" for "пасажир", which the sentence uses in the plural, where
    // a noun shows no gender.
    const char* genderKey;
    const char* genderItem;   // "10" names the pair p110 and np110
};

// The block digit 1 is part of the prefixes, so item is the row number alone: "5" gives p15 and
// np15. In WordRow the block digit belongs to item instead, so the two kinds of item cannot be
// exchanged.
Node letter(const char* box, const char* key, const char* item)
{
    return typed({.box = box, .key = key, .right = std::string("p1") + item, .wrong = std::string("np1") + item,
                  .width = letterBox});
}

Node caseAndGender()
{
    static constexpr LetterRow rows[] = {
        {"Ольга Петрівна", "Text3", "к", "2", "Text10", "ж", "10"},
        {"сулугуні", "Text4", "з", "3", "Text13", "ч", "11"},
        {"м'ясо", "Text5", "з", "4", "Text14", "с", "12"},
        {"соус", "Text6", "о", "5", "Text15", "ч", "13"},
        {"бешамель", "Text7", "о", "6", "Text16", "ж", "14"},
        {"пасажир", "Text8", "р", "7", "Text17", "-", "15"},
        {"стюарт", "Text9", "н", "8", "Text18", "ч", "16"},
    };
    // Two rows come before the tasks. The heading row begins with nullptr, which leaves the cell
    // above the nouns empty and puts the headings over their boxes. The row for "рефері" is the
    // solved sample: worked is given a text, not a key and a pair of verdict names.
    std::vector<std::vector<Node>> cells{
        {nullptr, label("відмінок", columnHead, {.wrap = false}), label("рід", columnHead, {.wrap = false})},
        {label("рефері", body, {.wrap = false}),
         worked({.box = "Text1", .text = "н", .label = "Label34", .width = letterBox}),
         worked({.box = "Text2", .text = "ч", .label = "Label35", .width = letterBox})},
    };
    for (const LetterRow& r : rows) {
        cells.push_back({label(r.noun, body, {.wrap = false}), letter(r.caseBox, r.caseKey, r.caseItem),
                         letter(r.genderBox, r.genderKey, r.genderItem)});
    }
    return grid({.rows = std::move(cells),
                 .hspacing = 240,
                 .vspacing = 135,
                 .columnWidths = {1680, letterBox + 90 + pairWidth, letterBox + 90 + pairWidth}});
}

// Block 2: a noun, its box and the pair right of the box.
struct WordRow {
    const char* noun;
    const char* box;
    // The noun is shown with a capital, but the key has one only where the word itself needs it:
    // "сталеваре" against "Софіє".
    const char* key;
    const char* item;   // "29" names the pair pr29 and npr29
};

// The numbers of boxes and items do not follow the rows: Text31 with "26" is followed by Text11
// with "29", and Text32 with "27" comes next to last. For this reason the keyboard order in
// vidminku_vpr lists these boxes by name and not with a loop.
Node vocatives()
{
    static constexpr WordRow rows[] = {
        {"Інтелігент", "Text26", "інтелігенте", "21"},
        {"Сталевар", "Text27", "сталеваре", "22"},
        {"Софія", "Text28", "Софіє", "23"},
        {"Лебедин", "Text29", "Лебедине", "24"},
        {"Іванко", "Text30", "Іванку", "25"},
        {"Хартія", "Text31", "хартіє", "26"},
        {"Пан Герман", "Text11", "пане Германе", "29"},
        {"Зоя", "Text12", "Зоє", "210"},
        {"Постава", "Text19", "поставо", "211"},
        {"Історик", "Text20", "історику", "212"},
        {"Весляр", "Text32", "весляре", "27"},
        {"Доця", "Text38", "доцю", "28"},
    };
    constexpr int boxWidth = 1755;
    std::vector<std::vector<Node>> cells;
    for (const WordRow& r : rows) {
        cells.push_back({label(r.noun, body, {.wrap = false}),
                         typed({.box = r.box, .key = r.key, .right = std::string("pr") + r.item,
                                .wrong = std::string("npr") + r.item, .width = boxWidth})});
    }
    // Comes to 1755 + 90 + 1305 = 3150, the width of the second cell in both halves of the block.
    const int typedWidth = boxWidth + 90 + pairWidth;
    return row({rowsInColumns(2, std::move(cells),
                              {.hspacing = 150,
                               .vspacing = 135,
                               .columnWidths = {1140, typedWidth, 330, 1140, typedWidth}})},
               {.indent = 855});
}

// Blocks 3 and 5: a box with its caption whose one label tells whether ticking it is right.
struct CheckRow {
    const char* box;
    const char* caption;
    // True means that the box should be ticked, not that the words are correct. Block 3 asks for
    // the wrong vocative forms, so "матусе" is true and the proper form "станціє" is false. In
    // block 5 a row is true when its nouns are all indeclinable; "скнара" makes Check14 false.
    bool right;
    const char* label;
};

// Names the verdict without placing it, which is left to verdictOf. A caller must use both on the
// same row, or the box would refer to a label that has no place on the page.
Node tick(const CheckRow& r)
{
    return check({.box = r.box, .caption = r.caption, .label = r.right ? yes(r.label) : no(r.label),
                  .labelBeside = false});
}

// The choice between yes and no must stay the same as in tick, since both describe one label.
Node verdictOf(const CheckRow& r) { return verdicts({r.right ? yes(r.label) : no(r.label)}); }

Node wrongVocative()
{
    static constexpr CheckRow rows[] = {
        {"Check1", "іроніє", false, "np31"},
        {"Check2", "матусе", true, "p32"},
        {"Check3", "бабусе", true, "p33"},
        {"Check4", "станціє", false, "np34"},
        {"Check5", "голубку", true, "p35"},
        {"Check6", "лиходіє", true, "p36"},
        {"Check7", "друже Кобзарю", true, "p37"},
        {"Check8", "Самійло Онисимовичу", true, "p38"},
        {"Check9", "Василина Леонідівно", false, "np39"},
        {"Check10", "гримере Геннадіє", true, "p310"},
        {"Check11", "добродійко Ліда", true, "p311"},
        {"Check12", "брате Едуарде", false, "np312"},
    };
    std::vector<std::vector<Node>> cells;
    for (const CheckRow& r : rows)
        cells.push_back({tick(r), verdictOf(r)});
    // The captions have 1800 in the first half but 3000 in the second, so reordering the table can
    // put a long caption into the narrower half.
    return row({rowsInColumns(2, std::move(cells),
                              {.hspacing = 150,
                               .vspacing = 135,
                               .columnWidths = {1800, pairWidth, 900, 3000, pairWidth}})},
               {.indent = 855});
}

// Block 4: a definition, its box right after it, and the pair right of the box.
Node definitions()
{
    static constexpr struct {
        const char* definition;
        const char* box;
        const char* key;
        const char* item;
    } rows[] = {
        {"1. Швейцар у готелі -", "Text21", "портьє", "1"},
        {"2. Спортивний уболівальник в Італії -", "Text22", "тифозі", "2"},
        {"3. Придворна дама у почті цариці, королеви,  принцеси -", "Text23", "фрейліна", "3"},
        {"4. Нарізане дрібними шматочками м'ясо в соусі -", "Text24", "фрикасе", "4"},
        {"5. Картонна рамка з вирізом посередині для портрета, гравюри -", "Text25", "паспарту", "5"},
        {"6. Організатор концертів -", "Text33", "імпресаріо", "6"},
        {"7. Вишукано, модно, елегантно одягнений чоловік, франт, чепурун -", "Text34", "денді", "7"},
    };
    std::vector<Node> lines;
    // Each definition gets a row of its own and not a grid line, so its box follows directly after
    // the text, however long that is.
    for (const auto& r : rows) {
        lines.push_back(row({
            label(r.definition, body, {.wrap = false}),
            typed({.box = r.box, .key = r.key, .right = std::string("p4") + r.item,
                   .wrong = std::string("np4") + r.item, .width = 1455}),
        }, {.spacing = 90, .valign = VAlign::Centre}));
    }
    // The help line repeats the seven keys of the table in another order. It is typed by hand, so
    // a changed key must be changed here too, or the reader is offered a word that the box does
    // not expect.
    lines.push_back(column({para({run(reference, "Довідка:"), run(body, " "),
                                  run(body, "денді, фрикасе, портьє, імпресаріо, паспарту, тифозі, фрейліна.")})},
                           {.top = 60}));
    return column(std::move(lines), {.spacing = 135, .indent = 855});
}

// Block 5: a row of words on a wide box, its label at the right end of the row.
Node indeclinableRows()
{
    static constexpr CheckRow rows[] = {
        {"Check13", "Катерина Остапчук, тореро, Сочі, пані Процюк", true, "p51"},
        {"Check14", "Делі, шансоньє, ООН, райвно, скнара, фламінго", false, "np52"},
        {"Check15", "Дюма, Батумі, УТ, візаві, Чилі, Оксана Коваленко", true, "p53"},
        {"Check16", "НДІ, конферансьє, кеш'ю, івасі, пацюк, ескудо", false, "np54"},
    };
    std::vector<Node> lines;
    for (const CheckRow& r : rows)
        lines.push_back(row({tick(r), stretch(), verdictOf(r)}, {.spacing = 240, .valign = VAlign::Centre}));
    return row({column(std::move(lines), {.spacing = 210}), gap(600)}, {.indent = 855});
}

} // namespace

ScreenDefinition vidminku_vpr()
{
    const Button pageButton{.face = face::paleYellow, .height = 495};

    // The keys in caseAndGender depend on these sentences. Sentence 1 belongs to the solved
    // sample, and the other three contain the seven nouns of the table. Rewording one can change a
    // noun's case and with it the expected letter: "сулугуні" has "з" because it is the object of
    // "скуштуйте".
    const Node first = exerciseBlock({
        .title = {"Мовознай"},
        .pencils = "Image2",
        .instruction = {{"Визначте відмінок та рід  іменників."}},
        .body = {
            column({
                label("1. Рефері помилився."),
                label("2.Ольго Петрівно, скуштуйте смачний сулугуні."),
                label("3. Нам подали смажене м'ясо під соусом  бешамель. "),
                label("4. До пасажирів вийшов привітний стюарт."),
            }, {.spacing = 30, .indent = 855}),
            column({caseAndGender()}, {.indent = 855, .top = 90}),
        },
    });

    const Node second = exerciseBlock({
        .title = {"Дослідження-моделювання"},
        .pencils = "Image3",
        .instruction = {{"Поставте подані іменники у кличному відмінку."}},
        .body = {vocatives()},
    });

    const Node third = exerciseBlock({
        .title = {"Пошук істини"},
        .pencils = "Image4",
        .instruction = {{"Знайдіть неправильну форму кличного відмінка."}},
        .body = {wrongVocative()},
    });

    const Node fourth = exerciseBlock({
        .title = {"Перифраз"},
        .pencils = "Image5",
        .instruction = {{"Запишіть  одним словом, скориставшись словами із довідки."}},
        .body = {definitions()},
    });

    const Node fifth = exerciseBlock({
        .title = {"Пошук правильної відповіді"},
        .pencils = "Image6",
        .instruction = {{"Вкажіть рядки, у яких всі іменники належать до невідмінюваних."}},
        .body = {indeclinableRows()},
    });

    // From the bottom of the page upwards, so that the focus starts on the
    // last box of the page.
    std::vector<std::string> tabOrder{"Check16", "Check15", "Check14", "Check13",
                                      "Text34",  "Text33",  "Text25",  "Text24", "Text23", "Text22", "Text21"};
    // This is block 3, last row first. The literals above hold block 5 and then block 4, also from
    // the last row to the first.
    for (int i = 12; i >= 1; --i)
        tabOrder.push_back("Check" + std::to_string(i));
    // Text20 to Text11 are four rows of block 2, from "Історик" back to "Пан Герман". The seven
    // gender boxes of block 1 follow, last row first.
    tabOrder.insert(tabOrder.end(), {"Text20", "Text19", "Text12", "Text11",
                                     "Text18", "Text17", "Text16", "Text15", "Text14", "Text13", "Text10"});
    // Text9 to Text3 are the case boxes of block 1, and Text2 and Text1 belong to its solved
    // sample.
    for (int i = 9; i >= 1; --i)
        tabOrder.push_back("Text" + std::to_string(i));
    // The other eight boxes of block 2 come here, after block 1, and not in table order. A box
    // added to a table has to be added to this list by hand.
    tabOrder.insert(tabOrder.end(), {"Text38", "Text26", "Text27", "Text28", "Text30", "Text31", "Text32", "Text29",
                                     "VScroll1", "Command1", "Command2"});

    Look look;
    look.box = font::bold;

    // The page is built from the five nodes above, which are const and so are copied into the
    // content. The frame height of 27480 and the scroll limit of 19400 are literals, and a longer
    // table means looking at both again. Each button shows its target before it hides this page.
    return {
        .name = "vidminku_vpr",
        .client = {10920, 7290},
        .frame = Frame{.size = {10695, 27480}, .heading = heading, .colour = colour::peach},
        .scroll = Scroll{.max = 19400},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {
                           button("Command1", "повернутися", {show("vidminku"), hide("vidminku_vpr")}, pageButton),
                           button("Command2", "далі", {show("grupa"), hide("vidminku_vpr")}, pageButton),
                       }},
        .content = column({
            row({picture("Image1", Picture::owl_teacher, {2415, 2655}), first}, {.spacing = 240}),
            second,
            third,
            fourth,
            fifth,
        }, {.spacing = 840}),
        .tabOrder = tabOrder,
        .look = look,
    };
}

} // namespace declension
