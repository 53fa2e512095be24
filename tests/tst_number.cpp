// The lesson "число", its two pages on the nouns that have one number only,
// and its exercise page, driven as a pupil drives them: the texts as they are
// written, the two link labels, the buttons that differ from page to page,
// the four blocks of the exercise page with their keys and their labels.
#include "support.h"

#include "controls.h"

#include <QCheckBox>
#include <QTextBlock>
#include <QTextDocument>

using namespace support;

using State = ScreenRegistry::State;

namespace {

// These four names are the keys by which the registry is asked to show a screen, hide it or tell
// its state; data rows and test bodies share them.
const QString lesson = QStringLiteral("im_chus");
const QString single = QStringLiteral("im_odn");
const QString plural = QStringLiteral("im_mnog");
const QString exercises = QStringLiteral("im_chus_vpr");

// The textbook, with plain pages in place of the screens these lead to.
Catalogue testCatalogue() { return textbookWithStandIns({"zmist", "vidminku"}); }

// A QColor built from a number takes red, green and blue from the low 24 bits and ignores the
// alpha, so 0xC00000 is an opaque red of 192 and not a transparent one.
const QColor black(Qt::black);
const QColor darkRed(0xC00000);
const QColor darkBlue(0x0000C0);
const QColor peach(0xFFE0C0);

// The words of the first block, line by line, and whether each is right.
struct Word {
    // The line of text the word stands on, 1 to 4. wordPicks() checks that words with the same
    // number share a line and that words with different numbers do not.
    int line;
    const char* label;
    const char* text;
    // Chooses the verdict label: true expects p1, false np1. "ворота," is false, so a click on it
    // must show np1.
    bool right;
};
// Each text keeps its comma or full stop, because the label's whole text is compared. The nine
// right words and the twelve wrong ones share one pair of verdict labels.
const Word blockOne[] = {
    {1, "label3", "Студентство,", true},    {1, "Label4", "ворота,", false},      {1, "Label5", "сіни,", false},
    {1, "Label6", "телебачення,", true},    {1, "Label7", "фінанси,", false},     {1, "Label8", "дріжджі,", false},
    {2, "Label9", "програмування,", true},  {2, "Label10", "змилини,", false},    {2, "Label11", "хрестини,", false},
    {2, "Label12", "побігеньки,", false},   {2, "Label13", "молоко,", true},      {3, "Label14", "Тернопіль,", true},
    {3, "Label15", "дорога,", false},       {3, "Label16", "листя,", true},       {3, "Label17", "хмара,", false},
    {3, "Label18", "ходьба,", true},        {3, "Label19", "людство,", true},     {3, "Label20", "перо,", false},
    {4, "Label21", "чорнило,", true},       {4, "Label22", "артист,", false},     {4, "Label23", "Альпи.", false},
};

// The rows of the second block, top to bottom.
struct Row {
    const char* box;
    // In block 2 this is the text of the check box itself. In block 3 the box has no text and the
    // caption is a separate label beside it, so rows() and words() look for it in different
    // places.
    const char* caption;
    const char* label;   // p...: ticking is right; np...: wrong
};
// The number in a label's name is the block followed by the row: Check17 is row 1 of block 2 and
// has np21, Check24 is row 8 and has np28. Captions are compared letter for letter, so
// "Донбас,терези" has to keep its missing blank.
const Row blockTwo[] = {
    {"Check17", "Канікули, Донбас,терези, хащі, веселощі, іменини.", "np21"},
    {"Check18", "Мідь, боротьба, нафта, джунглі, лінощі, Карпати.", "np22"},
    {"Check19", "Перекис, молодь, Волгоград, тюлька, сировина.", "p23"},
    {"Check20", "Волейбол, слава, бадмінтон, квасолиння, Петро.", "p24"},
    {"Check21", "Смола, каша, регбі, гречка, садівництво, осінь.", "np25"},
    {"Check22", "Сміття, привид, вишняк, селянство, біга, кліщі.", "np26"},
    {"Check23", "Кава, юшка, доба, людство, солома, гайвороння.", "p27"},
    {"Check24", "Щастя, золото, сором'язливість, жнива, бобові.", "np28"},
};

// The words of the third block: the left column, then the right.
const Row blockThree[] = {
    {"Check1", "Японія", "np31"},       {"Check2", "земляцтво", "np32"},   {"Check3", "Прилуки", "p33"},
    {"Check4", "білизна", "np34"},      {"Check5", "ночви", "p35"},        {"Check6", "весілля", "np36"},
    {"Check7", "хрестини", "p37"},      {"Check8", "танці", "p38"},        {"Check9", "посиденьки", "p39"},
    {"Check10", "дороги", "p310"},      {"Check11", "косовиця", "np311"},  {"Check12", "копалини", "p312"},
    {"Check13", "середовище", "np313"}, {"Check14", "Семигори", "p314"},   {"Check15", "сестри", "np315"},
    {"Check16", "гуси", "p316"},
};

// The nouns of the fourth block: the left column, then the right.
struct Noun {
    const char* word;
    const char* box;
    // The exact text that counts as right; it is "-" for a noun without a plural, such as
    // "Батурин".
    const char* key;
    // The digits shared by both labels of a pair: "41" gives pr41 for a right answer and np41 for
    // a wrong one.
    const char* item;   // pr.../np...
};
// A row of blocks 2 and 3 has one verdict label, a noun has two. Boxes and items run in step:
// Text35 goes with 41, Text44 with 410 and Text48 with 414.
const Noun blockFour[] = {
    {"Вечір", "Text35", "вечори", "41"},   {"Сміливість", "Text36", "-", "42"}, {"Батурин", "Text37", "-", "43"},
    {"Місто", "Text38", "міста", "44"},    {"Ясен", "Text39", "ясени", "45"},   {"Голова", "Text40", "голови", "46"},
    {"Цемент", "Text41", "-", "47"},       {"Удай", "Text42", "-", "48"},       {"Олівець", "Text43", "олівці", "49"},
    {"Рік", "Text44", "роки", "410"},      {"Степ", "Text45", "степи", "411"},  {"Олія", "Text46", "-", "412"},
    {"Київ", "Text47", "-", "413"},        {"Дніпро", "Text48", "-", "414"},
};

// The names of the exercise page's 54 verdict labels.
QStringList verdictNames()
{
    // Block 1 gives 2 names, block 2 gives 8, block 3 gives 16 and the 14 nouns give two each: 2 +
    // 8 + 16 + 28 = 54. A row added to a table changes this sum, and the 54 written in
    // startsWithNothingAnswered() has to change with it.
    QStringList names{"p1", "np1"};
    for (const Row& r : blockTwo)
        names << QString::fromUtf8(r.label);
    for (const Row& r : blockThree)
        names << QString::fromUtf8(r.label);
    for (const Noun& n : blockFour)
        names << QStringLiteral("pr%1").arg(n.item) << QStringLiteral("np%1").arg(n.item);
    return names;
}

} // namespace

