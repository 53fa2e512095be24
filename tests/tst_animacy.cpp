// The lesson on names of living beings and of things, and its exercise page,
// driven as a pupil drives them: the texts and looks of the lesson, the two
// options of every word, the sayings with their typed words, the rows of
// words to tick, the buttons, and what the page keeps.
#include "support.h"

#include "controls.h"

#include <QCheckBox>

using namespace support;

namespace {

// The registry knows screens by these strings, and watch() builds its notes out of them. The
// literals in the expected results, such as "zmist over ist" or the "ist" in the button rows, must
// therefore change together with these two.
const QString lesson = QStringLiteral("ist");
const QString exercises = QStringLiteral("ist_vpr");

// The names of the page's 37 verdict labels.
QStringList verdictNames()
{
    // The expected lists compared with showing() follow the order built here, not the order of the
    // pupil's answers: after a click in row 5 and then one in row 4 the tests expect "np4" before
    // "p5". The count is 5 pairs, 10 pairs and 7 single labels: 10 + 20 + 7 = 37.
    QStringList names;
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("p%1").arg(i) << QStringLiteral("np%1").arg(i);
    // The row number is appended to "pr2" as text, not added to it, so row 1 gives "pr21" and row
    // 10 gives "pr210". The item column of the sayings uses the same endings.
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("pr2%1").arg(i) << QStringLiteral("npr2%1").arg(i);
    // A row to tick has one label instead of a pair, because an unticked box shows no verdict at
    // all. Rows 4, 6 and 7 are the ones to tick, hence "pr"; ticking one of the others is a
    // mistake, hence "npr".
    names << "npr31" << "npr32" << "npr33" << "pr34" << "npr35" << "pr36" << "pr37";
    return names;
}

// Which screens were visible when each stand-in was first built: a screen
// that a button shows before it hides its own page finds that page still there.
QStringList* seenAtCreation = nullptr;
// A borrowed pointer to the registry of the running test, through which the definitions wrapped by
// watch() can ask for the state of other screens. fresh() sets it once the registry exists and
// cleanup() clears it before the registry goes. While it is null nothing is noted.
ScreenRegistry* watched = nullptr;

// Notes, when the screen of that name is first built, which of the two pages
// were visible; a screen without a definition of its own is a stand-in.
void watch(Catalogue& catalogue, const QString& name)
{
    // Taken before define() gives the name its new definition. A lookup inside the lambda would
    // come after that and reach the wrapper itself instead of the definition it wraps.
    const Catalogue::Definition real = catalogue.definition(name);
    // The lambda runs long after watch() has returned, when the registry builds the screen, so it
    // holds the name and the former definition by value.
    catalogue.define(name, [name, real] {
        if (watched && seenAtCreation) {
            // One note is added for each of the two pages that is visible at this moment, the
            // lesson first. "далі" on a visible exercise page gives "vlasn_n over ist_vpr"; had
            // the button hidden its page first, the state would no longer be Visible and the list
            // would stay empty.
            for (const QString& other : {lesson, exercises}) {
                if (watched->state(other) == ScreenRegistry::State::Visible)
                    *seenAtCreation << name + " over " + other;
            }
        }
        return real ? real() : standIn(name.toStdString());
    });
}

// The lesson and its exercise page and the real contents screen; the other
// screens the buttons lead to as stand-ins.
Catalogue testCatalogue()
{
    // Starts from the full catalogue, so the lesson, the exercise page and the contents keep their
    // definitions, and then replaces single entries by name.
    Catalogue catalogue = textbookCatalogue();
    for (const char* name : {"cast_im", "vlasn_n_vpr", "rid_im", "im"})
        standInFor(catalogue, name);
    // Only the two screens that the tested buttons show while hiding their own page are watched.
    // Any further name watched here would add notes to creations and upset the exact comparison in
    // buttonsShowBeforeTheyHide().
    watch(catalogue, "vlasn_n");
    watch(catalogue, "zmist");
    return catalogue;
}

// The colour a button is drawn in, near its left edge, away from its caption.
QColor faceOf(QWidget* button)
{
    // Grabbing the widget gives the pixels as painted, so a face set by style or by palette is
    // measured the same way. The sample point is a fraction of the image, not of the widget, and
    // so holds when the image has more pixels than the widget has units: 120 pixels across give x
    // = 10.
    const QImage image = button->grab().toImage();
    return image.pixelColor(image.width() / 12, image.height() / 2);
}

} // namespace

// Each data row starts from a new registry with only the exercise page open, because Qt Test runs
// init() and cleanup() around every row. Tests that need another starting point call fresh() again
// and open their screens themselves. Controls are looked up by name each time, so no pointer
// outlives its registry.
class TestAnimacy : public Pages {
    Q_OBJECT

    QStringList creations;

    // A control of a live screen, the exercise page unless told.
    template <typename T = QWidget>
    T* get(const QString& name, const QString& screen = exercises) const { return Pages::get<T>(screen, name); }

