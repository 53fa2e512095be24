// The lesson «не з іменниками» and its exercise page: how they open from the
// spelling hub and close again, the rules of the lesson in their styles, and
// the five blocks of exercises, driven as a pupil drives them.
#include "support.h"

#include "controls.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace support;

using State = ScreenRegistry::State;

namespace {

// The names under which the registry knows the two screens. The tests hand them to open(), get(),
// state() and withText(), so a screen renamed in the textbook has to be renamed here too.
const QString lesson = QStringLiteral("ne");
const QString exercises = QStringLiteral("ne_vpr");

// The textbook, with plain pages in place of the other lessons of the hub.
Catalogue testCatalogue() { return textbookWithStandIns({"suf", "ski", "vlasn_n", "g"}); }

// Every verdict label of the exercise page.
QStringList verdictNames()
{
    // The order of this list matters. verdictLabels() walks it in steps of two and takes the first
    // name of a step as "правильно" and the second as "неправильно", so a pair has to stay
    // together with its p before its n. The lists expected from showing() follow the same order,
    // block 4 before block 2: "p1", "n41", "p25", "n33".
    QStringList names{"p1", "n1", "p41", "n41"};
    // The block number and the item number are simply joined, so item 10 of block 2 is "p210" and
    // "n210": block 2, item 10, not block 21.
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("p2%1").arg(i) << QStringLiteral("n2%1").arg(i);
    // Eight pairs for seven sayings, because saying 4 holds two lists and each list is judged by
    // itself.
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("p3%1").arg(i) << QStringLiteral("n3%1").arg(i);
    // Together with the four names above, the loops give 4 + 20 + 16 + 10 = 50 names, that is 25
    // pairs.
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("p5%1").arg(i) << QStringLiteral("n5%1").arg(i);
    return names;
}

// Only the instruction of block 3 is expected in this fixed black. The other plain texts are
// compared with the application's own text colour, which need not be black.
const QColor black(0, 0, 0);
// Bright red is expected for the first heading of the lesson alone. The two other headings and the
// "неправильно" labels are expected in the darker red below.
const QColor red(0xFF, 0, 0);
const QColor darkRed(0xC0, 0, 0);
const QColor darkBlue(0, 0, 0xC0);
const QColor brown(0x80, 0x40, 0x00);
const QColor peach(0xFF, 0xE0, 0xC0);

} // namespace

// Drives the lesson and its exercise page through real clicks and key strokes, then reads the
// outcome from which verdict labels are showing. A test opens the screens it needs itself, since
// it begins with a fresh registry, and block tests compare the whole list from showing(), so a
// verdict that moves in another row fails them as well.
class TestNegation : public Pages {
    Q_OBJECT

    QLineEdit* box(const QString& name) const { return get<QLineEdit>(exercises, name); }
    // Shorthand for a drop-down list of the exercise page. Several tests have a local QString
    // named list or box, which hides the method of that name; there it has to be called through
    // this->.
    QComboBox* list(const QString& name) const { return get<QComboBox>(exercises, name); }

public:
    // The base class is told the page and the verdict labels once, which is why the tests can call
    // showing() without naming a screen.
    TestNegation() : Pages(exercises, verdictNames()) {}

private slots:
    // Qt Test calls init() before every test function and again before every data row, so no
    // answer or open screen is carried from one row to the next. The new registry is built first,
    // and the assignment then destroys the previous one.
    void init() { registry = std::make_unique<ScreenRegistry>(testCatalogue()); }

    // ---------------------------------------------------------------- windows and buttons

    void windows_data()
    {
        using enum WindowColumn;
        // The order here has to match the order of the values in the rows below. Picture stands
        // for two values, the name of the picture and its size, so a row carries six values for
        // five entries.
        windowColumns({Name, Client, Frame, Colour, Picture});
        // Twips over 15: 9720 x 6990, 9735 x 6975, 3375 x 6015; 10605 x 7845, 10335 x 21480, 2415 x 2535.
        QTest::newRow("lesson") << lesson << QSize(648, 466) << QSize(649, 465) << QColor(0xFF, 0xFF, 0xFF)
                                << "Image1" << QSize(225, 401);
        // The frame is much taller than the window, 1432 pixels against 523, which is why this
        // page scrolls. The lesson's frame, 465 pixels in a window of 466, fits as it is.
        QTest::newRow("exercises") << exercises << QSize(707, 523) << QSize(689, 1432) << peach << "Image6"
                                   << QSize(161, 169);
    }

    // The picture of each window stands at the frame's left.
    void windows()
    {
        // The checks common to the windows of the textbook are made by the base class from the
        // columns of the current row; only the place of the picture is checked here.
        checkWindow();
        // A failed check inside checkWindow() returns from that function only, not from this one.
        // Without this test the code would go on with a window already known to be wrong.
        if (QTest::currentTestFailed())
            return;
        QFETCH(QString, name);
        QFETCH(QString, picture);
        // mapTo() gives the picture's corner in the frame's coordinates even if other widgets lie
        // between the two. It requires Frame1 to be an ancestor of the picture.
        QVERIFY(get(name, picture)->mapTo(get(name, "Frame1"), QPoint()).x() < 20);
    }

    void theLessonHasNoScrollBarAndNoButtonBar()
    {
        Screen* screen = open(lesson);
        QVERIFY(screen);
        // The search is by type, so a scroll bar under any name would fail the test, at whatever
        // depth of the screen it lies.
        QVERIFY(!screen->findChild<QScrollBar*>());
        QVERIFY(!control(screen, "Frame2"));
        // The picture runs from near the top of the frame to near its bottom.
        QWidget* frame = get(lesson, "Frame1");
        QWidget* picture = get(lesson, "Image1");
        // The picture is 401 pixels high in a frame of 465, which leaves 64 for both margins. With
        // each of them below 40, the top can lie only from 25 to 39.
        QVERIFY(picture->mapTo(frame, QPoint()).y() < 40);
        QVERIFY(frame->height() - (picture->mapTo(frame, QPoint()).y() + picture->height()) < 40);
    }

