// Number: the lesson "число", its two pages on the nouns that have only one
// number, and its exercise page.
#include "categories.h"
#include "lesson_text.h"

using namespace page;

namespace categories {

namespace {

const std::string pageHeading = "іменник (число)";

// The lessons' text styles.
const Style forExample{font::boldItalic, colour::black};
const Style term{font::bold, colour::darkRed};
const Style strong{font::bold, colour::black};
const Style linkStyle{font::bold, colour::darkBlue};

// "Наприклад:" and its examples beside it; the examples wrap under themselves.
Node examples(std::string words)
{
    // The lead-in may not wrap, so a long list breaks only inside its own label.
    return row({label("Наприклад:", forExample, {.wrap = false}), label(std::move(words), example)},
               {.spacing = 60});
}

// A group of nouns: its name, and under it its examples.
Node group(std::string name, const Style& style, std::string words)
{
    // The examples sit in a row of their own, although it holds one node, because the indent of
    // 240 must apply to them and not to the name above.
    return column({label(std::move(name), style), row({examples(std::move(words))}, {.indent = 240})},
                  {.spacing = 30});
}

} // namespace

// "вправи" and the two links show another page and leave this one shown. im_odn relies on that, as
// its return button hides im_odn and shows nothing. "далі" shows vidminku and then hides this
// page. If the im_odn link were made to hide this page too, the button that comes back would need
// a show("im_chus").
ScreenDefinition im_chus()
{
    // The variable is already in scope inside its own initialiser, yet face::lightGrey does not
    // refer to it, since a name before :: is looked up among namespaces and types and not among
    // variables.
    const Button face{.face = face::lightGrey};

    // Designated initialisers must come in the order in which ScreenDefinition declares its
    // members, so a field added here has to go in its declared place or the code will not compile.
    return {
        .name = "im_chus",
        .client = {9300, 6675},
        .frame = Frame{.size = {9300, 6675}, .heading = pageHeading, .colour = colour::grey},
        .content = column({
            row({
                picture("Image1", Picture::professor, {1935, 2295}),
                column({
                    para({text("     Більшість іменників має два числа -"), text(" "), run(term, "однину і множину.")}),
                    para({text("Іменники, що мають форми однини і множини, передають кількісне протиставлення"),
                          text(" "), run(strong, "\"один\" - \"багато\".")}),
                    examples("дорога - доріг, вечір -вечори, традиція - традиції, край - краї, рік - роки."),
                }, {.spacing = 120, .top = 120}),
            }, {.spacing = 180}),
            para({text("     Для вираження категорії числа іменники мають систему закінчень: у кожному відмінку "
                       "закінченню однини протиставляється закінчення множини.")}),
            examples("країна - країни, країни - країн, країні - країнам, країну - країни, країною - країнами, "
                     "у країні - у країнах."),
            label("     Іменники, у яких не виявляються ознаки лічби, мають тільки форму однини або тільки "
                  "форму множини.",
                  term),
            row({
                button("Command2", "вправи", {show("im_chus_vpr")}, face),
                column({
                    link("Label11", " Іменники, що мають тільки однину", {show("im_odn")}, linkStyle, {.wrap = false}),
                    link("Label12", "Іменники, що мають тільки множину", {show("im_mnog")}, linkStyle,
                         {.wrap = false}),
                }, {.spacing = 90}),
            }, {.spacing = 480, .indent = 240, .valign = VAlign::Centre}),
            stretch(),
            row({
                button("Command1", "зміст", {hide("im_chus")}, face),
                button("Command3", "далі", {show("vidminku"), hide("im_chus")}, face),
            }, {.spacing = 360, .align = Align::Centre}),
        }, {.spacing = 225}),
        .tabOrder = {"Command1", "Command2", "VScroll1", "Command3"},
        // A scroll bar beyond the right edge of the client area, never seen, that moves nothing.
        .onWindow = {at(9300, 0, 135, 30, scrollBar("VScroll1"))},
    };
}

ScreenDefinition im_odn()
{
    return {
        .name = "im_odn",
        .client = {9300, 6675},
        .frame = Frame{.size = {9300, 6675}, .heading = pageHeading, .colour = colour::white},
        .content = row({
            picture("Image1", Picture::scroll_quill, {3135, 6015}),
            column({
                label("Іменники, що мають тільки однину", term),
                group("Збірні", term, "людство, рідня, учительство, ректорат, пір'я, листя, насіння."),
                group("Речовинні", term, "вугілля, молоко, цукор, кисень, сметана, пиво, залізо, свинець"),
                group("Слова з абстрактним значенням", term,
                      "щастя, мудрість, істина, патріотизм, слава, співпраця, правда."),
                group("Власні назви", term, " Україна, Київ, Дніпро, Хрещатик, Богдан, \"Дивослово\". "),
                stretch(),
                row({button("Command1", "повернутися", {hide("im_odn")})}, {.align = Align::Centre}),
            }, {.spacing = 240, .top = 240}),
        }, {.spacing = 240}),
        .tabOrder = {"Command1"},
    };
}

// The frame is 11295 high in a client area of 6735, so the page scrolls, and its button is kept in
// bar instead of content. The limit of 4500 is a literal, not computed from these heights, so
// whoever adds a group must look again at both the frame height and the limit.
ScreenDefinition im_mnog()
{
    // The last three groups take this black style, while the first four use the dark red term.
    const Style name{font::bold, colour::black};

    return {
        .name = "im_mnog",
        .client = {9480, 6735},
        .frame = Frame{.size = {9225, 11295}, .heading = pageHeading, .colour = colour::highlightText},
        .scroll = Scroll{.max = 4500},
        .bar = Buttons{.colour = colour::buttonFace,
                       .buttons = {button("Command1", "повернутися", {show("im_chus"), hide("im_mnog")})}},
        .content = row({
            picture("Image1", Picture::scroll_quill, {3135, 5655}),
            column({
                label("Іменники, що мають тільки множину", term),
                group("Назви конкретних предметів парної або симетричної будови", term,
                      "ножиці, двері, сани, ковзани, ночви, штани, окуляри, окуляри, ворота, вила, граблі, "
                      "куранти, лапки."),
                group("Речовинні", term, "вершки, макарони, дріжджі, консерви, парфуми, ліки."),
                group("Назви сукупності людей і предметів (збірні)", term, "діти, гроші, копалини, надра."),
                group("Назви часових понять, обрядів, процесів", term,
                      "роковини, канікули,заручини, хрестини, входини, іменини, приморозки, сутінки, походеньки."),
                group("Назви ігор.", name, "шахи, шашки, піжмурки."),
                group("Назви абстрактних понять (із суфіксом -ощ-)", name,
                      "заздрощі, ревнощі, хвастощі, пахощі, прикрощі, лінощі."),
                group("Деякі власні назви.", name, "Чернівці, Черкаси, Суми, Жовті Води, Афіни, Піренеї, Кордільєри. "),
            }, {.spacing = 420, .top = 240}),
        }, {.spacing = 240}),
        .tabOrder = {"VScroll1", "Command1"},
    };
}

namespace {

// The items stand under the block titles, right of the pencils.
constexpr int bodyIndent = 855;

// A row of the second block: the box with its words, and the row's label.
struct RowCheck {
    const char* box;
    const char* words;
    bool right;       // whether ticking the box is right
    // The prefix agrees with right: "p23" for a right row, "np21" for a wrong one. Nothing checks
    // the two against each other, as the code chooses between yes and no by right alone, so
    // changing an answer means editing both.
    const char* label;
};

// A row of the third block: the bare box, the word, the box's label.
struct WordCheck {
    // Four of the five members are const char* and the table fills them by position, so two
    // swapped strings would still compile.
    const char* box;
    const char* label;   // the word's label
    const char* word;
    bool right;
    const char* verdict;
};

// One Verdict goes to two places: to the box, which has to know its label, and to verdicts, which
// gives that label the third cell. labelBeside is false because the word stands between them. For
// "Прилуки" right is true and both get yes("p33"); for "Японія" both get no("np31").
std::vector<Node> wordCheckCells(const WordCheck& r)
{
    const Verdict verdict = r.right ? yes(r.verdict) : no(r.verdict);
    return {
        check({.box = r.box, .mode = CheckMode::ShowOnce, .label = verdict, .labelBeside = false}),
        label(r.word, body, {.name = r.label, .wrap = false}),
        verdicts({verdict}),
    };
}

// A row of the fourth block: the noun, its box and the pair right of the box.
struct TypedRow {
    const char* label;
    const char* word;
    const char* box;
    // The expected plural, or "-" for a noun that has none, as the block's instruction asks:
    // "Вечір" has "вечори", "Цемент" has "-".
    const char* key;
    const char* item;   // "41" gives pr41 and np41
};

// The prefix is wrapped in std::string because two const char* values cannot be added. The width
// of 1215 is repeated in typedWidth in im_chus_vpr, where 1215 + 90 + 1620 = 2925 sets the column
// for this second cell, so the two must change together.
std::vector<Node> typedCells(const TypedRow& r)
{
    return {
        label(r.word, body, {.name = r.label, .wrap = false}),
        typed({.box = r.box, .key = r.key, .right = std::string("pr") + r.item, .wrong = std::string("np") + r.item,
               .width = 1215}),
    };
}

} // namespace

ScreenDefinition im_chus_vpr()
{
    const Button face{.face = face::paleYellow};
    // Block 1 has one verdict pair for all its words. The names must match the yes("p1") and
    // no("np1") laid out under the words, otherwise a pick would refer to labels that the page
    // does not place.
    const SharedPair pair{"p1", "np1"};
    auto right = [&](const char* name, const char* text) { return word(name, text, Pick::right, pair); };
    auto wrong = [&](const char* name, const char* text) { return word(name, text, Pick::wrong, pair); };

    // The second block: the rows one under another at an even pitch, the
    // labels in a column right of the longest row, and a thin opaque label
    // standing across the gap between rows 6 and 7.
    const std::vector<RowCheck> rows{
        {"Check17", "Канікули, Донбас,терези, хащі, веселощі, іменини.", false, "np21"},
        {"Check18", "Мідь, боротьба, нафта, джунглі, лінощі, Карпати.", false, "np22"},
        {"Check19", "Перекис, молодь, Волгоград, тюлька, сировина.", true, "p23"},
        {"Check20", "Волейбол, слава, бадмінтон, квасолиння, Петро.", true, "p24"},
        {"Check21", "Смола, каша, регбі, гречка, садівництво, осінь.", false, "np25"},
        {"Check22", "Сміття, привид, вишняк, селянство, біга, кліщі.", false, "np26"},
        {"Check23", "Кава, юшка, доба, людство, солома, гайвороння.", true, "p27"},
        {"Check24", "Щастя, золото, сором'язливість, жнива, бобові.", false, "np28"},
    };
    constexpr int pitch = 420;
    constexpr int verdictsAt = 6300;
    std::vector<Placed> checks;
    // Each row puts two nodes on the canvas at one height. For Check20, i is 3 and y is 3 * 420 =
    // 1260, so the box with its caption goes to (0, 1260) and yes("p24") to (6300, 1260).
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowCheck& r = rows[i];
        const Verdict verdict = r.right ? yes(r.label) : no(r.label);
        const int y = static_cast<int>(i) * pitch;
        checks.push_back(at(0, y, check({.box = r.box, .caption = r.words, .label = verdict, .labelBeside = false})));
        checks.push_back(at(verdictsAt, y, verdicts({verdict})));
    }
    // The label stands at x = 6300 - 300 = 6000 and y = 5 * 420 + 210 = 2310. Being 255 high it
    // ends at 2565 and so crosses y = 2520, where the seventh row begins. The 5 is fixed, so a row
    // inserted higher up in the table would not move the label.
    checks.push_back(at(verdictsAt - 300, 5 * pitch + pitch / 2,
                        label("Label29", {font::toolkit},
                              {.name = "Label29", .width = 15, .opaque = true, .height = 255, .clip = true})));

