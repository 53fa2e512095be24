// The lesson on compound nouns and its exercise page: how they open and close
// from the spelling hub, the cells of the two rule tables with their broken
// words at line ends, and the exercise items, driven as a pupil drives them.
#include "support.h"

#include "controls.h"

#include <QCheckBox>
#include <QTextLayout>

using namespace support;

using State = ScreenRegistry::State;

namespace {

// The screen's name in the registry. Tests pass it to open, get and state, and put it in data
// rows, so a renamed lesson screen needs a change only here.
const QString lesson = QStringLiteral("ski");
// Declared before verdictNames and the class because the constructor hands both to the base. They
// are namespace-scope constants of this source, so they are built before main creates the test
// object.
const QString exercises = QStringLiteral("s2");

// The textbook, with plain pages in place of the other lessons of the hub.
Catalogue testCatalogue() { return textbookWithStandIns({"suf", "vlasn_n", "ne", "g"}); }

// Every verdict label of the exercise page.
const QStringList verdictNames{"p11", "p12", "p13", "n14", "n15", "p16", "n21", "p22", "n23", "p31", "n31",
                               "p41", "n41", "p42", "n42", "p43", "n43", "n51", "p52", "n53", "n54"};

// Maps the widget's top left corner into the frame and keeps the y. The frame must be an ancestor
// of the widget, as mapTo requires. Scrolling moves the frame together with its children, so the
// result stays the same at any scroll position.
int topIn(QWidget* w, QWidget* frame) { return w->mapTo(frame, QPoint()).y(); }

} // namespace

// Qt Test runs each private slot as a test and pairs a slot X with X_data: the data slot adds
// columns and named rows, and X runs once per row and reads its values with QFETCH. A column name
// has to match the QFETCH variable letter for letter. The tests share nothing but the registry,
// which init replaces, so they may run in any order or alone.
class TestCompounds : public Pages {
    Q_OBJECT

    QWidget* frame(const QString& screen) const { return get(screen, "Frame1"); }

public:
    // The base gets the page under test and its verdict labels. The lists expected from showing()
    // follow the order of verdictNames, not the order of clicks, so a label added to the page
    // belongs in that list at its place.
    TestCompounds() : Pages(exercises, verdictNames) {}

private slots:
    // Qt Test calls this before every test function and again before every data row. A new
    // registry means that no tick, typed answer or scroll position passes from one row to the
    // next.
    void init() { registry = std::make_unique<ScreenRegistry>(testCatalogue()); }

    // ---------------------------------------------------------------- windows and buttons

    void windows_data()
    {
        using enum WindowColumn;
        // The order of the columns here is the order in which the rows below stream their values.
        windowColumns({Name, Client, Frame, Max, Picture});
        // Twips over 15: 9915 x 6960, 9615 x 20480, 3375 x 6015; 10170 x 6720, 9855 x 26480, 2655 x 2655.
        QTest::newRow("lesson") << lesson << QSize(661, 464) << QSize(641, 1365) << 12767 << "Image1"
                                << QSize(225, 401);
        // Twips become whole pixels with the remainder dropped: 26480 / 15 is 1765.33 and gives
        // 1765, as 20480 / 15 gives 1365 for the lesson.
        QTest::newRow("exercises") << exercises << QSize(678, 448) << QSize(657, 1765) << 19000 << "Image6"
                                   << QSize(177, 177);
    }

    // The picture of each window stands at the frame's left.
    void windows()
    {
        checkWindow();
        // A failed check inside a helper leaves the helper and not its caller. Without this test
        // the code below would go on with a window already known to be wrong.
        if (QTest::currentTestFailed())
            return;
        QFETCH(QString, name);
        QFETCH(QString, picture);
        // Measured inside the frame, so the 6 pixels do not depend on where the frame stands in
        // its window.
        QCOMPARE(get(name, picture)->mapTo(frame(name), QPoint()).x(), 6);
    }

