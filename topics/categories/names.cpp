// Common and proper names: the lesson "загальна і власна назва" and its exercise page.
#include "categories.h"
#include "lesson_text.h"

using namespace page;

namespace categories {

namespace {

// ---------------------------------------------------------------- the lesson

const Style term{font::bold, colour::darkRed};
// For the table's head cells and the two spelling rules in the lesson text; dark red term is kept
// for the terms defined and the section headings.
const Style strong{font::bold, colour::black};
// Equal to the style of the same name in the morphology lesson but a separate constant, so
// changing one leaves the other as it was.
const Style forExample{font::boldItalic, colour::black};

// "Наприклад:" and the examples after it.
Node examples(std::string words)
{
    // The blank has a run of its own because the lead-in ends at its colon and callers pass words
    // without a leading blank.
    return para({run(forExample, "Наприклад:"), text(" "), run(example, std::move(words))});
}

// The table's columns. The list of names in quotes and the word "але" keep
// to widths at which their runs of blanks end their lines: every dashed
// name of the list starts a line, and "але" stands on a line of its own.
// The example texts keep to a width at which their broken words end a line;
// the column around them is wider, so that the rule between the columns
// passes the section headings between their words.
constexpr int cellPadding = 150;
// The width of the text alone. The column adds the padding on both sides: 2250 + 2 * 150 = 2550.
constexpr int ruleText = 2250;
// Strings such as "Прези- дент" and "Демо- кратична" carry their hyphen and blank in the text
// itself. At another width or in another font the break would fall elsewhere and leave the hyphen
// in the middle of a line.
constexpr int exampleText = 3420;
// This one includes the padding: 4665 - 2 * 150 leaves 4365, which is 945 more than the example
// text uses. With the rule column the table comes to 2550 + 4665 = 7215.
constexpr int exampleColumn = 4665;

Node headCell(std::string text) { return label(std::move(text), strong, {.align = Align::Centre}); }
// Two rules pass a narrower width so that their own broken word ends a line: 2100 for "культо-
// вих" and 1590 for "фразеоло- гізма". The column keeps its width all the same, since that is set
// by the table.
Node ruleCell(std::string text, int width = ruleText) { return label(std::move(text), body, {.width = width}); }
// Takes no width of its own, so every example made here breaks at the same place; the one label in
// the table built without it passes exampleText itself.
Node exampleCell(std::string text) { return label(std::move(text), example, {.width = exampleText}); }
// A section heading, centred across the table; a heading that is given a
// width a little short of the table's stands that much to the left.
Node sectionRow(std::string text, int width = 0)
{
    // The first heading passes 6840, which is 375 less than the table's 7215. The second passes
    // nothing and leaves the width at 0.
    return label(std::move(text), term, {.width = width, .align = Align::Centre});
}

// The rows form three groups: nine kinds of names written with capitals, three where the first
// word takes one, and three written small. Where a cell needs two styles or two paragraphs, it is
// a column with no spacing, so that it still reads as one text.
Node capitals()
{
    // The numbers in sections are row positions counted from 0 with the head row included: the
    // head is 0, the nine rules are 1 to 9, the first heading is 10, its three rules are 11 to 13
    // and the second heading is 14. Those two rows hold one cell instead of two. Adding or
    // removing a row above a heading means changing these numbers too.
    return ruledTable({
        .rows = {
            {headCell("Правило"), headCell("Приклад")},
            {ruleCell("1. Імена, імена по батькові, прізвища, певдоніми, прізвиська"),
             exampleCell("Марко Вовчок (Марія Вілінська), Жан-Жак, Ярослав Мудрий.")},
            {ruleCell("2. Індивідуальні назви міфологічних істот, божеств, дійові особи у казках, байках, "
                      "драматичних творах"),
             exampleCell("Венера, Перун, Мавка, Щука, Коти- горошко, Будяк.")},
            {ruleCell("3. Назви релігійних свят, понять, культо- вих книг", 2100),
             exampleCell("Біблія, Божа Матір, Івана Купала,")},
            {ruleCell("4. Клички свійських тварин"), exampleCell("собака Рябко, кінь Нічка, корова Зір- ка .")},
            {ruleCell("5. Астрономічні й географічні назви "),
             exampleCell("Республіка Острови Зеленого Мису, Гімалаї, Ріо-де-Жанейро, Ла-Манш.")},
            {ruleCell("6. Назви вулиць, майданів, парків, шляхів"),
             exampleCell("майдан Незалежності, Стрийський парк, Хрещатик.")},
            {ruleCell("7. Назви держав, союзів держав"), exampleCell("Республіка Польща, Королівство Бельгія.")},
            {ruleCell("8. Назви найвищих посадових осіб України та посадових осіб міжнародних організацій"),
             exampleCell("Генеральний секретар ООН, Прези- дент України.")},
            {ruleCell("9. Назви сортів рослин у спеціальній літературі"), exampleCell("Білий налив, Шпанка рання.")},
            {sectionRow("з великої літери пишеться перше слово", 6840)},
            {ruleCell("1. У назвах різних установ, організацій і партій"),
             column({
                 exampleCell("Міністерство освіти України, Демо- кратична партія України,"),
                 label("                     але                               Верховна Рада України, Кабінет "
                       "Міністрів України, Конституційний суд України.",
                       {font::boldItalic, colour::black}, {.width = exampleText}),
             }, {.spacing = 0})},
            {ruleCell("2. У назвах історичних подій, епох, війн, визвольних рухів, знаменних дат"),
             exampleCell("День незалежності України, День знань, Семирічна війна.")},
            {column({
                 ruleCell("3. У назвах, що беруться у лапки:"),
                 ruleCell("- назви художніх творів,  - газет,                                     - журналів,      "
                          "                        - заводів,                                 - виробничих "
                          "об'єднань, - наукових закладів,         - театрів,                                 - "
                          "літаків,                                     - машин,                                 "
                          "     -кав'ярень,                            - медалей, а також орден \"Мати героїня\""),
             }, {.spacing = 0}),
             exampleCell("завод \"Арсенал\", газета \"Слово\", картина \"Перед грозою\", цукерки \"Пташине "
                         "молоко\", автобус \"Турист\", літак \"Антей\", медаль \"За бойові заслуги\".")},
            {sectionRow("з малої літери пишуться")},
            {ruleCell("1. Слова, що походять від власних назв, котрі вживаються як загальні назви лютей, терміни, "
                      "назви речей"),
             exampleCell("браунінг, ампер, маузер, рентген.")},
            {ruleCell("2. Видові міфологічні назви"), exampleCell("лісовик, русалка.")},
            {ruleCell("3. Якщо власний іменник входить до стійкого словосполучення (фразеоло- гізма)", 1590),
             exampleCell("авгієві стайні, прокрустове ложе.")},
        },
        .columnWidths = {ruleText + 2 * cellPadding, exampleColumn},
        .padding = cellPadding,
        .sections = {10, 14},
    });
}

} // namespace

// The two bar buttons hide this screen and show another. Command1, at the end of the content,
// opens the exercises without hiding the lesson, while the way back from there hides the exercises
// and shows vlasn_n again.
ScreenDefinition vlasn_n()
{
    // Only the bar buttons use this. Command1 repeats the face because it also sets a width and
    // height.
    const Button face{.face = face::lightGrey};

    // The frame is far taller than the client area, 26480 against 6945, hence the scroll. It is
    // also 255 narrower, as on both exercise pages; the lesson im, which does not scroll, has the
    // two equal.
    return {
        .name = "vlasn_n",
        .client = {9390, 6945},
        .frame = Frame{.size = {9135, 26480}, .heading = "іменник (власна та загальна назва)",
                       .colour = colour::grey},
        .scroll = Scroll{.max = 19400},
        .bar = Buttons{.colour = colour::grey,
                       .buttons = {
                           button("Command2", "зміст", {hide("vlasn_n"), show("zmist")}, face),
                           button("Command3", "далі", {hide("vlasn_n"), show("rid_im")}, face),
                       }},
        .content = column({
            // The rule under the picture, where it keeps to one line.
            column({
                row({
                    picture("Image1", Picture::professor, {1935, 2295}),
                    column({
                        para({run(term, "Загальні іменники -"),
                              text(" це узагальнене найменування ряду однорідних предметів, що належать до "
                                   "одного класу: людей, тварин, речей, явищ природи, подій тощо.")}),
                        examples("поет, журналіст, творчість, птах, мрія, цибуля, столиця."),
                    }, {.spacing = 150, .top = 120}),
                }, {.spacing = 180}),
                label("Загальні іменники, найчастіше вживані в мові, пишуться з малої літери.", strong),
            }, {.spacing = 150}),
            column({
                para({run(term, "Власні іменники - "),
                      text("це індивідуальні назви окремої особи чи одиничного предмета, які виділяють із ряду "
                           "однорідних того, хто чи що є єдиним і неповторним: одну людину серед багатьох людей, "
                           "одну річку серед багатьох річок, одне місто серед багатьох міст.")}),
                label("Власні назви завжди пишемо з великої літери.", strong),
                examples("Ярослав, Перун, Зевс, Київ, Карпати, Дніпро, Багряний."),
            }, {.spacing = 150}),
            column({
                label("Велика літера у власних назвах", term, {.wrap = false}),
                capitals(),
            }, {.spacing = 150, .align = Align::Centre}),
            row({button("Command1", "вправи", {show("vlasn_n_vpr")},
                        {.face = face::lightGrey, .width = 1455, .height = 495})}),
        }, {.spacing = 360, .indent = 120, .top = 120}),
        .tabOrder = {"VScroll1", "Command1", "Command2", "Command3"},
    };
}

namespace {

// ---------------------------------------------------------------- the exercise page

// Item rows stand under the block title, right of the pencils.
constexpr int bodyIndent = 855;

// Has the same values as body from the shared lesson text, but is separate, so the exercises can
// be restyled without touching the lessons.
const Style plain{font::regular, colour::black};

// Blocks 1 and 4: a box with its row of words, and the one label that suits ticking it.
struct CheckRow {
    // The same name must stand in the tabOrder of vlasn_n_vpr, which is written by hand and not
    // built from these rows.
    const char* box;
    // Here the words belong to the check itself, so a row needs no separate label for them.
    const char* caption;
    // Says whether the row should be ticked, not whether its words are well written. Block 4 asks
    // for rows with a mistake, so there true marks a row that contains one.
    bool right;
    // Starts with p for a right row and n for a wrong one; the digits are the block and the row's
    // place in it. Check4 stands third in block 1 and so has p13. The name has to agree with the
    // flag by hand, as only the flag is read.
    const char* label;
};

// Called twice for each row, once for the check and once for the label node. Both results come
// from the same fields, so the two name the same label.
Verdict verdictOf(const CheckRow& r) { return r.right ? yes(r.label) : no(r.label); }

// Block 1: each label right of its row.
Node rowsWithLabelsBeside(const std::vector<CheckRow>& rows)
{
    std::vector<std::vector<Node>> cells;
    for (const CheckRow& r : rows) {
        // Two cells to a row: the grid keeps the labels in a column of their own, however long the
        // words before them are. For this the check must not place its label itself.
        cells.push_back({check({.box = r.box, .caption = r.caption, .label = verdictOf(r), .labelBeside = false}),
                         verdicts({verdictOf(r)})});
    }
    // The indent is applied here, so the block that takes this node adds none. The cells are moved
    // out and are empty of use afterwards.
    return row({grid({.rows = std::move(cells), .hspacing = 360, .vspacing = 270})}, {.indent = bodyIndent});
}

// Block 4: each label under its row, whose words run over up to two lines.
Node rowsWithLabelsUnder(const std::vector<CheckRow>& rows)
{
    std::vector<Node> lines;
    for (const CheckRow& r : rows) {
        // The spacing of 0 ties a label to the row above it, and the 420 between entries sets it
        // off from the next. The captions may wrap within 6300, and the label's indent of 255
        // equals the width given to the bare box column in the morphology exercises.
        lines.push_back(column({
            check({.box = r.box, .caption = r.caption, .label = verdictOf(r), .labelBeside = false, .wrap = true,
                   .width = 6300}),
            row({verdicts({verdictOf(r)})}, {.indent = 255}),
        }, {.spacing = 0}));
    }
    return column(std::move(lines), {.spacing = 420, .indent = bodyIndent});
}

// Block 2: the letters offered, a box for one of them, the rest of the word;
// the item's verdict pair just under it.
struct LetterItem {
    // For display only. Nothing here reads the answer from it; that is the key's part.
    const char* offered;
    const char* offeredLabel;
    // Also listed by hand in the screen's tabOrder, so a new item needs an entry there.
    const char* box;
    // What follows the missing first letter, often with a further word: "к" before "иївські
    // вулиці," gives "київські вулиці,".
    const char* rest;
    const char* restLabel;
    // A single letter whose case is the point of the exercise: small "к" for "київські вулиці",
    // capital "З" for "Західне Полісся".
    const char* key;
    // Block number, then the item's place counted on through both lines, 21 to 27. It must be
    // unique on the screen, because label names are made from it; blocks 1 and 4 keep to 11 to 14
    // and 31 to 35.
    const char* item;   // "21" gives p21 and n21
};

// The typed box is given the names of its two verdicts but told not to place them, and the second
// row places them instead. That row's indent of 300 is the width of the box.
Node letterItem(const LetterItem& r)
{
    // The std::string comes first because "p" and r.item are both pointers to characters, which +
    // cannot join. Item "24" gives p24 here and n24 below.
    const std::string right = std::string("p") + r.item;
    const std::string wrong = std::string("n") + r.item;
    return column({
        row({
            label(r.offered, plain, {.name = r.offeredLabel, .wrap = false}),
            typed({.box = r.box, .key = r.key, .right = right, .wrong = wrong, .width = 300, .pairBeside = false}),
            label(r.rest, plain, {.name = r.restLabel, .wrap = false}),
        }, {.spacing = 45, .valign = VAlign::Centre}),
        row({verdicts({yes(right), no(wrong)})}, {.indent = 300}),
    }, {.spacing = 15});
}

// Puts the items of one line side by side. The caller decides where lines end: three items in the
// first and four in the second.
Node letterLine(const std::vector<LetterItem>& items)
{
    std::vector<Node> nodes;
    for (const LetterItem& r : items)
        nodes.push_back(letterItem(r));
    return row(std::move(nodes), {.spacing = 360});
}

} // namespace

// Four blocks: rows to tick, letters to type, words to read, and rows to tick again. The third is
// a readingBlock with no boxes, so it adds nothing to the tab order. Both bar buttons hide this
// screen and then show another, the lesson or the next topic.
ScreenDefinition vlasn_n_vpr()
{
    const Button face{.face = face::paleYellow};

    // The tabOrder is written out in full: two buttons, the scroll bar, nine checks and seven text
    // boxes, 19 names in all. No block passes a look of its own, so the bold box font set at the
    // end is the only one given on this page.
    return {
        .name = "vlasn_n_vpr",
        .client = {10350, 7845},
        .frame = Frame{.size = {10095, 21480}, .heading = "іменник (власні та загальні назви)",
                       .colour = colour::peach},
        .scroll = Scroll{.max = 12767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {
                           button("Command1", "повернутися", {hide("vlasn_n_vpr"), show("vlasn_n")}, face),
                           button("Command2", "далі", {hide("vlasn_n_vpr"), show("rid_im")}, face),
                       }},
        .content = column({
            row({
                picture("Image5", Picture::owl_teacher, {2535, 2775}),
                exerciseBlock({
                    .title = {"Мовознай", "Label1"},
                    .pencils = "Image1",
                    // Narrow enough that "власни-" ends the first line.
                    .instruction = {{"   Вкажіть рядок, у якому всі іменники є власни- ми назвами і можуть "
                                     "вживатися  як загальні назви.",
                                     "Label2", 4800}},
                    .body = {rowsWithLabelsBeside({
                        {"Check1", "Рентген, Рим, Бостон, Макінтош", false, "n11"},
                        {"Check2", "Маузер, Браунінг, Фіакр, Дизель", true, "p12"},
                        {"Check4", "Коалін, Галіфе, Бордо, Панама", true, "p13"},
                        {"Check3", "Альфонс, Манчестер, Форд, Кулон", false, "n14"},
                    })},
                }),
            }, {.spacing = 240}),
            exerciseBlock({
                .title = {"Правописний тоталізатор", "Label3"},
                .pencils = "Image2",
                .instruction = {{"Запишіть правильно власні та загальні іменники.", "Label4"}},
                .body = {column({
                    letterLine({
                        {"(К, к)", "Label5", "Text1", "иївські вулиці,", "Label6", "к", "21"},
                        {"(З. з)", "Label7", "Text2", "ахідне Полісся,", "Label8", "З", "22"},
                        {"(С,с)", "Label9", "Text3", "ирена,", "Label10", "с", "23"},
                    }),
                    letterLine({
                        {"(П,п)", "Label11", "Text4", "ресвята ", "Label12", "П", "24"},
                        {"(Б,б)", "Label13", "Text5", "огородиця,", "Label14", "Б", "25"},
                        {"(Г,г)", "Label15", "Text6", "ордіїв вузол,", "Label16", "г", "26"},
                        {"(Г,г)", "Label17", "Text7", "уцульщина.", "Label18", "Г", "27"},
                    }),
                }, {.spacing = 450, .indent = bodyIndent})},
            }),
            readingBlock({
                .title = {"Самодиктант", "Label19"},
                .pencils = "Image3",
                .instruction = {{"Знайдіть і поясніть орфограму у наведених словах. ", "Label20"}},
                .body = {row({label("Верховна Рада України, сільська рада, Леся Українка, співуча українка, село "
                                    "Українка, розділ із Біблії, біблійне оповідання, пес Дружок, вірний друг, "
                                    "ахіллесова п'ята, п'ята Ахіллеса, мічурінець, Мічурін, вірш з \"Кобзаря\", "
                                    "кобзар на майдані.",
                                    plain, {.name = "Label21"})},
                             {.indent = bodyIndent})},
            }),
            exerciseBlock({
                .title = {"Пастка", "Label22"},
                .pencils = "Image4",
                .instruction = {{"Знайдітіть рядок, у якому допущено помилку.", "Label23"}},
                .body = {rowsWithLabelsUnder({
                    {"Check5", "Карпати, родина Коцюбинських, Устим Кармалюк, Марічка Падалко, Річка Случ", true,
                     "p31"},
                    {"Check6",
                     "Дністер, хрестові походи, Лос-Анджелес, Конгрес, русалка, народний артист України", true,
                     "p32"},
                    {"Check7",
                     "День Незалежності України, картина Іллі Рєпіна \"Козаки пишуть листа до турецького "
                     "султана\", Австралія, сузір'я Водолія",
                     false, "n33"},
                    {"Check8", "штучний супутник Землі, день Матері, заповідник \"Хутір Надія\", курінний атаман",
                     true, "p34"},
                    {"Check9", "Ахіллес, Дід Мороз, базедова хвороба, шевченківський стиль, холодний сніг ", false,
                     "n35"},
                })},
            }),
        }, {.spacing = 1080}),
        .tabOrder = {"Command1", "Command2", "VScroll1", "Check1", "Check2", "Check3", "Check4", "Text1", "Text2",
                     "Text3", "Text5", "Text4", "Text6", "Text7", "Check5", "Check6", "Check7", "Check8", "Check9"},
        .look = {.box = font::bold},
    };
}

} // namespace categories