    // The boxes are Check1 to Check16 in table order, just below the numbers of block 2, so one
    // loop can count through both blocks. In a verdict name the digit after the prefix is the
    // block and the rest is the row: "p310" is row 10 of block 3.
    const std::vector<WordCheck> words3{
        {"Check1", "Label32", "Японія", false, "np31"},      {"Check2", "Label33", "земляцтво", false, "np32"},
        {"Check3", "Label34", "Прилуки", true, "p33"},       {"Check4", "Label35", "білизна", false, "np34"},
        {"Check5", "Label36", "ночви", true, "p35"},         {"Check6", "Label37", "весілля", false, "np36"},
        {"Check7", "Label38", "хрестини", true, "p37"},      {"Check8", "Label39", "танці", true, "p38"},
        {"Check9", "Label40", "посиденьки", true, "p39"},    {"Check10", "Label41", "дороги", true, "p310"},
        {"Check11", "Label42", "косовиця", false, "np311"},  {"Check12", "Label43", "копалини", true, "p312"},
        {"Check13", "Label44", "середовище", false, "np313"}, {"Check14", "Label45", "Семигори", true, "p314"},
        {"Check15", "Label46", "сестри", false, "np315"},    {"Check16", "Label47", "гуси", true, "p316"},
    };
    std::vector<std::vector<Node>> cells3;
    for (const WordCheck& r : words3)
        cells3.push_back(wordCheckCells(r));