    void theExercisePageIsPeachAndScrolls()
    {
        Screen* screen = open(exercises);
        QVERIFY(screen);
        QCOMPARE(screen->palette().color(QPalette::Window), peach);
        QCOMPARE(get(exercises, "Frame2")->palette().color(QPalette::Window), peach);
        auto* bar = get<QScrollBar>(exercises, "VScroll1");
        // The bar counts in twips, 15 to a pixel, while the frame moves in pixels. The values
        // checked below show the conversion and its rounding.
        QCOMPARE(bar->maximum(), 13767);
        QCOMPARE(bar->value(), 0);
        // The click goes to the arrow at the end of the bar, whose rectangle depends on the style
        // in use, so it is asked for and not written down as a fixed point.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, scrollPart(bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(bar->value(), 5000);
        // One step of 5000 twips is 5000 / 15 = 333.3 pixels, rounded to 333. The frame moves up
        // as the bar goes down, hence the minus.
        QCOMPARE(get(exercises, "Frame1")->y(), -333);
        bar->setValue(13767);
        // The far end is 13767 / 15 = 917.8 pixels, rounded to 918. The frame's lower edge then
        // lies at 1432 - 918 = 514, inside the window height of 523.
        QCOMPARE(get(exercises, "Frame1")->y(), -918);
        // The last row of the page can be seen above the button bar.
        QWidget* last = get(exercises, "Text16");
        QVERIFY(bottomOf(last) < get(exercises, "Frame2")->y());
        // The second bound is needed too: a row scrolled out past the top would also lie above the
        // button bar.
        QVERIFY(topOf(last) > 0);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("inside");   // the frame that holds it
        // True for a button with a background colour of its own, false for one that keeps the look
        // of the toolkit.
        QTest::addColumn<bool>("graphical");
        QTest::newRow("lesson: exercises") << lesson << "Command1" << "вправи" << "Frame1" << false;
        QTest::newRow("lesson: back") << lesson << "Command2" << "повернутися" << "Frame1" << false;
        QTest::newRow("exercises: back") << exercises << "Command1" << "повернутися" << "Frame2" << true;
    }

    void buttons()
    {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, inside);
        QFETCH(bool, graphical);
        QVERIFY(open(screen));
        auto* button = get<QPushButton>(screen, name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // isAncestorOf() accepts any depth, so the button may lie in another container within the
        // frame.
        QVERIFY(get(screen, inside)->isAncestorOf(button));
        QCOMPARE(button->font().pointSizeF(), 12.0);
        QVERIFY(button->font().bold() && button->font().italic());
        // The two comparisons differ for a plain button: it must not merely lack this colour, it
        // must have no style sheet at all.
        QCOMPARE(button->styleSheet().contains(QLatin1String("#ffffc0")), graphical);
        QCOMPARE(button->styleSheet().isEmpty(), !graphical);
    }

    // "вправи" at the right edge, "повернутися" lower and further left,
    // under the text column.
    void theLessonsButtonsStandAtItsLowerRight()
    {
        Screen* screen = open(lesson);
        QVERIFY(screen);
        QWidget* exercisesButton = get(lesson, "Command1");
        QWidget* back = get(lesson, "Command2");
        QWidget* picture = get(lesson, "Image1");
        // The two buttons are placed by their relation to each other, to the picture and to the
        // window, not by exact coordinates, so a small shift of the layout does not fail the test
        // while a swapped pair does.
        QVERIFY(screen->width() - rightOf(exercisesButton) < 15);
        QVERIFY(topOf(back) >= bottomOf(exercisesButton));
        QVERIFY(rightOf(back) < leftOf(exercisesButton));
        QVERIFY(leftOf(back) > rightOf(picture));
        QVERIFY(topOf(exercisesButton) > screen->height() / 2);
    }

    // ---------------------------------------------------------------- navigation

    void theHubOpensTheLessonAndItsButtonsDoWhatTheySay()
    {
        // The way starts at the hub and not at the contents page, so that "zmist" can be expected
        // at the end as a screen that was not opened.
        QVERIFY(open("prav"));
        auto* link = get<QLabel>("prav", "Label1");
        QCOMPARE(link->text(), QStringLiteral("написання не з іменниками"));
        click(link);
        QCOMPARE(state(lesson), State::Visible);
        // Opening the lesson does not hide the hub. The hub has to stay visible beneath, because
        // the lesson's back button only hides the lesson and does not open anything.
        QCOMPARE(state("prav"), State::Visible);
        QVERIFY(onView(registry->live(lesson)));

        click(get(lesson, "Command1"));   // "вправи"
        QCOMPARE(state(exercises), State::Visible);
        QCOMPARE(state(lesson), State::Visible);

        click(get(exercises, "Command1"));   // "повернутися"
        // Hidden, not None: the page is put away but still exists. That difference is what lets
        // the answers survive in answersStayWhileThePageIsAway().
        QCOMPARE(state(exercises), State::Hidden);
        QCOMPARE(state(lesson), State::Visible);
        QCOMPARE(state("prav"), State::Visible);

        // The second opening starts from a hidden page, the first from one that did not exist yet.
        // Both have to end in a visible page.
        click(get(lesson, "Command1"));
        QCOMPARE(state(exercises), State::Visible);
        // The lesson's back button hides the lesson alone; the hub lies beneath.
        click(get(lesson, "Command2"));
        QCOMPARE(state(lesson), State::Hidden);
        QCOMPARE(state(exercises), State::Visible);
        QCOMPARE(state("prav"), State::Visible);
        // None is the state of a screen that was not opened at all, so this shows that none of the
        // clicks above led to another lesson or to the contents.
        for (const char* other : {"zmist", "suf", "ski", "vlasn_n", "g"})
            QCOMPARE(state(other), State::None);
    }

    void escHidesNeitherScreen()
    {
        for (const QString& name : {lesson, exercises}) {
            Screen* screen = open(name);
            // A window shortcut fires only in an active window. Without this check the test could
            // pass although an Escape shortcut exists, just because the window was not active.
            QVERIFY(activated(screen));
            QTest::keyClick(screen, Qt::Key_Escape);
            QCOMPARE(state(name), State::Visible);
        }
    }

    void answersStayWhileThePageIsAway()
    {
        QVERIFY(open(lesson));
        click(get(lesson, "Command1"));
        QVERIFY(onView(registry->live(exercises)));
        // One answer is given in each of blocks 1 to 4, two right and two wrong, so that both
        // kinds of verdict have to outlive the hiding.
        click(get(exercises, "Label43"));
        type(box("Text5"), "неправда");
        type(box("Text11"), "1121");
        QVERIFY(pick(list("Combo3"), 1));
        auto* bar = get<QScrollBar>(exercises, "VScroll1");
        bar->setValue(10000);
        const QStringList before = showing();
        // "нехлюй." gives p1, the unfinished cipher "1121" gives n41, "неправда" in the fifth box
        // gives p25, and the joined entry of Combo3, where apart is right, gives n33. The list
        // follows verdictNames(), not the order in which the answers were given.
        QCOMPARE(before, (QStringList{"p1", "n41", "p25", "n33"}));

        click(get(exercises, "Command1"));
        QCOMPARE(state(exercises), State::Hidden);
        click(get(lesson, "Command1"));
        QCOMPARE(state(exercises), State::Visible);
        // Verdicts, typed texts, the chosen entry and the place of the scroll bar are compared one
        // by one, because a page could keep its texts and still lose its verdicts, or the other
        // way round.
        QCOMPARE(showing(), before);
        QCOMPARE(box("Text5")->text(), QStringLiteral("неправда"));
        QCOMPARE(box("Text11")->text(), QStringLiteral("1121"));
        QCOMPARE(list("Combo3")->currentIndex(), 1);
        QCOMPARE(bar->value(), 10000);
    }

