// The syntactic role of the noun: the lesson "синтаксична роль" and its
// exercise page.
#include "formation_spelling.h"

using namespace page;

namespace formation_spelling {

namespace {

// Both screens below pass this string as their frame heading, so an edit here changes the lesson
// and its exercise page together.
const std::string heading = "іменник (синтаксична роль)";

// ---------------------------------------------------------------- the lesson

const Style body{font::regular, colour::black};
// Marks the name of a role at the end of a role line. Only the colour sets it apart from the black
// style that marks nouns inside an example.
const Style term{font::boldItalic, colour::darkRed};
const Style verse{font::italic, colour::black};
const Style role{font::boldItalic, colour::black};

// The line that names a role and ends in the role's name.
Node roleLine(std::string text, std::string name)
{
    // The two strings meet with nothing put between them here, so the caller ends the first with a
    // blank: "Але може бути й " and "присудком." become one sentence with the last word in dark
    // red. The full stop belongs to the second string and takes its style too.
    return para({run(body, std::move(text)), run(term, std::move(name))});
}

// A piece of an example: plain verse, or a noun that plays the role.
Run plain(std::string text) { return run(verse, std::move(text)); }
// Marks exactly what it is given, so the caller decides how much counts as the noun: "у похід"
// takes its preposition along, and "морем, долом і горою" is one run with its comma. Here text is
// the parameter; the Style of that name is declared further down.
Run playing(std::string text) { return run(role, std::move(text)); }

// A section: the role's line, and its example indented under it.
Node section(Node line, Node example)
{
    // The example sits in a column of its own because the indent must move it alone and leave the
    // role's line at the left edge.
    return column({std::move(line), column({std::move(example)}, {.indent = 360})}, {.spacing = 60});
}

// ---------------------------------------------------------------- the exercise page

const Style text{font::regular, colour::black};
const Style noun{font::boldItalic, colour::black};
// Has the same values as the style for nouns, but is used only for the question above the options
// of block 1, so either can change alone.
const Style question{font::boldItalic, colour::black};

// An option of block 1 with its own label beside it.
Node ownOption(const char* name, const char* caption, Verdict label)
{
    // Suits an option whose verdict stands beside it. Option5 is built directly instead, because
    // its verdict goes in a separate row underneath.
    return standaloneOption({.name = name, .caption = caption, .label = std::move(label)});
}

// One question of block 2. The three texts are read as one sentence but stay separate labels,
// since the middle one has its own style and each carries its own control name.
struct RoleItem {
    const char* lead;      // the three labels of the question line
    const char* what;
    const char* tail;
    const char* leadName;
    const char* whatName;
    const char* tailName;
    const char* array;
    // Runs parallel to the stack: the verdict at an index answers the caption at the same index,
    // so the two lists need equal length and the same order.
    std::vector<std::string> captions;
    std::vector<Verdict> stack;
};

// An item of block 2: the question line, and under it the row of options
// with its verdict stack under the middle of the row.
Node roleItem(const RoleItem& r)
{
    // The question's labels do not wrap, which keeps the three parts on one line. The captions and
    // verdicts are passed on in the order given, with no check that they match.
    return column({
        row({label(r.lead, text, {.name = r.leadName, .wrap = false}),
             label(r.what, noun, {.name = r.whatName, .wrap = false}),
             label(r.tail, text, {.name = r.tailName, .wrap = false})},
            {.spacing = 60}),
        row({optionArray({.name = r.array, .captions = r.captions, .stack = r.stack, .stackBelow = true})},
            {.indent = 360}),
    }, {.spacing = 90});
}

// One sentence of block 3 with its answer box. The key is text, not a number, and holds the digit
// of the role that the sentence gives to the noun.
struct SchoolRow {
    const char* box;
    const char* sentence;
    const char* sentenceName;
    const char* key;
    const char* right;
    const char* wrong;
};

// A row of block 3: the small box, the sentence, the verdict pair after it.
Node schoolRow(const SchoolRow& r)
{
    // The verdict pair is named twice: once for the typed box, which is told not to place it
    // beside itself, and once for the verdicts after the sentence. Both must use the same two
    // names, or the box would refer to labels other than those displayed.
    return row({
        typed({.box = r.box, .key = r.key, .right = r.right, .wrong = r.wrong, .width = 375, .pairBeside = false,
               .height = 285}),
        label(r.sentence, text, {.name = r.sentenceName, .wrap = false}),
        verdicts({yes(r.right), no(r.wrong)}),
        stretch(),
    }, {.spacing = 150, .valign = VAlign::Centre});
}

} // namespace

// Builds the five sections first and then stacks them, with the first one beside the picture. The
// names in show and hide must equal the name fields of the two screens: "вправи" shows the
// exercise page, and "зміст" hides this one.
ScreenDefinition s_r_sm()
{
    // Shared by both buttons at the foot of the lesson, so they keep one size and face.
    const Button lessonButton{.face = face::lightGrey, .width = 1455, .height = 495};

    // Put together by hand because its example is four lines of verse, followed by the source note
    // on a further line with its own indent. The other four sections have a single run of text and
    // go through the section helper.
    const Node subject = column({
        roleLine("У реченнях іменник найчастіше виступає ", "підметом."),
        column({
            pieces({plain("Смеркає над гречкою тихо,")}),
            pieces({plain("Упали на цвіт прохолодні "), playing("роси"), plain(",")}),
            pieces({plain("Замовкли "), playing("бджоли"), plain(" до світання,")}),
            pieces({plain("А "), playing("поле"), plain(" в золотім серпанку й досі.")}),
            column({label("(Приклад до уроку)", body, {.wrap = false})}, {.indent = 1800, .top = 60}),
        }, {.spacing = 15, .indent = 360}),
    }, {.spacing = 60});

    const Node object = section(
        roleLine("Найпоширенішим іменник виступає у ролі другорядного члена речення - ", "додатка."),
        pieces({plain("Мама до Великодня білі "), playing("паски"), plain(" пече. (Приклад до уроку)")}));

    // Holds two marked nouns, so plain and marked runs alternate; the blanks around each noun
    // belong to the plain runs.
    const Node attribute = section(
        roleLine("Також іменники виступають у ролі ", "означення."),
        pieces({plain("Думи "), playing("Шевченка"), plain(" і пісні "), playing("Тичини"),
                plain(" знов розквітнуть у серці твоїм. (Приклад до уроку)")}));

    const Node adverbial = section(
        roleLine("Іменники часто виступають ", "обставиною."),
        pieces({plain("Бігуни рушили "), playing("у похід"), plain(" спершу "), playing("полем"), plain(", а далі "),
                playing("морем, долом і горою"), plain(". (Приклад до уроку)")}));

    const Node predicate = section(
        roleLine("Але може бути й ", "присудком."),
        pieces({plain("Поезія - це завжди "), playing("неповторність"), plain(" і ніжний "), playing("дотик"),
                plain(". (Приклад до уроку)")}));

    return {
        .name = "s_r_sm",
        .client = {9465, 6765},
        .frame = Frame{.size = {9495, 6735}, .heading = heading, .colour = colour::grey, .name = "Frame1(0)"},
        .content = column({
            row({picture("Image1", Picture::professor, {1935, 2055}), subject}, {.spacing = 240}),
            object,
            attribute,
            adverbial,
            predicate,
            stretch(),
            row({button("Command2", "вправи", {show("s_r_sm_vpr")}, lessonButton),
                 button("Command1", "зміст", {hide("s_r_sm")}, lessonButton)},
                {.spacing = 600, .align = Align::Centre}),
        }, {.spacing = 300, .indent = 60, .top = 60}),
        .tabOrder = {"Command1", "Command2"},
    };
}

// Three blocks make up the page: options with separate names, four option arrays, and five typed
// boxes. The lists are prepared first, because the returned definition only places them and
// repeats their control names in the tab order.
ScreenDefinition s_r_sm_vpr()
{
    // The position in this list carries meaning. It fixes where the yes stands in each verdict
    // stack, and it matches the digits of block 3 less one: "додатка" is at index 2 and its digit
    // is 3.
    const std::vector<std::string> roles{"підмета", "присудка", "додатка", "означення", "обставини"};
    // A copy, so that the change at index 4 reaches only the item that uses it, Option8; the other
    // three items share the list above.
    std::vector<std::string> rolesAsWritten = roles;
    rolesAsWritten[4] = "обствини";

    // Each stack holds one yes, placed at the index of the right role. For "птах" the role is the
    // predicate, index 1, so p22 comes second and n22a to n22d fill the other places in order.
    const std::vector<RoleItem> items{
        {"Іменник", "колібрі", "у реченні виконує роль", "Label8", "Label9", "Label10", "Option6", roles,
         {yes("p21"), no("n21a"), no("n21b"), no("n21c"), no("n21d")}},
        {"Іменник", "птах", "у реченні виконує роль", "Label11", "Label12", "Label13", "Option7", roles,
         {no("n22a"), yes("p22"), no("n22b"), no("n22c"), no("n22d")}},
        {"Іменник", "в повітрі", "у реченні виконує роль", "Label14", "Label15", "Label16", "Option8", rolesAsWritten,
         {no("n23a"), no("n23b"), no("n23c"), no("n23d"), yes("p23")}},
        {"Іменник", "в напрямку", "у реченні виконує роль", "Label17", "Label18", "Label19", "Option9", roles,
         {no("n24a"), no("n24b"), no("n24c"), no("n24d"), yes("p24")}},
    };
    std::vector<Node> roleItems;
    for (const RoleItem& r : items)
        roleItems.push_back(roleItem(r));

    // Each digit from 1 to 5 is the key of one row. In the third sentence "школи" qualifies
    // "Будинок", so it is an attribute and its key is 4. The number that opens a sentence is plain
    // text and must be edited by hand if rows are moved.
    const std::vector<SchoolRow> school{
        {"Text1", "1. Служба в армії для хопців - це друга школа.", "Label24", "2", "p31", "n31"},
        {"Text2", "2. Діти люблять свою чупурненьку школу.", "Label25", "3", "p32", "n32"},
        {"Text3", "3. Будинок школи - окраса селища.", "Label26", "4", "p33", "n33"},
        {"Text4", "4. У школі  працюють гуртки художньої самодіяльності.", "Label27", "5", "p34", "n34"},
        {"Text5", "5. Моя школа розташована у мальовничому парку.", "Label28", "1", "p35", "n35"},
    };
    std::vector<Node> schoolRows;
    for (const SchoolRow& r : school)
        schoolRows.push_back(schoolRow(r));

    // The names must match the controls built below. Block 1 is walked by number, which runs down
    // the columns of its grid: Option1(0) and Option2, then Option3 and Option4, then Option5.
    std::vector<std::string> order{"VScroll1", "Option1(0)", "Option2", "Option3", "Option4", "Option5"};
    // Adds twenty names, from Option6(0) to Option9(4). The bounds repeat the four items and five
    // captions above, so a new item or caption needs a change here as well.
    for (int array = 6; array <= 9; ++array) {
        for (int member = 0; member <= 4; ++member)
            order.push_back("Option" + std::to_string(array) + "(" + std::to_string(member) + ")");
    }
    // Text1 to Text5 follow the order of the rows in block 3; a sixth row would need a higher
    // bound.
    for (int i = 1; i <= 5; ++i)
        order.push_back("Text" + std::to_string(i));
    order.push_back("Command1");

    // Must come before the key of block 3, whose labels borrow its instruction style. The same
    // object is handed to the screen at the end, so the key and the page draw on one look.
    Look look;
    look.option = font::bold;

    // The instruction of block 3 runs on from under its first line into a
    // narrow label at the right.
    const Node key = row({
        label("Якщо іменник у реченні виступає підметом, - поставте цифру 1,", look.instruction,
              {.name = "Label22", .wrap = false}),
        label("присудком - 2, додатком - 3, означенням - 4, обставиною - 5.", look.instruction,
              {.name = "Label23", .width = 1560}),
        stretch(),
    }, {.spacing = 120, .indent = 855});

    // The frame is 20480 high against a client height of 7875, so the page needs its scroll range.
    // The closing button is given to the bar and not to the scrolled content.
    return {
        .name = "s_r_sm_vpr",
        .client = {10455, 7875},
        .frame = Frame{.size = {10215, 20480}, .heading = heading, .colour = colour::peach},
        .scroll = Scroll{.max = 11767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("s_r_sm_vpr")},
                                          {.face = face::paleYellow})}},
        .content = column({
            exerciseBlock({
                .title = {"Плюс завдання", "Label1"},
                .pencils = "Image1",
                .instruction = {{"Прочитайте уважно текст, визначте синтаксичну роль іменника.", "Label2"}},
                .body = {
                    label("     Сонце сіло. На далекому обрії ще жевріє краєчком блискучий диск. Радіє земля, "
                          "і високі могили всміхаються срібною росою. У похилих долинах клубочиться запашний "
                          "туман. Високо в небі жайворонки співають вечірню пісню.",
                          text, {.name = "Label3"}),
                    column({
                        label("У тексті іменники виступають у ролі:", question, {.name = "Label4"}),
                        grid({.rows = {{ownOption("Option1(0)", "підмета", yes("p11")),
                                        ownOption("Option3", "додатка", yes("p13")),
                                        column({standaloneOption({.name = "Option5", .caption = "обставини",
                                                                  .label = yes("p15"), .labelBeside = false}),
                                                row({verdicts({yes("p15")})}, {.indent = 240})},
                                               {.spacing = 30})},
                                       {ownOption("Option2", "присудка", no("n12")),
                                        ownOption("Option4", "означення", no("n14"))}},
                              .hspacing = 120,
                              .vspacing = 90,
                              .columnWidths = {3600, 3600},
                              .valign = VAlign::Top}),
                    }, {.spacing = 150, .indent = 360, .top = 120}),
                },
                .picture = picture("Image3", Picture::owl_teacher, {2535, 2535}),
                .bodyBeside = 1,
            }),
            exerciseBlock({
                .title = {"Мовне протиборство", "Label5"},
                .pencils = "Image2",
                .instruction = {{"Прочитайте речення, дайте відповідь на питання.", "Label6"}},
                .body = {
                    label("Колібрі - єдиний птах, який може нерухомо висіти в повітрі і навіть літати в "
                          "зворотному напрямку.",
                          text, {.name = "Label7"}),
                    column(roleItems, {.spacing = 420, .indent = 360, .top = 120}),
                },
            }),
            exerciseBlock({
                .title = {"Знак рівності", "Label20"},
                .pencils = "Image4",
                .instruction = {{"З'ясуйте, яким ченом речення виступає іменник школа. Встановіть відповідність.",
                                 "Label21"}},
                .body = {
                    key,
                    column(schoolRows, {.spacing = 270, .indent = 855, .top = 120}),
                },
            }),
        }, {.spacing = 1140}),
        .tabOrder = order,
        .look = look,
    };
}

} // namespace formation_spelling