    // The boxes run from Text35 to Text48 without a gap, and the loop that lists them for the
    // keyboard has those two numbers written in. A fifteenth noun would need a higher bound there.
    const std::vector<TypedRow> words4{
        {"Label48", "Вечір", "Text35", "вечори", "41"},   {"Label49", "Сміливість", "Text36", "-", "42"},
        {"Label50", "Батурин", "Text37", "-", "43"},      {"Label51", "Місто", "Text38", "міста", "44"},
        {"Label52", "Ясен", "Text39", "ясени", "45"},     {"Label53", "Голова", "Text40", "голови", "46"},
        {"Label54", "Цемент", "Text41", "-", "47"},       {"Label55", "Удай", "Text42", "-", "48"},
        {"Label56", "Олівець", "Text43", "олівці", "49"}, {"Label57", "Рік", "Text44", "роки", "410"},
        {"Label58", "Степ", "Text45", "степи", "411"},    {"Label59", "Олія", "Text46", "-", "412"},
        {"Label60", "Київ", "Text47", "-", "413"},        {"Label61", "Дніпро", "Text48", "-", "414"},
    };
    std::vector<std::vector<Node>> cells4;
    for (const TypedRow& r : words4)
        cells4.push_back(typedCells(r));

    // Keyboard order: block 2 from the bottom row up, block 3 right column
    // then left, each from the bottom up, block 4 top to bottom.
    std::vector<std::string> order;
    // Check24 to Check17 are block 2 and Check16 to Check1 are block 3, so a single countdown
    // covers both. The words of block 1 are not in the keyboard order.
    for (int i = 24; i >= 1; --i)
        order.push_back("Check" + std::to_string(i));
    for (int i = 35; i <= 48; ++i)
        order.push_back("Text" + std::to_string(i));
    order.insert(order.end(), {"VScroll1", "Command1", "Command2"});

