// Gender: the lesson "рід" and its exercise page.
#include "categories.h"
#include "lesson_text.h"

using namespace page;

namespace categories {

namespace {

// The lesson's text styles.
const Style term{font::boldItalic, colour::darkRed};
// Same font as the gender terms but black; used for the one term inside the warning paragraph.
const Style plainTerm{font::boldItalic, colour::black};
// Larger than the section heading below, which has the same weight and colour, so that the warning
// stands out.
const Style warning{font::bold.at(12), colour::darkRed};
const Style heading{font::bold, colour::darkRed};

// A gender name and its examples, on a line of their own, set in from the text.
Paragraph genderLine(const char* gender, const char* examples, int above)
{
    // Returns a Paragraph and not a Node because the lines go into flow(), which leads the text
    // past the picture. The space above is left to the caller: the first gender line passes 90 to
    // stand clear of the introduction, the next two pass 30 to stay together as a list.
    return {.runs = {run(term, gender), text(" "), eg(examples)}, .indent = 360, .above = above};
}

} // namespace

// Opens the exercise page on top of itself: the exercises button shows rid_im_vpr and hides
// nothing. That is why the return button there needs only to hide its own page, and why the next
// button there hides rid_im too. Adding a hide to the exercises button would leave the pupil
// without a lesson to return to.
ScreenDefinition rid_im()
{
    // One face for all three bar buttons, so the bar stays uniform.
    const Button face{.face = face::lightGrey};

    // Several lines are broken by hand with lineBreak(), chosen for this frame width and these
    // fonts; after changing either, look at where the lines end. The leading blanks in the longer
    // paragraphs are their first-line indent and belong to the text. In the tab order the scroll
    // bar comes first and the exercises button last, although that button is first in the bar.
    return {
        .name = "rid_im",
        .client = {9600, 6765},
        .frame = Frame{.size = {9375, 9735}, .heading = "іменник (рід)", .colour = colour::grey},
        .scroll = Scroll{.max = 2500},
        .bar = Buttons{.colour = colour::grey,
                       .buttons = {
                           button("Command1", "вправи", {show("rid_im_vpr")}, face),
                           button("Command4", "зміст", {hide("rid_im"), show("zmist")}, face),
                           button("Command5", "далі", {hide("rid_im"), show("im_chus")}, face),
                       }},
        .content = column({
            // The second paragraph runs on from beside the picture to under it.
            flow({
                .picture = "Image1",
                .which = Picture::professor,
                .size = {1935, 2175},
                .paragraphs = {
                    {.runs = {text("   Кожен іменник, за винятком тих, що вживаються лише в множині, належить до "
                                   "одного з трьох родів:")},
                     .above = 60},
                    genderLine("чоловічого", "(вітер, шлях, кінь, клен, орел);", 90),
                    genderLine("жіночого", "(подорож, клуня, тигриця, галузь);", 30),
                    genderLine("середнього", "(знання, поле, листя, сонце, латаття).", 30),
                    {.runs = {text("   Окрему групу становлять іменники, які можуть називати осіб як чоловічої, так і "
                                   "жіночої статі. Це іменники "),
                              run(term, "спільного роду."), lineBreak(),
                              text("Вони називають людей за їхніми діями, вчинками, рисами характеру або зовнішніми "
                                   "ознаками й закінчуються на "),
                              eg("-а (-я)"), text(": "), eg("плакса,"), lineBreak(),
                              eg("сирота, базіка, непосида. каліка, п'яниця, розмазня. "),
                              text("Рід такого іменника визначають за його синтаксичним зв'язком з іншими словами "
                                   "(прикметниками, займенниками, дієсловами), тобто за контекстом: "),
                              eg("відповідальний староста, бідолаха поїхала, наша непосида.")},
                     .above = 90},
                },
            }),
            column({
                label("УВАГА!", warning, {.align = Align::Centre}),
                para({text("   Назви осіб за професією чи родом діяльності можуть позначати як чоловіків, так і "
                           "жінок, проте граматично належать до "),
                      run(plainTerm, "чоловічого роду:"), text(" "), eg("інженер,"), lineBreak(),
                      eg("професор, дипломат, юрист, посол, директор, суддя, доцент.")}),
                para({text("   Від деяких із них утворюють назви жінок, але такі слова мають обмежене "
                           "стилістичне вживання: "),
                      eg("вчителька, секретарка, поетеса.")}),
            }, {.spacing = 120}),
            column({
                label("Рід незмінюваних іменників", heading, {.align = Align::Centre}),
                para({text("1. Власні назви мають рід відповідно до загальної назви:"), text(" "),
                      eg("Екзюпері (письменник),"), lineBreak(),
                      eg("Жорж Санд (письменниця), Юманіте (газета).")}),
                para({text("2. Абревіатури мають рід основного слова:"), text(" "), eg("вуз, загс.")}),
                para({text("3. Серед іншомовних слів назви неістот мають переважно середній рід:"), text(" "),
                      eg("бюро, журі, рагу,"), lineBreak(),
                      eg("кашне, пенсне, меню, кіно."), lineBreak(),
                      text("Назви істот  мають рід відповідно до статі:"), text(" "),
                      eg("ця леді, цей аташе, той кенгуру.")}),
            }, {.spacing = 75}),
        }, {.spacing = 240}),
        .tabOrder = {"VScroll1", "Command4", "Command5", "Command1"},
    };
}

namespace {

// Item rows stand under the block title, right of the pencils.
constexpr int bodyIndent = 855;

// A row of a typed block: the word, its box and the verdict pair right of the box.
struct TypedRow {
    // Control name of the word's label, not its text.
    const char* label;
    const char* word;
    // Control name of the box. It has to be listed in the page's tab order by hand, since the rows
    // are not used to build that list.
    const char* box;
    // The expected answer: a gender abbreviation such as "сп" in one block, a whole noun in the
    // other, or "-" where the pupil is to say that no feminine form exists.
    const char* key;
    // The first digit is the block, the rest the row: "210" is row 10 of block 2, and "31" is row
    // 1 of block 3. With one digit for the block, names from different blocks cannot meet.
    const char* item;   // the item's place in the verdict-label names: "21" gives pr21 and npr21
};

// Two columns of typed rows, the first half on the left; the boxes of each
// column stand one under another.
Node typedColumns(const std::vector<TypedRow>& rows, int boxWidth, std::vector<int> wordWidths, int between)
{
    // Hides the page function word() inside this function, so a clickable word cannot be made here
    // without renaming the style.
    const Style word{font::regular, colour::black};
    // Two cells for each row: the word, and the box together with its verdict pair.
    std::vector<std::vector<Node>> cells;
    for (const TypedRow& r : rows) {
        // The pair's names are put together from the item, so "21" gives pr21 and npr21. Unlike
        // the sayings in animacy.cpp, the pair is left beside its box and needs no cell of its
        // own, which is why the width below has to allow for it.
        cells.push_back({
            label(r.word, word, {.name = r.label, .wrap = false}),
            typed({.box = r.box, .key = r.key, .right = std::string("pr") + r.item,
                   .wrong = std::string("npr") + r.item, .width = boxWidth}),
        });
    }
    // With boxes of 975 this gives 2685, with boxes of 1815 it gives 3525. The 90 and 1620 restate
    // the room that typed() takes beside its box, so they must follow if that layout changes.
    const int typedWidth = boxWidth + 90 + 1620;   // the box and the pair beside it
    // Five widths: two for the left column, the gap between, two for the right. wordWidths is read
    // at 0 and 1 without a check, so the caller must pass two values. Twenty rows split into ten
    // and ten, twelve into six and six. The wider block is nearly full: 900 + 3525 + 180 + 1300 +
    // 3525 is 9430, and with the indent 10285 of a frame of 10815, which leaves 530 for the
    // spacing between columns. cells is moved from and must not be used after this.
    return row({rowsInColumns(2, std::move(cells),
                              {.hspacing = 120,
                               .vspacing = 75,
                               .columnWidths = {wordWidths[0], typedWidth, between, wordWidths[1], typedWidth}})},
               {.indent = bodyIndent});
}

// A row of the last block: the phrase, the list right after it, the pair.
Node phraseRow(const char* name, const char* phrase, const char* list, int key, const char* item,
               const std::vector<std::string>& entries, int wrapWidth = 0)
{
    // A width of 0, the default, means a phrase on one line; a positive width both limits the
    // label and lets it wrap. The seventh phrase, the longest, passes 4000 so that its list still
    // has room to the right.
    const bool wraps = wrapWidth > 0;
    // A wrapped phrase is aligned at the bottom, which puts the list level with its last line,
    // where reading ends; a phrase on one line is centred against the list. The item forms the
    // verdict names as in the typed rows, so "51" gives pr51 and npr51.
    return row({
        label(phrase, {font::regular, colour::black}, {.name = name, .width = wrapWidth, .wrap = wraps}),
        choice({.list = list, .entries = entries, .key = key, .right = std::string("pr") + item,
                .wrong = std::string("npr") + item}),
    }, {.spacing = 90, .valign = wraps ? VAlign::Bottom : VAlign::Centre});
}

} // namespace

// Five blocks of three kinds: words to click in the first and fourth, typed answers in the second
// and third, lists to choose from in the fifth. Clicked words share one verdict pair for the whole
// block, while each typed or chosen answer has its own. Control names are written out by hand and
// numbered straight through the page, from Label1 to Label92, so a row put in the middle needs a
// name outside that run or a renumbering.
ScreenDefinition rid_im_vpr()
{
    // Used by both bar buttons; pale yellow also marks the other exercise pages, where the lessons
    // have light grey.
    const Button face{.face = face::paleYellow};
    // Must match the names in the verdict row that closes the first block. Whether a word is right
    // is set by its Pick and not worked out from its text: "соня," is right, but the capitalised
    // "Соня." at the end is wrong.
    const SharedPair first{"pr1", "npr1"};
    // A pair apart from the first block's, so a click in the fourth block is answered under its
    // own words and leaves the earlier verdict as it was.
    const SharedPair fourth{"pr4", "npr4"};
    // The position in this list is the answer key of the last block, counted from 0: key 5 is
    // "роззява", key 0 is "білоручка" and key 13 is "крутиголова". Sorting the list or inserting a
    // noun would shift the keys without any error, so the phrase rows must be changed with it. The
    // fourteen phrases use each position once, and every list offers all fourteen nouns.
    const std::vector<std::string> nouns{"білоручка", "вереда", "самоук", "листоноша", "дока", "роззява", "базіка",
                                         "неотеса", "нездара", "варивода", "зайдиголова", "сусіда", "пустомеля",
                                         "крутиголова"};

    // The tab order takes the 32 text boxes and the 14 lists in page order, then the scroll bar
    // and the bar buttons; the clickable words are left out of it. A new typed or list row needs
    // an entry there as well as in its block. The look is set for the whole page, so its 12 pt
    // verdicts hold in all five blocks, whereas cast_im_vpr sets them for its first block alone.
    // As the content grows, frame height and scroll maximum have to be raised by hand.
    return {
        .name = "rid_im_vpr",
        .client = {11070, 6975},
        .frame = Frame{.size = {10815, 26480}, .heading = "іменник (рід)", .colour = colour::peach},
        .scroll = Scroll{.max = 18100},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {
                           button("Command1", "повернутися", {hide("rid_im_vpr")}, face),
                           button("Command2", "далі", {hide("rid_im_vpr"), show("im_chus"), hide("rid_im")}, face),
                       }},
        .content = column({
            row({
                picture("Image6", Picture::owl_teacher, {2535, 2775}),
                exerciseBlock({
                    .title = {"Впіймай слово", "Label1"},
                    .pencils = "Image1",
                    .instruction = {{"Вкажіть іменники спільного роду.", "Label2"}},
                    .body = {column({
                        words({word("Label3", "Валя,", Pick::right, first),
                               word("Label4", "шлях,", Pick::wrong, first),
                               word("Label5", "листоноша,", Pick::right, first),
                               word("Label6", "нероба,", Pick::right, first),
                               word("Label7", "зайчиха,", Pick::wrong, first),
                               word("Label8", "базіка,", Pick::right, first)}),
                        words({word("Label9", "зморшка,", Pick::wrong, first),
                               word("Label10", "роззява,", Pick::right, first),
                               word("Label11", "каліка,", Pick::right, first),
                               word("Label12", "дівчинка,", Pick::wrong, first),
                               word("Label13", "пороша,", Pick::wrong, first),
                               word("Label14", "нікчема,", Pick::right, first)}),
                        words({word("Label15", "соня,", Pick::right, first),
                               word("Label16", "мужність,", Pick::wrong, first),
                               word("Label17", "пустомеля,", Pick::right, first),
                               word("Label18", "зануда,", Pick::right, first),
                               word("Label19", "кривляка,", Pick::right, first),
                               word("Label20", "сойка,", Pick::wrong, first)}),
                        words({word("Label21", "черепаха,", Pick::wrong, first),
                               word("Label22", "Соня.", Pick::wrong, first)}),
                        row({verdicts({yes("pr1"), no("npr1")})}, {.indent = 1500}),
                    }, {.spacing = 90, .indent = bodyIndent})},
                }),
            }, {.spacing = 240}),
            exerciseBlock({
                .title = {"Дослідження-пошук", "Label23"},
                .pencils = "Image2",
                .instruction = {{"Визначіть рід іменників (жіночий - ж., чоловічий - ч., середній - с., "
                                 "спільний - сп.).",
                                 "Label24"}},
                .body = {typedColumns({
                    {"Label25", "Директор", "Text1", "ч", "21"},
                    {"Label26", "Цеце", "Text2", "ж", "22"},
                    {"Label27", "Сват", "Text3", "ч", "23"},
                    {"Label28", "Дзюдо", "Text4", "с", "24"},
                    {"Label29", "Вуаль", "Text5", "ж", "25"},
                    {"Label30", "Біль", "Text6", "ч", "26"},
                    {"Label31", "Райвно", "Text7", "ч", "27"},
                    {"Label32", "Доцент", "Text8", "ч", "28"},
                    {"Label33", "Спаржа", "Text9", "ж", "29"},
                    {"Label34", "Чистьоха", "Text10", "сп", "210"},
                    {"Label35", "Причепа", "Text11", "сп", "211"},
                    {"Label36", "УНР", "Text12", "ж", "212"},
                    {"Label37", "Математик", "Text13", "ч", "213"},
                    {"Label38", "Жаднюга", "Text14", "сп", "214"},
                    {"Label39", "Дріб", "Text15", "ч", "215"},
                    {"Label40", "Ралі", "Text16", "с", "216"},
                    {"Label41", "Депо", "Text17", "с", "217"},
                    {"Label42", "Онтаріо", "Text18", "с", "218"},
                    {"Label43", "Інженер", "Text19", "ч", "219"},
                    {"Label44", "Кошеня", "Text20", "с", "220"},
                }, 975, {1200, 1200}, 705)},
            }),
            exerciseBlock({
                .title = {"Словотворча пастка", "Label45"},
                .pencils = "Image3",
                .instruction = {{" Утворіть іменники жіночого роду (де це неможливо - постав \"-\").", "Label46"}},
                .body = {typedColumns({
                    {"Label47", "Курсист", "Text21", "курсистка", "31"},
                    {"Label48", "Оратор", "Text22", "ораторка", "32"},
                    {"Label49", "Секретар", "Text23", "секретарка", "33"},
                    {"Label50", "Шофер", "Text24", "-", "34"},
                    {"Label51", "Суддя", "Text25", "-", "35"},
                    {"Label52", "Артист", "Text26", "артистка", "36"},
                    {"Label53", "Міхоноша", "Text27", "-", "37"},
                    {"Label54", "Піаніст", "Text28", "піаністка", "38"},
                    {"Label55", "Бульдозерист", "Text29", "-", "39"},
                    {"Label56", "Скрипаль", "Text30", "скрипачка", "310"},
                    {"Label57", "Турист", "Text31", "туристка", "311"},
                    {"Label58", "Архітектор", "Text32", "-", "312"},
                }, 1815, {900, 1300}, 180)},
            }),
            exerciseBlock({
                .title = {"Злови слово", "Label59"},
                .pencils = "Image4",
                .instruction = {{"Вкажіть на іменники, які можуть позначати осіб чоловічої та жіночої статі.",
                                 "Label60"}},
                .body = {column({
                    words({word("Label61", "Ініціатор,", Pick::wrong, fourth),
                           word("Label62", "староста,", Pick::right, fourth),
                           word("Label63", "видавець,", Pick::right, fourth),
                           word("Label64", "прем'єр,", Pick::wrong, fourth),
                           word("Label65", "студент,", Pick::wrong, fourth),
                           word("Label66", "єхида,", Pick::right, fourth),
                           word("Label67", "учитель,", Pick::wrong, fourth),
                           word("Label68", "філолог,", Pick::right, fourth),
                           word("Label69", "декан,", Pick::right, fourth)}),
                    words({word("Label70", "академік,", Pick::right, fourth),
                           word("Label71", "співак,", Pick::wrong, fourth),
                           word("Label72", "кривляка,", Pick::right, fourth),
                           word("Label73", "нікчема,", Pick::right, fourth),
                           word("Label74", "геолог,", Pick::right, fourth),
                           word("Label75", "біолог,", Pick::right, fourth),
                           word("Label76", "зазнайка.", Pick::right, fourth)}),
                    row({verdicts({yes("pr4"), no("npr4")})}, {.indent = 1500}),
                }, {.spacing = 90, .indent = bodyIndent})},
            }),
            exerciseBlock({
                .title = {"Одним словом", "Label77"},
                .pencils = "Image5",
                .instruction = {{"Виберіть зі списку іменник спільного роду, який замінює словосполучення.",
                                 "Label78"}},
                .body = {column({
                    phraseRow("Label79", "1. Неуважна людина", "Combo1", 5, "51", nouns),
                    phraseRow("Label80", "2. Службовець пошти, який розносить кореспонденцію адресатам", "Combo2",
                              3, "52", nouns),
                    phraseRow("Label81", "3. Той, хто мешкає поруч, поблизу кого-небудь", "Combo3", 11, "53", nouns),
                    phraseRow("Label82", "4. Людина, яка багато і беззмістовно говорить", "Combo4", 12, "54", nouns),
                    phraseRow("Label83", "5. Той, хто цурається фізичної, чорної роботи", "Combo5", 0, "55", nouns),
                    phraseRow("Label84", "6. Знавець своєї справи", "Combo6", 4, "56", nouns),
                    phraseRow("Label85",
                              "7. Неврівноважена людина, вчинки якої позбавлені розсудливості, здорового глузду",
                              "Combo7", 10, "57", nouns, 4000),
                    phraseRow("Label86", "8. Неслухняна дитина", "Combo8", 1, "58", nouns),
                    phraseRow("Label87", "9. Людина, яка багато говорить", "Combo9", 6, "59", nouns),
                    phraseRow("Label88", "10. Вередлива людина", "Combo10", 9, "510", nouns),
                    phraseRow("Label89", "11. Той, хто крутить іншим голови, морочить інших", "Combo11", 13, "511",
                              nouns),
                    phraseRow("Label90", "12. Людина, яка самостійно чогось навчилася ", "Combo12", 2, "512", nouns),
                    phraseRow("Label91", "13. Той, хто нічого не може зробити", "Combo13", 8, "513", nouns),
                    phraseRow("Label92", "14. Некультурна, невихована людина", "Combo14", 7, "514", nouns),
                }, {.spacing = 90, .indent = bodyIndent})},
            }),
        }, {.spacing = 360}),
        .tabOrder = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
                     "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16",
                     "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23", "Text24",
                     "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32",
                     "Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo6", "Combo7", "Combo8",
                     "Combo9", "Combo10", "Combo11", "Combo12", "Combo13", "Combo14",
                     "VScroll1", "Command1", "Command2"},
        .look = {.verdict = font::boldItalic.at(12)},
    };
}

} // namespace categories