// The tests work on the screens of one ScreenRegistry, held in registry. init() opens the exercise
// page in it; a test that needs another start, such as links() or buttons(), replaces the whole
// registry instead of closing screens one by one.
class TestNumber : public Pages {
    Q_OBJECT

public:
    // The base class gets the exercise page's name and its verdict labels in the order
    // verdictNames() builds them, block by block and pr before np.
    TestNumber() : Pages(exercises, verdictNames()) {}

private slots:
    // Qt Test calls init() before each test function and again before each data row, so a row
    // never sees the answers of the one before. If the page does not open, the row fails here and
    // its test body is not run.
    void init()
    {
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        QVERIFY(open(exercises));
    }

    // ---------------------------------------------------------------- the windows

    void windows_data()
    {
        using enum WindowColumn;
        // This list fixes the order of the values in each row: name, client size, frame size,
        // colour, maximum. In the two rows with a maximum the frame is 17 pixels narrower than the
        // client area: 632 - 615 and 747 - 730.
        windowColumns({Name, Client, Frame, Colour, Max});
        // The window colour of im_mnog comes from the running system's palette, so it is read here
        // and not written as a number like the others.
        const QPalette system = QApplication::palette();
        // Twips over 15: 9300 x 6675; 9480 x 6735 with a frame 11295 high;
        // 11205 x 6945 with a frame 24000 high.
        QTest::newRow("lesson") << lesson << QSize(620, 445) << QSize(620, 445) << QColor(0xC0C0C0) << -1;
        QTest::newRow("singular only") << single << QSize(620, 445) << QSize(620, 445) << QColor(Qt::white) << -1;
        QTest::newRow("plural only") << plural << QSize(632, 449) << QSize(615, 753)
                                     << system.color(QPalette::HighlightedText) << 4500;
        QTest::newRow("exercises") << exercises << QSize(747, 463) << QSize(730, 1600) << peach << 15600;
    }

    // Every window of the topic has its frame at the top left, under the
    // topic's one heading.
    void windows()
    {
        // A failed QVERIFY or QCOMPARE only leaves the function it stands in. After a failure
        // inside checkWindow() this test would run on, so currentTestFailed() is asked before
        // going further.
        checkWindow();
        if (QTest::currentTestFailed())
            return;
        QFETCH(QString, name);
        auto* content = control<ContentFrame>(screen(name), "Frame1");
        QCOMPARE(content->pos(), QPoint(0, 0));
        QCOMPARE(content->caption(), QStringLiteral("іменник (число)"));
    }

