// Ways of word formation: the lesson "способи творення" with its derivation
// tree, and its exercise page.
#include "formation_spelling.h"

#include <cmath>

using namespace page;

namespace formation_spelling {

namespace {

const std::string heading = "іменник (способи творення)";

// ---------------------------------------------------------------- the lesson

const Style body{font::regular, colour::black};
const Style example{font::italic, colour::black};
const Style strong{font::bold, colour::black};
const Style lead{font::boldItalic, colour::black};
const Style term{font::bold, colour::darkRed};
const Style wayName{font::boldItalic, colour::darkRed};

Run text(std::string words) { return run(body, std::move(words)); }
Run eg(std::string words) { return run(example, std::move(words)); }
Run forExample() { return run(lead, "наприклад:"); }

// A numbered type of formation: its heading on a line of its own, then what
// it is and its examples.
Node formationType(const char* name, const char* definition, const char* examples)
{
    return column({
        para({run(strong, std::string("     ") + name)}),
        para({text(definition), text(" "), forExample(), text(" "), eg(examples)}),
    }, {.spacing = 30});
}

// A numbered kind of the other way: its heading, then its examples.
// The examples may be given in lines: each after the first starts a line of
// its own, where a word broken by a hyphen goes on.
Node otherKind(const char* name, std::initializer_list<const char*> examples)
{
    std::vector<Run> runs{forExample(), text(" ")};
    bool first = true;
    for (const char* line : examples) {
        if (!first)
            runs.push_back(lineBreak());
        runs.push_back(eg(line));
        first = false;
    }
    return column({
        para({run(strong, std::string("     ") + name)}),
        para(std::move(runs)),
    }, {.spacing = 30});
}

// ---------------------------------------------------------------- the derivation tree of "вік"
//
// Three columns of words: the root, the words formed from it behind one long
// bar, and the words formed from those, each group behind a short bar of its
// own. Every derivation is an arrow pointing right, from just after its word
// to just before the bar of the group it leads to, level with the line of the
// word it points at. All positions are in twips within the drawing; a line of
// text is 225 twips high, and an arrow meets a line 120 twips below its top.

struct Point {
    int x;
    int y;
};

constexpr int lineHeight = 225;
constexpr int middle = 120;      // from the top of a line of text to where an arrow meets it
constexpr int wordGap = 60;      // between a word and its arrow, and between a bar and its words

constexpr int rootBar = 1020;    // the long bar before the second column
constexpr int secondColumn = rootBar + wordGap;
constexpr int groupBar = 2880;   // the short bars before the third column
constexpr int thirdColumn = groupBar + wordGap;
constexpr int pitch = 660;       // from one word of the second column to the next
constexpr int wrappedWidth = 1200;   // a label of several words, one word a line
// How wide two words are drawn, for the arrows that start after them.
constexpr int rootWidth = 240;       // "вік"
constexpr int footWordWidth = 915;   // "віковічний", the third line of the label at the foot

// Where the words of the second column stand.
constexpr int secondTop(int row) { return row * pitch; }
constexpr int secondBottom = secondTop(8) + 4 * lineHeight;   // the four-line label at the foot

// Rounds to a whole pixel.
int whole(double twips) { return static_cast<int>(std::lround(twips / 15.0)) * 15; }

class Tree {
public:
    // An arrow from just after a word to just before a bar.
    void arrow(Point from, Point to)
    {
        constexpr double headLength = 120;
        constexpr double headAngle = 0.5236;   // 30 degrees
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double length = std::hypot(dx, dy);
        const double ux = dx / length;
        const double uy = dy / length;
        draw(from, to);
        for (double angle : {headAngle, -headAngle}) {
            const double bx = ux * std::cos(angle) - uy * std::sin(angle);
            const double by = ux * std::sin(angle) + uy * std::cos(angle);
            draw({whole(to.x - headLength * bx), whole(to.y - headLength * by)}, to);
        }
    }

    // A bar at the left of a group of words.
    void bar(int x, int top, int bottom) { draw({x, top}, {x, bottom}); }

    void word(int x, int top, const char* text)
    {
        m_parts.push_back(at(x, top, label(text, body, {.wrap = false})));
    }

    // Several words in one label, one word a line.
    void words(int x, int top, const char* text)
    {
        m_parts.push_back(at(x, top, wrappedWidth, 0, label(text, body)));
    }

