// Patronymics: the lesson on how men's and women's patronymics are formed
// and declined, and its exercise page.
#include "formation_spelling.h"
#include "typed_items.h"

using namespace page;

namespace formation_spelling {

namespace {

// Builds two screens as trees of page nodes: g() returns the lesson and g2_vpr() the exercises,
// which the lesson's second button opens by screen name. The lesson joins a part placed by
// coordinates around a picture to a part that flows down the page. For the exercises, lists of
// typed items pass through layout helpers that give an item its prompt, its box and a pair of
// verdicts for right and wrong. Boxes and verdicts are known by string names, so the lists, the
// helpers and the tab order must agree on them.
const std::string heading = "іменник (правопис)";

// ---------------------------------------------------------------- the lesson

const Style rule{font::bold, colour::darkRed};
const Style statement{font::bold, colour::black};
const Style lead{font::boldItalic, colour::black};
const Style sample{font::italic, colour::black};
const Style body{font::regular, colour::black};

// "наприклад:" indented under its rule, and the examples indented further.
Node examples(std::string words)
{
    // The inner column is there to carry a second indent: the label stands 360 in from its rule
    // and the words another 360, so 720 in all.
    return column({
        label("наприклад:", lead, {.wrap = false}),
        column({label(std::move(words), sample)}, {.indent = 360}),
    }, {.spacing = 30, .indent = 360});
}

// A rule or statement with its examples under it.
Node ruleWithExamples(Node text, std::string words)
{
    return column({std::move(text), examples(std::move(words))}, {.spacing = 45});
}

// The picture fills the upper left of the page; the first rules stand in a
// column right of it, and the section heading beside the picture's foot.
constexpr Size pictureBox{3255, 6015};
// 3255 + 240 = 3495: the left edge shared by the rules and the section heading.
constexpr int besidePicture = pictureBox.width + 240;
constexpr int contentWidth = 9435;
// 9435 - 3495 = 5940. A wider picture narrows the rules by itself, but the result must stay above
// narrowLines (5100), or the paragraph on -ич no longer fits its column.
constexpr int columnWidth = contentWidth - besidePicture;
constexpr int headingLine = 240;
// Narrow enough that the words before "суфікса -ич" take two lines.
constexpr int narrowLines = 5100;

// Lays everything on a canvas as tall as the picture. Places are absolute, so the rules do not
// push the heading down: they start at 60, and the heading stands at 6015 - 240 = 5775. Whoever
// lengthens a rule has to check that the three still end above that line.
Node upperPart()
{
    const Node formedWithOvych = ruleWithExamples(
        label("Чоловічі імена по батькові утворюються за допомогою суфікса -ович", rule),
        "Андрійович, Григорович, Миколайович, Дем'янович.");

    // A paragraph of runs and not a label, since the names are italic and the suffix dark red
    // inside one sentence. The forced break ends the line after the list of names.
    const Node formedWithYch = ruleWithExamples(
        para({
            run(body, "Від таких імен, як "),
            run(sample, "Ілля, Сава, Лука, Хома, Кузьма"),
            lineBreak(),
            run(body, "чоловічі імена по батькові можуть утворюватися за допомогою "),
            run(rule, "суфікса -ич"),
        }, {.width = narrowLines}),
        "Ілліч, Савич, Лукич, Хомич, Кузьмич.");

    const Node women = ruleWithExamples(
        label("Жіночі імена по батькові утворюються за допомогою суфікса -івн(а), а від імен з основою на -й - "
              "за допомогою суфіукс -ївн(а)",
              rule),
        "Андріївна, Григорівна, Миколаївна, Дем'янівна.");

    // The heading in the last place introduces the declension rules of lowerPart, so g() has to
    // keep lowerPart directly after this canvas.
    return canvas({contentWidth, pictureBox.height}, {
        at(0, 0, pictureBox.width, pictureBox.height, picture("Image2", Picture::scroll_quill, pictureBox)),
        at(besidePicture, 60, columnWidth, 0,
           column({formedWithOvych, formedWithYch, women}, {.spacing = 300})),
        at(besidePicture, pictureBox.height - headingLine, columnWidth, 0,
           label("Відмінювання чоловічих та жіночих імен по батькові", rule)),
    });
}

// An ordinary column, so longer text here simply moves what follows. The forms of Лев stand in a
// row instead of going through ruleWithExamples because they finish the sentence on its own line.
Node lowerPart()
{
    return column({
        ruleWithExamples(label("Чоловічі імена по батькові відмінюються, як іменники ІІ відміни мішаної групи",
                               statement),
                         "Андрія Миколайовича, Андрію Миколайовичу, у Андрія Миколайовича."),
        row({
            label("Ім'я Лев за відмінювання має паралельні форми:", statement, {.wrap = false}),
            label("Лева та Льва, Левові та Львові.", sample, {.wrap = false}),
        }, {.spacing = 60}),
        ruleWithExamples(label("Жіночі імена по батькові, відмінюються, як іменники І відміни твердої групи",
                               statement),
                         "Ганни Миколаївни, Ганною Миколаївною, у Ганни Миколаївни, від Ганни Миколаївни."),
        ruleWithExamples(label("    У звертаннях, які складаються з імені та по батькові, обидва слова мають "
                               "закінчення кличного відмінка",
                               statement),
                         "Ганно Миколаївно, Марино Трохимівно, Григоре Дмитровичу."),
    }, {.spacing = 420});
}

// ---------------------------------------------------------------- the exercise page

const Style columnHead{font::bold, colour::black};

// Item rows stand under the block title, right of the pencils.
constexpr int bodyIndent = 855;

using Item = TypedItem;

// A box with its verdict pair directly under it.
Node boxOverPair(const Item& item, int width)
{
    // pairBeside is off because the pair is laid out here, under the box. The same right and wrong
    // names go to both calls, which ties the pair to its box, and the colour goes to yes(). In
    // promptsBesideBoxes typed() places the pair itself and so takes the colour too.
    return column({
        typed({.box = item.box, .key = item.key, .right = item.right, .wrong = item.wrong, .width = width,
               .pairBeside = false}),
        verdicts({yes(item.right, item.rightColour), no(item.wrong)}),
    }, {.spacing = 15});
}

// Block 1: a first name, the man's patronymic and the woman's, each box over its pair.
Node namesInPairs(const std::vector<std::pair<Item, Item>>& names)
{
    constexpr int boxWidth = 2775;
    std::vector<std::vector<Node>> rows{{
        nullptr,
        label("чоловічі імена по батькові", columnHead, {.wrap = false}),
        label("жіночі імена по батькові", columnHead, {.wrap = false}),
    }};
    // The first name is drawn from man.prompt alone, so both items of a pair should carry the same
    // one. With the heading row, eight pairs make nine grid rows.
    for (const auto& [man, woman] : names) {
        rows.push_back({
            column({label(man.prompt, prompt, {.wrap = false})}, {.top = 45}),
            boxOverPair(man, boxWidth),
            boxOverPair(woman, boxWidth),
        });
    }
    return row({grid({.rows = std::move(rows),
                      .hspacing = 240,
                      .vspacing = 150,
                      .columnWidths = {1500, 3000, 3000},
                      .valign = VAlign::Top})},
               {.indent = bodyIndent});
}

// Blocks 2 and 3: the prompt, the box and its verdict pair right of the box.
Node promptsBesideBoxes(const std::vector<Item>& items, int promptWidth, int boxWidth, bool wrap)
{
    // wrap decides two things at once: with it the prompt is held to promptWidth and the rows
    // stand 300 apart, without it the label gets width 0 and the rows stand 210 apart. The dative
    // block needs it, as its prompts are full names with surnames in a column of 2100.
    std::vector<std::vector<Node>> rows;
    for (const Item& item : items) {
        rows.push_back({
            label(item.prompt, prompt, {.width = wrap ? promptWidth : 0, .wrap = wrap}),
            typed({.box = item.box, .key = item.key, .right = item.right, .wrong = item.wrong, .width = boxWidth,
                   .rightColour = item.rightColour}),
        });
    }
    return row({grid({.rows = std::move(rows),
                      .hspacing = 120,
                      .vspacing = wrap ? 300 : 210,
                      .columnWidths = {promptWidth, 0}})},
               {.indent = bodyIndent, .top = 150});
}

// Block 4: the prompt, under it the wide box, under that its pair.
Node promptsOverBoxes(const std::vector<Item>& items)
{
    // The answers are whole phrases with two names, hence a box of 7200 against 2775 to 3900 in
    // the other blocks, and no room for a pair beside it.
    std::vector<Node> lines;
    for (const Item& item : items) {
        lines.push_back(column({
            label(item.prompt, prompt, {.wrap = false}),
            boxOverPair(item, 7200),
        }, {.spacing = 60}));
    }
    return column(std::move(lines), {.spacing = 360, .indent = bodyIndent});
}

} // namespace

// The lesson screen. hide("g") must repeat this screen's name and show("g2_vpr") the one set in
// the function below; the compiler checks neither string. The frame is 13215 high in a client area
// of 6975, so the page scrolls and the return button stands in the bar, apart from the content.
ScreenDefinition g()
{
    return {
        .name = "g",
        .client = {9870, 6975},
        .frame = Frame{.size = {9735, 13215}, .heading = heading, .colour = colour::white, .left = -120},
        .scroll = Scroll{.max = 6000},
        .bar = Buttons{.colour = colour::white, .buttons = {button("Command1", "повернутися", {hide("g")})}},
        .content = column({
            upperPart(),
            lowerPart(),
            row({button("Command2", "вправи", {show("g2_vpr")})}),
        }, {.spacing = 420, .top = 60}),
        .tabOrder = {"VScroll1", "Command2", "Command1"},
    };
}

// The exercise screen, with 37 boxes numbered through its four blocks. A verdict name is p for
// right or n for wrong, then the block, then the item's place in it: p116 is item 16 of block 1,
// p210 item 10 of block 2. A new item needs a box name and a pair of its own.
ScreenDefinition g2_vpr()
{
    // Fields go by position: box, prompt, key, right, wrong and, at times, a colour. The keys
    // follow the lesson: Лука gives Лукич with -ич but Луківна with -івна, and Тимофій, whose stem
    // ends in -й, gives Тимофіївна.
    const std::vector<std::pair<Item, Item>> formed{
        {{"Text1", "Василь", "Васильович", "p11", "n11"}, {"Text2", "Василь", "Василівна", "p12", "n12"}},
        {{"Text3", "Євген", "Євгенович", "p13", "n13"}, {"Text4", "Євген", "Євгенівна", "p14", "n14"}},
        {{"Text5", "Лука", "Лукич", "p15", "n15"}, {"Text6", "Лука", "Луківна", "p16", "n16"}},
        {{"Text7", "Мирон", "Миронович", "p17", "n17"}, {"Text8", "Мирон", "Миронівна", "p18", "n18"}},
        {{"Text9", "Костянтин", "Костянтинович", "p19", "n19"},
         {"Text10", "Костянтин", "Костянтинівна", "p110", "n110"}},
        {{"Text11", "Кость", "Костьович", "p111", "n111"}, {"Text12", "Кость", "Костівна", "p112", "n112"}},
        {{"Text13", "Валентин", "Валентинович", "p113", "n113"},
         {"Text14", "Валентин", "Валентинівна", "p114", "n114"}},
        {{"Text15", "Тимофій", "Тимофійович", "p115", "n115"}, {"Text16", "Тимофій", "Тимофіївна", "p116", "n116"}},
    };
    // The colour is given for Text18 here and Text31 in the next list, which get a blue right
    // verdict; the other items keep the default of TypedItem.
    const std::vector<Item> translated{
        {"Text17", "Михаил Юрьевич", "Михайло Юрійович", "p21", "n21"},
        {"Text18", "Максим Ильич", "Максим Ілліч", "p22", "n22", colour::blue},
        {"Text19", "Антонина Матвеевна", "Антоніна Матвіївна", "p23", "n23"},
        {"Text20", "Александр Алексеевич", "Олександр Олексійович", "p24", "n24"},
        {"Text21", "Виктория Наумовна", "Вікторія Наумівна", "p25", "n25"},
        {"Text22", "Эмма Геннадиевна", "Емма Геннадіївна", "p26", "n26"},
        {"Text23", "Алла Савельевна", "Алла Савелівна", "p27", "n27"},
        {"Text24", "Федор Серафимович", "Федір Серафимович", "p28", "n28"},
        {"Text25", "Зинаида Антоновна", "Зінаїда Антонівна", "p29", "n29"},
        {"Text26", "Яков Фомич", "Яків Фомич", "p210", "n210"},
    };
    // The key repeats the full name, including a word that does not change: the woman's surname
    // Пилипчук stays as it is, while the man's Голубець becomes Голубцю.
    const std::vector<Item> dative{
        {"Text27", "Галина Іванівна Пилипчук", "Галині Іванівні Пилипчук", "p31", "n31"},
        {"Text28", "Станіслав Гаврилович Голубець", "Станіславу Гавриловичу Голубцю", "p32", "n32"},
        {"Text29", "Євдокія Тарасівна Забудько", "Євдокії Тарасівні Забудько", "p33", "n33"},
        {"Text30", "Фома Тадейович Перекотиполе", "Фомі Тадейовичу Перекотиполю", "p34", "n34"},
        {"Text31", "Ізольда Тихонівна Ненаша", "Ізольді Тихонівні Ненашій", "p35", "n35", colour::blue},
        {"Text32", "Марія Сергіївна Федорчук", "Марії Сергіївні Федорчук", "p36", "n36"},
    };
    // The key replaces just the words in brackets, without the verb or the full stop. The verb
    // sets the case: "Підійти до" takes the genitive, "Передати" the dative and the other three
    // the accusative.
    const std::vector<Item> governed{
        {"Text33", "Підійти до (Лілія Сигизмундівна та Борис Леонтійович).",
         "Лілії Сигизмундівни та Бориса Леонтійовича", "p41", "n41"},
        {"Text34", "Передати (Мирослава Себастіянівна та Ольга Мар'янівна).",
         "Мирославі Себастіянівні та Ользі Мар'янівні", "p42", "n42"},
        {"Text35", "Відвідати (Зореслава Вадимівна та Зоя Гордіївна).", "Зореславу Вадимівну та Зою Гордіївну",
         "p43", "n43"},
        {"Text36", "Підтримати (Лариса Ігорівна та Єлизавета Прохорівна).",
         "Ларису Ігорівну та Єлизавету Прохорівну", "p44", "n44"},
        {"Text37", "Запросити (Віктор Валерійович та Світозар Пантелеймонович).",
         "Віктора Валерійовича та Світозара Пантелеймоновича", "p45", "n45"},
    };

    std::vector<std::string> order;
    // The limit is the sum of the four lists, 16 + 10 + 6 + 5 = 37, and has to change with them.
    for (int i = 1; i <= 37; ++i)
        order.push_back("Text" + std::to_string(i));
    order.push_back("VScroll1");
    order.push_back("Command1");

    Look look;
    look.box = font::bold;

    return {
        .name = "g2_vpr",
        .client = {9795, 6735},
        .frame = Frame{.size = {9495, 30480}, .heading = heading, .colour = colour::peach},
        .scroll = Scroll{.max = 23767},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("g2_vpr")}, {.face = face::paleYellow})}},
        .content = column({
            exerciseBlock({
                .title = {"Моделювання слів"},
                .pencils = "Image1",
                .instruction = {{"Утворіть за допомогою суфіксів чоловічі та жіночі імена по батькові."}},
                .body = {namesInPairs(formed)},
            }),
            exerciseBlock({
                .title = {"Перекладач"},
                .pencils = "Image2",
                .instruction = {{"Перекладіть з російської мови на українську."}},
                .body = {promptsBesideBoxes(translated, 2400, 3000, false)},
            }),
            exerciseBlock({
                .title = {"Лінгвістичне експериментування"},
                .pencils = "Image3",
                .instruction = {{"Поставте наведені імена, імена по батькові та прізвища у давальному відмінку "
                                 "однини."}},
                .body = {promptsBesideBoxes(dative, 2100, 3900, true)},
            }),
            exerciseBlock({
                .title = {"Моделювання слів"},
                .pencils = "Image4",
                .instruction = {{"Поставте у відповідний відмінок подані в дужках імена та побатькові."}},
                .body = {promptsOverBoxes(governed)},
            }),
        }, {.spacing = 900}),
        .tabOrder = order,
        .look = look,
    };
}

} // namespace formation_spelling