    // One walk through three screens: hub to lesson, lesson to exercises, then back out of both.
    // After each click the states of the other screens are checked too, since opening or closing
    // one must leave the rest as they are.
    void theHubOpensTheLessonAndItsButtonsDoWhatTheySay()
    {
        QVERIFY(open("prav"));
        auto* link = get<QLabel>("prav", "Label3");
        QCOMPARE(link->text(), QStringLiteral("правопис складних іменників"));
        click(link);
        QCOMPARE(state(lesson), State::Visible);
        // Opening the lesson does not hide the hub, which is why the back buttons need not show it
        // again.
        QCOMPARE(state("prav"), State::Visible);
        QVERIFY(onView(registry->live(lesson)));

        auto* toExercises = get<QAbstractButton>(lesson, "Command2");
        QCOMPARE(toExercises->text(), QStringLiteral("вправи"));
        click(toExercises);
        QCOMPARE(state(exercises), State::Visible);
        // The exercises open beside the lesson and do not replace it.
        QCOMPARE(state(lesson), State::Visible);

        // The lesson's back button hides the lesson alone.
        auto* lessonBack = get<QAbstractButton>(lesson, "Command1");
        QCOMPARE(lessonBack->text(), QStringLiteral("повернутися"));
        click(lessonBack);
        QCOMPARE(state(lesson), State::Hidden);
        QCOMPARE(state("prav"), State::Visible);
        // The exercise page outlives the lesson it was opened from, so its own back button can
        // still be clicked below.
        QCOMPARE(state(exercises), State::Visible);

        auto* back = get<QAbstractButton>(exercises, "Command1");
        QCOMPARE(back->text(), QStringLiteral("повернутися"));
        click(back);
        QCOMPARE(state(exercises), State::Hidden);
        QCOMPARE(state("prav"), State::Visible);
        // Closing the exercises must not bring the lesson back, although it was opened from there.
        QCOMPARE(state(lesson), State::Hidden);
        for (const char* other : {"zmist", "suf", "vlasn_n", "ne", "g"})
            QCOMPARE(state(other), State::None);
    }

    // Esc is a usual way to dismiss a window, so a change of the screen's base behaviour or a
    // cancel button could bring it in unnoticed. Here both screens must still be visible after the
    // key.
    void escHidesNeitherScreen()
    {
        for (const QString& name : {lesson, exercises}) {
            Screen* screen = open(name);
            // Window shortcuts act in the active window. Without this wait Esc might do nothing
            // just because the screen was inactive, and the test would pass for the wrong reason.
            QVERIFY(activated(screen));
            QTest::keyClick(screen, Qt::Key_Escape);
            QCOMPARE(state(name), State::Visible);
        }
    }

