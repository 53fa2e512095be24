// Declensions: the lesson "відміна" and its exercise page.
//
// The Roman numerals are written in two alphabets on these pages, and each
// text keeps its own. The lesson and the last instruction use the Cyrillic
// letter І ("ІV" is a Cyrillic І and a Latin V). The declension lists are
// Latin throughout. The first four option rows have a Cyrillic "І", "ІІ",
// "ІІІ" beside a Latin "IV"; the last three are Latin throughout.
#include "declension.h"
#include "item_rows.h"

using namespace page;

namespace declension {

namespace {

// Both pages of this file put this heading in their frames, so a change here shows on the lesson
// and on the exercise page alike.
const std::string heading = "іменник (відміни)";

// ---------------------------------------------------------------- the lesson

const Style body{};
// In the definition and the finding this marks single runs inside body text; the note on groups is
// set in it from end to end.
const Style stressed{font::boldItalic};
const Style term{font::bold, colour::darkRed};
const Style example{font::italic};
const Style types{font::boldItalic, colour::darkRed};
const Style linkStyle{font::bold, colour::darkBlue};

// A text of a line that keeps to one line.
Node piece(std::string text, Style style)
{
    // With wrapping off, a long text is not broken for the caller. A text that needs two lines is
    // therefore given as two pieces, as the examples of the plural-only nouns in vidmina() are.
    return label(std::move(text), style, {.wrap = false});
}

// Labels side by side that read as one line, a blank apart.
Node line(std::vector<Node> pieces)
{
    // The spacing of 60 stands in for the blank, so the pieces need none at their ends. Runs in a
    // paragraph get no such spacing and have to carry their blanks in the text.
    return row(std::move(pieces), {.spacing = 60});
}

} // namespace

// Builds the lesson as named parts first and stacks them in the returned content. The way to a
// sub-page or to the exercises lists just a show action, while "зміст" and "далі" pair a hide of
// this page with a show of the next.
ScreenDefinition vidmina()
{
    // One description serves the three buttons of the page, which keeps "вправи" the same size as
    // the two at the foot.
    const Button lessonButton{.face = face::lightGrey, .width = 1455, .height = 495};

    // One paragraph of several runs, so the style can change in mid-sentence while the text still
    // wraps as a whole. The blanks at the joins sit inside the body runs.
    const Node definition = para({
        run(body, "За тим, як іменники змінюються за відмінками, їх поділяють на чотири типи. Ці типи "
                  "називаються "),
        run(stressed, "відмінами."),
        run(body, " Іменники однієї відміни в тому самому відмінку мають однакові або близькі закінчення."),
    });
    // The two stressed runs are parted by a body run holding a single blank; without it "називний"
    // and "відмінок" would be joined.
    const Node finding = para({
        run(body, "Щоб визначити відміну іменника, треба поставити його в початкову форму, тобто в "),
        run(stressed, "називний"),
        run(body, " "),
        run(stressed, "відмінок однини,"),
        run(body, " з'ясувати рід і знайти в цій формі закінчення та основу."),
    });
    const Node groups = label("Іменники І та ІІ відмін поділяються на три групи (тверду, мяку та мішану), а "
                              "іменники ІІІ та ІV відмін на групи не поділяються.",
                              stressed);

    // Three spacings show what belongs together: 90 under the title, 105 between the kinds of
    // noun, and 15 between the two lines of one kind. The examples of the plural-only nouns begin
    // on the line of their category and go on in a piece below, so the bracket opened in one piece
    // is closed in the next.
    const Node none = column({
        piece("   До жодної відміни не належать:", term),
        column({
            line({piece("незмінювані  іменники", term), piece("(кутюр'є, бюро, аташе, кюре);", example)}),
            column({
                line({piece("іменники, що вживаються тільки у формі множини", term), piece("( ножиці,", example)}),
                piece("двері, сіни, консерви, ворота).", example),
            }, {.spacing = 15}),
            column({
                piece("жіночі прізвища з нульовим закінченням та закінченням -о", term),
                piece("(Алла Бондаренко, Інна Петренко, Світлана Гончар).", example),
            }, {.spacing = 15}),
        }, {.spacing = 105, .indent = 360}),
    }, {.spacing = 90});

    // The link labels in two columns of two, the way to the exercises right of them.
    const Node declensionTypes = row({
        piece("Типи відмін:", types),
        grid({.rows = {{link("Label16", "І відміна", {show("I_v")}, linkStyle, {.wrap = false}),
                        link("Label18", "ІІІ відміна", {show("III_v")}, linkStyle, {.wrap = false})},
                       {link("Label17", "ІІ відміна", {show("II_v")}, linkStyle, {.wrap = false}),
                        link("Label19", "ІV відміна", {show("IV_v")}, linkStyle, {.wrap = false})}},
              .hspacing = 600,
              .vspacing = 90}),
        button("Command2", "вправи", {show("vidmina_vpr")}, lessonButton),
    }, {.spacing = 480, .valign = VAlign::Centre});

    return {
        .name = "vidmina",
        .client = {9300, 6675},
        // The frame is a little taller than the window: its lowest strip is
        // not seen, and the buttons stand above it.
        .frame = Frame{.size = {9255, 6735}, .heading = heading, .colour = colour::grey},
        .content = column({
            row({
                picture("Image1", Picture::professor, {1695, 1935}),
                column({definition, finding, groups}, {.spacing = 120, .top = 60}),
            }, {.spacing = 240}),
            none,
            row({declensionTypes}, {.indent = 360}),
            stretch(),
            row({
                button("Command1", "зміст", {hide("vidmina"), show("zmist")}, lessonButton),
                button("Command3", "далі", {hide("vidmina"), show("sp_tv")}, lessonButton),
            }, {.spacing = 360, .align = Align::Centre}),
            gap(60),
        }, {.spacing = 300}),
        .tabOrder = {"Command2", "Command1", "Command3"},
    };
}

// ---------------------------------------------------------------- the exercise page

namespace {

// Default style for the nouns being asked about; the column heads differ from it by being bold.
const Style word{};
const Style columnHead{font::bold};

Node wordLabel(std::string text)
{
    return label(std::move(text), word, {.wrap = false});
}

// Block 1: a word that belongs to no declension is right to tick.
struct CheckRow {
    // Name of the check box. It goes into the tab order as well, so both uses stay in step through
    // this field.
    const char* box;
    const char* word;
    // True if the noun belongs to no declension, which makes ticking it correct. It chooses
    // between yes() and no(); the prefix of the label is not looked at, so the two have to be kept
    // in agreement by hand.
    bool right;
    // The one verdict label of the row: a p name where the tick is right, an np name where it is
    // wrong.
    const char* label;
};
// The order here is the order on the page and of the tab stops. The label numbers count these
// positions and not the box numbers: Check11 stands sixth and has p6, and Check6 after it has np7.
constexpr CheckRow checkRows[] = {
    {"Check1", "Сибір", false, "np1"},    {"Check2", "шосе", true, "p2"},      {"Check3", "поле", false, "np3"},
    {"Check4", "журі", true, "p4"},       {"Check5", "веселощі", true, "p5"},  {"Check11", "ДАІ", true, "p6"},
    {"Check6", "вірність", false, "np7"}, {"Check7", "ООН", true, "p8"},       {"Check8", "таксі", true, "p9"},
    {"Check9", "лінощі", true, "p10"},    {"Check10", "Гагри", true, "p11"},   {"Check12", "поезія", false, "np12"},
};

// Block 2: the declension list and the group list of a row. The label names
// follow from the row: p2N/np2N for the declension, pp2N/npp2N for the group.
const std::vector<std::string> declensions{"I", "II", "III", "IV", " -"};
// Differs from the plain list by the blank after the first numeral. The positions mean the same,
// so a key of 1 is "II" in either.
const std::vector<std::string> declensionsWithBlank{"I ", "II", "III", "IV", " -"};
const std::vector<std::string> declensionsWithoutII{"I", "III", "III", "IV", " -"};
const std::vector<std::string> groupsThree{"тверда", "м'яка", "мішана", "   -"};
// The two group lists differ in the number of blanks before the dash. In both, position 3 is the
// dash, the answer for a noun without a group.
const std::vector<std::string> groupsFour{"тверда", "м'яка", "мішана", "    -"};

// One noun with two drop-down lists, each having its own entries and its own key. The verdict
// names are not stored, because vidmina_vpr() derives them from the position of the row.
struct StudyRow {
    const char* word;
    const char* declension;
    // Points at one of the shared lists above and owns nothing. It is dereferenced without a
    // check, so a row must not leave it null; the same goes for groupList.
    const std::vector<std::string>* declensionList;
    // Position in the list, counted from 0: "Рось" has 2 and so "III".
    int declensionKey;
    const char* group;
    const std::vector<std::string>* groupList;
    int groupKey;
};
// Keys 2 to 4 of the declension go with group key 3, the dash, as the lesson says that the third
// and fourth declensions have no groups. "Вікторія" has 0 and 1, which reads as "I" and "м'яка".
// Rows inserted in the middle shift the label numbers of those after them.
const StudyRow studyRows[] = {
    {"Вікторія", "Combo1", &declensions, 0, "Combo8", &groupsThree, 1},
    {"Шинкар", "Combo2", &declensionsWithBlank, 1, "Combo11", &groupsFour, 1},
    {"Рось", "Combo3", &declensions, 2, "Combo12", &groupsThree, 3},
    {"Оленяр", "Combo4", &declensions, 1, "Combo13", &groupsFour, 2},
    {"Хлоп'ята", "Combo5", &declensions, 3, "Combo14", &groupsFour, 3},
    {"Любов", "Combo6", &declensions, 2, "Combo15", &groupsFour, 3},
    {"Суміш", "Combo7", &declensions, 2, "Combo16", &groupsFour, 3},
    {"Тигреня", "Combo9", &declensions, 3, "Combo17", &groupsFour, 3},
    {"Кучері", "Combo10", &declensionsWithoutII, 4, "Combo18", &groupsFour, 3},
};

// Block 3: five options a row; the stack names its key label p3N and the
// others np3Na, np3Nb, ... in option order. There is no array Option7, so
// the seventh row is Option8 with the labels of item 8.
const std::vector<std::string> cyrillicNumerals{"І", "ІІ", "ІІІ", "IV", "-"};
const std::vector<std::string> latinNumerals{"I", "II", "III", "IV", "-"};

// One noun with a row of option buttons. The captions come from one of the two numeral lists,
// whose positions agree, so the key does not depend on the alphabet.
struct OptionRow {
    const char* word;
    const char* array;
    const std::vector<std::string>* captions;
    // Position of the right caption from 0; 4 is the dash, for nouns outside the four declensions.
    int key;
    // Number used in the label names. It is stored, not counted, because the sequence goes from 36
    // to 38.
    const char* item;
};
const OptionRow optionRows[] = {
    {"Борщ", "Option1", &cyrillicNumerals, 1, "31"},
    {"УНР", "Option2", &cyrillicNumerals, 4, "32"},
    {"Інспектор", "Option3", &cyrillicNumerals, 1, "33"},
    {"Гордість", "Option4", &cyrillicNumerals, 2, "34"},
    {"Ніл", "Option5", &latinNumerals, 1, "35"},
    {"Окуляри", "Option6", &latinNumerals, 4, "36"},
    {"Курча", "Option8", &latinNumerals, 3, "38"},
};

// Makes one verdict for each caption, in caption order, so that a verdict and its option share a
// position. For "Борщ", with key 1 and item 31, the result is np31a, p31, np31b, np31c, np31d.
std::vector<Verdict> stackOf(const OptionRow& r)
{
    std::vector<Verdict> stack;
    // Advances only when a wrong verdict is added. The right option uses up no letter, so the
    // letters run on without a gap after it.
    char letter = 'a';
    for (int i = 0; i < static_cast<int>(r.captions->size()); ++i)
        stack.push_back(i == r.key ? yes(std::string("p") + r.item)
                                   : no(std::string("np") + r.item + letter++));
    return stack;
}

// Block 4: which noun of a row does not belong with the others.
struct OddRow {
    // The whole line as shown, its number included; the nouns in it are not separate controls.
    const char* nouns;
    const char* box;
    // The noun to be typed, spelt as it is in the line.
    const char* key;
    const char* right;
    const char* wrong;
};
// In each line the odd noun differs by declension. The first has third-declension nouns and
// "оленяр" of the second; the third has second-declension nouns and "недоріка" of the first.
constexpr OddRow oddRows[] = {
    {"1. Відповідь, сирість, радість, оленяр, мазь, осінь.", "Text1", "оленяр", "p41", "n41"},
    {"2. Фрейліна, яблуня, обнова, каліка, дівча, лелека.", "Text2", "дівча", "p42", "n42"},
    {"3. Життя, недоріка, море, вугілля, хлібороб, біль.", "Text3", "недоріка", "p43", "n43"},
    {"4. Осля, лоша,теля, ім'я, коліща, дівчинка.", "Text4", "дівчинка", "p44", "n44"},
};

// Block 5: the genitive singular of nouns of the second declension, in -а or -у.
struct GenitiveRow {
    const char* word;
    const char* list;
    const char* first;
    const char* second;
    // 0 picks the form in -а or -я, 1 the form in -у or -ю, which holds as long as first and
    // second keep that order.
    int key;
    const char* right;
    const char* wrong;
};
// "Кувейт" has key 1, so "Кувейту" is right and p52 is its label; "Криголам" has key 0 and takes
// "криголама".
constexpr GenitiveRow genitiveRows[] = {
    {"Криголам", "Combo19", "криголама", "криголаму", 0, "p51", "n51"},
    {"Кувейт", "Combo20", "Кувейта", "Кувейту", 1, "p52", "n52"},
    {"Крам", "Combo21", "крама", "краму", 1, "p53", "n53"},
    {"Еталон", "Combo22", "еталона", "еталону", 0, "p54", "n54"},
    {"Кашемір", "Combo23", "кашеміра", "кашеміру", 1, "p55", "n55"},
    {"Шарпей", "Combo24", "шарпея", "шарпею", 0, "p56", "n56"},
    {"Кубик", "Combo25", "кубика", "кубику", 0, "p57", "n57"},
};

} // namespace

// Each block is built by a loop over its table, and the same loop adds its controls to the tab
// order. A new table row therefore gets its tab stop without further work.
ScreenDefinition vidmina_vpr()
{
    const Button pageButton{.face = face::paleYellow, .height = 495};
    // Starts with the scroll bar and grows block by block, so the blocks have to be built in the
    // order they stand on the page.
    std::vector<std::string> tabOrder{"VScroll1"};

    std::vector<std::vector<Node>> checks;
    for (const CheckRow& r : checkRows) {
        // The same verdict is handed to the check box, which has to show it, and to verdicts(),
        // which gives it a place in the third cell.
        const Verdict verdict = r.right ? yes(r.label) : no(r.label);
        checks.push_back({
            check({.box = r.box, .mode = CheckMode::ShowOnce, .label = verdict, .labelBeside = false}),
            wordLabel(r.word),
            verdicts({verdict}),
        });
        tabOrder.push_back(r.box);
    }
    // Twelve rows of three cells go into two halves. Of the seven widths, three belong to the left
    // half, 360 is the gap between, and the last three repeat the first.
    const Node search = exerciseBlock({
        .title = {"Пошук слів"},
        .pencils = "Image2",
        .instruction = {{"Вкажіть іменники, які не відносяться до жодної із відмін."}},
        .body = {indented(rowsInColumns(2, std::move(checks),
                                        {.hspacing = 90,
                                         .vspacing = 45,
                                         .columnWidths = {0, 1080, 1425, 360, 0, 1080, 1425}}))},
    });

    // The first row holds the column heads, with an empty cell above the nouns.
    std::vector<std::vector<Node>> study{{nullptr, label("Відміна", columnHead, {.wrap = false}),
                                          label("Група", columnHead, {.wrap = false})}};
    for (int i = 0; i < static_cast<int>(std::size(studyRows)); ++i) {
        const StudyRow& r = studyRows[i];
        // Nine rows give 21 to 29: "Вікторія" gets p21 and pp21, "Кучері" p29 and pp29. An
        // eleventh row would reach p31, which the next block uses for "Борщ".
        const std::string n = std::to_string(21 + i);
        study.push_back({
            wordLabel(r.word),
            choice({.list = r.declension, .entries = *r.declensionList, .key = r.declensionKey,
                    .right = "p" + n, .wrong = "np" + n, .width = 900}),
            choice({.list = r.group, .entries = *r.groupList, .key = r.groupKey,
                    .right = "pp" + n, .wrong = "npp" + n, .width = 1500}),
        });
        tabOrder.insert(tabOrder.end(), {r.declension, r.group});
    }
    const Node research = exerciseBlock({
        .title = {"Мовне дослідження"},
        .pencils = "Image3",
        .instruction = {{"Визначте відміну та групу іменників."}},
        .body = {indented(grid({.rows = std::move(study),
                                .hspacing = 240,
                                .vspacing = 120,
                                .columnWidths = {1200, 2400, 3000}}))},
    });

    std::vector<std::vector<Node>> options;
    for (const OptionRow& r : optionRows) {
        options.push_back({
            wordLabel(r.word),
            optionArray({.name = r.array, .captions = *r.captions, .stack = stackOf(r), .width = 660}),
        });
        // The buttons of an array are separate tab stops, written as name and position, such as
        // Option1(0) to Option1(4).
        for (int i = 0; i < static_cast<int>(r.captions->size()); ++i)
            tabOrder.push_back(std::string(r.array) + "(" + std::to_string(i) + ")");
    }
    const Node cinderella = exerciseBlock({
        .title = {"Принцип Попелюшки"},
        .pencils = "Image4",
        .instruction = {{"Визначте відміну іменників."}},
        .body = {indented(grid({.rows = std::move(options),
                                .hspacing = 240,
                                .vspacing = 120,
                                .columnWidths = {1200}}))},
    });

    std::vector<std::vector<Node>> odd{{nullptr, label("зайве слово", columnHead, {.wrap = false})}};
    for (const OddRow& r : oddRows) {
        odd.push_back({
            wordLabel(r.nouns),
            typed({.box = r.box, .key = r.key, .right = r.right, .wrong = r.wrong, .width = 1500}),
        });
        tabOrder.push_back(r.box);
    }
    const Node oddOne = exerciseBlock({
        .title = {"Зайвина"},
        .pencils = "Image5",
        .instruction = {{"Знайдіть зайве слово."}},
        .body = {indented(grid({.rows = std::move(odd), .hspacing = 240, .vspacing = 120}))},
    });

    // No row of heads here, unlike the two grids before it that have one; the instruction alone
    // explains the lists.
    std::vector<std::vector<Node>> genitives;
    for (const GenitiveRow& r : genitiveRows) {
        genitives.push_back({
            wordLabel(r.word),
            choice({.list = r.list, .entries = {r.first, r.second}, .key = r.key, .right = r.right,
                    .wrong = r.wrong, .width = 1500}),
        });
        tabOrder.push_back(r.list);
    }
    const Node sweepstake = exerciseBlock({
        .title = {"Правописний тоталізатор"},
        .pencils = "Image6",
        .instruction = {{"Поставте поданні іменники ІІ відміни у родовий відмінок однини (зі списку виберіть "
                         "правильну відповідь)."}},
        .body = {indented(grid({.rows = std::move(genitives),
                                .hspacing = 240,
                                .vspacing = 120,
                                .columnWidths = {1200}}))},
    });

    // The buttons of the bar come last, after the controls of the five blocks.
    tabOrder.insert(tabOrder.end(), {"Command1", "Command2"});

    Look look;
    look.box = font::bold;
    look.list = font::bold;
    look.option = font::bold;

    // The frame is far taller than the window, so the page scrolls. Its height and the scroll
    // maximum are plain numbers, not worked out from the content, and need a look when a block
    // grows. "далі" hides the lesson too, because the lesson was left shown when this page was
    // opened.
    return {
        .name = "vidmina_vpr",
        .client = {10620, 7995},
        .frame = Frame{.size = {10335, 24420}, .heading = heading, .colour = colour::peach},
        .scroll = Scroll{.max = 15767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {
                           button("Command1", "повернутися", {hide("vidmina_vpr")}, pageButton),
                           button("Command2", "далі", {hide("vidmina"), hide("vidmina_vpr"), show("sp_tv")},
                                  pageButton),
                       }},
        .content = column({
            row({picture("Image1", Picture::owl_teacher, {2775, 3255}), search}, {.spacing = 120}),
            research,
            cinderella,
            oddOne,
            sweepstake,
        }, {.spacing = 600}),
        .tabOrder = tabOrder,
        .look = look,
    };
}

} // namespace declension