    // The verdicts are 12 pt but in the third block, where they are 9.75 pt.
    const Look look{.verdict = font::boldItalic.at(12)};
    // Starting from a copy keeps third equal to look in everything but the verdict font, even if
    // look gains further settings.
    Look third = look;
    third.verdict = font::boldItalic;

    const int typedWidth = 1215 + 90 + 1620;   // the box and its pair
    // The cell vectors and checks are moved into the content and must not be used afterwards. The
    // canvas is 6300 + 1800 = 8100 wide and 7 * 420 + 255 = 3195 high; the 7 is the index of the
    // last row, so a ninth row needs an 8 there. As on im_mnog, the scroll limit is set by hand
    // and does not follow the frame height.
    return {
        .name = "im_chus_vpr",
        .client = {11205, 6945},
        .frame = Frame{.size = {10950, 24000}, .heading = pageHeading, .colour = colour::peach},
        .scroll = Scroll{.max = 15600},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {
                           button("Command1", "повернутися", {hide("im_chus_vpr"), show("im_chus")}, face),
                           button("Command2", "далі", {hide("im_chus_vpr"), show("vidminku")}, face),
                       }},
        .content = column({
            row({
                picture("Image5", Picture::owl_teacher, {2535, 2775}),
                exerciseBlock({
                    .title = {"Мовознай", "Label1"},
                    .pencils = "Image1",
                    .instruction = {{"Вкажіть на іменники, які вживаються тільки в однині.", "Label2"}},
                    .body = {column({
                        words({right("label3", "Студентство,"), wrong("Label4", "ворота,"), wrong("Label5", "сіни,"),
                               right("Label6", "телебачення,"), wrong("Label7", "фінанси,"),
                               wrong("Label8", "дріжджі,")}),
                        words({right("Label9", "програмування,"), wrong("Label10", "змилини,"),
                               wrong("Label11", "хрестини,"), wrong("Label12", "побігеньки,"),
                               right("Label13", "молоко,")}),
                        words({right("Label14", "Тернопіль,"), wrong("Label15", "дорога,"), right("Label16", "листя,"),
                               wrong("Label17", "хмара,"), right("Label18", "ходьба,"), right("Label19", "людство,"),
                               wrong("Label20", "перо,")}),
                        words({right("Label21", "чорнило,"), wrong("Label22", "артист,"), wrong("Label23", "Альпи.")}),
                        row({verdicts({yes("p1"), no("np1")})}, {.indent = 1500}),
                    }, {.spacing = 90, .indent = bodyIndent})},
                }),
            }, {.spacing = 240}),
            exerciseBlock({
                .title = {"Пастка", "Label24"},
                .pencils = "Image2",
                .instruction = {{"Вкажіть рядки, у яких іменники вживаються тільки в однині.", "Label25"}},
                .body = {row({canvas({verdictsAt + 1800, 7 * pitch + 255}, std::move(checks))},
                             {.indent = bodyIndent})},
            }),
            exerciseBlock({
                .title = {"Пастка", "Label26"},
                .pencils = "Image3",
                .instruction = {{"Вкажіть іменники, які вживаються тільки в множині.", "Label27"}},
                .body = {row({rowsInColumns(2, std::move(cells3),
                                            {.hspacing = 120, .vspacing = 180,
                                             .columnWidths = {255, 1500, 1455, 600, 255, 1500, 1455}})},
                             {.indent = bodyIndent})},
                .look = third,
            }),
            exerciseBlock({
                .title = {"Моделювання слів", "Label28"},
                .pencils = "Image4",
                .instruction = {{"Утворіть форму множини від поданих іменників (де не можна  утворити - поставте "
                                 "\"-\").",
                                 "Label30"}},
                .body = {row({rowsInColumns(2, std::move(cells4),
                                            {.hspacing = 120, .vspacing = 165,
                                             .columnWidths = {1200, typedWidth, 600, 1200, typedWidth}})},
                             {.indent = bodyIndent})},
            }),
        }, {.spacing = 1440}),
        .tabOrder = order,
        .look = look,
    };
}

} // namespace categories