    // im_mnog's bar keeps the window system's button face, the exercise page's is peach.
    void buttonBars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("plural only") << plural << QApplication::palette().color(QPalette::Button);
        QTest::newRow("exercises") << exercises << peach;
    }

    void buttonBars()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QWidget* bar = control(open(name), "Frame2");
        QVERIFY(bar);
        // Window is the palette role that a plain widget's background is filled with, so this is
        // the colour of the bar and not of the buttons on it.
        QCOMPARE(bar->palette().color(QPalette::Window), colour);
    }

    void pictures_data()
    {
        pictureColumns();
        // The sizes are in pixels, the twips beside them divided by 15: 1935 / 15 = 129 and 2295 /
        // 15 = 153.
        QTest::newRow("professor") << lesson << "Image1" << QSize(129, 153);        // 1935 x 2295
        QTest::newRow("scroll, singular") << single << "Image1" << QSize(209, 401); // 3135 x 6015
        QTest::newRow("scroll, plural") << plural << "Image1" << QSize(209, 377);   // 3135 x 5655
        QTest::newRow("owl") << exercises << "Image5" << QSize(169, 185);           // 2535 x 2775
        // addRow() formats the tag as printf does, so each of the four pencil pictures has a row
        // of its own, from "pencils 1" with Image1 to "pencils 4" with Image4.
        for (int i = 1; i <= 4; ++i)                                                // 735 x 855
            QTest::addRow("pencils %d", i) << exercises << QStringLiteral("Image%1").arg(i) << QSize(49, 57);
    }

    void pictures() { checkPicture(); }

    void tabOrder_data()
    {
        tabOrderColumns();
        // The link labels follow the listed controls, in reading order.
        QTest::newRow("lesson") << lesson << QStringList{"Command1", "Command2", "VScroll1", "Command3", "Label11", "Label12"};
        QTest::newRow("plural only") << plural << QStringList{"VScroll1", "Command1"};
        QStringList order;
        // The check boxes are taken backwards: block 2 from its last row up, Check24 to Check17,
        // then block 3 from Check16 to Check1. The text boxes run forwards. With the scroll bar,
        // the two buttons and label3 the list has 24 + 14 + 3 + 1 = 42 stops.
        for (int i = 24; i >= 1; --i)
            order << QStringLiteral("Check%1").arg(i);
        for (int i = 35; i <= 48; ++i)
            order << QStringLiteral("Text%1").arg(i);
        order << "VScroll1" << "Command1" << "Command2";
        order << "label3";   // the clickable words of the first block, one stop
        QTest::newRow("exercises") << exercises << order;
    }

    void tabOrder() { checkTabOrder(); }

    // ---------------------------------------------------------------- the lesson pages

    void lessonTexts_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("the term") << lesson << "однину і множину." << true << false << darkRed;
        QTest::newRow("one and many") << lesson << "\"один\" - \"багато\"." << true << false << black;
        // The rows keep the odd spacing of the page, as in "вечір -вечори", because settingOf() is
        // given this very string; a tidied row would ask for a different text.
        QTest::newRow("examples") << lesson << "дорога - доріг, вечір -вечори, традиція - традиції, край - краї, рік - роки."
                                  << false << true << black;
        // Adjacent literals are joined with nothing between them, so the blank at each join has to
        // stand inside the quotes.
        QTest::newRow("the cases") << lesson
                                   << "країна - країни, країни - країн, країні - країнам, країну - країни, країною - "
                                      "країнами, у країні - у країнах."
                                   << false << true << black;
        QTest::newRow("title, singular") << single << "Іменники, що мають тільки однину" << true << false << darkRed;
        QTest::newRow("collective") << single << "Збірні" << true << false << darkRed;
        QTest::newRow("collective examples")
            << single << "людство, рідня, учительство, ректорат, пір'я, листя, насіння." << false << true << black;
        QTest::newRow("material, singular") << single << "Речовинні" << true << false << darkRed;
        QTest::newRow("material examples, no full stop")
            << single << "вугілля, молоко, цукор, кисень, сметана, пиво, залізо, свинець" << false << true << black;
        QTest::newRow("abstract") << single << "Слова з абстрактним значенням" << true << false << darkRed;
        QTest::newRow("abstract examples")
            << single << "щастя, мудрість, істина, патріотизм, слава, співпраця, правда." << false << true << black;
        QTest::newRow("proper") << single << "Власні назви" << true << false << darkRed;
        QTest::newRow("proper examples, blanks at both ends")
            << single << " Україна, Київ, Дніпро, Хрещатик, Богдан, \"Дивослово\". " << false << true << black;
        QTest::newRow("title, plural") << plural << "Іменники, що мають тільки множину" << true << false << darkRed;
        QTest::newRow("pairs") << plural << "Назви конкретних предметів парної або симетричної будови" << true
                               << false << darkRed;
        QTest::newRow("pairs, окуляри twice")
            << plural
            << "ножиці, двері, сани, ковзани, ночви, штани, окуляри, окуляри, ворота, вила, граблі, куранти, лапки."
            << false << true << black;
        QTest::newRow("material, plural") << plural << "Речовинні" << true << false << darkRed;
        QTest::newRow("collective, plural") << plural << "Назви сукупності людей і предметів (збірні)" << true << false
                                            << darkRed;
        QTest::newRow("time") << plural << "Назви часових понять, обрядів, процесів" << true << false << darkRed;
        QTest::newRow("time examples, канікули,заручини")
            << plural
            << "роковини, канікули,заручини, хрестини, входини, іменини, приморозки, сутінки, походеньки." << false
            << true << black;
        QTest::newRow("games, black") << plural << "Назви ігор." << true << false << black;
        QTest::newRow("abstract, black") << plural << "Назви абстрактних понять (із суфіксом -ощ-)" << true << false
                                         << black;
        QTest::newRow("proper, black") << plural << "Деякі власні назви." << true << false << black;
        QTest::newRow("proper examples, a blank at the end")
            << plural << "Чернівці, Черкаси, Суми, Жовті Води, Афіни, Піренеї, Кордільєри. " << false << true << black;
    }

    void lessonTexts()
    {
        QFETCH(QString, screen);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        Screen* s = open(screen);
        QVERIFY(s);
        const Setting setting = settingOf(s, text);
        // This has to come first: without a match the font and the colour would say nothing about
        // the page. The text is the message, so a failure shows which one was not found.
        QVERIFY2(setting.found, qPrintable(text));
        // QFont::family() gives the family that was asked for, not the one the system used in its
        // place, so this holds on a machine without the font.
        QCOMPARE(setting.font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(setting.font.pointSizeF(), 9.75);
        QCOMPARE(setting.font.bold(), bold);
        QCOMPARE(setting.font.italic(), italic);
        QCOMPARE(setting.colour, colour);
    }

    // Each example line and each group of nouns has its "Наприклад:", bold italic.
    void forExample_data()
    {
        QTest::addColumn<QString>("screen");
        // im_odn's four go with its collective, material, abstract and proper nouns. im_mnog's
        // seven go with pairs, material, collective, time, games, abstract and proper nouns.
        QTest::addColumn<int>("count");
        QTest::newRow("lesson") << lesson << 2;
        QTest::newRow("singular only") << single << 4;
        QTest::newRow("plural only") << plural << 7;
    }

    void forExample()
    {
        QFETCH(QString, screen);
        QFETCH(int, count);
        Screen* s = open(screen);
        QVERIFY(s);
        int found = 0;
        for (QLabel* label : s->findChildren<QLabel*>()) {
            // The whole text has to match, so a label in which "Наприклад:" ran on into its
            // example would not be counted and the total would fall short.
            if (label->text() != QStringLiteral("Наприклад:"))
                continue;
            ++found;
            QVERIFY(label->font().bold() && label->font().italic());
        }
        QCOMPARE(found, count);
    }

    // Where runs meet, the blanks are the ones written.
    void lessonLinesReadAsWritten()
    {
        const QStringList texts = readings(open(lesson));
        // contains() on a string list asks for an entry equal to the line, not one that includes
        // it, so the five leading blanks and the blanks between runs all count.
        for (const QString& line : {
                 QStringLiteral("     Більшість іменників має два числа - однину і множину."),
                 QStringLiteral("Іменники, що мають форми однини і множини, передають кількісне протиставлення "
                                "\"один\" - \"багато\"."),
             })
            QVERIFY2(texts.contains(line), qPrintable(line));
        // Of these two paragraphs only the opening words are compared, the five leading blanks
        // included. The flags are gathered over the whole list, so it does not matter where in it
        // the paragraphs come.
        bool cases = false, rule = false;
        for (const QString& text : texts) {
            cases = cases || text.startsWith(QStringLiteral("     Для вираження категорії числа"));
            rule = rule || text.startsWith(QStringLiteral("     Іменники, у яких не виявляються ознаки"));
        }
        // This check has to stand before the next line. first() must not be called on an empty
        // list, and filter() looks there for "не виявляються", words that belong to the opening
        // just found.
        QVERIFY(cases && rule);
        const Setting setting = settingOf(open(lesson), texts.filter(QStringLiteral("не виявляються")).first());
        QVERIFY(setting.font.bold() && setting.colour == darkRed);
    }

    void links_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        QTest::newRow("singular, a leading blank") << "Label11" << " Іменники, що мають тільки однину" << single;
        QTest::newRow("plural") << "Label12" << "Іменники, що мають тільки множину" << plural;
    }

    // A link label shows its page over the lesson, which stays; the
    // exercises button stands to the left of the two.
    void links()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        // init() has already opened the exercise page in the old registry; the new one starts
        // without it. The new registry is built before the old one is destroyed.
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        Screen* s = open(lesson);
        QVERIFY(s);
        auto* link = control<LinkLabel>(s, name);
        QVERIFY(link);
        QCOMPARE(link->text(), caption);
        QCOMPARE(link->palette().color(QPalette::WindowText), darkBlue);
        QCOMPARE(link->font().pointSizeF(), 9.75);
        QVERIFY(link->font().bold() && !link->font().italic());
        QWidget* button = control(s, "Command2");
        QVERIFY(boxIn(button).right() < boxIn(link).left());
        click(link);
        QCOMPARE(state(opens), State::Visible);
        QCOMPARE(state(lesson), State::Visible);
        // The page of the other link must be None, never made, and not just out of sight. In the
        // row for Label11 the page opened is im_odn, so im_mnog is the one asked about here.
        QCOMPARE(state(opens == single ? plural : single), State::None);
    }

    // ---------------------------------------------------------------- the buttons
    void theLessonIsReached_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("contents entry 4") << "zmist" << "Option1(4)" << "число";
        QTest::newRow("далі of the gender lesson") << "rid_im" << "Command5" << "далі";
        QTest::newRow("далі of the gender exercises") << "rid_im_vpr" << "Command2" << "далі";
    }

    // Each way shows the same lesson as it was left, its pages still open.
    void theLessonIsReached()
    {
        QFETCH(QString, from);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        // The full textbook is needed: testCatalogue() puts a plain page in place of the contents,
        // and the first row presses an entry of the real one.
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
        Screen* before = open(lesson);
        QVERIFY(before);
        // The local string control hides the function of the same name, so the calls here are
        // written with support::. im_mnog is opened before the lesson is hidden, because its link
        // sits on the lesson.
        click(support::control(before, "Label12"));
        click(support::control(before, "Command1"));   // "зміст" hides it
        QCOMPARE(state(lesson), State::Hidden);
        auto* b = support::control<QAbstractButton>(open(from), control);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        QCOMPARE(state(lesson), State::Visible);
        // The same address shows that the lesson was kept and shown again, not built a second
        // time. im_mnog, opened earlier, must have stayed on view through both the hiding and the
        // showing.
        QCOMPARE(registry->live(lesson), before);
        QCOMPARE(state(plural), State::Visible);
    }


    void buttons_data()
    {
        // buttons() reads this text by its ends. A start of "singular", "plural" or "exercises"
        // opens that page from the lesson, an end of "lesson hidden" then hides the lesson, and
        // "contents" shows the contents first. Plain "lesson" fits none of these, so the lesson
        // alone is open.
        QTest::addColumn<QString>("before");   // how the pupil came to the button
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("visible");   // of the screens below; the others hidden or never made
        // These must never have been made, which is stricter than being out of sight. In the row
        // "далі" the lesson is in neither list: it was on view before the press, so it can only be
        // hidden after it.
        QTest::addColumn<QStringList>("absent");
        // The contents button hides the lesson and shows nothing.
        QTest::newRow("зміст") << "lesson" << lesson << "Command1" << "зміст" << QStringList{}
                               << QStringList{"zmist", exercises, "vidminku"};
        QTest::newRow("зміст over the contents") << "contents" << lesson << "Command1" << "зміст"
                                                 << QStringList{"zmist"} << QStringList{exercises};
        QTest::newRow("вправи") << "lesson" << lesson << "Command2" << "вправи" << QStringList{lesson, exercises}
                                << QStringList{"zmist"};
        QTest::newRow("далі") << "lesson" << lesson << "Command3" << "далі" << QStringList{"vidminku"}
                              << QStringList{"zmist", exercises};
        // im_odn's back button only hides it; im_mnog's shows the lesson first.
        QTest::newRow("повернутися, singular") << "singular" << single << "Command1" << "повернутися"
                                               << QStringList{lesson} << QStringList{"zmist"};
        QTest::newRow("повернутися, singular, the lesson hidden")
            << "singular, lesson hidden" << single << "Command1" << "повернутися" << QStringList{"zmist"}
            << QStringList{};
        QTest::newRow("повернутися, plural") << "plural" << plural << "Command1" << "повернутися"
                                             << QStringList{lesson} << QStringList{"zmist"};
        QTest::newRow("повернутися, plural, the lesson hidden")
            << "plural, lesson hidden" << plural << "Command1" << "повернутися" << QStringList{lesson, "zmist"}
            << QStringList{};
        QTest::newRow("повернутися, exercises") << "exercises" << exercises << "Command1" << "повернутися"
                                                << QStringList{lesson} << QStringList{"zmist", "vidminku"};
        QTest::newRow("повернутися, exercises, the lesson hidden")
            << "exercises, lesson hidden" << exercises << "Command1" << "повернутися" << QStringList{lesson, "zmist"}
            << QStringList{};
        // The exercise page's next button leaves the lesson as it was.
        QTest::newRow("далі, exercises") << "exercises" << exercises << "Command2" << "далі"
                                         << QStringList{lesson, "vidminku"} << QStringList{"zmist"};
        QTest::newRow("далі, exercises, the lesson hidden")
            << "exercises, lesson hidden" << exercises << "Command2" << "далі" << QStringList{"zmist", "vidminku"}
            << QStringList{};
    }

    void buttons()
    {
        QFETCH(QString, before);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, absent);

        // Several rows expect the exercise page never to have been made, but init() has just
        // opened it, so the test starts again from a new registry.
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        const bool lessonHidden = before.endsWith(QStringLiteral("lesson hidden"));
        // When im_odn is closed with the lesson hidden, the contents are the only screen left on
        // view, so they have to be there beforehand.
        if (lessonHidden || before == "contents")
            registry->show("zmist");
        registry->show(lesson);
        // Only the beginning is compared, so "singular, lesson hidden" takes the same branch as
        // "singular". The pages are reached through the lesson's own labels and button and not
        // with show().
        if (before.startsWith(QStringLiteral("singular")))
            click(control(registry->live(lesson), "Label11"));
        else if (before.startsWith(QStringLiteral("plural")))
            click(control(registry->live(lesson), "Label12"));
        else if (before.startsWith(QStringLiteral("exercises")))
            press(*registry, lesson, "Command2");
        // This has to come after the page is opened, because the label or button pressed above
        // sits on the lesson.
        if (lessonHidden)
            registry->hide(lesson);   // as a contents entry does
        QCOMPARE(state(screen), State::Visible);
        QVERIFY(onView(registry->live(screen)));

        auto* b = control<QAbstractButton>(registry->live(screen), button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->font().pointSizeF(), 12.0);
        QVERIFY(b->font().bold() && b->font().italic());
        click(b);
        // The six names are the lesson, its three pages, the contents and the next lesson, and
        // visible is looked up before absent. For "повернутися, plural" the lesson must be
        // visible, the contents never made, and the other four just not visible.
        for (const QString& name : {lesson, single, plural, exercises, QStringLiteral("zmist"),
                                    QStringLiteral("vidminku")}) {
            const State s = state(name);
            if (visible.contains(name))
                QVERIFY2(s == State::Visible, qPrintable(name + " visible"));
            else if (absent.contains(name))
                QVERIFY2(s == State::None, qPrintable(name + " not created"));
            else
                QVERIFY2(s != State::Visible, qPrintable(name + " not visible"));
        }
    }

    void escapeDoesNothing_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString& name : {lesson, single, plural, exercises})
            QTest::newRow(qPrintable(name)) << name;
    }

    // No button of these pages answers Esc.
    void escapeDoesNothing()
    {
        QFETCH(QString, screen);
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        // Each row expects the lesson to be still on view after Esc, so it is shown before the
        // screen under test. In the lesson's own row the two are the same screen.
        registry->show(lesson);
        Screen* s = open(screen);
        QVERIFY(s);
        // focusWidget() gives null when no widget of the application has the focus, so the window
        // has to be active before the key is sent.
        QVERIFY(activated(s));
        key(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(state(screen), State::Visible);
        QCOMPARE(state(lesson), State::Visible);
        for (const QString& name : {QStringLiteral("zmist"), QStringLiteral("vidminku")})
            QCOMPARE(state(name), State::None);
    }

    // The buttons' faces: light grey on the lesson, the standard face on the
    // two pages, pale yellow on the exercise page.
    void buttonFaces_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");   // invalid: the standard face
        for (const char* b : {"Command1", "Command2", "Command3"})
            QTest::addRow("lesson %s", b) << lesson << b << QColor(0xE0E0E0);
        QTest::newRow("singular") << single << "Command1" << QColor();
        QTest::newRow("plural") << plural << "Command1" << QColor();
        for (const char* b : {"Command1", "Command2"})
            QTest::addRow("exercises %s", b) << exercises << b << QColor(0xFFFFC0);
    }

    void buttonFaces()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QColor, face);
        auto* b = control<NavigationButton>(open(screen), button);
        QVERIFY(b);
        // An invalid colour stands for the standard face, and the button must then have no style
        // sheet. Otherwise QColor::name() gives the colour in lower case, "#e0e0e0" for the lesson
        // and "#ffffc0" for the exercises, and the style sheet has to spell it the same way.
        if (face.isValid())
            QVERIFY2(b->styleSheet().contains(face.name()), qPrintable(b->styleSheet()));
        else
            QCOMPARE(b->styleSheet(), QString());
    }

    // The lesson's scroll bar lies right of the client area, where it is
    // never seen, takes the focus in its turn and moves nothing.
    void theLessonsDeadScrollBar()
    {
        Screen* s = open(lesson);
        QVERIFY(s);
        auto* bar = control<QScrollBar>(s, "VScroll1");
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), static_cast<QWidget*>(s));
        QCOMPARE(bar->geometry(), QRect(620, 0, 9, 2));   // 135 x 30 twips at the client area's right edge
        // isHidden() tells whether the widget itself was hidden, not whether it can be seen, so it
        // is false for a bar that lies beyond the window's edge.
        QVERIFY(!bar->isHidden());
        QWidget* content = control(s, "Frame1");
        QList<QPoint> places;
        // Places are taken in the screen's coordinates, not the parent's, so a frame that moved
        // would show in its children too. The widget tree does not change in between, so both
        // lists have the same order and can be compared entry by entry.
        for (QWidget* w : content->findChildren<QWidget*>())
            places << w->mapTo(s, QPoint());
        // The bar is moved in two ways, by a value set in code and by one step back, as its arrow
        // would do.
        bar->setValue(bar->maximum());
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(content->geometry(), QRect(0, 0, 620, 445));
        QList<QPoint> after;
        for (QWidget* w : content->findChildren<QWidget*>())
            after << w->mapTo(s, QPoint());
        QCOMPARE(after, places);
        // The exercise page is not in this list because init() has opened it in the same registry.
        for (const QString& name : {single, plural, QStringLiteral("zmist"), QStringLiteral("vidminku")})
            QCOMPARE(state(name), State::None);
    }

    // The last screen hidden ends the program: the lesson opened alone and
    // its "зміст" pressed leaves nothing on view.
    void theContentsButtonCanLeaveNothing()
    {
        // The exercise page that init() opened would still be on view once the lesson was hidden,
        // and the signal would not be due. In the new registry the lesson is alone.
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        // The spy is tied to one registry object, so it has to be made after the registry is
        // replaced and before the button is pressed.
        QSignalSpy ended(registry.get(), &ScreenRegistry::noScreenVisible);
        QVERIFY(open(lesson));
        press(*registry, lesson, "Command1");
        QCOMPARE(state(lesson), State::Hidden);
        // QTRY_COMPARE keeps the event loop running until the count is 1 or its time is up, so a
        // signal sent from a later event is counted too.
        QTRY_COMPARE(ended.count(), 1);
    }

    // ---------------------------------------------------------------- the exercise page: the start

    void startsWithNothingAnswered()
    {
        // Counting by class catches a label that was added to the page but not to the tables; the
        // lookup by name below would pass over it.
        QCOMPARE(page()->findChildren<VerdictLabel*>().size(), 54);
        for (const QString& name : verdictNames()) {
            auto* label = get<QLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(!shown(label), qPrintable(name));
            // The first letter is enough: p1, p23 and pr41 begin with p, while np1, np22 and np41
            // begin with n.
            const bool right = name.startsWith('p');
            QCOMPARE(label->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
            QCOMPARE(label->palette().color(QPalette::WindowText), right ? darkBlue : darkRed);
            QVERIFY(label->font().bold() && label->font().italic());
            // 9.75 pt in the third block, 12 in the others.
            const bool third = name.startsWith(QStringLiteral("p3")) || name.startsWith(QStringLiteral("np3"));
            // The prefixes p3 and np3 fit block 3 alone, since block 2 has p2 and np2 and block 4
            // has pr4 and np4. So p310 is expected at 9.75 and pr410 at 12.
            QCOMPARE(label->font().pointSizeF(), third ? 9.75 : 12.0);
        }
        for (int i = 1; i <= 24; ++i)
            QVERIFY(!get<QCheckBox>(QStringLiteral("Check%1").arg(i))->isChecked());
        for (int i = 35; i <= 48; ++i) {
            auto* box = get<QLineEdit>(QStringLiteral("Text%1").arg(i));
            QVERIFY(box);
            QCOMPARE(box->text(), QString());
            QCOMPARE(box->font().pointSizeF(), 9.75);
            QVERIFY(!box->font().bold() && !box->font().italic());
        }
        // Asked of the page, focusWidget() names the child that has the focus or will get it when
        // the window becomes active, so this check needs no active window. Check24 is also the
        // first stop in tabOrder_data().
        QCOMPARE(page()->focusWidget(), get("Check24"));
    }

    void blockTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("title");   // brown bold italic, else black bold
        // "Пастка" heads two blocks, so the number of labels with a text is checked and not just
        // that there is one.
        QTest::addColumn<int>("count");
        QTest::newRow("title 1") << "Мовознай" << true << 1;
        QTest::newRow("instruction 1") << "Вкажіть на іменники, які вживаються тільки в однині." << false << 1;
        QTest::newRow("titles 2 and 3") << "Пастка" << true << 2;
        QTest::newRow("instruction 2") << "Вкажіть рядки, у яких іменники вживаються тільки в однині." << false << 1;
        QTest::newRow("instruction 3") << "Вкажіть іменники, які вживаються тільки в множині." << false << 1;
        QTest::newRow("title 4") << "Моделювання слів" << true << 1;
        QTest::newRow("instruction 4, two blanks")
            << "Утворіть форму множини від поданих іменників (де не можна  утворити - поставте \"-\")." << false << 1;
    }

    void blockTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, title);
        QFETCH(int, count);
        int found = 0;
        for (QLabel* label : page()->findChildren<QLabel*>()) {
            // The whole text is compared, so the two blanks in the fourth instruction count as
            // well.
            if (label->text() != text)
                continue;
            ++found;
            QCOMPARE(label->font().pointSizeF(), 9.75);
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().italic(), title);
            QCOMPARE(label->palette().color(QPalette::WindowText), title ? QColor(0x804000) : black);
        }
        QCOMPARE(found, count);
    }

    // ---------------------------------------------------------------- block 1: one pair for 21 words

    void wordPicks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("verdict");
        for (const Word& w : blockOne)
            QTest::newRow(w.text) << w.label << w.text << w.line << (w.right ? "p1" : "np1");
    }

    void wordPicks()
    {
        QFETCH(QString, label);
        QFETCH(QString, word);
        QFETCH(int, line);
        QFETCH(QString, verdict);
        auto* w = get<QLabel>(label);
        QVERIFY(w);
        QCOMPARE(w->text(), word);
        QCOMPARE(w->font().pointSizeF(), 9.75);
        QVERIFY(!w->font().bold() && !w->font().italic());
        // The words stand right of the owl, each line of them on one line.
        QVERIFY(boxIn(w).left() >= boxIn(get("Image5")).right());
        for (const Word& other : blockOne) {
            if (other.line == line)
                QVERIFY2(sameLine(w, get(other.label)), other.text);
            else
                QVERIFY2(!sameLine(w, get(other.label)), other.text);
        }
        click(w);
        QCOMPARE(showing(), QStringList{verdict});
        // A second click changes nothing: a word is not a toggle like the boxes of block 2. The
        // list must hold this one verdict and no other, so the second label of the pair may not be
        // on view.
        click(w);
        QCOMPARE(showing(), QStringList{verdict});
    }

    // The pair shows the verdict of the last click.
    void theLastWordClickedWins()
    {
        // Names are looked up with their case, so "Label3" has to find nothing while "label3"
        // finds the word.
        QVERIFY(!get("Label3"));   // the first word's label is in lower case
        click(get("label3"));       // "Студентство,"
        QCOMPARE(showing(), QStringList{"p1"});
        // The clicks go by turns from a right word to a wrong one, so each label has to disappear
        // when the other comes.
        click(get("Label4"));       // "ворота,"
        QCOMPARE(showing(), QStringList{"np1"});
        click(get("Label21"));      // "чорнило,"
        QCOMPARE(showing(), QStringList{"p1"});
        click(get("Label23"));      // "Альпи."
        QCOMPARE(showing(), QStringList{"np1"});
        // The pair stands on one spot under the words.
        QCOMPARE(boxIn(get("p1")).topLeft(), boxIn(get("np1")).topLeft());
        QVERIFY(boxIn(get("p1")).top() > boxIn(get("Label21")).bottom());
    }

    // ---------------------------------------------------------------- block 2: rows, toggled

    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        // Rows are numbered from 1. The left side of << is evaluated before the right, so ++row
        // has happened when row is read: the first entry gets the tag "row 1" and the value 1.
        int row = 0;
        for (const Row& r : blockTwo)
            QTest::addRow("row %d", ++row) << row << r.box << r.caption << r.label;
    }

    // Each row's box, in peach, drives the label right of the row: shown
    // while the box is ticked.
    void rows()
    {
        QFETCH(int, row);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        auto* check = get<QCheckBox>(box);
        QVERIFY(check);
        QCOMPARE(check->text(), caption);
        QCOMPARE(check->font().pointSizeF(), 9.75);
        QVERIFY(!check->font().bold() && !check->font().italic());
        // A colour in the palette alone would not be painted, because a check box fills its own
        // background only with autoFillBackground on. So both are checked.
        QVERIFY(check->autoFillBackground());
        QCOMPARE(check->palette().color(QPalette::Window), peach);
        QVERIFY(sameLine(check, get(label)) && boxIn(get(label)).left() > boxIn(check).right());
        // Row 1 has no row above it, and without this guard its index would be -1. For row 2, row
        // - 2 is 0, the entry of row 1.
        if (row > 1) {
            QWidget* above = get(QString::fromUtf8(blockTwo[row - 2].box));
            QVERIFY(boxIn(check).top() > boxIn(above).bottom());
            QCOMPARE(boxIn(check).left(), boxIn(above).left());
        }
        click(check);
        QVERIFY(check->isChecked());
        QCOMPARE(showing(), QStringList{label});
        click(check);
        QCOMPARE(showing(), QStringList{});
        // The third press comes from the keyboard and ticks the box again, so the label has to
        // follow the state of the box and not the mouse.
        key(check, Qt::Key_Space);
        QCOMPARE(showing(), QStringList{label});
    }

    // Between rows 6 and 7 a label one pixel wide and 255 twips high shows
    // only a thin stroke of its caption's background, and does nothing.
    void theThinStroke()
    {
        auto* stroke = get<FixedSizeLabel>("Label29");
        QVERIFY(stroke);
        QCOMPARE(stroke->text(), QStringLiteral("Label29"));
        // 255 twips over 15 make 17 pixels. The caption "Label29" would need far more than one
        // pixel, so the size must not follow the text.
        QCOMPARE(stroke->size(), QSize(1, 17));
        QVERIFY(stroke->autoFillBackground());
        QCOMPARE(stroke->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(stroke->font(), QApplication::font());
        const QRect box = boxIn(stroke);
        const int middle = box.center().y();
        // Check22 is row 6 and Check23 row 7; the middle of the stroke lies in the gap between
        // them. Sideways the stroke stands between the right edge of Check22 and its verdict np26.
        QVERIFY(middle > boxIn(get("Check22")).bottom() && middle < boxIn(get("Check23")).top());
        QVERIFY(box.left() > boxIn(get("Check22")).right() && box.right() < boxIn(get("np26")).left());
        click(stroke);
        QCOMPARE(showing(), QStringList{});
    }

    // ---------------------------------------------------------------- block 3: words, shown once

    void words_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("left");
        // The index serves only to tell the column: entries 0 to 7, Check1 to Check8, stand on the
        // left, and Check9 is the first on the right.
        int i = 0;
        for (const Row& r : blockThree) {
            QTest::newRow(r.caption) << r.box << r.caption << r.label << (i < 8);
            ++i;
        }
    }

    // A bare box, with no colour of its own, the word right of
    // it and the label right of the word; unticking leaves the label shown.
    void words()
    {
        QFETCH(QString, box);
        QFETCH(QString, word);
        QFETCH(QString, label);
        QFETCH(bool, left);
        auto* check = get<QCheckBox>(box);
        QVERIFY(check);
        QCOMPARE(check->text(), QString());
        QVERIFY(!check->autoFillBackground());   // no colour of its own
        QWidget* wordLabel = nullptr;
        // The box has no text of its own, so its word is sought among the page's labels. It has to
        // stand on the box's line as well, or a label with the same text elsewhere could be taken
        // for it.
        for (QLabel* l : page()->findChildren<QLabel*>()) {
            if (l->text() == word && sameLine(l, check))
                wordLabel = l;
        }
        QVERIFY(wordLabel);
        QVERIFY(boxIn(wordLabel).left() > boxIn(check).right());
        QVERIFY(sameLine(wordLabel, get(label)) && boxIn(get(label)).left() > boxIn(wordLabel).right());
        // Check9 heads the right column and serves as the mark: Check1 to Check8 must begin to the
        // left of it, Check9 to Check16 must not. For Check9 itself the comparison gives false, as
        // left does.
        QCOMPARE(boxIn(check).left() < boxIn(get("Check9")).left(), left);

        click(check);
        QCOMPARE(showing(), QStringList{label});
        click(check);
        // This shows that the second click did reach the box, so the label still on view is a
        // verdict that stays and not the sign of a lost click.
        QVERIFY(!check->isChecked());
        QCOMPARE(showing(), QStringList{label});
    }

    // A click on a word of blocks 3 and 4 does nothing.
    void theWordsOfBlocksThreeAndFourAreDead()
    {
        // One word stands for each block: "земляцтво" is the word beside Check2, "Сміливість" the
        // noun of Text36. The box must stay empty too, because a separate label does not act for
        // its box as the box's own caption would.
        for (QLabel* l : page()->findChildren<QLabel*>()) {
            if (l->text() == QStringLiteral("земляцтво") || l->text() == QStringLiteral("Сміливість"))
                click(l);
        }
        QCOMPARE(showing(), QStringList{});
        QVERIFY(!get<QCheckBox>("Check2")->isChecked());
    }

    // ---------------------------------------------------------------- block 4: typed

    void typedRows_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("left");
        // Here seven entries stand on the left, Text35 to Text41, and Text42 heads the right
        // column; typedRows() uses it as the mark.
        int i = 0;
        for (const Noun& n : blockFour) {
            QTest::newRow(n.word) << n.word << n.box << n.key << n.item << (i < 7);
            ++i;
        }
    }

    // The noun, its box and the pair right of the box stand on one line; the
    // key shows "правильно", a letter more or an empty box "неправильно".
    void typedRows()
    {
        QFETCH(QString, word);
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, item);
        QFETCH(bool, left);
        const QString right = "pr" + item;
        const QString wrong = "np" + item;
        auto* edit = get<QLineEdit>(box);
        QVERIFY(edit);
        QWidget* noun = nullptr;
        for (QLabel* l : page()->findChildren<QLabel*>()) {
            if (l->text() == word)
                noun = l;
        }
        QVERIFY(noun);
        QVERIFY(sameLine(noun, edit) && boxIn(noun).right() < boxIn(edit).left());
        for (const QString& name : {right, wrong})
            QVERIFY2(sameLine(edit, get(name)) && boxIn(edit).right() < boxIn(get(name)).left(), qPrintable(name));
        QCOMPARE(boxIn(edit).left() < boxIn(get("Text42")).left(), left);

        type(edit, answer);
        QCOMPARE(showing(), QStringList{right});
        // The letter is added to what the box holds: "вечори" becomes "вечориа" and is wrong, and
        // Backspace brings back the key and its verdict. No Enter is sent, so the verdict has to
        // follow each change of the text.
        type(edit, "а");
        QCOMPARE(showing(), QStringList{wrong});
        edit->setFocus();
        key(edit, Qt::Key_Backspace);
        QCOMPARE(showing(), QStringList{right});
        // An emptied box counts as a wrong answer, although a box never touched shows neither
        // label, as startsWithNothingAnswered() checks.
        erase(edit);
        QCOMPARE(showing(), QStringList{wrong});
    }

    void nearMisses_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("item");
        // The answer must equal the key, with no allowance for case, blanks or characters that
        // look alike. The text "- " holds the right "-" and one blank more, and must still give
        // np42.
        QTest::newRow("Вечори capitalised") << "Text35" << "Вечори" << "41";
        QTest::newRow("вечора") << "Text35" << "вечора" << "41";
        QTest::newRow("en dash for -") << "Text36" << "–" << "42";
        QTest::newRow("em dash for -") << "Text36" << "—" << "42";
        QTest::newRow("a blank before -") << "Text36" << " -" << "42";
        QTest::newRow("a blank after -") << "Text36" << "- " << "42";
        QTest::newRow("a plural for Київ") << "Text47" << "Києви" << "413";
        QTest::newRow("Latin i in олівці") << "Text43" << "олiвцi" << "49";
        QTest::newRow("роки capitalised") << "Text44" << "Роки" << "410";
    }

    void nearMisses()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, item);
        // init() has just opened a new page and the box is empty, so the text typed here is the
        // whole answer.
        type(get(box), text);
        QCOMPARE(showing(), QStringList{"np" + item});
    }

    // ---------------------------------------------------------------- what the page keeps

    void answersStayWhileHiddenAndGoWithTheCloseBox()
    {
        // The page is to be opened by the lesson's own button, so the one that init() opened
        // directly has to go, together with its registry.
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        QVERIFY(open(lesson));
        press(*registry, lesson, "Command2");   // "вправи"
        QVERIFY(onView(page()));
        Screen* first = page();
        click(get("label3"));
        click(get("Check17"));
        // Check3 is ticked and unticked again: the box ends empty while p33 stays. The label's
        // state must therefore be kept in its own right, as it cannot be worked out from the box.
        click(get("Check3"));
        click(get("Check3"));
        type(get("Text36"), "-");
        type(get("Text35"), "Вечори");
        // The bar counts in twips: 6000 / 15 = 400 pixels, the -400 expected of Frame1 after the
        // return.
        get<QScrollBar>("VScroll1")->setValue(6000);
        // The list follows the order of verdictNames() and not that of the answers: Text36 was
        // filled before Text35, yet np41 stands before pr42.
        const QStringList answered{"p1", "np21", "p33", "np41", "pr42"};
        QCOMPARE(showing(), answered);

        press(*registry, exercises, "Command1");   // "повернутися"
        QCOMPARE(state(exercises), State::Hidden);
        press(*registry, lesson, "Command2");
        // The page is the same object as before, only hidden and shown, which is why its answers
        // and its scroll position are still there.
        QCOMPARE(page(), first);
        QCOMPARE(showing(), answered);
        QCOMPARE(get("Frame1")->y(), -400);

        // The close box does away with the screen, where the back button only hides it: the state
        // is None, and first must not be used from here on. The page opened next is judged by its
        // empty answers, not by its address.
        closeBox(page());
        QCOMPARE(state(exercises), State::None);
        QCOMPARE(state(lesson), State::Visible);
        press(*registry, lesson, "Command2");
        QVERIFY(onView(page()));
        QCOMPARE(showing(), QStringList{});
        QCOMPARE(get<QLineEdit>("Text35")->text(), QString());
        QVERIFY(!get<QCheckBox>("Check17")->isChecked());
        QCOMPARE(get("Frame1")->y(), 0);
    }
};

// The tables and names above are file-level constants, ready before main() makes the TestNumber
// object, whose constructor already reads them through verdictNames().
QTEST_MAIN(TestNumber)
#include "tst_number.moc"