    // Puts a new registry, with no live screens, in place of the old one. Called inside a test, it
    // also drops the exercise page that init() has opened, so the test must open whatever it needs
    // afterwards.
    void fresh()
    {
        // The old registry goes before the new one is made, so screens of two registries never
        // exist side by side.
        registry.reset();
        // Emptied after the old registry has gone, so that no note from earlier screens is left to
        // be counted with the new ones.
        creations.clear();
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        // Set last, since only now is there a registry to ask. Building the catalogue merely
        // stores definitions; they run when a screen is shown.
        watched = registry.get();
    }

public:
    // The base class is told which page is under test and the names of its verdict labels, so the
    // list must cover every label whose showing would matter to a test.
    TestAnimacy() : Pages(exercises, verdictNames()) {}

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
        // The definitions are lambdas made outside the class and cannot see its members; they
        // reach the list through this pointer. It is set once and stays good, because fresh()
        // empties the list in place and never replaces it.
        seenAtCreation = &creations;
    }

    void init()
    {
        fresh();
        // If the page does not open, Qt Test does not run the test function for that row, so the
        // tests may take page() for granted.
        QVERIFY(open(exercises));
    }

    void cleanup()
    {
        // Cleared before the registry is destroyed, so the pointer is never left aimed at a
        // registry that has gone.
        watched = nullptr;
        registry.reset();
    }

    // ---------------------------------------------------------------- the windows

    void windows_data()
    {
        using enum WindowColumn;
        // The order here fixes the order of the values streamed into each row below: name, client
        // size, frame size, scroll maximum, heading, colour.
        windowColumns({Name, Client, Frame, Max, Heading, Colours});
        // Twips over 15: 9480 x 6945, frame 9375 high; 10695 x 8010, frame 18480 high.
        QTest::newRow("lesson") << lesson << QSize(632, 463) << QSize(615, 625) << 2300
                                << "іменник (назви істот та неістот)" << QColor(0xC0C0C0);
        // Worked out: 10695 / 15 = 713, 8010 / 15 = 534 and 18480 / 15 = 1232. The frame is far
        // taller than the client area, which is why the page scrolls. The scroll maximum stays in
        // twips and is not divided.
        QTest::newRow("exercises") << exercises << QSize(713, 534) << QSize(696, 1232) << 10000
                                   << "іменник (істота - неістота)" << QColor(0xFFE0C0);
    }

    // Qt Test pairs this with windows_data() by name and runs it once a row; the comparison itself
    // is left to the shared helper, which reads the columns set up by windowColumns().
    void windows() { checkWindow(); }

    // Tab runs through the lesson's controls and round again, and through the
    // exercise page's boxes, the bar and the buttons into the options.
    void tabOrder_data()
    {
        // The shared columns come first and "round" last, so each row streams the screen, the
        // expected stops and then the flag.
        tabOrderColumns();
        QTest::addColumn<bool>("round");   // whether the next Tab is back at the first
        QTest::newRow("lesson") << lesson << QStringList{"VScroll1", "Command1", "Command2", "Command3"} << true;
        QStringList order;
        for (int i = 1; i <= 10; ++i)
            order << QStringLiteral("Text%1").arg(i);
        for (int i = 1; i <= 7; ++i)
            order << QStringLiteral("Check%1").arg(i);
        // Only the first option reached is listed, Option5(0), as the options run from the last
        // row upwards. Since Tab goes on into the options here instead of back to Text1, the row
        // is marked false.
        order << "VScroll1" << "Command1" << "Command2" << "Option5(0)";
        QTest::newRow("exercises") << exercises << order << false;
    }

    void tabOrder()
    {
        // Only the added column is fetched here; the shared ones are left to checkTabOrder().
        QFETCH(bool, round);
        checkTabOrder(round);
    }

    // The keyboard order of the exercise page ends with the options from the
    // last row back to the first, "істота" before "неістота"; the two hidden
    // options have no place in it.
    void keyboardOrderOfTheExercisePage()
    {
        // Unlike tabOrder(), which stops at the first option, this lists the whole chain: 10
        // boxes, 7 ticks, the scroll bar, 2 buttons and 10 options, 30 in all.
        QStringList expected;
        for (int i = 1; i <= 10; ++i)
            expected << QStringLiteral("Text%1").arg(i);
        for (int i = 1; i <= 7; ++i)
            expected << QStringLiteral("Check%1").arg(i);
        expected << "VScroll1" << "Command1" << "Command2";
        // Counting down gives Option5(0), Option5(1), Option4(0) and so on to Option1(1).
        // theArrowKeysMoveTheDot() depends on this very order.
        for (int i = 5; i >= 1; --i)
            expected << QStringLiteral("Option%1(0)").arg(i) << QStringLiteral("Option%1(1)").arg(i);

        // The lists must match exactly, so a hidden Option6 turning up anywhere in the chain would
        // fail the test as surely as a control out of place.
        QCOMPARE(focusChain(get("Text1"), page()), expected);
    }

    // ---------------------------------------------------------------- the lesson

    void lessonTexts_data()
    {
        // A sentence whose parts differ in colour or font is made of several labels, so each part
        // has a row of its own. Values must be streamed in the order of these columns.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // QColor built from a plain number ignores the alpha byte, so 0xC00000 is an opaque dark
        // red and needs no leading FF.
        const QColor black(Qt::black), red(0xC00000);
        const QString sans = QStringLiteral("MS Sans Serif"), corsiva = QStringLiteral("Monotype Corsiva");
        QTest::newRow("opening") << "   У системі лексико-граматичних категорій іменника виділяють" << black << sans
                                 << 9.75 << false << false;
        QTest::newRow("opening, its end") << "назви істот і неістот" << black << sans << 9.75 << true << false;
        // The rule is one sentence cut into five labels: two red bold ones, two plain black ones
        // and the question word in its own typeface.
        QTest::newRow("animate rule 1") << "   До назв істот належать" << red << sans << 9.75 << true << false;
        QTest::newRow("animate rule 2") << "іменники," << red << sans << 9.75 << true << false;
        QTest::newRow("animate rule 3") << " які відповідають на" << black << sans << 9.75 << false << false;
        QTest::newRow("animate rule 4") << "питання " << black << sans << 9.75 << false << false;
        QTest::newRow("хто?") << "хто?" << black << corsiva << 12.0 << true << true;
        // The blanks tell this label from the lead of the inanimate list, which has three blanks
        // before the same words and two after them. Trimming either text would make the two alike,
        // and labelWith() is asked for a single match.
        QTest::newRow("animate lead") << " До них належать:" << black << sans << 9.75 << true << false;
        // From here on the rows go in pairs with one pattern: the category name red and bold, its
        // examples black and italic.
        QTest::newRow("people") << "назви людей:" << red << sans << 9.75 << true << false;
        QTest::newRow("people, examples")
            << "батько, мати, журналіст, економіст, першокласник, Геннадій, Павличенко;" << black << sans << 9.75
            << false << true;
        QTest::newRow("animals") << "назви тварин:" << red << sans << 9.75 << true << false;
        QTest::newRow("animals, examples")
            << "собака, синиця, муха, снігур, чапля, ведмідь;" << black << sans << 9.75 << false << true;
        QTest::newRow("myths") << "назви міфологічних істот:" << red << sans << 9.75 << true << false;
        QTest::newRow("myths, examples") << "відьма, лісовик, Нептун, Берегиня;" << black << sans << 9.75 << false
                                         << true;
        QTest::newRow("cards") << "назви карт, шахових фігур:" << red << sans << 9.75 << true << false;
        QTest::newRow("cards, examples") << "валет, ферзь, кінь, пішак;" << black << sans << 9.75 << false << true;
        QTest::newRow("the dead") << "назви померлих людей:" << red << sans << 9.75 << true << false;
        QTest::newRow("the dead, examples") << "мрець, небіжчик, покійник." << black << sans << 9.75 << false
                                            << true;
        QTest::newRow("inanimate rule 1") << "До назв неістот належать іменники, " << red << sans << 9.75 << true
                                          << false;
        QTest::newRow("inanimate rule 2") << "які відповідають на питання" << black << sans << 9.75 << false
                                          << false;
        // The counterpart of "хто?": the same typeface, size and styles, so that the two question
        // words stand out alike.
        QTest::newRow("що?") << "що?" << black << corsiva << 12.0 << true << true;
        QTest::newRow("inanimate lead") << "   До них належать:  " << black << sans << 9.75 << true << false;
        QTest::newRow("clear-cut") << "назви чітко окреслених предметів і понять:" << red << sans << 9.75 << true
                                   << false;
        QTest::newRow("clear-cut, examples") << "стілець, квадрат, вишня;" << black << sans << 9.75 << false
                                             << true;
        QTest::newRow("vague") << "назви нечітко окреслених предметів і понять:" << red << sans << 9.75 << true
                               << false;
        QTest::newRow("vague, examples") << "інститут, шлях, доброта;" << black << sans << 9.75 << false << true;
        QTest::newRow("groups") << "назви сукупності людей, тварин, птахів:" << red << sans << 9.75 << true
                                << false;
        QTest::newRow("groups, examples") << "клас, гурт, натовп, табун;" << black << sans << 9.75 << false << true;
        QTest::newRow("microbes") << "назви мікроорганізмів:" << red << sans << 9.75 << true << false;
        QTest::newRow("microbes, examples") << "бацила, мікроб, вірус." << black << sans << 9.75 << false << true;
    }

    void lessonTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, family);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // The lesson is opened beside the exercise page that init() has shown; the lookup is
        // confined to the screen that open() returns, so equal words on the other page cannot
        // interfere.
        QLabel* label = labelWith(open(lesson), text);
        QVERIFY2(label, "no single label with that text");
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        // family() gives the name that was asked for, not the font the system found for it, so the
        // comparison also holds on a machine without these typefaces.
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pointSizeF(), size);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
        // A label that does not fill its background lets the colour of the frame show through, so
        // no box of another colour appears behind the text.
        QVERIFY(!label->autoFillBackground());
    }

    // The people's examples run over two lines; each of the other lists stands
    // on one line, right of its category name.
    void categoriesStandInRows()
    {
        // The pairs are listed from top to bottom as they stand on the page; the loop relies on
        // that order to check that each category lies wholly below the one before it.
        Screen* screen = open(lesson);
        const std::vector<std::pair<const char*, const char*>> rows{
            {"назви людей:", "батько, мати, журналіст, економіст, першокласник, Геннадій, Павличенко;"},
            {"назви тварин:", "собака, синиця, муха, снігур, чапля, ведмідь;"},
            {"назви міфологічних істот:", "відьма, лісовик, Нептун, Берегиня;"},
            {"назви карт, шахових фігур:", "валет, ферзь, кінь, пішак;"},
            {"назви померлих людей:", "мрець, небіжчик, покійник."},
            {"назви чітко окреслених предметів і понять:", "стілець, квадрат, вишня;"},
            {"назви нечітко окреслених предметів і понять:", "інститут, шлях, доброта;"},
            {"назви сукупності людей, тварин, птахів:", "клас, гурт, натовп, табун;"},
            {"назви мікроорганізмів:", "бацила, мікроб, вірус."},
        };
        // The end of the opening sentence serves as the first upper neighbour, so the first
        // category is checked against something as well.
        QWidget* above = labelWith(screen, "назви істот і неістот");
        for (const auto& [name, examples] : rows) {
            QLabel* category = labelWith(screen, name);
            QLabel* list = labelWith(screen, examples);
            QVERIFY2(category && list, name);
            // The name is passed along as the message, so a failure tells which of the categories
            // is out of place.
            QVERIFY2(sameLine(category, list) && rightOf(category) <= leftOf(list), name);
            QVERIFY2(boxIn(category).top() > boxIn(above).bottom(), name);
            above = category;
            // Whole-number division gives the count of full text lines: with a line spacing of 16,
            // a label 32 high counts 2 and one 20 high counts 1. It uses the label's own font,
            // because the spacing depends on it.
            const int lines = list->height() / QFontMetrics(list->font()).lineSpacing();
            // labelWith() finds the same label again for the people's row, so comparing pointers
            // is enough to pick out the one list that runs over two lines.
            QCOMPARE(lines, category == labelWith(screen, "назви людей:") ? 2 : 1);
        }
        // The opening sentence and the rule stand right of the professor, the lists under him.
        auto* professor = screen->findChild<Image*>();
        QVERIFY(professor);
        QVERIFY(rightOf(professor) <= leftOf(labelWith(screen, "назви істот і неістот")));
        QVERIFY(rightOf(professor) <= leftOf(labelWith(screen, "хто?")));
        // The lead of the animate list begins below the lower edge of the picture, which leaves
        // the lists the full width of the page.
        QVERIFY(boxIn(professor).bottom() < boxIn(labelWith(screen, " До них належать:")).top());
    }

    // "вправи" lies in the scrolled content under the last line of the lesson,
    // beneath the button bar until the page is scrolled; it has the standard
    // face, the bar's buttons are light grey.
    void theExercisesButtonComesIntoViewOnScrolling()
    {
        Screen* screen = open(lesson);
        auto* exercisesButton = get<QPushButton>("Command1", lesson);
        QWidget* content = get("Frame1", lesson);
        QWidget* bar = get("Frame2", lesson);
        QVERIFY(exercisesButton && content && bar);
        // Being inside the content frame is what makes the button move with the scroll bar.
        // "зміст" and "далі", checked further down, are children of the bar and stay put.
        QVERIFY(content->isAncestorOf(exercisesButton));
        QCOMPARE(exercisesButton->text(), QStringLiteral("вправи"));
        QVERIFY(boxIn(exercisesButton).top() > boxIn(labelWith(screen, "бацила, мікроб, вірус.")).bottom());
        QVERIFY(leftOf(exercisesButton) < leftOf(labelWith(screen, "назви мікроорганізмів:")));
        // Before scrolling the top of the button is at or below the top of the bar, so the pupil
        // cannot see it yet.
        QVERIFY(boxIn(exercisesButton).top() >= bar->y());
        // 2300 is the scroll maximum of the lesson given in windows_data(). At this furthest
        // position the button must be wholly above the bar and not pushed out at the top, which
        // the next two checks pin from both sides.
        get<QScrollBar>("VScroll1", lesson)->setValue(2300);
        QVERIFY(boxIn(exercisesButton).bottom() < bar->y());
        QVERIFY(boxIn(exercisesButton).top() >= 0);

        for (const char* name : {"Command2", "Command3"}) {
            auto* b = get<QPushButton>(name, lesson);
            QVERIFY(bar->isAncestorOf(b));
            QCOMPARE(faceOf(b), QColor(0xE0E0E0));
            QCOMPARE(b->font().pointSizeF(), 12.0);
            QVERIFY(b->font().bold() && b->font().italic());
        }
        QCOMPARE(get<QPushButton>("Command2", lesson)->text(), QStringLiteral("зміст"));
        QCOMPARE(get<QPushButton>("Command3", lesson)->text(), QStringLiteral("далі"));
        // The standard face depends on the style in use, so no exact colour is expected, only that
        // it differs from the light grey of the bar's buttons.
        QVERIFY(faceOf(exercisesButton) != QColor(0xE0E0E0));
        QCOMPARE(exercisesButton->font().pointSizeF(), 12.0);
        QVERIFY(exercisesButton->font().bold() && exercisesButton->font().italic());
    }

    // ---------------------------------------------------------------- the exercise page at the start

    void startsWithNothingAnswered()
    {
        // Counting by type catches a verdict label that is on the page but not in verdictNames();
        // the loop below catches the opposite, a listed name without a label.
        QCOMPARE(page()->findChildren<VerdictLabel*>().size(), 37);
        for (const QString& name : verdictNames()) {
            auto* label = get<QLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(!shown(label), qPrintable(name));
            // The beginning of the name decides: "p3" and "pr36" are right answers, while "np4"
            // and "npr28" begin with n and are wrong ones. Text and colour are both derived from
            // this flag, blue for right and red for wrong.
            const bool right = name.startsWith("pr") || (name.startsWith("p") && !name.startsWith("np"));
            QCOMPARE(label->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(right ? 0x0000C0 : 0xC00000));
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QVERIFY(label->font().bold() && label->font().italic());
        }
        // The boxes are empty and yet no verdict shows. An empty box is judged only once its text
        // has changed, as sayings() shows by erasing an answer.
        for (int i = 1; i <= 10; ++i) {
            auto* box = get<QLineEdit>(QStringLiteral("Text%1").arg(i));
            QVERIFY(box);
            QCOMPARE(box->text(), QString());
            QCOMPARE(box->font().pointSizeF(), 9.75);
            QVERIFY(!box->font().bold() && !box->font().italic());
        }
        for (int i = 1; i <= 7; ++i) {
            auto* box = get<QCheckBox>(QStringLiteral("Check%1").arg(i));
            QVERIFY(box);
            QVERIFY(!box->isChecked());
            QCOMPARE(box->palette().color(QPalette::Window), QColor(0xFFE0C0));
            QCOMPARE(box->font().pointSizeF(), 9.75);
            QVERIFY(!box->font().bold() && !box->font().italic());
        }
        // The index in the name is the place in the row: 0 is always "істота" and 1 "неістота",
        // whichever of them is right for the word.
        for (int i = 1; i <= 5; ++i) {
            for (int index : {0, 1}) {
                auto* option = get<QRadioButton>(QStringLiteral("Option%1(%2)").arg(i).arg(index));
                QVERIFY(option);
                QVERIFY(!option->isChecked());
                QCOMPARE(option->text(), index == 0 ? QStringLiteral("істота") : QStringLiteral("неістота"));
                QCOMPARE(option->palette().color(QPalette::Window), QColor(0xFFE0C0));
                QCOMPARE(option->font().pointSizeF(), 9.75);
                QVERIFY(!option->font().bold() && !option->font().italic());
            }
        }
        // The focus starts at the first stop of the tab order, so a pupil can type into the first
        // saying without a click.
        QCOMPARE(page()->focusWidget(), get("Text1"));
        for (const char* name : {"Command1", "Command2"}) {
            auto* b = get<QPushButton>(name);
            QVERIFY(get("Frame2")->isAncestorOf(b));
            // The bars of the two pages have different faces: 0xFFFFC0 here against 0xE0E0E0 in
            // the lesson.
            QCOMPARE(faceOf(b), QColor(0xFFFFC0));
        }
    }

    void blockTexts_data()
    {
        // Only what differs between the texts has a column; the size and the bold face are the
        // same for all and are checked as constants in blockTexts().
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("italic");   // all bold, 9.75
        const QColor brown(0x804000), black(Qt::black);
        QTest::newRow("title 1") << "Естафета знань" << brown << true;
        QTest::newRow("instruction 1") << "Визначіть, які іменники вказують на істот, а які - неістот." << black
                                       << false;
        QTest::newRow("title 2") << "Латка на латці" << brown << true;
        QTest::newRow("instruction 2, bold italic") << "Допишіть у фразеологізми пропущені назви істот." << black
                                                    << true;
        QTest::newRow("title 3") << "Обери правильну відповідь" << brown << true;
        QTest::newRow("instruction 3") << "Вкажіть рядки, у яких всі іменники - неістоти." << black << false;
    }

    void blockTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, italic);
        // A text that occurs twice on the page would fail here as well as one that is absent, so
        // the texts have to be unique.
        QLabel* label = labelWith(page(), text);
        QVERIFY2(label, "no single label with that text");
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().italic(), italic);
    }

    // The owl stands left of the first block; each block title has its pencils left of it.
    void pictures()
    {
        QList<Image*> images = page()->findChildren<Image*>();
        // One owl and three pencils, one for each block title.
        QCOMPARE(images.size(), 4);
        Image* owl = nullptr;
        for (Image* image : images) {
            // The pictures are told apart by size alone: 2535 / 15 = 169 and 2775 / 15 = 185. A
            // change to the size of the owl would show up as "no owl" in the check after the loop.
            if (image->size() == QSize(169, 185))   // 2535 x 2775
                owl = image;
        }
        QVERIFY(owl);
        for (const char* text : {"Естафета знань", "Визначіть, які іменники вказують на істот, а які - неістот.",
                                 "Велетень", "Натовп"})
            QVERIFY2(leftOf(labelWith(page(), text)) >= rightOf(owl), text);
        for (const char* title : {"Естафета знань", "Латка на латці", "Обери правильну відповідь"}) {
            QLabel* label = labelWith(page(), title);
            // Counting, instead of looking for the first match, also fails when two pictures stand
            // beside one title. The owl is left out by pointer, and the size of 49 by 57 admits
            // only the pencils.
            const auto pencils = std::count_if(images.begin(), images.end(), [&](Image* image) {
                return image != owl && image->size() == QSize(49, 57) && sameLine(image, label)
                    && rightOf(image) <= leftOf(label);
            });
            QVERIFY2(pencils == 1, title);
        }
    }

    // ---------------------------------------------------------------- block 1: two options a word

    void optionRows_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("first");    // the label of "істота"
        QTest::addColumn<QString>("second");   // the label of "неістота"
        // "first" and "second" follow the options, not right and wrong. The first two words name
        // living beings, so "істота" leads to the p label; for the other three it leads to the np
        // label and the columns change places.
        QTest::newRow("Велетень") << "Велетень" << "Option1" << "p1" << "np1";
        QTest::newRow("Лісовик") << "Лісовик" << "Option2" << "p2" << "np2";
        QTest::newRow("Сім'я") << "Сім'я" << "Option3" << "np3" << "p3";
        QTest::newRow("Мікроб") << "Мікроб" << "Option4" << "np4" << "p4";
        QTest::newRow("Натовп") << "Натовп" << "Option5" << "np5" << "p5";
    }

    // The word, "істота" left of "неістота", the stack right of both on one
    // line; a click on an option shows its own label and hides the other.
    void optionRows()
    {
        QFETCH(QString, word);
        QFETCH(QString, array);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QLabel* words = labelWith(page(), word);
        auto* living = get<QRadioButton>(array + "(0)");
        auto* thing = get<QRadioButton>(array + "(1)");
        QVERIFY(words && living && thing);
        QVERIFY(sameLine(words, living) && rightOf(words) <= leftOf(living));
        QVERIFY(sameLine(living, thing) && rightOf(living) <= leftOf(thing));
        for (const QString& name : {first, second})
            QVERIFY2(sameLine(thing, get(name)) && rightOf(thing) <= leftOf(get(name)), qPrintable(name));
        // Both labels of a row have the same top left corner, so showing one without hiding the
        // other would draw two words over each other.
        QCOMPARE(boxIn(get(first)).topLeft(), boxIn(get(second)).topLeft());

        click(living);
        QVERIFY(living->isChecked());
        QCOMPARE(showing(), QStringList{first});
        click(thing);
        QVERIFY(thing->isChecked() && !living->isChecked());
        QCOMPARE(showing(), QStringList{second});
        // A second click on the chosen option neither takes the dot away nor clears the verdict.
        click(thing);
        QCOMPARE(showing(), QStringList{second});
        click(living);
        QCOMPARE(showing(), QStringList{first});
    }

    // All options of the page are one group: a choice in one row takes the
    // dot from another, and that row's verdict stays.
    void theOptionsOfThePageAreOneGroup()
    {
        // In row 3 the right answer is index 1, so this click gives "p3". The next one takes the
        // dot away from it, yet "p3" has to stay: losing the dot is not an answer and must not be
        // judged.
        click(get("Option3(1)"));   // "Сім'я": неістота
        QCOMPARE(showing(), QStringList{"p3"});
        click(get("Option4(0)"));   // "Мікроб": істота
        QVERIFY(!get<QRadioButton>("Option3(1)")->isChecked());
        QVERIFY(get<QRadioButton>("Option4(0)")->isChecked());
        QCOMPARE(showing(), (QStringList{"p3", "np4"}));
    }

    // The arrow keys move the dot to the neighbouring option in keyboard
    // order, judging the row they reach.
    void theArrowKeysMoveTheDot()
    {
        // Starts at the second option of row 5, whose neighbour in keyboard order is the first
        // option of row 4, so that a single step crosses from one row into another.
        auto* start = get<QRadioButton>("Option5(1)");
        click(start);
        QCOMPARE(showing(), QStringList{"p5"});
        key(start, Qt::Key_Down);
        QVERIFY(get<QRadioButton>("Option4(0)")->isChecked());
        // Down from Option5(1) reaches Option4(0), "істота" for "Мікроб", which is wrong and shows
        // "np4". Row 5 keeps the verdict it already had.
        QCOMPARE(showing(), (QStringList{"np4", "p5"}));
        key(get("Option4(0)"), Qt::Key_Right);
        QVERIFY(get<QRadioButton>("Option4(1)")->isChecked());
        QCOMPARE(showing(), (QStringList{"p4", "p5"}));
        // The two steps back: Up goes from Option4(1) to Option4(0) and brings "np4" back, then
        // Left goes on to Option5(1). Row 4 keeps "np4" because its last judged option was the
        // wrong one.
        key(get("Option4(1)"), Qt::Key_Up);
        key(get("Option4(0)"), Qt::Key_Left);
        QVERIFY(get<QRadioButton>("Option5(1)")->isChecked());
        QCOMPARE(showing(), (QStringList{"np4", "p5"}));
    }

    // Under the last row stand two options that are never seen: captioned
    // "Option6" in the toolkit's font, and no click or arrow key reaches them.
    void theHiddenOptionsJudgeNothing()
    {
        for (const char* name : {"Option6(0)", "Option6(1)"}) {
            auto* option = get<QRadioButton>(name);
            QVERIFY(option);
            // isVisibleTo() asks whether the option would show if the page does, so the answer
            // concerns the option's own state and not that of the page.
            QVERIFY(!option->isVisibleTo(page()));
            QCOMPARE(option->text(), QStringLiteral("Option6"));
            // These two were given no font of their own, unlike the visible options with their
            // 9.75 points, so they carry the application's font.
            QCOMPARE(option->font(), QApplication::font());
        }
        QStringList members;
        for (int i = 1; i <= 5; ++i)
            members << QStringLiteral("Option%1(0)").arg(i) << QStringLiteral("Option%1(1)").arg(i);
        // Ten options times four keys, 40 steps in all. The ends of the visible order, Option5(0)
        // and Option1(1), matter most, since there a step leads out of the row of visible
        // neighbours.
        for (const QString& member : members) {
            for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
                // The key of the round before has moved the dot, so the starting option is clicked
                // anew before each key.
                click(get(member));
                key(get(member), k);
                for (const char* name : {"Option6(0)", "Option6(1)"})
                    QVERIFY2(!get<QRadioButton>(name)->isChecked(), qPrintable(member + " " + name));
                // Besides the dot the focus is checked too: it must stay among the options and
                // must not land on a hidden one, where the next key press would act unseen.
                QVERIFY(QApplication::focusWidget()->objectName().startsWith("Option")
                        && !QApplication::focusWidget()->objectName().startsWith("Option6"));
            }
        }
    }

    // ---------------------------------------------------------------- block 2: the sayings

    void sayings_data()
    {
        // The item column is the common ending of the two label names: "21" stands for "pr21" and
        // "npr21", and "210" for the pair of row 10.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("after");   // empty: none
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("item");
        QTest::newRow("1") << "1. Пише, як" << "Text1" << "лапою." << "курка" << "21";
        QTest::newRow("2") << "2. Гарно, як" << "Text2" << "в намисті." << "свині" << "22";
        // The numeral is the Cyrillic letter З and not the digit 3. The two look alike but are
        // different characters, so a text typed with the digit would not match the label.
        QTest::newRow("3, numbered with the letter З") << "З. Товчеться, як" << "Text3" << "по пеклі." << "Марко"
                                                       << "23";
        QTest::newRow("4") << "4. Бадьориться, як та" << "Text4" << "" << "чапля" << "24";
        QTest::newRow("5") << "5. Бігає, як" << "Text5" << "з яйцем." << "курка" << "25";
        QTest::newRow("6") << "6. Замерз, як" << "Text6" << "" << "цуцик" << "26";
        QTest::newRow("7") << "7. Гризуться, як" << "Text7" << "за кістку." << "собаки" << "27";
        QTest::newRow("8, ending in a blank") << "8. Дав, як " << "Text8" << "наплакав." << "кіт" << "28";
        QTest::newRow("9") << "9. Дивиться, як" << "Text9" << "на нові ворота." << "баран" << "29";
        QTest::newRow("10") << "10. Голодний, як" << "Text10" << "" << "вовк" << "210";
    }

    // The saying's start, its box, its end and the pair stand on one line;
    // the key shows "правильно", a letter more or an empty box "неправильно",
    // and no other label on the page moves.
    void sayings()
    {
        QFETCH(QString, before);
        QFETCH(QString, box);
        QFETCH(QString, after);
        QFETCH(QString, answer);
        QFETCH(QString, item);
        const QString right = "pr" + item;
        const QString wrong = "npr" + item;

        QLabel* start = labelWith(page(), before);
        auto* edit = get<QLineEdit>(box);
        QVERIFY(start && edit);
        QVERIFY(sameLine(start, edit) && rightOf(start) <= leftOf(edit));
        // The right-hand edge that the verdicts must clear: the box itself, or the closing words
        // where the saying has some. Rows 4, 6 and 10 end with the box.
        QWidget* last = edit;
        if (!after.isEmpty()) {
            QLabel* end = labelWith(page(), after);
            QVERIFY(end);
            QVERIFY(sameLine(edit, end) && rightOf(edit) <= leftOf(end));
            last = end;
        }
        for (const QString& name : {right, wrong})
            QVERIFY2(sameLine(edit, get(name)) && rightOf(last) <= leftOf(get(name)), qPrintable(name));

        // type() adds to what the box holds. "курка" shows "pr21"; one more "а" makes "куркаа" and
        // shows "npr21"; Backspace takes it off again and the verdict turns back to "pr21".
        type(edit, answer);
        QCOMPARE(showing(), QStringList{right});
        type(edit, "а");
        QCOMPARE(showing(), QStringList{wrong});
        edit->setFocus();
        key(edit, Qt::Key_Backspace);
        QCOMPARE(showing(), QStringList{right});
        // An emptied box is judged like any other wrong text: it shows "неправильно" and does not
        // return to the blank state of a page just opened.
        erase(edit);
        QCOMPARE(showing(), QStringList{wrong});
    }

    void nearMisses_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("item");
        // The answer has to match letter for letter: case, blanks at either end and punctuation
        // all count, and the beginning of a right answer is still wrong.
        QTest::newRow("марко in small letters") << "Text3" << "марко" << "23";
        QTest::newRow("МАРКО in capitals") << "Text3" << "МАРКО" << "23";
        QTest::newRow("курка and a blank, row 1") << "Text1" << "курка " << "21";
        QTest::newRow("курка and a blank, row 5") << "Text5" << "курка " << "25";
        QTest::newRow("a blank and курка") << "Text1" << " курка" << "21";
        QTest::newRow("кі on the way to кіт") << "Text8" << "кі" << "28";
        // The middle letter is the Latin i, which looks the same as the Cyrillic і on the screen
        // but is another character, so the text differs from the key.
        QTest::newRow("кіт with a Latin i") << "Text8" << "кiт" << "28";
        QTest::newRow("собака for собаки") << "Text7" << "собака" << "27";
        QTest::newRow("Вовк capitalised") << "Text10" << "Вовк" << "210";
        QTest::newRow("баран with a full stop") << "Text9" << "баран." << "29";
    }

    void nearMisses()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, item);
        type(get(box), text);
        // Comparing the whole list also proves that the text was judged in its own row only.
        QCOMPARE(showing(), QStringList{"npr" + item});
    }

    // The one key of rows 1 and 5 is right in both boxes, each judging its own.
    void rowsOneAndFiveShareTheirKey()
    {
        type(get("Text1"), "курка");
        type(get("Text5"), "курка");
        QCOMPARE(showing(), (QStringList{"pr21", "pr25"}));
        // The blank is added after the word already there, so row 5 now holds "курка " and turns
        // wrong, while row 1 with the same key keeps "pr21".
        type(get("Text5"), " ");
        QCOMPARE(showing(), (QStringList{"pr21", "npr25"}));
    }

    void kitLetterByLetter()
    {
        // The verdict follows each keystroke, not the end of the entry: "к" and "кі" are wrong,
        // "кіт" is right, and the emptied box is wrong again.
        auto* box = get<QLineEdit>("Text8");
        type(box, "к");
        QCOMPARE(showing(), QStringList{"npr28"});
        type(box, "і");
        QCOMPARE(showing(), QStringList{"npr28"});
        type(box, "т");
        QCOMPARE(showing(), QStringList{"pr28"});
        erase(box);
        QCOMPARE(box->text(), QString());
        QCOMPARE(showing(), QStringList{"npr28"});
    }

    // ---------------------------------------------------------------- block 3: rows to tick

    void checkRows_data()
    {
        // Each row has one label, whose beginning says whether ticking it is right. There is no
        // column for the unticked state, because that shows nothing.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::newRow("1") << "Check1" << "листя, вітер, сонце, переможець, троянда" << "npr31";
        QTest::newRow("2") << "Check2" << "відкриття, земля, кіборг, картина, краб" << "npr32";
        QTest::newRow("3") << "Check3" << "Горбоконик, ринва, пожитки, опеньок, вершники" << "npr33";
        QTest::newRow("4") << "Check4" << "ескіз, опахало, ридван, антикваріат, вірус" << "pr34";
        QTest::newRow("5") << "Check5" << "титар, мавка, порушник, ювелір, теля" << "npr35";
        // The blank at the end belongs to the caption and is compared along with it.
        QTest::newRow("6, ending in a blank") << "Check6" << "натхнення, ягоди, дощ, одяг, осінь " << "pr36";
        QTest::newRow("7") << "Check7" << "тиф, громада, ящур (хвороба), клас, майно" << "pr37";
    }

    // Each label stands right of its row and is visible exactly while its box is ticked.
    void checkRows()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        auto* check = get<QCheckBox>(box);
        QVERIFY(check);
        QCOMPARE(check->text(), caption);
        QVERIFY(sameLine(check, get(label)) && rightOf(check) <= leftOf(get(label)));
        click(check);
        QCOMPARE(showing(), QStringList{label});
        // Unticking takes the verdict away altogether, unlike the boxes and options, which keep
        // showing a verdict once they have been answered.
        click(check);
        QCOMPARE(showing(), QStringList{});
        check->setFocus();
        // The space bar has to have the same effect as the mouse; the focus is set first so that
        // the key goes to this box.
        key(check, Qt::Key_Space);
        QCOMPARE(showing(), QStringList{label});
    }

    // ---------------------------------------------------------------- the buttons

    void buttons_data()
    {
        // "before" names one of four starting points: "lesson" alone, "exercises" alone, "both",
        // or "lesson hidden", which buttons() reaches through the contents screen.
        QTest::addColumn<QString>("before");   // how the pupil came to the button
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        // A screen in neither of the two lists should still be live but hidden. After "зміст" in
        // the lesson, for example, "ist" is in neither, as the button hides it without closing it.
        QTest::addColumn<QStringList>("visible");   // of ist, ist_vpr, vlasn_n, zmist
        QTest::addColumn<QStringList>("absent");    // no live screen
        QTest::newRow("вправи") << "lesson" << lesson << "Command1" << "вправи" << QStringList{"ist", "ist_vpr"}
                                << QStringList{"vlasn_n", "zmist"};
        QTest::newRow("зміст") << "lesson" << lesson << "Command2" << "зміст" << QStringList{"zmist"}
                               << QStringList{"ist_vpr", "vlasn_n"};
        QTest::newRow("зміст under the exercises") << "both" << lesson << "Command2" << "зміст"
                                                   << QStringList{"ist_vpr", "zmist"} << QStringList{"vlasn_n"};
        QTest::newRow("далі of the lesson") << "lesson" << lesson << "Command3" << "далі" << QStringList{"vlasn_n"}
                                            << QStringList{"ist_vpr", "zmist"};
        QTest::newRow("повернутися over the lesson") << "both" << exercises << "Command1" << "повернутися"
                                                     << QStringList{"ist"} << QStringList{"vlasn_n", "zmist"};
        // Coming back has to bring a hidden lesson into view again, not only leave a visible one
        // alone. The next row goes further: there the lesson was never built and the button has to
        // create it.
        QTest::newRow("повернутися, the lesson hidden") << "lesson hidden" << exercises << "Command1"
                                                        << "повернутися" << QStringList{"ist", "zmist"}
                                                        << QStringList{};
        QTest::newRow("повернутися, the lesson never opened") << "exercises" << exercises << "Command1"
                                                              << "повернутися" << QStringList{"ist"}
                                                              << QStringList{"vlasn_n", "zmist"};
        // "далі" on the exercise page hides that page alone. A lesson that was visible beneath it
        // stays so, and one that was hidden or never opened stays as it was, as the two rows after
        // this one show.
        QTest::newRow("далі over the lesson, which stays") << "both" << exercises << "Command2" << "далі"
                                                           << QStringList{"ist", "vlasn_n"} << QStringList{"zmist"};
        QTest::newRow("далі, the lesson hidden") << "lesson hidden" << exercises << "Command2" << "далі"
                                                 << QStringList{"vlasn_n", "zmist"} << QStringList{};
        QTest::newRow("далі, the lesson never opened") << "exercises" << exercises << "Command2" << "далі"
                                                       << QStringList{"vlasn_n"} << QStringList{"ist", "zmist"};
    }

    void buttons()
    {
        QFETCH(QString, before);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, absent);

        // init() has already opened the exercise page, which would spoil the rows that expect it
        // to be absent.
        fresh();
        if (before == "lesson hidden") {
            // As a pupil gets there: the contents, the lesson, its exercises,
            // then another contents entry, which hides the lesson alone.
            QVERIFY(open("zmist"));
            // This entry opens the lesson; theContentsEntryOpensTheLesson() checks it by itself.
            // Going through the contents is what leaves "zmist" visible in the rows that start
            // from here.
            press(*registry, "zmist", "Option1(1)");
            press(*registry, lesson, "Command1");
            press(*registry, "zmist", "Option1(3)");
        } else {
            // For "both" the lesson is shown first and the exercises after it, as when a pupil
            // presses "вправи". "exercises" skips the lesson, so that it is never built.
            if (before == "lesson" || before == "both")
                registry->show(lesson);
            if (before != "lesson")
                registry->show(exercises);
        }
        QVERIFY(onView(registry->live(screen)));

        auto* b = control<QAbstractButton>(registry->live(screen), button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        // The helper describes each deviation in words and returns an empty string when all four
        // screens are as expected, so a failure prints which screen is in the wrong state.
        QCOMPARE(offStates({lesson, exercises, QStringLiteral("vlasn_n"), QStringLiteral("zmist")}, visible, absent), QString());
    }

    // The buttons show the next screen before they hide their own page.
    void buttonsShowBeforeTheyHide_data()
    {
        // "seen" has the form that watch() writes: the new screen, " over ", and the page still
        // visible when the new one was built.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("seen");
        QTest::newRow("зміст of the lesson") << lesson << "Command2" << "zmist over ist";
        QTest::newRow("далі of the lesson") << lesson << "Command3" << "vlasn_n over ist";
        QTest::newRow("далі of the exercises") << exercises << "Command2" << "vlasn_n over ist_vpr";
    }

    void buttonsShowBeforeTheyHide()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, seen);
        fresh();
        // Just one screen is open, and it is not a watched one, so creations is still empty before
        // the press and at most one note can follow from each new screen.
        QVERIFY(open(screen));
        press(*registry, screen, button);
        // An exact match checks two things at once: the next screen was built by this press, and
        // the page with the button was still visible at that moment.
        QCOMPARE(creations, QStringList{seen});
    }

    // The contents entry "назви істот і неістот" opens the lesson.
    void theContentsEntryOpensTheLesson()
    {
        // Without this the exercise page from init() would be live and the last check, which
        // expects it not to exist, could not hold.
        fresh();
        QVERIFY(open("zmist"));
        auto* entry = get<QAbstractButton>("Option1(1)", "zmist");
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("назви істот і неістот"));
        click(entry);
        QCOMPARE(registry->state(lesson), ScreenRegistry::State::Visible);
        // The contents screen stays open beside the lesson, so the pupil can pick another entry
        // from it.
        QCOMPARE(registry->state("zmist"), ScreenRegistry::State::Visible);
        QCOMPARE(registry->state(exercises), ScreenRegistry::State::None);
    }

    // ---------------------------------------------------------------- what the page keeps

    void answersStayWhileHiddenAndGoWithTheCloseBox()
    {
        fresh();
        QVERIFY(open(lesson));
        // The page is reached through the lesson's own button, because the same button has to
        // bring it back twice more below.
        press(*registry, lesson, "Command1");   // "вправи"
        QVERIFY(onView(page()));
        // Kept to prove further down that the very same screen comes back, and not a new one
        // filled with the old answers.
        Screen* first = page();
        // One answer of every kind, right and wrong mixed: a right saying, an unfinished one, a
        // wrong option, a row rightly ticked and one wrongly ticked.
        type(get("Text3"), "Марко");
        type(get("Text8"), "кі");
        click(get("Option1(1)"));
        click(get("Check4"));
        click(get("Check1"));
        get<QScrollBar>("VScroll1")->setValue(5000);
        // Sorted as in verdictNames(), although Check4 was ticked before Check1 and the sayings
        // were typed before the option was clicked.
        const QStringList answered{"np1", "pr23", "npr28", "npr31", "pr34"};
        QCOMPARE(showing(), answered);

        press(*registry, exercises, "Command1");   // "повернутися"
        // "повернутися" hides the page without destroying it, which is what lets the answers last
        // and keeps the pointer in "first" good for the comparison below.
        QCOMPARE(registry->state(exercises), ScreenRegistry::State::Hidden);
        press(*registry, lesson, "Command1");
        QCOMPARE(page(), first);
        QCOMPARE(get<QLineEdit>("Text3")->text(), QStringLiteral("Марко"));
        QVERIFY(get<QRadioButton>("Option1(1)")->isChecked());
        QVERIFY(get<QCheckBox>("Check4")->isChecked());
        QCOMPARE(showing(), answered);
        QCOMPARE(get<QScrollBar>("VScroll1")->value(), 5000);
        // The scroll value is in twips and the frame moves by pixels: 5000 / 15 = 333.3, so the
        // frame stands at -333. It shows that the content is still where it was, and not only the
        // bar.
        QCOMPARE(get("Frame1")->y(), -333);

        // The close box, unlike the button, ends the screen, and its answers go with it. From here
        // on "first" must not be used any more.
        closeBox(page());
        QCOMPARE(registry->state(exercises), ScreenRegistry::State::None);
        // The lesson has stayed open all along, so its button can build the page anew.
        press(*registry, lesson, "Command1");
        QVERIFY(onView(page()));
        QCOMPARE(get<QLineEdit>("Text3")->text(), QString());
        QVERIFY(!get<QRadioButton>("Option1(1)")->isChecked());
        QVERIFY(!get<QCheckBox>("Check4")->isChecked());
        QCOMPARE(showing(), QStringList{});
        // The scroll position belongs to the screen as the answers do, so a new page begins at the
        // top.
        QCOMPARE(get<QScrollBar>("VScroll1")->value(), 0);
    }
};

// Supplies main() with the application object that qApp refers to in initTestCase(). The moc
// include after it is needed because a class with Q_OBJECT is defined in a source file and not in
// a header.
QTEST_MAIN(TestAnimacy)
#include "tst_animacy.moc"