    std::vector<Placed> parts() { return std::move(m_parts); }

private:
    void draw(Point from, Point to)
    {
        m_parts.push_back(at(0, 0, line(from.x, from.y, to.x, to.y, "Line" + std::to_string(++m_lines))));
    }

    std::vector<Placed> m_parts;
    int m_lines = 0;
};

Node derivationTree()
{
    Tree tree;

    // The root, level with the middle of the long bar.
    const int rootTop = secondBottom / 2 - middle;
    tree.word(0, rootTop, "вік");
    tree.arrow({rootWidth + wordGap, rootTop + middle}, {rootBar - wordGap, rootTop + middle});

    // The words formed from "вік", top to bottom: a word, how wide it is drawn,
    // and the words formed from it.
    struct Derived {
        const char* word;
        int width;                 // twips, as the word is drawn
        std::vector<const char*> next;
        bool wrapped = false;      // the next words stand in one label of two lines
    };
    const std::vector<Derived> second{
        {"віковий", 660, {}},
        {"вічний", 570, {"вічно", "вічність"}},
        {"довічний", 795, {"довічно", "довічність"}},
        {"навіки", 555, {"навічно", "навіки-віків"}},
        {"довіку", 570, {}},
        {"на віки вічні", 1080, {}},
        {"навік", 465, {"навік-віки навіки-віків"}, true},
        {"вікувати", 735, {"вікування звікувати"}, true},
    };

    const int tipX = groupBar - wordGap;
    int row = 0;
    for (const Derived& d : second) {
        const int top = secondTop(row++);
        tree.word(secondColumn, top, d.word);
        if (d.next.empty())
            continue;
        // A group of two lines, centred on its word.
        const int groupTop = top + middle - lineHeight;
        const Point from{secondColumn + d.width + wordGap, top + middle};
        tree.arrow(from, {tipX, groupTop + middle});
        tree.arrow(from, {tipX, groupTop + lineHeight + middle});
        if (d.wrapped) {
            tree.words(thirdColumn, groupTop, d.next.front());
        } else {
            tree.word(thirdColumn, groupTop, d.next[0]);
            tree.word(thirdColumn, groupTop + lineHeight, d.next[1]);
        }
        tree.bar(groupBar, groupTop, groupTop + 2 * lineHeight);
    }

    // The label of four lines at the foot; "віковічність" is formed from its third word.
    const int footTop = secondTop(row);
    tree.words(secondColumn, footTop, "зроду-віку вікопомний віковічний вікодавній");
    const int thirdLine = footTop + 2 * lineHeight;
    tree.arrow({secondColumn + footWordWidth + wordGap, thirdLine + middle}, {tipX, thirdLine + middle});
    tree.word(thirdColumn, thirdLine, "віковічність");
    tree.bar(groupBar, thirdLine, thirdLine + lineHeight);

    // The long bar spans the whole second column.
    tree.bar(rootBar, 0, secondBottom);

    return canvas({thirdColumn + wrappedWidth + 60, secondBottom + 15}, tree.parts());
}

} // namespace

ScreenDefinition sp_tv()
{
    const Button lessonButton{.face = face::lightGrey, .width = 1455, .height = 495};

    const Node opening = column({
        para({text("     Словниковий склад української мови весь час змінюється і поповнюється новими словами. "
                   "Вирішальну роль у його збагаченні відіграє творення нових слів від тих, що вже є в мові.")}),
        para({text("     Основа, від якої утворюється нове слово, називається "), run(term, "твірною."),
              text(" Щойно утворене слово часто й саме стає твірним для наступного нового слова, "),
              forExample()}),
    }, {.spacing = 120, .top = 120});

    const Node morphological = column({
        para({run(wayName, "Морфологічний"),
              text(" спосіб творення слів є основним. До нього належать такі види:")}),
        column({
            formationType("1. Префіксальний", "Нове слово утворюється приєднанням префікса до твірної основи,",
                          "порядок - безпорядок, дід - прадід, щастя - нещастя."),
            formationType("2. Суфіксальний", "Нове слово утворюється приєднанням суфікса до твірної основи,",
                          "чай - чайник, лід - льодяник, трактор - тракторист."),
            formationType("3. Суфіксально-префіксальний",
                          "Нове слово утворюється приєднанням до твірної основи водночас префікса й суфікса,",
                          "свічка- підсвічник, дорога - подорожник."),
            formationType("4. Безафіксний",
                          "Нове слово утворюється від твірної основи без додавання суфікса чи префікса,",
                          "летіти - лет, бігти - біг, вивозити - вивіз."),
            formationType("5. Основоскладання", "Дві або більше основ поєднуються в одне слово,",
                          "заробітна і плата - зарплата, ощадна і каса - ощадкаса, зоря і падати - зорепад."),
            para({text("Коли поєднуються скорочені основи, утворюються складноскорочені слова. До них належать і "),
                  run(lead, "абревіатури:"), text(" "), eg("ООН, ГЕС, вуз, КПІ.")}),
        }, {.spacing = 300}),
    }, {.spacing = 240});

    const Node nonMorphological = column({
        para({run(term, "Неморфологічний"), text(" "), text("спосіб творення:")}),
        otherKind("1. Утворення нового слова через набуття ним нового значення",
                  {"супутник (людина) і супутник (літальний апарат), корінь (у росли- ",
                   "ни) і корінь (у математиці, мовознавстві), пісок (речовина) і цукор- ",
                   "пісок (продукт харчування)."}),
        otherKind("2. Утворення нового слова шляхом переходу однієї частини мови в іншу",
                  {"командуючий, вчений, відпочиваючий, солодке."}),
    }, {.spacing = 300});

    return {
        .name = "sp_tv",
        .client = {9420, 6825},
        // Its left border stands outside the window.
        .frame = Frame{.size = {9285, 20480}, .heading = heading, .colour = colour::grey, .left = -120},
        .scroll = Scroll{.max = 13767, .bar = "VScroll2"},
        .bar = Buttons{.colour = colour::grey,
                       .buttons = {
                           button("Command2", "зміст", {hide("sp_tv"), show("zmist")}, lessonButton),
                           button("Command3", "далі", {hide("sp_tv"), show("s_r_sm")}, lessonButton),
                       }},
        .content = column({
            row({picture("Image1", Picture::professor, {1935, 2295}), opening}, {.spacing = 240}),
            row({
                column({button("Command4", "вправи", {show("sp_tv_vpr")}, lessonButton)}, {.indent = 1200, .top = 600}),
                stretch(),
                derivationTree(),
            }),
            para({text("     В українській мові розрізняють морфологічний і неморфологічний способи творення "
                       "слів.")}),
            morphological,
            nonMorphological,
        }, {.spacing = 600}),
        .tabOrder = {"VScroll2", "Command4", "Command2", "Command3"},
    };
}

namespace {

// ---------------------------------------------------------------- the exercise page

const Style plain{font::regular, colour::black};

// Block 1: a word, and under it its six options in two columns of three with
// the verdict stack between them, level with the middle row.
Node sixWays(const char* word, const char* array, const std::vector<const char*>& captions,
             std::vector<Verdict> stack)
{
    auto member = [&](int index) { return option(array, index, captions[index]); };
    return column({
        label(word, plain, {.wrap = false}),
        grid({.rows = {{member(0), nullptr, member(3)},
                       {member(1), verdicts(stack), member(4)},
                       {member(2), nullptr, member(5)}},
              .hspacing = 180,
              .vspacing = 60,
              .columnWidths = {3210, 1380}}),
        optionArray({.name = array, .stack = std::move(stack), .stackBeside = false, .membersBeside = false}),
    }, {.spacing = 90, .indent = 360});
}

// The width of the exercise page's content.
constexpr int blockWidth = 9300;

struct ChoiceRow {
    const char* list;
    const char* text;
    std::vector<std::string> entries;
    int key;
    const char* right;
    const char* wrong;
};

struct CheckRow {
    const char* box;
    const char* caption;
    bool right;
    const char* label;
};

struct TypedCell {
    const char* word;
    const char* box;
    const char* key;
    const char* right;
    const char* wrong;
};

// Block 4: a word at the left of its box, the box's verdict pair under the box.
std::vector<Node> wordAndBox(const TypedCell& c)
{
    return {label(c.word, plain, {.wrap = false}),
            typed({.box = c.box, .key = c.key, .right = c.right, .wrong = c.wrong, .width = 1500,
                   .pairBeside = false})};
}

std::vector<Node> pairUnder(const TypedCell& c) { return {nullptr, verdicts({yes(c.right), no(c.wrong)})}; }

} // namespace

ScreenDefinition sp_tv_vpr()
{
    const std::vector<const char*> first{"префіксальний", "суфіксальний", "префіксально-суфіксальний",
                                         "складання основ", "безафіксний", "перехід однієї частини мови в іншу"};
    const std::vector<const char*> swapped{"префіксальний", "суфіксальний", "префіксально-суфіксальний",
                                           "безафіксний", "складання основ", "перехід однієї частини мови в іншу"};

    const Node ways = exerciseBlock({
        .title = {"Пошук правильної відповіді"},
        .pencils = "Image1",
        .instruction = {{"Визначте спосіб творення іменників."}},
        .body = {
            sixWays("Райвно", "Option1", first,
                    {no("n11a"), no("n11b"), no("n11c"), yes("p11"), no("n11d"), no("n11q")}),
            rule("Line2"),
            sixWays("Ріст", "Option2", swapped,
                    {no("n12a"), no("n12b"), no("n12c"), yes("p12"), no("n12d"), no("n12q")}),
            rule("Line1"),
            sixWays("Переросток", "Option3", swapped,
                    {no("n13a"), no("n13b", colour::red), yes("p13"), no("n13c", colour::red), no("n13d"),
                     no("n13q")}),
        },
    });

    const std::vector<ChoiceRow> shortened{
        {"Combo1", "Засоби масової інформації", {"ЗМІн", "ЗМІ", "змі"}, 1, "p21", "n21"},
        {"Combo2", "Українська телефонна компанія", {"Укртелеком", "УТК", "УТк"}, 0, "p22", "n22"},
        {"Combo3", "Європейська співдружність", {"Євроспівдружність", "ЄСД", "ЄС"}, 2, "p23", "n23"},
        {"Combo4", "Телевізійна служба новин", {"Телеснов", "ТСН", "ТСнов"}, 1, "p24", "n24"},
        {"Combo5", "Театр юного глядача", {"тюг", "ТЮГ", "теюнг"}, 1, "p25", "n25"},
        {"Combo6", "Виконавчий комітет", {"виконком", "ВК", "викком"}, 0, "p26", "n26"},
    };
    std::vector<std::vector<Node>> equalRows;
    for (const ChoiceRow& r : shortened) {
        equalRows.push_back({label(r.text, plain, {.wrap = false}),
                             choice({.list = r.list, .entries = r.entries, .key = r.key, .right = r.right,
                                     .wrong = r.wrong, .width = 2400})});
    }
    Look boldLists;
    boldLists.option = font::bold;
    boldLists.list = font::bold;
    const Node equal = exerciseBlock({
        .title = {"Знак рівності"},
        .pencils = "Image2",
        .instruction = {{"Розгляньте наведені сполучення, виберіть складноскорочені слова, які їм відповідають."}},
        .body = {row({grid({.rows = std::move(equalRows), .hspacing = 240, .vspacing = 150,
                            .columnWidths = {3060}})},
                     {.indent = 360})},
        .look = boldLists,
    });

    static const CheckRow safeRows[] = {
        {"Check1", "Донбас, Миколайович, прибудова, Універмаг, Донеччина.", false, "n31"},
        {"Check2", "Студенцький, віддаль, завгосп, водо-провід, барабанщик.", false, "n32"},
        {"Check3", "Праліс,  оргвідділ, зелень, ручка, чайник, надвечір'я.", true, "p33"},
        {"Check4", "Вечірка, витвір, присмерк, розклад, голіруч, молодь, зріст.", true, "p34"},
    };
    std::vector<Node> safeLines;
    for (const CheckRow& r : safeRows) {
        const Verdict label = r.right ? yes(r.label) : no(r.label);
        safeLines.push_back(column({
            check({.box = r.box, .caption = r.caption, .label = label, .labelBeside = false}),
            row({verdicts({label})}, {.indent = 300}),
        }, {.spacing = 15}));
    }
    const Node safe = exerciseBlock({
        .title = {"Сейф помилок"},
        .pencils = "Image3",
        .instruction = {{"Знайдіть рядки, у яких всі слова утворені  і записані відповідно до орфографічних вимог."}},
        .body = {column(std::move(safeLines), {.spacing = 150, .indent = 360})},
    });

    // Two columns of three rows, the boxes numbered in a zig-zag: 1 left, 2 and 3
    // right, 4 and 5 left, 6 right.
    const TypedCell cells[3][2] = {
        {{"Міцний", "Text1", "міць", "p41", "n41"}, {"Доповідати", "Text2", "доповідь", "p42", "n42"}},
        {{"Зелений", "Text4", "зелень", "p44", "n44"}, {"Наказувати", "Text3", "наказ", "p43", "n43"}},
        {{"Блакитний", "Text5", "блакить", "p45", "n45"}, {"Далекий", "Text6", "даль", "p46", "n46"}},
    };
    std::vector<std::vector<Node>> formRows;
    for (const auto& line : cells) {
        std::vector<Node> boxes = wordAndBox(line[0]);
        boxes.push_back(nullptr);
        for (Node& n : wordAndBox(line[1]))
            boxes.push_back(std::move(n));
        std::vector<Node> pairs = pairUnder(line[0]);
        pairs.push_back(nullptr);
        for (Node& n : pairUnder(line[1]))
            pairs.push_back(std::move(n));
        formRows.push_back(std::move(boxes));
        formRows.push_back(std::move(pairs));
        formRows.push_back({gap(120)});
    }
    formRows.pop_back();
    const Node forming = exerciseBlock({
        .title = {"Творення слова"},
        .pencils = "Image4",
        .instruction = {{"Утворіть нові іменники безафіксним способом."}},
        .body = {row({grid({.rows = std::move(formRows), .hspacing = 180, .vspacing = 30,
                            .columnWidths = {1230, 1500, 720, 1230, 1500}})},
                     {.indent = 360})},
    });

    const std::vector<std::string> ways5{"префіксальний",   "суфіксальний", "префіксально-суфіксальний",
                                         "основоскладання", "безафіксний",  "перехід слів "};
    const std::vector<ChoiceRow> truth{
        {"Combo7", "Градусник, гуморист, каменяр, голубка, медалістка, літній.", ways5, 1, "p51", "n51"},
        {"Combo8", "Морфлот, бурелом, снігопад, держконтроль, автомотоклуб.", ways5, 3, "p52", "n52"},
        {"Combo9", "Підпис, розквіт, обхід, обкат, задум, провесна, переїзд.", ways5, 0, "p53", "n53"},
        {"Combo10", "Закрилок, безрибний, затінок, наперсток, нарукавник.", ways5, 2, "p54", "n54"},
    };
    std::vector<std::vector<Node>> truthRows;
    for (const ChoiceRow& r : truth) {
        truthRows.push_back({label(r.text, plain, {.width = 3150}),
                             choice({.list = r.list, .entries = r.entries, .key = r.key, .right = r.right,
                                     .wrong = r.wrong, .width = 3300})});
    }
    const Node search = exerciseBlock({
        .title = {"Пошук істини"},
        .pencils = "Image5",
        .instruction = {{"Визначте спосіб творення іменників."}},
        .body = {row({grid({.rows = std::move(truthRows), .hspacing = 240, .vspacing = 210})}, {.indent = 360})},
    });

    std::vector<std::string> tabOrder{"VScroll1"};
    for (const char* array : {"Option1", "Option2", "Option3"}) {
        for (int i = 0; i < 6; ++i)
            tabOrder.push_back(std::string(array) + "(" + std::to_string(i) + ")");
    }
    for (int i = 1; i <= 6; ++i)
        tabOrder.push_back("Combo" + std::to_string(i));
    for (int i = 1; i <= 4; ++i)
        tabOrder.push_back("Check" + std::to_string(i));
    // The boxes row by row, left to right.
    tabOrder.insert(tabOrder.end(), {"Text1", "Text2", "Text4", "Text3", "Text5", "Text6"});
    for (int i = 7; i <= 10; ++i)
        tabOrder.push_back("Combo" + std::to_string(i));
    tabOrder.push_back("Command1");

    Look look;
    look.option = font::bold;

    return {
        .name = "sp_tv_vpr",
        .client = {9735, 6705},
        .frame = Frame{.size = {9480, 29480}, .heading = heading, .colour = colour::peach},
        .scroll = Scroll{.max = 22000},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide("sp_tv_vpr")},
                                          {.face = face::paleYellow, .height = 495})},
                       .name = "Frame3"},
        // Each block stands where one step of the scroll bar brings it into
        // view whole: the second at the first step, the third at the second,
        // and so on; the last also at the end of the bar.
        .content = canvas({blockWidth, 25500}, {
            at(0, 0, blockWidth, 0, ways),
            at(0, 6060, blockWidth, 0, equal),
            at(0, 11160, blockWidth, 0, safe),
            at(0, 16860, blockWidth, 0, forming),
            at(0, 21960, blockWidth, 0, search),
        }),
        .tabOrder = tabOrder,
        .look = look,
    };
}

} // namespace formation_spelling