    // ---------------------------------------------------------------- the lesson

    void lessonTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        // The plain texts are expected in the application's own text colour, so it is read at run
        // time. That works in a data function because QTEST_MAIN has created the application
        // before any of them runs.
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("heading: together") << "Не з іменниками пишеться разом, якщо:" << true << true << red;
        QTest::newRow("rule 2") << "- слова без не не вживаються:" << true << false << text;
        // The blank at the end belongs to the text of the label and is part of what the row looks
        // up, so it must not be trimmed away here.
        QTest::newRow("rule 2 beside, its blank") << "невід, нежить, " << false << true << text;
        QTest::newRow("rule 2 under") << "нероба, ненависть;" << false << true << text;
        QTest::newRow("rule 3 examples") << "нещастя (горе), недруг (ворог)." << false << true << text;
        QTest::newRow("heading: apart") << "Не з іменниками пишеться окремо, якщо:" << true << true << darkRed;
        QTest::newRow("rule 5") << "- у реченні є протиставлення:" << true << false << text;
        QTest::newRow("rule 5 beside, its blank") << "не зло, а добро; " << false << true << text;
        QTest::newRow("rule 5 under") << "не друг, а ворог; сіно не солома;" << false << true << text;
        QTest::newRow("rule 6") << "- не стосується іменника-присудка:" << true << false << text;
        QTest::newRow("rule 6 example") << "кров - не вода, а серце - не камінь." << false << true << text;
        QTest::newRow("heading: недо-") << "Завжди разом пишеться префікс недо-:" << true << true << darkRed;
        QTest::newRow("недо- examples") << "недоліт, недогода, недорід." << false << true << text;
    }

    void lessonTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QVERIFY(open(lesson));
        // The label is found by its wording and not by a name, so a changed letter in the lesson
        // shows up as a null label at the check below.
        QLabel* label = withText(lesson, text);
        QVERIFY(label);
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QVERIFY(leftOf(label) > rightOf(get(lesson, "Image1")));
    }

    // Examples stand right of their rule where the lesson says so, the rest under it.
    void examplesStandBesideOrUnderTheirRules()
    {
        QVERIFY(open(lesson));
        // The string literals decay to const char* when the tuples are deduced. That gives both
        // tuples one type although the texts differ in length, as a braced list requires.
        for (const auto& [rule, beside, under] :
             {std::tuple{"- слова без не не вживаються:", "невід, нежить, ", "нероба, ненависть;"},
              std::tuple{"- у реченні є протиставлення:", "не зло, а добро; ", "не друг, а ворог; сіно не солома;"}}) {
            QLabel* r = withText(lesson, rule);
            QLabel* b = withText(lesson, beside);
            QLabel* u = withText(lesson, under);
            QVERIFY(r && b && u);
            QVERIFY(leftOf(b) >= rightOf(r));
            // The middles are compared, not the tops, because a bold rule and an italic example
            // need not be equally high; two pixels are left for rounding.
            QVERIFY(qAbs(middleOf(b) - middleOf(r)) <= 2);
            QVERIFY(topOf(u) >= bottomOf(r));
            QCOMPARE(leftOf(u), leftOf(r));
        }
        QLabel* rule6 = withText(lesson, "- не стосується іменника-присудка:");
        QVERIFY(topOf(withText(lesson, "кров - не вода, а серце - не камінь.")) >= bottomOf(rule6));
    }

    // The rule of opposite meaning: bold, over three lines, with its examples under it.
    void theRuleOfOppositeMeaningRunsOverThreeLines()
    {
        QVERIFY(open(lesson));
        QLabel* examples = withText(lesson, "нещастя (горе), недруг (ворог).");
        QVERIFY(examples);
        QLabel* rule = nullptr;
        // This rule is recognised by its marks: a leading dash, word wrap, bold type and the word
        // "синонім". The loop runs to the end, so if several labels had these marks the last one
        // would be taken.
        for (QLabel* label : registry->live(lesson)->findChildren<QLabel*>()) {
            if (label->text().startsWith("- ") && label->wordWrap() && label->font().bold()
                && label->text().contains(QStringLiteral("синонім")))
                rule = label;
        }
        QVERIFY(rule);
        QVERIFY(!rule->font().italic());
        // The lines counted are those of the finished layout. They depend on the width of the
        // label and on the font, so a change to either can alter the number.
        QCOMPARE(linesOf(rule).size(), 3);
        QVERIFY(topOf(examples) >= bottomOf(rule));
        QVERIFY(topOf(rule) > bottomOf(withText(lesson, "нероба, ненависть;")));
        QVERIFY(bottomOf(examples) < topOf(withText(lesson, "Не з іменниками пишеться окремо, якщо:")));
    }

    void theLessonReadsTopToBottom()
    {
        QVERIFY(open(lesson));
        // Examples that stand beside their rule are left out, since they share its height and
        // could not pass the strict comparison below.
        const QStringList order{"Не з іменниками пишеться разом, якщо:", "- слова без не не вживаються:",
                                "нещастя (горе), недруг (ворог).", "Не з іменниками пишеться окремо, якщо:",
                                "- у реченні є протиставлення:", "- не стосується іменника-присудка:",
                                "Завжди разом пишеться префікс недо-:", "недоліт, недогода, недорід."};
        // Comparing neighbours is enough: if each text starts above the next one, the whole order
        // follows. The message names the text that stands too high.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(topOf(withText(lesson, order[i - 1])) < topOf(withText(lesson, order[i])), qPrintable(order[i]));
        QVERIFY(bottomOf(withText(lesson, order.last())) <= topOf(get(lesson, "Command1")));
    }

    // ---------------------------------------------------------------- the exercise page: the blocks

    void blockTitles()
    {
        QVERIFY(open(exercises));
        QList<int> tops;
        for (const char* text :
             {"Пастка", "Мовний двобій", "Правописний тоталізатор", "Шифрувальник", "Зайвина"}) {
            QLabel* title = withText(exercises, text);
            QVERIFY2(title, text);
            QVERIFY(title->font().bold() && title->font().italic());
            QCOMPARE(title->font().pointSizeF(), 9.75);
            QCOMPARE(title->palette().color(QPalette::WindowText), brown);
            tops << topOf(title);
        }
        // The tops were gathered in the order in which the titles are listed, so a sorted list
        // means that the blocks follow one another down the page.
        QVERIFY(std::is_sorted(tops.begin(), tops.end()));
        // The owl stands left of block 1's title, instruction and words.
        QWidget* owl = get(exercises, "Image6");
        QVERIFY(rightOf(owl) <= leftOf(withText(exercises, "Пастка")));
        QVERIFY(rightOf(owl) <= leftOf(get(exercises, "Label3")));
        // Holds for a page that has just been opened; after scrolling, the owl would have moved up
        // with the frame.
        QVERIFY(topOf(owl) < 30);
        // A pencils picture beside every title.
        for (const char* pencils : {"Image1", "Image2", "Image3", "Image4", "Image5"}) {
            auto* image = get<Image>(exercises, pencils);
            QVERIFY(image);
            QCOMPARE(image->size(), QSize(49, 57));
        }
    }

    void instructions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("1, two blanks after не-") << "Вкажіть на іменники, які без не-  не вживаються." << true << text;
        QTest::newRow("2, two blanks after синоніми") << "Доберіть до слів синоніми  з префіксом не-." << false << text;
        // The only one of the three rows with a fixed colour. Under a palette whose text colour is
        // not black, this instruction is still expected to be black while the other two follow the
        // palette.
        QTest::newRow("3, two blanks after списку, in black") << "Виберіть із списку  правильно записане слово." << true
                                                              << black;
    }

    void instructions()
    {
        QFETCH(QString, text);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QVERIFY(open(exercises));
        QLabel* label = withText(exercises, text);
        QVERIFY(label);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().italic(), italic);
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    }

    // Block 4's instruction: a bold line, and under it an italic one.
    void theCipherInstructionHasAnItalicSecondLine()
    {
        QVERIFY(open(exercises));
        QLabel* instruction = nullptr;
        QTextDocument document;
        for (QLabel* label : registry->live(exercises)->findChildren<QLabel*>()) {
            // A rich text label returns its HTML source from text(), so withText() cannot be given
            // the visible wording. The labels in rich text are therefore rendered into a document
            // first, and the plain ones are skipped.
            if (label->textFormat() != Qt::RichText)
                continue;
            document.setHtml(label->text());
            if (document.toPlainText().startsWith(QStringLiteral("Поставте")))
                instruction = label;
        }
        QVERIFY(instruction);
        // The document is filled again because the loop reused it for every rich text label and
        // left the last one in it, which need not be the instruction.
        document.setHtml(instruction->text());
        // toPlainText() turns both a new paragraph and a line break into \n, so the comparison
        // holds whichever of the two the label uses.
        QCOMPARE(document.toPlainText(),
                 QStringLiteral("Поставте цифру 1, якщо слово пишеться разом, цифру 2 - якщо окремо\n"
                                "(розділові знаки упускайте)."));
        QList<std::pair<QString, QFont>> parts;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // A fragment is a run of characters with one format, so a change of style begins a new
            // one. Runs of white space alone are dropped, or a separate line break could count as
            // a third part.
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.text().trimmed().isEmpty())
                    parts.append({fragment.text(), fragment.charFormat().font()});
            }
        }
        // Exactly two parts mean that the style changes once. The checks below show that it
        // changes at the line break and not within a sentence.
        QCOMPARE(parts.size(), 2);
        QVERIFY(parts[0].first.endsWith(QStringLiteral("якщо окремо")));
        QVERIFY(parts[0].second.bold() && !parts[0].second.italic());
        QCOMPARE(parts[1].first, QStringLiteral("(розділові знаки упускайте)."));
        QVERIFY(parts[1].second.italic());
        QCOMPARE(parts[1].second.pointSizeF(), 9.75);
        QCOMPARE(leftOf(instruction), leftOf(withText(exercises, "Шифрувальник")));
    }

    // Block 5's instruction breaks after "поряд.", at the left under the title.
    void theOddOneInstructionBreaksOverTwoLines()
    {
        QVERIFY(open(exercises));
        QLabel* instruction =
            withText(exercises, "Знайдіть четверте \"зайве\", впишіть його поряд. Поясніть вживання не з іменниками.");
        QVERIFY(instruction);
        QVERIFY(instruction->font().bold() && !instruction->font().italic());
        // The wording looked up above has no line break in it; the break comes from the wrapping.
        // The first line keeps the blank at which it was broken, so the two strings joined give
        // the whole text again.
        QCOMPARE(linesOf(instruction), (QStringList{"Знайдіть четверте \"зайве\", впишіть його поряд. ",
                                                   "Поясніть вживання не з іменниками."}));
        QCOMPARE(leftOf(instruction), leftOf(withText(exercises, "Зайвина")));
    }

    // ---------------------------------------------------------------- block 1: the shared pair

    void trapWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // True for a noun that is not used without "не", which is what the instruction of this
        // block asks the pupil to find. A click on such a word has to show p1, on any other n1.
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("row");
        QTest::newRow("Неувага,") << "Label3" << "Неувага," << false << 1;
        QTest::newRow("немовля,") << "Label4" << "немовля," << true << 1;
        QTest::newRow("неміч,") << "Label5" << "неміч," << true << 1;
        QTest::newRow("невіглас,") << "Label6" << "невіглас," << true << 1;
        QTest::newRow("недовіра,") << "Label7" << "недовіра," << false << 1;
        QTest::newRow("небіж,") << "Label8" << "небіж," << true << 2;
        QTest::newRow("незрячість,") << "Label9" << "незрячість," << false << 2;
        QTest::newRow("неволя,") << "Label10" << "неволя," << false << 2;
        QTest::newRow("неук,") << "Label11" << "неук," << true << 2;
        // The last word has a number outside the run from Label3 to Label11, so the order on the
        // page cannot be derived from the names. The rows are therefore written out here and in
        // theWordsReadInOrder().
        QTest::newRow("нехлюй.") << "Label43" << "нехлюй." << true << 2;
    }

    // A click shows the verdict of that word and hides the other label of the pair.
    void trapWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, right);
        QFETCH(int, row);
        QVERIFY(open(exercises));
        auto* word = get<QLabel>(exercises, name);
        QVERIFY(word);
        QCOMPARE(word->text(), text);
        QVERIFY(!word->font().bold() && !word->font().italic());
        QCOMPARE(topOf(word), topOf(get(exercises, row == 1 ? "Label3" : "Label8")));
        QVERIFY(topOf(get(exercises, "p1")) >= bottomOf(get(exercises, "Label8")));
        // Nothing may be showing before the first click, or the verdicts below could be left from
        // the start and not caused by the words.
        QVERIFY(showing().isEmpty());
        // Start from the other verdict, to see it go.
        click(get(exercises, right ? "Label3" : "Label4"));
        // For "немовля," the first click goes to "Неувага," and shows n1, and the word itself then
        // has to turn this into p1. For "Неувага," it is the reverse: p1 first, then n1.
        QCOMPARE(showing(), QStringList{right ? "n1" : "p1"});
        click(word);
        QCOMPARE(showing(), QStringList{right ? "p1" : "n1"});
    }

    void theWordsReadInOrder()
    {
        QVERIFY(open(exercises));
        for (const QStringList& row : {QStringList{"Label3", "Label4", "Label5", "Label6", "Label7"},
                                       QStringList{"Label8", "Label9", "Label10", "Label11", "Label43"}}) {
            // The loop starts at 1 because each word is compared with the one before it. The right
            // edge of one must lie left of the next, so the words of a row may not overlap.
            for (int i = 1; i < row.size(); ++i)
                QVERIFY(rightOf(get(exercises, row[i - 1])) < leftOf(get(exercises, row[i])));
        }
        QVERIFY(bottomOf(get(exercises, "Label3")) <= topOf(get(exercises, "Label8")));
    }

    void thePairShowsTheLastWordClicked()
    {
        QVERIFY(open(exercises));
        click(get(exercises, "Label43"));   // нехлюй.
        QCOMPARE(showing(), QStringList{"p1"});
        click(get(exercises, "Label10"));   // неволя,
        QCOMPARE(showing(), QStringList{"n1"});
        click(get(exercises, "Label6"));    // невіглас,
        QCOMPARE(showing(), QStringList{"p1"});
        // A second click on the same word leaves the verdict as it is; a handler that switched the
        // pair over would show n1 here.
        click(get(exercises, "Label6"));
        QCOMPARE(showing(), QStringList{"p1"});
        QCOMPARE(get<QLabel>(exercises, "p1")->palette().color(QPalette::WindowText), darkBlue);
        QCOMPARE(get<QLabel>(exercises, "n1")->palette().color(QPalette::WindowText), darkRed);
    }

    // ---------------------------------------------------------------- block 2: synonyms

    void synonymRows_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        // The only spelling that the row accepts. The names of the labels do not follow the rows,
        // but those of the boxes do: Text1 belongs to p21 and n21, Text10 to p210 and n210.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("leftColumn");
        QTest::newRow("Ворог") << "Ворог" << "Label14" << "Text1" << "недруг" << "p21" << "n21" << true;
        QTest::newRow("Доля") << "Доля" << "Label15" << "Text2" << "недоля" << "p22" << "n22" << true;
        QTest::newRow("Ледар") << "Ледар" << "Label20" << "Text3" << "нероба" << "p23" << "n23" << true;
        QTest::newRow("Рабство") << "Рабство" << "Label17" << "Text4" << "неволя" << "p24" << "n24" << true;
        QTest::newRow("Брехня") << "Брехня" << "Label18" << "Text5" << "неправда" << "p25" << "n25" << true;
        QTest::newRow("Справедливість") << "Справедливість" << "Label16" << "Text6" << "несправедливість" << "p26"
                                        << "n26" << false;
        QTest::newRow("Постійність") << "Постійність" << "Label21" << "Text7" << "незмінність" << "p27" << "n27"
                                     << false;
        QTest::newRow("Кривда") << "Кривда" << "Label22" << "Text8" << "неправда" << "p28" << "n28" << false;
        QTest::newRow("Самостійність") << "Самостійність" << "Label23" << "Text9" << "незалежність" << "p29" << "n29"
                                       << false;
        QTest::newRow("Біда") << "Біда" << "Label19" << "Text10" << "нещастя" << "p210" << "n210" << false;
    }

    // Each prompt stands left of its box on one row; the key shows the row's
    // "правильно", one more letter its "неправильно", and no other row moves.
    void synonymRows()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, label);
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, leftColumn);
        QVERIFY(open(exercises));
        auto* text = get<QLabel>(exercises, label);
        // The column named box hides the method of that name, hence this->.
        QLineEdit* edit = this->box(box);
        QVERIFY(text && edit);
        QCOMPARE(text->text(), prompt);
        QVERIFY(!text->font().bold());
        QVERIFY(edit->font().bold());
        QVERIFY(edit->text().isEmpty());
        QVERIFY(rightOf(text) < leftOf(edit));
        QVERIFY(qAbs(middleOf(text) - middleOf(edit)) <= 3);
        QVERIFY(leftOf(get(exercises, right)) > rightOf(edit));
        // Label16 is the first prompt of the right-hand column and marks where that column begins.
        // A box that ends left of it is in the left column, and for the other rows the same
        // comparison must give false.
        QCOMPARE(leftColumn, rightOf(edit) < leftOf(get(exercises, "Label16")));

        type(edit, key);
        QCOMPARE(showing(), QStringList{right});
        // type() adds to what is already in the box, so "недруг" becomes "недруга". The verdict
        // has to turn at that one letter, without any key to confirm the answer.
        type(edit, "а");
        QCOMPARE(showing(), QStringList{wrong});
    }

    void synonymsAreComparedExactly_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Ворог: a capital letter") << "Text1" << "Недруг" << false;
        QTest::newRow("Ворог: a trailing blank") << "Text1" << "недруг " << false;
        QTest::newRow("Ворог: a leading blank") << "Text1" << " недруг" << false;
        QTest::newRow("Ворог: apart") << "Text1" << "не друг" << false;
        QTest::newRow("Доля: недоля") << "Text2" << "недоля" << true;
        QTest::newRow("Доля: a synonym without не") << "Text2" << "щастя" << false;
        QTest::newRow("Справедливість: несправедливість") << "Text6" << "несправедливість" << true;
        // "неправда" is the key of two other rows, "Брехня" and "Кривда". Here it must be refused,
        // so a comparison against the keys of the whole block would fail.
        QTest::newRow("Справедливість: неправда") << "Text6" << "неправда" << false;
        QTest::newRow("Кривда: неправда") << "Text8" << "неправда" << true;
        // The second letter is a Latin e, which looks like the Cyrillic one but is another
        // character, so the word reads correctly on the screen and is still refused.
        QTest::newRow("Біда: a Latin e") << "Text10" << QString::fromUtf8("нeщастя") << false;
    }

    void synonymsAreComparedExactly()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QVERIFY(open(exercises));
        type(this->box(box), answer);
        // Makes sure that the answer went in whole. If the box dropped a blank at either end, the
        // verdict below would be given for another text than the row means.
        QCOMPARE(this->box(box)->text(), answer);
        // Cuts off "Text" and keeps the number: "Text6" gives "6" and so p26 or n26, "Text10"
        // gives "10" and so p210 or n210.
        const QString item = box.mid(4);
        QCOMPARE(showing(), QStringList{(accepted ? "p2" : "n2") + item});
    }

    // "Брехня" and "Кривда" share their key, and each row is judged by its own box.
    void twoRowsShareOneKey()
    {
        QVERIFY(open(exercises));
        type(box("Text5"), "неправда");
        QCOMPARE(showing(), QStringList{"p25"});
        type(box("Text8"), "неправд");
        QCOMPARE(showing(), (QStringList{"p25", "n28"}));
        type(box("Text8"), "а");
        QCOMPARE(showing(), (QStringList{"p25", "p28"}));
        // An emptied box is judged as a wrong answer. The row does not go back to showing no
        // verdict, as it did before the first letter, and the other row keeps its own.
        erase(box("Text5"));
        QCOMPARE(showing(), (QStringList{"n25", "p28"}));
    }

    // ---------------------------------------------------------------- block 3: the sayings

    void sayingLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("apart");
        QTest::addColumn<QString>("joined");
        // The index of the right entry, counted from 0: 0 is the word apart, 1 the word joined.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("before");   // the text before the list, as it stands
        QTest::addColumn<QString>("after");    // the text after it; empty: none
        QTest::newRow("1") << "Combo1" << "не мовляти" << "немовляти" << 1 << "1. Його совість чиста, як поцілунок"
                           << "";
        QTest::newRow("2, a blank before the list") << "Combo2" << "не любом" << "нелюбом" << 1
                                                    << "2. Краще втонути, як за " << "бути.";
        // The one row whose key is 0. The noun is the predicate of the saying, and by the lesson's
        // own rule "не" is then written apart, as in "кров - не вода".
        QTest::newRow("3, apart is right") << "Combo3" << "не горіх," << "негоріх," << 0 << "3. Чоловік -"
                                           << "його не розкусиш.";
        QTest::newRow("4, first list") << "Combo4" << "не вдашечку" << "невдашечку" << 1 << "4. Узяв козак"
                                       << "худую, як тріску, привів її до матері в хату за";
        // The text before this list is the same label that stands after the first list of saying
        // 4, so it is checked from both sides.
        QTest::newRow("4, second list") << "Combo5" << "не вістку" << "невістку" << 1
                                        << "худую, як тріску, привів її до матері в хату за" << "";
        QTest::newRow("5") << "Combo6" << "не вігласу" << "невігласу" << 1 << "5." << "і гроші не допоможуть.";
        QTest::newRow("6") << "Combo7" << "не волі" << "неволі" << 1
                           << "6. Великі душі мають силу волі, а слабодухі гинуть у" << "";
        QTest::newRow("7, a blank before the list") << "Combo8" << "не щастям" << "нещастям" << 1 << "7. Щастя із "
                                                    << "в однім дворі живуть.";
    }

    // Each list stands in its saying between the texts around it, with the
    // word apart first and the word joined second; only the entry at the key
    // shows "правильно".
    void sayingLists()
    {
        QFETCH(QString, list);
        QFETCH(QString, apart);
        QFETCH(QString, joined);
        QFETCH(int, key);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QVERIFY(open(exercises));
        QComboBox* combo = this->list(list);
        QVERIFY(combo);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), apart);
        QCOMPARE(combo->itemText(1), joined);
        // The page must open with no entry chosen. A list that started at entry 0 would look
        // answered, with the word apart already in it.
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(combo->currentText().isEmpty());
        QVERIFY(combo->font().bold());
        QLabel* textBefore = withText(exercises, before);
        QVERIFY(textBefore);
        QVERIFY(rightOf(textBefore) <= leftOf(combo));
        QVERIFY(leftOf(combo) - rightOf(textBefore) < 15);
        QVERIFY(qAbs(middleOf(textBefore) - middleOf(combo)) <= 3);
        if (!after.isEmpty()) {
            QLabel* textAfter = withText(exercises, after);
            QVERIFY(textAfter);
            QVERIFY(leftOf(textAfter) >= rightOf(combo));
            QVERIFY(leftOf(textAfter) - rightOf(combo) < 15);
            QVERIFY(qAbs(middleOf(textAfter) - middleOf(combo)) <= 3);
        }

        // "Combo8" gives "8" and so p38. From Combo5 on, the number of the list is one ahead of
        // the saying, since saying 4 has two lists: saying 5 is judged by p36.
        const QString item = list.mid(5);
        const QString right = "p3" + item;
        const QString wrong = "n3" + item;
        QVERIFY(pick(combo, key));
        QCOMPARE(showing(), QStringList{right});
        // With two entries, 1 - key is the other one: 0 for key 1, and 1 for key 0. The key is
        // then chosen again, so the verdict has to change in both directions.
        QVERIFY(pick(combo, 1 - key));
        QCOMPARE(showing(), QStringList{wrong});
        QVERIFY(pick(combo, key));
        QCOMPARE(showing(), QStringList{right});
    }

    // A pair stands at the end of its saying's line; the two pairs of saying 4
    // under their lists, on the line before saying 5.
    void wherePairsStand()
    {
        QVERIFY(open(exercises));
        for (const auto& [list, last, right] :
             {std::tuple{"Combo1", "Combo1", "p31"}, {"Combo2", "бути.", "p32"}, {"Combo3", "його не розкусиш.", "p33"},
              {"Combo6", "і гроші не допоможуть.", "p36"}, {"Combo7", "Combo7", "p37"},
              {"Combo8", "в однім дворі живуть.", "p38"}}) {
            // The middle entry is either the name of a list or a text. Where a saying ends with
            // its list, as the first and the sixth do, the list itself is the end; otherwise the
            // end is the text after it.
            QWidget* end = QString(last).startsWith("Combo") ? get(exercises, last) : withText(exercises, last);
            QWidget* pair = get(exercises, right);
            QVERIFY2(leftOf(pair) >= rightOf(end) && leftOf(pair) - rightOf(end) < 15, right);
            QVERIFY2(qAbs(middleOf(pair) - middleOf(get(exercises, list))) <= 3, right);
        }
        for (const auto& [list, right] : {std::pair{"Combo4", "p34"}, {"Combo5", "p35"}}) {
            QWidget* combo = get(exercises, list);
            QWidget* pair = get(exercises, right);
            QVERIFY(topOf(pair) >= bottomOf(combo));
            // The pairs of saying 4 are squeezed between two rows of lists: they begin below their
            // own list and must end before the list of saying 5 begins.
            QVERIFY(bottomOf(pair) <= topOf(get(exercises, "Combo6")));
            QVERIFY(qAbs(leftOf(pair) - leftOf(combo)) <= 4);
        }
        // Saying 4 runs straight on from its first list into its second.
        QCOMPARE(topOf(get(exercises, "Combo4")), topOf(get(exercises, "Combo5")));
        // Sayings one under another, and the credit under the last, towards the right.
        QList<int> tops;
        // Combo5 is left out because it stands on the same line as Combo4, as checked just above.
        for (const char* combo : {"Combo1", "Combo2", "Combo3", "Combo4", "Combo6", "Combo7", "Combo8"})
            tops << topOf(get(exercises, combo));
        // is_sorted() also accepts equal values, so seven lists on one line would pass it. The
        // second condition rules that out.
        QVERIFY(std::is_sorted(tops.begin(), tops.end()) && tops.first() < tops.last());
        QLabel* credit = withText(exercises, "(Народна творчість)");
        QVERIFY(credit);
        QVERIFY(topOf(credit) >= bottomOf(get(exercises, "Combo8")));
        // The frame is 689 pixels wide, so the credit has to begin to the right of 344.
        QVERIFY(leftOf(credit) > get(exercises, "Frame1")->width() / 2);
    }

    // The number of saying 5 keeps the toolkit's own font; the other texts are
    // in the page's regular font.
    void theNumberOfSayingFiveTakesTheToolkitFont()
    {
        QVERIFY(open(exercises));
        auto* number = get<QLabel>(exercises, "Label33");
        QVERIFY(number);
        QCOMPARE(number->text(), QStringLiteral("5."));
        QCOMPARE(number->font(), QApplication::font());
        // Guards the comparison above: if the application's font were itself the page's font,
        // equality would not show that this label is the exception.
        QVERIFY(number->font().family() != QLatin1String("MS Sans Serif"));
        QLabel* saying = withText(exercises, "3. Чоловік -");
        QCOMPARE(saying->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(saying->font().pointSizeF(), 9.75);
        QVERIFY(!saying->font().bold() && !saying->font().italic());
    }

    void typingIntoAListChangesNoVerdict()
    {
        QVERIFY(open(exercises));
        QComboBox* judged = list("Combo3");
        QVERIFY(pick(judged, 0));   // "не горіх,"
        QCOMPARE(showing(), QStringList{"p33"});
        // Typing adds to the text in the field, so the old entry is selected first and replaced.
        // Otherwise the field would hold "не горіх,негоріх,".
        judged->lineEdit()->selectAll();
        type(judged->lineEdit(), "негоріх,");
        // Return is pressed too, because an editable QComboBox reacts to it and the typed text is
        // that of an existing entry. Even so, p33 has to stay, although the field now holds the
        // wrong word.
        key(judged, Qt::Key_Return);
        QCOMPARE(showing(), QStringList{"p33"});

        QComboBox* untouched = list("Combo1");
        // The same for a list that has no verdict yet: the right word, typed and confirmed, must
        // not bring up p31.
        type(untouched->lineEdit(), "немовляти");
        key(untouched, Qt::Key_Return);
        QCOMPARE(showing(), QStringList{"p33"});
        // Choosing an entry is still judged after the typing, so the list has not stopped
        // answering; it merely ignores typed text.
        QVERIFY(pick(untouched, 0));   // "не мовляти"
        QCOMPARE(showing(), (QStringList{"n31", "p33"}));
    }

    // ---------------------------------------------------------------- block 4: the cipher

    void theCipherText()
    {
        QVERIFY(open(exercises));
        QLabel* text = withText(exercises, " Не/забудка, не/догляд,  не/роса, а сльоза, не/знайомець, ситий голодному "
                                           "не/товариш, не/сподіванка, не/підкупність, не/чисть, не/плаче, а сміється.");
        QVERIFY(text);
        QVERIFY(!text->font().bold() && !text->font().italic());
        // The nine slashes stand for the nine digits of the key 112121112. The words written
        // apart, "не роса, а сльоза", "не товариш" and "не плаче", are the third, fifth and ninth,
        // which is where the key has its 2.
        QCOMPARE(text->text().count('/'), 9);
        // Over two lines, broken between words.
        const QStringList lines = linesOf(text);
        QCOMPARE(lines.size(), 2);
        // The first line keeps the blank at which it was broken, so a line that ended within a
        // word would fail here. The message shows the lines divided by a bar.
        QVERIFY2(lines.first().endsWith(' '), qPrintable(lines.join('|')));
        QLabel* cipher = withText(exercises, "Шифр:");
        QVERIFY(cipher && cipher->font().bold());
        QVERIFY(topOf(cipher) >= bottomOf(text));
        QVERIFY(rightOf(cipher) < leftOf(box("Text11")));
        QVERIFY(leftOf(get(exercises, "p41")) > rightOf(box("Text11")));
    }

    void theCipherIsComparedWhole_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the key") << "112121112" << true;
        QTest::newRow("blanks between") << "1 1 2 1 2 1 1 1 2" << false;
        QTest::newRow("hyphens between") << "1-1-2-1-2-1-1-1-2" << false;
        // The whole key with one more digit after it. A comparison that only looked at the
        // beginning of the answer would accept this row.
        QTest::newRow("a digit too many") << "1121211121" << false;
        QTest::newRow("the ones and twos swapped") << "221212221" << false;
        QTest::newRow("a trailing blank") << "112121112 " << false;
    }

    void theCipherIsComparedWhole()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QVERIFY(open(exercises));
        type(box("Text11"), answer);
        QCOMPARE(showing(), QStringList{accepted ? "p41" : "n41"});
    }

    // Every beginning of the key is wrong while it is being typed; the
    // cipher box moves no verdict of block 5.
    void theCipherIsWrongUntilItsLastDigit()
    {
        QVERIFY(open(exercises));
        const QString cipher = QStringLiteral("112121112");
        for (int i = 0; i < cipher.size(); ++i) {
            // One digit is added in each pass, so after pass i the box holds the first i + 1
            // digits. The first eight passes have to show n41, and only the ninth p41.
            type(box("Text11"), cipher.mid(i, 1));
            QCOMPARE(showing(), QStringList{i == cipher.size() - 1 ? "p41" : "n41"});
        }
        // Leaves "11212111", eight digits, so a right answer does not stay accepted once it is
        // changed.
        key(box("Text11"), Qt::Key_Backspace);
        QCOMPARE(showing(), QStringList{"n41"});
    }

    // ---------------------------------------------------------------- block 5: the odd one out

    void oddRows_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("item");
        QTest::newRow("1") << "Label47" << "1. Не/года, не/нависть, не/певність, не/йлон." << "Text12" << "непевність"
                           << 1;
        QTest::newRow("2") << "Label48" << "2. Не/отеса, не/жить, не/дуга, не/домовка." << "Text13" << "недомовка" << 2;
        QTest::newRow("3") << "Label49" << "3. Не/доїдок, не/дотепа, не/люд, не/доліток." << "Text14" << "нелюд" << 3;
        // The one key of this block with a blank in it: the odd word of this row is the one
        // written apart, while in the other four rows the answer is a single word.
        QTest::newRow("4, the key apart") << "Label50" << "4. Не/роззява, не/стяма, не/стача, не/роба." << "Text15"
                                          << "не роззява" << 4;
        QTest::newRow("5, a trailing blank") << "Label51" << "5. Не/слава, не/статок, не/доплата, не/спокій. "
                                             << "Text16" << "недоплата" << 5;
    }

    // Each row: its text, its box to the right, the pair right of the box; the
    // key turns only this row's pair to "правильно".
    void oddRows()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(int, item);
        QVERIFY(open(exercises));
        auto* row = get<QLabel>(exercises, label);
        QVERIFY(row);
        QCOMPARE(row->text(), text);
        QVERIFY(!row->font().bold());
        QLineEdit* edit = this->box(box);
        QVERIFY(rightOf(row) < leftOf(edit));
        QVERIFY(qAbs(middleOf(row) - middleOf(edit)) <= 3);
        const QString right = QStringLiteral("p5%1").arg(item);
        const QString wrong = QStringLiteral("n5%1").arg(item);
        QVERIFY(leftOf(get(exercises, right)) > rightOf(edit));
        // Stricter than verdictLabels(), which allows a few pixels between the two labels of a
        // pair: in this block they have to share exactly one position.
        QCOMPARE(get<QLabel>(exercises, wrong)->pos(), get<QLabel>(exercises, right)->pos());

        type(edit, key.left(1));
        QCOMPARE(showing(), QStringList{wrong});
        // The first letter has to go before the key is typed, or the box of row 1 would hold
        // "ннепевність" and the key would be refused.
        erase(edit);
        type(edit, key);
        QCOMPARE(showing(), QStringList{right});
    }

    void theOddWordsAreComparedExactly_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("4: one blank") << "Text15" << "не роззява" << true;
        QTest::newRow("4: written as one") << "Text15" << "нероззява" << false;
        // Blanks within the answer are compared as well: one is required, and two are not reduced
        // to one.
        QTest::newRow("4: two blanks") << "Text15" << "не  роззява" << false;
        QTest::newRow("4: with a capital, as printed") << "Text15" << "Не роззява" << false;
        QTest::newRow("4: with the slash") << "Text15" << "не/роззява" << false;
        QTest::newRow("3: нелюд") << "Text14" << "нелюд" << true;
        QTest::newRow("3: apart") << "Text14" << "не люд" << false;
        QTest::newRow("1: the nylon") << "Text12" << "нейлон" << false;
        QTest::newRow("5: with a full stop") << "Text16" << "недоплата." << false;
    }

    void theOddWordsAreComparedExactly()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QVERIFY(open(exercises));
        type(this->box(box), answer);
        // The boxes of this block start at Text12, so the item is the number less 11: "Text15"
        // gives 15 - 11 = 4 and so p54 or n54.
        const QString item = QString::number(box.mid(4).toInt() - 11);
        QCOMPARE(showing(), QStringList{(accepted ? "p5" : "n5") + item});
    }

    void eachBoxOfBlockFiveMovesOnlyItsOwnPair()
    {
        QVERIFY(open(exercises));
        type(box("Text11"), "112121112");
        type(box("Text13"), "недомовка");
        type(box("Text15"), "нероззява");
        // The joined "нероззява" is wrong in row 4 and the two other answers are right. Rows 1, 3
        // and 5 were not touched and must show nothing.
        QCOMPARE(showing(), (QStringList{"p41", "p52", "n54"}));
        erase(box("Text13"));
        QCOMPARE(showing(), (QStringList{"p41", "n52", "n54"}));
        // The digit is added to the finished key and makes it "1121211122", so the cipher turns
        // wrong while both verdicts of block 5 stay as they were.
        type(box("Text11"), "2");
        QCOMPARE(showing(), (QStringList{"n41", "n52", "n54"}));
    }

    // ---------------------------------------------------------------- verdict labels

    void verdictLabels()
    {
        QVERIFY(open(exercises));
        const QStringList names = verdictNames();
        // Two names are taken at a time, the right label and then the wrong one. This relies on
        // verdictNames() keeping every pair together and in that order.
        for (int i = 0; i < names.size(); i += 2) {
            auto* right = get<QLabel>(exercises, names[i]);
            auto* wrong = get<QLabel>(exercises, names[i + 1]);
            QVERIFY2(right && wrong, qPrintable(names[i]));
            QCOMPARE(right->text(), QStringLiteral("правильно"));
            QCOMPARE(wrong->text(), QStringLiteral("неправильно"));
            QCOMPARE(right->palette().color(QPalette::WindowText), darkBlue);
            QCOMPARE(wrong->palette().color(QPalette::WindowText), darkRed);
            for (QLabel* label : {right, wrong}) {
                QVERIFY(label->font().bold() && label->font().italic());
                QCOMPARE(label->font().pointSizeF(), 9.75);
                // isHidden() asks whether the label itself was hidden, whatever the state of the
                // widgets around it. isVisible() would also be false for a label whose parent is
                // not on view.
                QVERIFY(label->isHidden());
            }
            // One spot: at most 120 twips apart.
            QVERIFY(qAbs(leftOf(right) - leftOf(wrong)) <= 8 && qAbs(topOf(right) - topOf(wrong)) <= 8);
        }
    }
};

// Supplies main() with a QApplication, which the widgets, fonts and palettes above need. The moc
// output is included below because the class with Q_OBJECT is defined in a source file and not in
// a header.
QTEST_MAIN(TestNegation)
#include "tst_negation.moc"