    // The button is placed in the scrolling frame at 504 pixels, below the lesson window's client
    // height of 464, so a pupil has to scroll before it can be clicked.
    void theExercisesButtonWaitsBelowTheFoldAndScrollsWithThePage()
    {
        Screen* screen = open(lesson);
        auto* button = get<QPushButton>(lesson, "Command2");
        QCOMPARE(button->mapTo(frame(lesson), QPoint()).y(), 504);   // 7560 twips from the frame's top
        QVERIFY(frame(lesson)->isAncestorOf(button));
        // The button starts left of the picture's right edge, so it belongs to the picture's side
        // of the page and not to table 1, which stands right of the picture.
        QVERIFY(leftOf(button) < rightOf(get(lesson, "Image1")));
        // Before scrolling, the button's top is at or below the top of Frame2, so it is out of
        // sight in the window.
        QVERIFY(button->mapTo(screen, QPoint()).y() >= get(lesson, "Frame2")->y());
        auto* bar = get<QScrollBar>(lesson, "VScroll1");
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, scrollPart(bar, QStyle::SC_ScrollBarAddLine).center());
        // One click on the arrow moves the page up by 333 pixels, which brings the button from 504
        // to 171, inside the 464 pixels of the window. The exercise page moves by the same step,
        // where the bar then reads 5000: 5000 twips / 15 is 333.
        QCOMPARE(button->mapTo(screen, QPoint()).y(), 504 - 333);
        click(button);
        QCOMPARE(state(exercises), State::Visible);
    }

    void buttonFaces_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inside");   // the frame that holds it
        // True for a button painted by a style sheet, false for one that keeps the platform's
        // look.
        QTest::addColumn<bool>("graphical");
        QTest::newRow("lesson back") << lesson << "Command1" << "Frame2" << false;
        QTest::newRow("lesson exercises") << lesson << "Command2" << "Frame1" << false;
        QTest::newRow("exercises back") << exercises << "Command1" << "Frame2" << true;
    }

    void buttonFaces()
    {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(QString, inside);
        QFETCH(bool, graphical);
        QVERIFY(open(screen));
        auto* button = get<QPushButton>(screen, name);
        // The frame decides whether a button scrolls: one inside Frame1 moves with the page.
        QVERIFY(get(screen, inside)->isAncestorOf(button));
        QCOMPARE(button->font().pointSizeF(), 12.0);
        QVERIFY(button->font().bold() && button->font().italic());
        QCOMPARE(button->styleSheet().contains(QLatin1String("#ffffc0")), graphical);
        // Together with the colour check this makes the two cases strict: a graphical button
        // carries the colour, and a plain one has no style sheet at all, not merely one without
        // that colour.
        QCOMPARE(button->styleSheet().isEmpty(), !graphical);
    }

    // ---------------------------------------------------------------- the rule tables

    void cells_data()
    {
        // The text is both the key that finds the label and the expected content, so blanks,
        // commas and hyphens in these rows count.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lineEnds");   // the broken words that must end a line
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        const QColor black(0, 0, 0);
        // Shared by the two headings and the apostrophe rule; the other rows are black.
        const QColor darkRed(0xC0, 0, 0);
        QTest::newRow("sentence") << "Складні іменники пишуться разом або через дефіс." << QStringList{} << false
                                  << false << black;
        QTest::newRow("heading 1") << "Правопис складних іменників разом" << QStringList{} << true << false
                                   << darkRed;
        QTest::newRow("heading 2") << "Правопис складних іменників через дефіс" << QStringList{} << true << false
                                   << darkRed;
        // The text holds its line breaks as a hyphen and a blank inside the word, as in "поєднан-
        // ням". The fragment before the blank goes into lineEnds, here two of them, and the test
        // then looks for each at the end of a laid-out line.
        QTest::newRow("solid 1") << "1. Слова, утворені поєднан- ням двох і більше іменнико- вих основ, одна із яких "
                                    "дієслівного походження"
                                 << QStringList{"поєднан-", "іменнико-"} << false << false << black;
        QTest::newRow("solid 1 examples") << "зерносушарка, зерносклад, землеволодіння." << QStringList{} << false
                                          << true << black;
        QTest::newRow("solid 2") << "2. Слова, утворені поєднан- ням іменникових основ" << QStringList{"поєднан-"}
                                 << false << false << black;
        QTest::newRow("solid 3") << "3. Слова, утворені поєднан- ням прикметникової та іменникової основ"
                                 << QStringList{"поєднан-"} << false << false << black;
        // The blank after the last word is part of the label's text and has to stay in the row.
        QTest::newRow("solid 4, its trailing blank")
            << "4. Слова, утворені поєднан- ням дієслова другої особи однини наказового способу з іменником "
            << QStringList{"поєднан-"} << false << false << black;
        QTest::newRow("solid 4 examples") << "ломикамінь, Вернигора." << QStringList{} << false << true << black;
        QTest::newRow("solid 5") << "5. Слова, утворені поєднан- ням кількісного числівника та іменника"
                                 << QStringList{"поєднан-"} << false << false << black;
        // Two words are broken in one short cell, so the label must wrap at both places for the
        // row to pass.
        QTest::newRow("solid 6 examples") << "гідроенергоре- сурси, аерофотозйом- ка."
                                          << QStringList{"гідроенергоре-", "аерофотозйом-"} << false << true << black;
        QTest::newRow("solid 7") << "7. Слова, утворені поєднан- ням частин" << QStringList{"поєднан-"} << false
                                 << false << black;
        // These hyphens belong to the word parts themselves and mark no line break, so the list of
        // line ends is empty. The same holds for the parts in the rows of hyphen 6 and 7.
        QTest::newRow("solid 7 parts") << "пів- , напів-, полу-, сполу-" << QStringList{} << true << false << black;
        QTest::newRow("solid 7 close") << "(якщо іменник - загальна наз- ва)" << QStringList{"наз-"} << false << false
                                       << black;
        QTest::newRow("solid 7 examples") << "полукіпок, напівфабрикат, співдружність," << QStringList{} << false
                                          << true << black;
        QTest::newRow("apostrophe rule") << "якщо іменник починається з літер я, ю, є, ї - ставиться апостроф"
                                         << QStringList{} << true << true << darkRed;
        QTest::newRow("apostrophe examples") << "пів'яблука, пів'юрти." << QStringList{} << false << true << black;
        QTest::newRow("hyphen 1") << "1. Слова, утворені з двох близьких за змістом іменникових основ безсполучної "
                                     "букви"
                                  << QStringList{} << false << false << black;
        QTest::newRow("hyphen 2") << "2. Іменники, які вказують на назви людей за родом занять, поса- дою, званням"
                                  << QStringList{"поса-"} << false << false << black;
        // A compound's own hyphen and the break can meet in one fragment: "член-кореспон-" holds
        // the real hyphen and then the break, while in "секретар-" the line breaks at the real
        // hyphen.
        QTest::newRow("hyphen 2 examples") << "вчитель-методист, член-кореспон- дент, секретар- друкарка."
                                           << QStringList{"член-кореспон-", "секретар-"} << false << true << black;
        // Kept letter for letter as the page shows it. The test of the tables' places looks up the
        // same string, so the two must change together.
        QTest::newRow("hyphen 3, as written") << "3. Фольклорі персонажі" << QStringList{} << false << false << black;
        QTest::newRow("hyphen 4 examples") << "генерал-лейте- нант, прем'єр- міністр."
                                           << QStringList{"генерал-лейте-", "прем'єр-"} << false << true << black;
        QTest::newRow("hyphen 6") << "6. Назви людей, з першою частиною" << QStringList{} << false << false << black;
        // The list of parts runs over two labels, this one and the next row's, and each is found
        // by its own text.
        QTest::newRow("hyphen 6 parts") << "віце-, екс-, лейб-, обер-," << QStringList{} << true << false << black;
        QTest::newRow("hyphen 6 next line") << "унтер-, штаб-" << QStringList{} << true << false << black;
        QTest::newRow("hyphen 7") << "7. Іменники з частиною" << QStringList{} << false << false << black;
        QTest::newRow("hyphen 7 part") << "пів-" << QStringList{} << true << false << black;
        // Ends in a blank too; the phrase goes on in a separate label, the next row.
        QTest::newRow("hyphen 7 meaning") << "(у значенні половина) перед " << QStringList{} << false << false
                                          << black;
        QTest::newRow("hyphen 7 next line") << "власною назвою" << QStringList{} << false << false << black;
        QTest::newRow("hyphen 8 examples") << "7-річний, 125-річчя." << QStringList{} << false << true << black;
    }

    // Each cell shows its text as written; a word broken with a hyphen and a
    // blank is broken at the end of a line, as the narrow cell shows it.
    void cells()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lineEnds);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QVERIFY(open(lesson));
        QLabel* cell = withText(lesson, text);
        // withText gives a pointer, and a missing label has to stop the row here, before the font
        // and palette are read through it.
        QVERIFY(cell);
        QCOMPARE(cell->font().pointSizeF(), 9.75);
        QCOMPARE(cell->font().bold(), bold);
        QCOMPARE(cell->font().italic(), italic);
        QCOMPARE(cell->palette().color(QPalette::WindowText), colour);
        // The lines as the label's present width and font break them. A wider cell or another font
        // may move the breaks and fail the row although the text is unchanged.
        const QStringList lines = linesOf(cell);
        for (const QString& end : lineEnds) {
            // The blank at which a line wraps stays at its end, hence end + ' '. A line "…
            // поєднан- " matches, while "… поєднан- ням" on one line does not, which is how a word
            // shown with a stray hyphen in mid-line is caught.
            const bool atEnd = std::any_of(lines.begin(), lines.end(),
                                           [&](const QString& line) { return line.endsWith(end + ' '); });
            // On failure the message gives the missing fragment and all lines of the cell, parted
            // by "|".
            QVERIFY2(atEnd, qPrintable(end + " in " + lines.join('|')));
        }
    }

    void theTablesStandWhereTheLessonPutsThem()
    {
        QVERIFY(open(lesson));
        QWidget* page = frame(lesson);
        QWidget* picture = get(lesson, "Image1");
        // Table 1 right of the picture; table 2 below the picture and table 1, nearly as wide as the frame.
        QLabel* solid = withText(lesson, "Правопис складних іменників разом");
        QLabel* hyphen = withText(lesson, "Правопис складних іменників через дефіс");
        QLabel* lastSolid = withText(lesson, "пів'яблука, пів'юрти.");
        QVERIFY(leftOf(solid) >= rightOf(picture));
        QVERIFY(leftOf(withText(lesson, "Складні іменники пишуться разом або через дефіс.")) >= rightOf(picture));
        // Compares with the bottom edge of table 1's last cell and not its top, so the second
        // heading may not overlap it.
        QVERIFY(topIn(hyphen, page) > topIn(lastSolid, page) + lastSolid->height());
        // The button to the exercises stands above table 2, so a pupil meets it before the second
        // half of the rules.
        QVERIFY(topIn(hyphen, page) > topIn(get(lesson, "Command2"), page));
        QLabel* firstRule = withText(lesson, "3. Фольклорі персонажі");
        QLabel* lastExample = withText(lesson, "7-річний, 125-річчя.");
        // Measures from the left edge of a rule in the first column to the right edge of an
        // example in the last. For a frame 641 pixels wide the integer limit is 641 * 3 / 4 = 480.
        QVERIFY(rightOf(lastExample) - leftOf(firstRule) > page->width() * 3 / 4);
    }

    // ---------------------------------------------------------------- the exercise page: check items

    void blockTexts_data()
    {
        QTest::addColumn<QString>("text");
        // Tells the two styles apart: a title is brown and italic, an instruction black and
        // upright. Both are bold.
        QTest::addColumn<bool>("title");
        QTest::newRow("title 1") << "Пошук правильної відповіді" << true;   // blocks 1 and 5 share it
        QTest::newRow("instruction 1") << "Вкажіть правильно записане слово." << false;
        QTest::newRow("title 2") << "Помилка на помилці" << true;
        QTest::newRow("instruction 2") << "Вкажіть рядок, у якому допущено помилку при написанні складних іменників."
                                       << false;
        // The quotes are characters of the title, escaped for C++, and not marks around the
        // string.
        QTest::newRow("title 3, in straight quotes") << "\"Пастка\"" << true;
        QTest::newRow("instruction 3") << "Вкажіть слова, які пишуться разом." << false;
        QTest::newRow("title 4") << "Принцип Попелюшки" << true;
        QTest::newRow("instruction 4") << "З'ясуйте номери речень, у яких виділені іменники пишуться:" << false;
        QTest::newRow("instruction 5") << "Знайдіть рядок, у якому складні іменники пишуться через дефіс." << false;
    }

    void blockTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, title);
        QVERIFY(open(exercises));
        QList<QLabel*> found;
        // The labels are gathered by hand because one title occurs twice, and the style of both
        // copies has to be checked.
        for (QLabel* label : registry->live(exercises)->findChildren<QLabel*>()) {
            if (label->text() == text)
                found << label;
        }
        // The count also catches a block that is missing or drawn twice: two labels for the title
        // that blocks 1 and 5 share, one for each other text.
        QCOMPARE(found.size(), text == "Пошук правильної відповіді" ? 2 : 1);
        for (QLabel* label : found) {
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().italic(), title);
            QCOMPARE(label->palette().color(QPalette::WindowText), title ? QColor(0x80, 0x40, 0x00) : QColor(0, 0, 0));
        }
    }

    void checkItems_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        // The verdict's name carries its meaning: p for a right answer, n for a wrong one, then
        // the block and the place in it. So "p52" is the second row of block 5, and it is right.
        QTest::addColumn<QString>("label");
        QTest::newRow("автокар") << "Check1" << "автокар" << "p11";
        QTest::newRow("пів-України") << "Check2" << "пів-України" << "p12";
        QTest::newRow("ампер-виток") << "Check3" << "ампер-виток" << "p13";
        QTest::newRow("Івасик Телесик") << "Check4" << "Івасик Телесик" << "n14";
        QTest::newRow("5 річний") << "Check5" << "5 річний" << "n15";
        QTest::newRow("полуторка") << "Check6" << "полуторка" << "p16";
        QTest::newRow("row 1 of block 2")
            << "Check7" << "Першовідкривач, хліб-сіль, загальноосвітній, пів'яру, автошина." << "n21";
        QTest::newRow("row 2 of block 2")
            << "Check8" << "Студентка-практикантка, піввідра, електро-праска, кінозал, велоспорт" << "p22";
        QTest::newRow("row 3 of block 2")
            << "Check9" << "Чотирикутник, яхт-клуб, вакуум-апарат, напівсклеп, електродвигун" << "n23";
        QTest::newRow("row 1 of block 5")
            << "Check10" << "Сміттє/провід, пів/Арктики, фото/плівка, чверть/фінал, пів/біди." << "n51";
        // The box numbers of block 5 do not follow its rows: from the top they are Check10,
        // Check13, Check12 and Check11, while the labels run from n51 to n54. Pair them by row and
        // not by number.
        QTest::newRow("row 2 of block 5, its leading blank")
            << "Check13" << " Марш/кидок, ікс/промені, космонавт/дослідник, мати/героїня." << "p52";
        QTest::newRow("row 3 of block 5")
            << "Check12" << "Конференц/зал, пів/Вінниці, льон/довгунець, пятдесяти/річчя." << "n53";
        QTest::newRow("row 4 of block 5")
            << "Check11" << "Пів/огірка, фото/ательє, сільгосп/податок, перекоти/поле." << "n54";
    }

    // Ticking shows the box's one label under it, unticking hides it, and a
    // second tick shows it again; no other label of the page moves.
    void checkItems()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QVERIFY(open(exercises));
        auto* check = get<QCheckBox>(exercises, box);
        auto* verdict = get<QLabel>(exercises, label);
        QVERIFY(check && verdict);
        QCOMPARE(check->text(), caption);
        QCOMPARE(check->palette().color(QPalette::Window), QColor(0xFF, 0xE0, 0xC0));
        // The expected wording and colour both follow from the first letter of the label's name,
        // so a wrong name in a data row shows up here.
        const bool right = label.startsWith('p');
        QCOMPARE(verdict->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        QCOMPARE(verdict->palette().color(QPalette::WindowText), right ? QColor(0, 0, 0xC0) : QColor(0xC0, 0, 0));
        QVERIFY(verdict->font().bold() && verdict->font().italic());
        // Under its box.
        QWidget* page = frame(exercises);
        // The label's top may lie from 2 pixels above the box's bottom edge to 10 below it, and
        // the left edges may differ by 4. That ties each verdict to its own box while leaving room
        // for small differences in layout.
        QVERIFY(topIn(verdict, page) >= topIn(check, page) + check->height() - 2);
        QVERIFY(topIn(verdict, page) <= topIn(check, page) + check->height() + 10);
        QVERIFY(qAbs(leftOf(verdict) - leftOf(check)) <= 4);

        // A freshly opened page shows no verdict. Without this check a label that is visible from
        // the start could pass for the result of the click.
        QVERIFY(showing().isEmpty());
        click(check);
        QVERIFY(check->isChecked());
        QCOMPARE(showing(), QStringList{label});
        click(check);
        QVERIFY(showing().isEmpty());
        // The third change is made from the keyboard, so the label has to follow the box's state
        // and not the mouse click.
        key(check, Qt::Key_Space);
        QCOMPARE(showing(), QStringList{label});
    }

    // Unlike the words of block 3, boxes do not push out each other's verdicts, neither within a
    // block nor across blocks.
    void theChecksOfABlockAreIndependent()
    {
        QVERIFY(open(exercises));
        click(get(exercises, "Check7"));
        click(get(exercises, "Check8"));
        QCOMPARE(showing(), (QStringList{"n21", "p22"}));
        click(get(exercises, "Check4"));
        click(get(exercises, "Check1"));
        click(get(exercises, "Check4"));
        // Check4 was clicked twice, so n14 has come and gone. The clicks came as n21, p22 and then
        // p11, yet p11 leads because the list follows verdictNames.
        QCOMPARE(showing(), (QStringList{"p11", "n21", "p22"}));
    }

    void theRowsOfTheBlocksStandInTheirOrder()
    {
        QVERIFY(open(exercises));
        QWidget* page = frame(exercises);
        auto topOf = [&](const char* name) { return topIn(get(exercises, name), page); };
        // Block 5 from the top: Check10, Check13, Check12, Check11.
        QVERIFY(topOf("Check10") < topOf("Check13"));
        QVERIFY(topOf("Check13") < topOf("Check12"));
        QVERIFY(topOf("Check12") < topOf("Check11"));
        // The next two checks tie the blocks together: the last row of block 2 is above the first
        // answer box of block 4, and the last answer box is above the first row of block 5.
        QVERIFY(topOf("Check9") < topOf("Text1"));
        QVERIFY(topOf("Text3") < topOf("Check10"));
        // Block 1: three rows of two, right of the owl.
        for (const auto& [left, right] : {std::pair{"Check1", "Check2"}, {"Check3", "Check4"}, {"Check5", "Check6"}}) {
            // For each pair: the same top makes a row, the left box ends before the right one
            // begins, and the left box clears the picture.
            QCOMPARE(topOf(left), topOf(right));
            QVERIFY(rightOf(get(exercises, left)) < leftOf(get(exercises, right)));
            QVERIFY(leftOf(get(exercises, left)) >= rightOf(get(exercises, "Image6")));
        }
        QVERIFY(topOf("Check1") < topOf("Check3"));
        QVERIFY(topOf("Check3") < topOf("Check5"));
    }

    // ---------------------------------------------------------------- block 3: the shared pair

    void theTrapWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The eight words share two labels, p31 and n31, so a row gives only whether its word is
        // right.
        QTest::addColumn<bool>("right");
        // Says on which side of the pair the word stands; the two sides are measured differently
        // in the test.
        QTest::addColumn<bool>("leftColumn");
        QTest::newRow("Борт/механік,") << "Label7" << "Борт/механік," << false << true;
        QTest::newRow("десяти/борство,") << "Label8" << "десяти/борство," << true << true;
        QTest::newRow("теле/вежа,") << "Label9" << "теле/вежа," << true << true;
        QTest::newRow("сон/трава,") << "Label14" << "сон/трава," << false << true;
        QTest::newRow("само/повертання,") << "Label11" << "само/повертання," << true << false;
        QTest::newRow("обер/майстер,") << "Label10" << "обер/майстер," << false << false;
        QTest::newRow("пів/Індії,") << "Label12" << "пів/Індії," << false << false;
        QTest::newRow("авто/кран.") << "Label13" << "авто/кран." << true << false;
    }

    // A click shows the verdict of that word and hides the other label; the
    // pair stands between the two columns.
    void theTrapWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, right);
        QFETCH(bool, leftColumn);
        QVERIFY(open(exercises));
        auto* word = get<QLabel>(exercises, name);
        QVERIFY(word);
        QCOMPARE(word->text(), text);
        QWidget* pair = get(exercises, "p31");
        // A word of the left column must end before p31 begins, and one of the right column must
        // start after n31 ends.
        QCOMPARE(leftColumn ? rightOf(word) < leftOf(pair) : leftOf(word) > rightOf(get(exercises, "n31")), true);
        // Start from the other verdict, to see it go.
        click(get(exercises, right ? "Label7" : "Label13"));
        QCOMPARE(showing(), QStringList{right ? "n31" : "p31"});
        click(word);
        QCOMPARE(showing(), QStringList{right ? "p31" : "n31"});
    }

    void theWordsOfAColumnReadTopToBottom()
    {
        QVERIFY(open(exercises));
        QWidget* page = frame(exercises);
        // The label numbers do not give the order: Label14 closes the left column, and Label11
        // stands above Label10 in the right one.
        for (const QStringList& column : {QStringList{"Label7", "Label8", "Label9", "Label14"},
                                          QStringList{"Label11", "Label10", "Label12", "Label13"}}) {
            for (int i = 1; i < column.size(); ++i) {
                QVERIFY(topIn(get(exercises, column[i - 1]), page) < topIn(get(exercises, column[i]), page));
                // Equal left edges make the words a true column; the check above this one settles
                // their order.
                QCOMPARE(leftOf(get(exercises, column[i - 1])), leftOf(get(exercises, column[i])));
            }
        }
    }

    // ---------------------------------------------------------------- block 4: the sentences and their numbers

    void theSentences_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("noun");
        // Entry n - 1 belongs to sentence n, so the order matters and the loop below needs exactly
        // eleven entries.
        const char* nouns[] = {"Семи/ярило", "Небо/схил", "графиня/Разумовська", "сухо/жилля", "буй/тур", "ріка/Діала",
                               "пів/легенди", "іван/чаю", "місяце/хода", "батьку/матері", "озері/Сапун"};
        for (int n = 1; n <= 11; ++n)
            QTest::addRow("%d", n) << n << QString::fromUtf8(nouns[n - 1]);
    }

    // Sentence n is one line that begins "n." and holds its slashed noun, the
    // only slashed word in it.
    void theSentences()
    {
        QFETCH(int, number);
        QFETCH(QString, noun);
        QVERIFY(open(exercises));
        QList<QLabel*> found;
        for (QLabel* label : registry->live(exercises)->findChildren<QLabel*>()) {
            // The dot and blank after the number keep 1 apart from 10 and 11: "11. …" does not
            // begin with "1. ".
            if (label->text().startsWith(QString::number(number) + ". "))
                found << label;
        }
        QCOMPARE(found.size(), 1);
        const QString sentence = found.first()->text();
        QVERIFY2(sentence.contains(noun), qPrintable(sentence));
        // One slash in the whole sentence means that the noun found above is its only marked word.
        QCOMPARE(sentence.count('/'), 1);
        // The label must be wide enough to hold the sentence without wrapping.
        QCOMPARE(linesOf(found.first()).size(), 1);
        QVERIFY(!found.first()->font().bold());
    }

    void theHeadsOfTheAnswersStandOnThreeLines()
    {
        QVERIFY(open(exercises));
        // The runs of blanks are part of the text. They are where the label wraps, so its width
        // turns the one string into three lines.
        QLabel* heads = withText(exercises, "а) разом;            б) окремо;          в) через дефіс.");
        QVERIFY(heads);
        QVERIFY(heads->font().bold() && !heads->font().italic());
        QStringList lines = linesOf(heads);
        // A wrapped line keeps the blanks it was broken at, and they are removed before the
        // comparison.
        for (QString& line : lines)
            line = line.trimmed();
        QCOMPARE(lines, (QStringList{"а) разом;", "б) окремо;", "в) через дефіс."}));
    }

    void numbersAreComparedWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        // True if the answer has to match the stored key character for character. A set of the
        // right numbers is not enough, as the rows with blanks, a trailing comma or another order
        // show.
        QTest::addColumn<bool>("accepted");
        QTest::newRow("а) the key") << "Text1" << "2,4,7,9" << "p41" << "n41" << true;
        // The row's head on the page already reads "а) 1,", so the pupil types the remaining
        // numbers, and a repeated 1 is wrong.
        QTest::newRow("а) with the printed 1") << "Text1" << "1,2,4,7,9" << "p41" << "n41" << false;
        QTest::newRow("а) blanks after the commas") << "Text1" << "2, 4, 7, 9" << "p41" << "n41" << false;
        QTest::newRow("а) a comma at the end") << "Text1" << "2,4,7,9," << "p41" << "n41" << false;
        QTest::newRow("б) the key") << "Text2" << "3,6,11" << "p42" << "n42" << true;
        QTest::newRow("б) a blank in front") << "Text2" << " 3,6,11" << "p42" << "n42" << false;
        // The key is not in ascending order, and the next row shows that the sorted form of the
        // same numbers is refused.
        QTest::newRow("в) the key as stored") << "Text3" << "5,8,7,10" << "p43" << "n43" << true;
        QTest::newRow("в) in ascending order") << "Text3" << "5,7,8,10" << "p43" << "n43" << false;
        QTest::newRow("в) without 7") << "Text3" << "5,8,10" << "p43" << "n43" << false;
    }

    void numbersAreComparedWhole()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, accepted);
        QVERIFY(open(exercises));
        auto* edit = get<QLineEdit>(exercises, box);
        QVERIFY(edit);
        type(edit, answer);
        // Makes sure that the box took every character as typed; otherwise the verdict would be
        // about some other answer.
        QCOMPARE(edit->text(), answer);
        // The list has one entry, so the other label of the pair has to be hidden as well.
        QCOMPARE(showing(), QStringList{accepted ? right : wrong});
    }

    void eachRowHasItsHeadBoxAndPair_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("а)") << "а) 1," << "Text1" << "p41" << "n41";
        QTest::newRow("б)") << "б)" << "Text2" << "p42" << "n42";
        QTest::newRow("в)") << "в)" << "Text3" << "p43" << "n43";
    }

    void eachRowHasItsHeadBoxAndPair()
    {
        QFETCH(QString, head);
        QFETCH(QString, box);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QVERIFY(open(exercises));
        QLabel* label = withText(exercises, head);
        auto* edit = get<QLineEdit>(exercises, box);
        QVERIFY(label && edit);
        QVERIFY(label->font().bold() && label->font().italic());
        QVERIFY(edit->font().bold());
        QWidget* page = frame(exercises);
        QVERIFY(rightOf(label) <= leftOf(edit));
        // Compares the vertical middles of head and box, since the two differ in height, and
        // allows 4 pixels.
        QVERIFY(qAbs(topIn(label, page) + label->height() / 2 - topIn(edit, page) - edit->height() / 2) <= 4);
        // Both labels of the pair are measured, though one at most shows at a time, so neither can
        // cover the box when its turn comes.
        for (const QString& name : {right, wrong})
            QVERIFY(leftOf(get(exercises, name)) >= rightOf(edit));
    }

    // The verdict is renewed at every keystroke and not on Enter or on leaving the box: n42 shows
    // from the first "3" on, and p42 replaces it when the last "1" completes "3,6,11".
    void aKeyTypedCharacterByCharacterIsWrongUntilItsLast()
    {
        QVERIFY(open(exercises));
        auto* box = get<QLineEdit>(exercises, "Text2");
        const QString key = QStringLiteral("3,6,11");
        for (int i = 0; i < key.size(); ++i) {
            // type adds to what the box already holds, so after step i the text is the first i + 1
            // characters of the key.
            type(box, key.mid(i, 1));
            QCOMPARE(showing(), QStringList{i == key.size() - 1 ? "p42" : "n42"});
        }
        // The local variable key hides the helper of that name here, hence the qualified call.
        // Deleting one character takes the accepted answer back to a wrong one.
        support::key(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("3,6,1"));
        QCOMPARE(showing(), QStringList{"n42"});
    }

    // ---------------------------------------------------------------- what the page keeps

    void nothingResetsWhileThePageIsHidden()
    {
        QVERIFY(open(exercises));
        // One change of each kind is made: two ticks, a trap word, a typed key and a scroll step.
        // Together they cover the kinds of state the page can hold.
        click(get(exercises, "Check13"));
        click(get(exercises, "Check5"));
        click(get(exercises, "Label12"));
        type(get<QLineEdit>(exercises, "Text3"), "5,8,7,10");
        auto* bar = get<QScrollBar>(exercises, "VScroll1");
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, scrollPart(bar, QStyle::SC_ScrollBarAddLine).center());
        const QStringList before = showing();
        // Checked before the page is hidden, so that the comparison after reopening cannot pass on
        // two lists that are empty or wrong alike.
        QCOMPARE(before, (QStringList{"n15", "n31", "p43", "p52"}));

        press(*registry, exercises, "Command1");
        QCOMPARE(state(exercises), State::Hidden);
        QVERIFY(open(exercises));
        QCOMPARE(showing(), before);
        // The labels alone would not prove that the controls kept their state, so a box, an answer
        // and the scroll bar are read as well.
        QVERIFY(get<QCheckBox>(exercises, "Check13")->isChecked());
        QCOMPARE(get<QLineEdit>(exercises, "Text3")->text(), QStringLiteral("5,8,7,10"));
        // The pointer was taken before the page was hidden. Using it again relies on the page
        // being hidden and shown as the same widgets, not built anew.
        QCOMPARE(bar->value(), 5000);
        // The frame has to stand where the bar says: 5000 / 15 drops to 333 pixels, upwards.
        QCOMPARE(frame(exercises)->y(), -333);
    }
};

// Supplies main with the application object that widgets need, then runs the slots. The moc file
// is included after it because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_MAIN(TestCompounds)
#include "tst_compounds.moc"
