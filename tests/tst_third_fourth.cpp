// The third and fourth declension: the two rule pages opened from the
// declension lesson and their exercise pages. The ticks that follow their
// boxes and show the halves of a saying, the digit boxes, the table of two
// forms a row, the sentences with their boxes, the rows with a fault; the
// count that shows a saying for good, the ticks that stay, the young of
// animals; the windows, headings, keyboard order and the ways on and off.
#include "support.h"

#include "controls.h"

#include <QCheckBox>

using namespace support;

namespace {

// The tests tell the two page families apart by these strings: both names of the third declension
// start with "III" and both of the fourth with "IV", and the Esc test branches on that prefix. A
// renamed page must keep it, or that test opens the wrong chain.
const QString third = QStringLiteral("III_v");
const QString thirdExercises = QStringLiteral("III_v_vpr");
const QString fourth = QStringLiteral("IV_v");
const QString fourthExercises = QStringLiteral("IV_v_vpr");

// Takes the text colour from the palette. The tests compare it with QColor made from a plain
// number such as 0x000080; that constructor ignores the top byte and gives an opaque colour, so
// red, green and blue decide the match.
QColor colourOf(QWidget* w) { return w->palette().color(QPalette::WindowText); }

} // namespace

// Qt Test runs the private slots below, and a slot whose name ends in _data feeds rows to the slot
// of the same name without the ending. The helpers above them are ordinary methods, so they are
// not run as tests. They report trouble through their return value, since QVERIFY would leave the
// helper and not the test.
class TestThirdFourth : public Pages {
    Q_OBJECT

    // An exercise page as the pupil reaches it: the declension lesson, its
    // link label, the rule page's "вправи".
    Screen* reach(const QString& link, const QString& rulePage, const QString& exercisePage)
    {
        // The chain goes through real clicks, so it leaves three pages open over one another:
        // lesson, rule page, exercise page. Tests about closing and reopening need that stack;
        // tests that look at fixed layout call open() on the page directly.
        Screen* lesson = open(QStringLiteral("vidmina"));
        if (!lesson)
            return nullptr;
        // The rule page is looked up after this click, not before: a link that opens nothing makes
        // screen() give null, and the chain ends there with a null result for the caller's
        // QVERIFY.
        click(control(lesson, link));
        if (!screen(rulePage))
            return nullptr;
        click(control(screen(rulePage), "Command2"));
        Screen* s = screen(exercisePage);
        // Being registered is not enough, the page has to be on view as well. A caller therefore
        // gets either a page it can click and type on, or null.
        return s && onView(s) ? s : nullptr;
    }
    // Label18 and Label19 are names on the lesson. Control names are looked up within one page:
    // the third exercise page has a Label18 of its own, which is the word "Блідість".
    Screen* thirdPage() { return reach("Label18", third, thirdExercises); }
    Screen* fourthPage() { return reach("Label19", fourth, fourthExercises); }

    // Types an answer into a box of a page and tells which of its pair shows:
    // 1 "правильно", -1 "неправильно", 0 neither or both.
    int judge(const QString& page, const QString& box, const QString& answer, const QString& right,
              const QString& wrong)
    {
        // The result depends on the text that stands in the box at the end, not on the steps
        // towards it: while the answer is typed letter by letter, the unfinished word may well be
        // judged wrong.
        auto* edit = control<QLineEdit>(screen(page), box);
        if (!edit)
            return 0;
        // The box is emptied first because a test may judge several answers in the same box.
        // Without this, trying "1" and then "2" would leave "12".
        erase(edit);
        type(edit, answer);
        // If the box did not take the answer letter for letter, because it cut it short or refused
        // a character, the result is 0. That keeps a case that expects -1 from passing on an
        // answer that never got into the box.
        if (edit->text() != answer)
            return 0;
        const bool r = labelShown(page, right);
        const bool w = labelShown(page, wrong);
        // Two equal flags mean that both labels show or neither does, and neither state is a
        // verdict. As the tests expect 1 or -1, a 0 fails them whichever way the answer should go.
        return r == w ? 0 : (r ? 1 : -1);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. The new
    // registry replaces the one before it, so open pages, ticks, typed answers and sayings shown
    // "for good" do not reach the next case.
    void init() { registry = std::make_unique<ScreenRegistry>(textbookCatalogue()); }

    // ------------------------------------------------------------ windows

    void windows_data()
    {
        using enum WindowColumn;
        // The values in the rows below have to follow this order and these types, as Qt Test
        // matches them by position. Max is -1 on the two rule pages, whose keyboard order has no
        // VScroll1, and a positive number on the two exercise pages.
        windowColumns({Name, Client, Place, Max, Heading});
        // Twips over 15. The rule pages' frames are a little larger than
        // their windows (9345 x 6675; 9375 x 6735 and 9375 x 6615); the third
        // exercise page's frame starts 120 twips left of the window.
        QTest::newRow("III_v") << third << QSize(623, 445) << QRect(0, 0, 625, 449) << -1
                               << QStringLiteral("іменник (\u0406\u0406\u0406 відміна)");
        // This heading has no numeral, unlike the other three, and is compared as it stands.
        QTest::newRow("IV_v") << fourth << QSize(623, 445) << QRect(0, 0, 625, 441) << -1
                              << QStringLiteral("іменник (відміна)");
        // The -8 is the frame's start, 120 twips left of the window, divided by 15.
        QTest::newRow("III_v_vpr") << thirdExercises << QSize(645, 446) << QRect(-8, 0, 633, 2133) << 24767
                                   << QStringLiteral("іменник (\u0406\u0406\u0406 відміна)");
        QTest::newRow("IV_v_vpr") << fourthExercises << QSize(645, 446) << QRect(0, 0, 625, 1032) << 8767
                                  << QStringLiteral("іменник (\u0406V відміна)");
    }

    void windows() { checkWindow(); }

    void pictures_data()
    {
        // Sizes are in pixels, with the twips they come from beside them: 3855 / 15 = 257 and 6015
        // / 15 = 401.
        pictureColumns();
        QTest::newRow("III_v scroll and quill") << third << "Image1" << QSize(257, 401);     // 3855 x 6015
        QTest::newRow("IV_v scroll and quill") << fourth << "Image1" << QSize(225, 401);     // 3375 x 6015
        QTest::newRow("III_v_vpr goose") << thirdExercises << "Image1" << QSize(185, 225);   // 2775 x 3375
        QTest::newRow("IV_v_vpr goose") << fourthExercises << "Image1" << QSize(185, 225);
        // Image1 is the goose, so the pencils start at 2. There are five here and three on the
        // fourth declension's page, as many as each page has blocks of exercises. The size is 735
        // / 15 = 49 by 855 / 15 = 57.
        for (int i = 2; i <= 6; ++i)                                                         // 735 x 855
            QTest::addRow("III_v_vpr pencils %d", i) << thirdExercises << QStringLiteral("Image%1").arg(i) << QSize(49, 57);
        for (int i = 2; i <= 4; ++i)
            QTest::addRow("IV_v_vpr pencils %d", i) << fourthExercises << QStringLiteral("Image%1").arg(i) << QSize(49, 57);
    }

    void pictures() { checkPicture(); }

    // The goose stands at the top left, left of block 1's rows.
    void theGooseStandsLeftOfTheFirstBlock_data()
    {
        // The first item differs because the pages begin with different exercises: the third
        // declension with a row to tick, the fourth with a box for a number.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("firstItem");
        QTest::newRow("III_v_vpr") << thirdExercises << "Check1";
        QTest::newRow("IV_v_vpr") << fourthExercises << "Text1";
    }

    void theGooseStandsLeftOfTheFirstBlock()
    {
        QFETCH(QString, page);
        QFETCH(QString, firstItem);
        Screen* s = open(page);
        QVERIFY(s);
        QWidget* goose = control(s, "Image1");
        QWidget* item = control(s, firstItem);
        QVERIFY(goose && item);
        // The limit of 40 pixels pins the goose to the top of the page without fixing its exact
        // place.
        QVERIFY(boxIn(goose).top() < 40);
        QVERIFY(boxIn(item).left() > boxIn(goose).right());
        // Together with the line above this means beside, not below: the item starts right of the
        // goose and before the goose ends.
        QVERIFY(boxIn(item).top() < boxIn(goose).bottom());
    }

    // ------------------------------------------------------------ the rule pages

    void rulePages_data()
    {
        // The examples are matched as one whole string, with the commas and the full stop, so a
        // change to one word on the page must be made here too.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("examples");
        QTest::newRow("III_v") << third << QStringLiteral("зустріч, піч, тінь, пам'ять, любов, Умань.");
        QTest::newRow("IV_v") << fourth << QStringLiteral("лоша, курча, теля, ім'я, плем'я.");
    }

    // The examples in italic, "Наприклад:" in bold italic; the rules in bold;
    // the buttons standard, right of the picture.
    void rulePages()
    {
        QFETCH(QString, page);
        QFETCH(QString, examples);
        Screen* s = open(page);
        QVERIFY(s);
        QLabel* lead = nullptr;
        QLabel* words = nullptr;
        QList<QLabel*> rules;
        // The labels are found by their text, not by a name. A rule is known by its indent of
        // three blanks, which may stand as plain blanks at the start, as non-breaking blanks in
        // rich text, or as blanks straight after a tag. A rule without an indent would not be
        // collected, and its font would go unchecked.
        for (QLabel* l : s->findChildren<QLabel*>()) {
            if (l->text() == QStringLiteral("Наприклад:"))
                lead = l;
            else if (l->text() == examples)
                words = l;
            else if (l->text().startsWith(QStringLiteral("   ")) || l->text().contains(QStringLiteral("&nbsp;&nbsp;&nbsp;"))
                     || l->text().contains(QStringLiteral(">   ")))
                rules.append(l);
        }
        QVERIFY(lead && words);
        QVERIFY(lead->font().bold() && lead->font().italic());
        QVERIFY(!words->font().bold() && words->font().italic());
        QVERIFY(boxIn(words).top() > boxIn(lead).top());
        // The loop below would pass on an empty list, so at least one rule must have been found
        // first.
        QVERIFY(!rules.isEmpty());
        for (QLabel* r : rules)
            QVERIFY(r->font().bold() && !r->font().italic());

        QWidget* picture = control(s, "Image1");
        auto* exercises = control<QPushButton>(s, "Command2");
        auto* back = control<QPushButton>(s, "Command1");
        QVERIFY(picture && exercises && back);
        QCOMPARE(exercises->text(), QStringLiteral("вправи"));
        QCOMPARE(back->text(), QStringLiteral("повернутися"));
        for (QPushButton* b : {exercises, back}) {
            // An empty style sheet tells these buttons from the back button of the exercise pages,
            // which gets its yellow from one.
            QVERIFY(b->styleSheet().isEmpty());   // the standard face
            QCOMPARE(b->font().pointSizeF(), 12.0);
            QVERIFY(b->font().bold() && b->font().italic());
            QVERIFY(boxIn(b).left() > boxIn(picture).right());
        }
        // "вправи" at the right under the examples, "повернутися" lowest.
        QVERIFY(boxIn(exercises).top() > boxIn(words).bottom());
        // The right edge has to lie within 30 pixels of the page's right edge. The button is tied
        // to the side this way, and its width may still differ between fonts.
        QVERIFY(boxIn(exercises).right() > s->width() - 30);
        QVERIFY(boxIn(back).top() > boxIn(exercises).bottom());
        // "Lowest" is measured against the picture: the button's lower edge may end at most some
        // 60 pixels above that of the picture, or further down.
        QVERIFY(boxIn(back).bottom() > boxIn(picture).bottom() - 60);
    }

    void theThirdRuleEndsOnALineOfItsOwn()
    {
        Screen* s = open(third);
        QVERIFY(s);
        QLabel* rule = nullptr;
        QLabel* end = nullptr;
        for (QLabel* l : s->findChildren<QLabel*>()) {
            // Only the start of the rule is compared, with its indent of three blanks and the
            // numeral in Cyrillic letters. The ending is compared whole, since it is a label of
            // its own.
            if (l->text().startsWith(QStringLiteral("   До \u0406\u0406\u0406 відміни")))
                rule = l;
            else if (l->text() == QStringLiteral("та іменник мати."))
                end = l;
        }
        QVERIFY(rule && end);
        QVERIFY(end->font().bold());
        // QRect::bottom() is the last row of pixels inside the box, one less than top plus height.
        // With >= the second label may begin on that row, so labels that touch pass and labels
        // that overlap further do not.
        QVERIFY(boxIn(end).top() >= boxIn(rule).bottom());
        // Two lines of the rule above it.
        const int line = QFontMetrics(rule->font()).lineSpacing();
        // A height between two and three line spacings means exactly two lines, whatever the
        // font's size. With a spacing of 20 pixels, 40 to 59 pass, while 60 would mean that the
        // text had wrapped once more.
        QVERIFY(rule->height() >= 2 * line && rule->height() < 3 * line);
    }

    // ------------------------------------------------------------ ways on and off

    void links_data()
    {
        // Each row ties a link on the lesson to the page it opens, the same pairs that thirdPage()
        // and fourthPage() rely on.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::newRow("ІІІ відміна") << "Label18" << third;
        QTest::newRow("ІV відміна") << "Label19" << fourth;
    }

    void links()
    {
        QFETCH(QString, link);
        QFETCH(QString, page);
        Screen* lesson = open("vidmina");
        QVERIFY(lesson);
        click(control(lesson, link));
        QCOMPARE(state(page), ScreenRegistry::State::Visible);
        // Opening the rule page must not hide the lesson below it. The tests of the way back count
        // on finding the lesson still there.
        QCOMPARE(state("vidmina"), ScreenRegistry::State::Visible);
    }

    void buttons_data()
    {
        // The two lists hold the state expected after the click. Together they name the three
        // pages of one chain, so a page that closes along with another is noticed as well as one
        // that fails to close.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // The exercise page is already open when "вправи" is clicked here, so this row checks that
        // a second click leaves it on view and closes nothing.
        QTest::newRow("вправи of ІІІ") << "Label18" << third << "Command2" << "вправи"
                                       << QStringList{"vidmina", third, thirdExercises} << QStringList{};
        // Closing the rule page leaves the exercise page that was opened from it on view: the
        // pages do not close as a group.
        QTest::newRow("повернутися of ІІІ") << "Label18" << third << "Command1" << "повернутися"
                                            << QStringList{"vidmina", thirdExercises} << QStringList{third};
        QTest::newRow("повернутися of ІІІ exercises") << "Label18" << thirdExercises << "Command1" << "повернутися"
                                                      << QStringList{"vidmina", third} << QStringList{thirdExercises};
        QTest::newRow("вправи of ІV") << "Label19" << fourth << "Command2" << "вправи"
                                      << QStringList{"vidmina", fourth, fourthExercises} << QStringList{};
        QTest::newRow("повернутися of ІV") << "Label19" << fourth << "Command1" << "повернутися"
                                           << QStringList{"vidmina", fourthExercises} << QStringList{fourth};
        QTest::newRow("повернутися of ІV exercises") << "Label19" << fourthExercises << "Command1" << "повернутися"
                                                     << QStringList{"vidmina", fourth} << QStringList{fourthExercises};
    }

    // Each case starts with the exercise page open over its rule page, over the lesson.
    void buttons()
    {
        QFETCH(QString, link);
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QVERIFY(link == "Label18" ? thirdPage() : fourthPage());
        // The control is asked for as QAbstractButton, the base class, because these rows check
        // what the button does and not which kind it is. The tests of its looks ask for
        // QPushButton.
        auto* b = control<QAbstractButton>(screen(page), button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        // The first list gives the pages to look at, the second those that should be visible. The
        // answer is a string that is empty when nothing is off, so a failure prints the pages
        // concerned and not just "false".
        QCOMPARE(offStates(visible + hidden, visible), QString());
    }

    // The back button of an exercise page: graphical, pale yellow, in the bar.
    void theExercisePagesBackButton_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("III_v_vpr") << thirdExercises;
        QTest::newRow("IV_v_vpr") << fourthExercises;
    }

    void theExercisePagesBackButton()
    {
        QFETCH(QString, page);
        Screen* s = open(page);
        QVERIFY(s);
        auto* b = control<QPushButton>(s, "Command1");
        QVERIFY(b);
        QCOMPARE(b->text(), QStringLiteral("повернутися"));
        // The colour is looked for as text in the style sheet, so it must be written there in this
        // form, in small letters.
        QVERIFY(b->styleSheet().contains(QLatin1String("#ffffc0")));
        QCOMPARE(b->font().pointSizeF(), 12.0);
        QVERIFY(b->font().bold() && b->font().italic());
        QVERIFY(control(s, "Frame2")->isAncestorOf(b));
        // The page has this one push button and no other. Check boxes are not QPushButton and do
        // not count.
        QCOMPARE(s->findChildren<QPushButton*>().size(), 1);
    }

    // No button of these pages is a cancel button: Esc leaves each page as it is.
    void escapeDoesNothing_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString& name : {third, fourth, thirdExercises, fourthExercises})
            QTest::newRow(qPrintable(name)) << name;
    }

    void escapeDoesNothing()
    {
        QFETCH(QString, page);
        // The whole chain is opened, not just the page under test, so that Esc would have three
        // pages to close if one of them took it. For a rule page the key is sent while its
        // exercise page is open too.
        QVERIFY(page.startsWith("III") ? thirdPage() : fourthPage());
        Screen* s = screen(page);
        // The page is made active first, since a key press goes to the widget that has the focus,
        // and that belongs to the active window.
        QVERIFY(activated(s));
        // A page may have no focused widget, and then the key goes to the page itself, so no null
        // pointer is passed on.
        key(QApplication::focusWidget() ? QApplication::focusWidget() : s, Qt::Key_Escape);
        for (const QString& name : {QStringLiteral("vidmina"), page.startsWith("III") ? third : fourth,
                                    page.startsWith("III") ? thirdExercises : fourthExercises})
            QCOMPARE(state(name), ScreenRegistry::State::Visible);
    }

    // Back on the lesson, the rule page opens again from its link, and its
    // exercise page holds what was left on it.
    void theExercisePageKeepsItsAnswers()
    {
        Screen* page = thirdPage();
        QVERIFY(page);
        // What is left on the page covers three kinds of control and both verdicts: a tick in a
        // right row, a digit that is right (3 for "Матір"), and a word that is wrong in its box,
        // as Text28 wants "річчю".
        click(control(page, "Check2"));
        type(control<QLineEdit>(page, "Text2"), "3");
        type(control<QLineEdit>(page, "Text28"), "річ");
        // The exercise page goes first and the rule page after it, the way a pupil walks back to
        // the lesson. The rule page is then opened again from the link, and the exercise page from
        // there.
        click(control(page, "Command1"));
        click(control(screen(third), "Command1"));
        QCOMPARE(state(third), ScreenRegistry::State::Hidden);
        QCOMPARE(state("vidmina"), ScreenRegistry::State::Visible);

        click(control(screen("vidmina"), "Label18"));
        click(control(screen(third), "Command2"));
        // The same Screen object must come back. A closed page is hidden, not destroyed, and that
        // is how ticks, answers and verdicts outlast the closing. It also keeps the pointer "page"
        // good for the checks below.
        QCOMPARE(screen(thirdExercises), page);
        QVERIFY(control<QCheckBox>(page, "Check2")->isChecked());
        // The tick's own label and the half of the saying are separate labels, and both must still
        // be showing.
        QVERIFY(labelShown(thirdExercises, "pr2") && labelShown(thirdExercises, "p2"));
        QCOMPARE(control<QLineEdit>(page, "Text2")->text(), QStringLiteral("3"));
        QVERIFY(labelShown(thirdExercises, "p22"));
        QCOMPARE(control<QLineEdit>(page, "Text28")->text(), QStringLiteral("річ"));
        QVERIFY(labelShown(thirdExercises, "n314"));
    }

    void keyboardOrder_data()
    {
        tabOrderColumns();
        QTest::newRow("III_v") << third << QStringList{"Command2", "Command1"};
        QTest::newRow("IV_v") << fourth << QStringList{"Command2", "Command1"};
        // The order runs down the page with the scroll bar first and the back button last. The
        // text boxes are numbered in reading order, so a loop can build their names, Text1 to
        // Text41.
        QStringList thirdOrder{"VScroll1", "Check1", "Check2", "Check3", "Check4"};
        for (int i = 1; i <= 41; ++i)
            thirdOrder << QStringLiteral("Text%1").arg(i);
        thirdOrder << "Command1";
        QTest::newRow("III_v_vpr") << thirdExercises << thirdOrder;
        // Text1 stands before the ticks here because the count is the first block of this page.
        // The boxes of the third block follow the ticks, which is why the loop starts at 2.
        QStringList fourthOrder{"VScroll1", "Text1", "Check1", "Check2", "Check3", "Check4", "Check5"};
        for (int i = 2; i <= 9; ++i)
            fourthOrder << QStringLiteral("Text%1").arg(i);
        fourthOrder << "Command1";
        QTest::newRow("IV_v_vpr") << fourthExercises << fourthOrder;
    }

    void keyboardOrder() { checkTabOrder(); }

    // ------------------------------------------------------------ ІІІ: block 1

    void ticksFollowTheirBoxes_data()
    {
        // The column "half" names the part of the saying that a right row uncovers. It is empty
        // for the wrong rows, and the checks use that to expect both halves hidden.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("half");
        QTest::newRow("1") << "Check1" << "Мати, пригорщ, вуаль, роззява" << "n1" << false << "";
        QTest::newRow("2") << "Check2" << "Подорож, вірність, безжурність" << "pr2" << true << "p2";
        QTest::newRow("3") << "Check3" << "Вісь, життя, користь, теля" << "n3" << false << "";
        QTest::newRow("4") << "Check4" << "Завзятість, родючість, чернь" << "pr4" << true << "p4";
    }

    // A label shows while its box is ticked. The first tick of a right row
    // shows that row's half of the saying for good; a wrong row shows none.
    void ticksFollowTheirBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(bool, right);
        QFETCH(QString, half);
        Screen* page = thirdPage();
        QVERIFY(page);
        auto* check = control<QCheckBox>(page, box);
        auto* verdict = control<QLabel>(page, label);
        QVERIFY(check && verdict);
        QCOMPARE(check->text(), caption);
        QCOMPARE(verdict->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        // The two "правильно" of this block are navy.
        QCOMPARE(colourOf(verdict), QColor(right ? 0x000080 : 0xC00000));
        QVERIFY(verdict->font().bold() && verdict->font().italic());
        QVERIFY(sameLine(check, verdict) && boxIn(verdict).left() > boxIn(check).left());
        QVERIFY(!shown(verdict));

        // Three clicks tell apart the two lifetimes. After the first, verdict and half both show;
        // after the second the verdict is gone and the half stays; after the third the verdict is
        // back. One click alone could not show the difference.
        click(check);
        QVERIFY(shown(verdict));
        // Both halves are checked in each row. For "Check2" the half is "p2", so p2 must show and
        // p4 must not; for "Check1" it is empty, so neither may show.
        QCOMPARE(labelShown(thirdExercises, "p2"), half == "p2");
        QCOMPARE(labelShown(thirdExercises, "p4"), half == "p4");
        click(check);
        QVERIFY(!check->isChecked());
        QVERIFY(!shown(verdict));
        QCOMPARE(labelShown(thirdExercises, "p2"), half == "p2");
        QCOMPARE(labelShown(thirdExercises, "p4"), half == "p4");
        click(check);
        QVERIFY(shown(verdict));
    }

    void bothRightRowsShowTheWholeSaying()
    {
        Screen* page = thirdPage();
        QVERIFY(page);
        auto* left = control<QLabel>(page, "p2");
        auto* rightHalf = control<QLabel>(page, "p4");
        QVERIFY(left && rightHalf);
        QCOMPARE(left->text(), QStringLiteral("Скільки б ти не жив,"));
        QCOMPARE(rightHalf->text(), QStringLiteral("усе життя слід навчатися."));
        for (QLabel* half : {left, rightHalf}) {
            // Both halves must be hidden before a box is ticked, or the later checks that they
            // appear would prove nothing.
            QVERIFY(!shown(half));
            QCOMPARE(colourOf(half), QColor(0x400040));
            QCOMPARE(half->font().pointSizeF(), 12.0);
            QVERIFY(half->font().bold() && half->font().italic());
            QVERIFY(boxIn(half).top() > boxIn(control(page, "Check4")).bottom());
        }
        QVERIFY(sameLine(left, rightHalf) && boxIn(left).right() < boxIn(rightHalf).left());

        // The wrong rows are ticked first and stay ticked. They must neither uncover a half nor
        // stand in the way of the right rows that follow.
        click(control(page, "Check1"));
        click(control(page, "Check3"));
        QVERIFY(!shown(left) && !shown(rightHalf));
        // The second half is uncovered before the first. Each half hangs on its own row, so the
        // order of the ticks does not matter and one half can stand alone.
        click(control(page, "Check4"));
        QVERIFY(!shown(left) && shown(rightHalf));
        click(control(page, "Check2"));
        QVERIFY(shown(left) && shown(rightHalf));
    }

    // ------------------------------------------------------------ ІІІ: block 2

    void theInstructionsNameTheCaseOfTheKeys_data()
    {
        // The texts are compared whole, so blanks count: the text of block 2 begins with one and
        // has two after "Біля", and the head ends with one. Trimming a text here or on the page
        // breaks the match.
        QTest::addColumn<QString>("text");
        QTest::newRow("block 2") << QStringLiteral(
            " Поставте іменники \u0406\u0406\u0406 відміни в орудний відмінок однини. Біля  слів, у яких "
            "відбувається подвоєння, поставте цифру 1, без подвоєння - 2, якщо слово пишеться з апострофом - 3.");
        QTest::newRow("block 3") << QStringLiteral(
            "Поставте іменники \u0406\u0406\u0406 відміни у родовий та орудний відмінок однини.");
        QTest::newRow("block 3 head") << QStringLiteral("Орудний відмінок ");
    }

    // The keys of blocks 2 and 3 hold instrumental forms (Рось: Россю,
    // Матір: матір'ю; величчю, річчю), and the texts say so.
    void theInstructionsNameTheCaseOfTheKeys()
    {
        QFETCH(QString, text);
        Screen* page = open(thirdExercises);
        QVERIFY(page);
        // A bool adds 0 or 1, so this counts the labels with that exact text. The count has to be
        // 1: a missing text fails, and so does one that stands on the page twice.
        int found = 0;
        // The search for the name of the other case covers every label of the page and takes no
        // account of capitals, so an old wording left anywhere on the page would be found.
        bool locative = false;
        for (QLabel* l : page->findChildren<QLabel*>()) {
            found += l->text() == text;
            locative |= l->text().contains(QStringLiteral("місцевий"), Qt::CaseInsensitive);
        }
        QCOMPARE(found, 1);
        QVERIFY(!locative);
    }

    void digitBoxes_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        // One line here holds all that belongs to a word: its label, its box, the digit that is
        // right, and the two labels that judge it. The verdict numbers follow the boxes, so Text10
        // has p210 and n210, which means pair 10 of block 2 and not pair 210.
        const struct {
            const char *label, *word, *box, *digit, *right, *wrong;
        } rows[] = {
            {"Label5", "Рось", "Text1", "1", "p21", "n21"},        {"Label6", "Матір", "Text2", "3", "p22", "n22"},
            {"Label7", "Любов", "Text3", "3", "p23", "n23"},       {"Label8", "Філігрань", "Text4", "1", "p24", "n24"},
            {"Label9", "Область", "Text5", "2", "p25", "n25"},     {"Label10", "Віддаль", "Text6", "1", "p26", "n26"},
            {"Label11", "Млість", "Text7", "2", "p27", "n27"},     {"Label12", "Відстань", "Text8", "1", "p28", "n28"},
            {"Label13", "Мораль", "Text9", "1", "p29", "n29"},     {"Label14", "Каламуть", "Text10", "1", "p210", "n210"},
            {"Label15", "Мазь", "Text11", "1", "p211", "n211"},    {"Label16", "Родючість", "Text12", "2", "p212", "n212"},
            {"Label17", "Верф", "Text13", "3", "p213", "n213"},    {"Label18", "Блідість", "Text14", "2", "p214", "n214"},
        };
        // The word gives the row its name, so a failure names the noun that went wrong. The words
        // must differ for that to be of use.
        for (const auto& r : rows)
            QTest::newRow(r.word) << r.label << QString::fromUtf8(r.word) << r.box << r.digit << r.right << r.wrong;
    }

    // Each word's box is right with its own digit only, and with nothing more.
    void digitBoxes()
    {
        QFETCH(QString, label);
        QFETCH(QString, word);
        QFETCH(QString, box);
        QFETCH(QString, digit);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        Screen* page = thirdPage();
        QVERIFY(page);
        auto* text = control<QLabel>(page, label);
        auto* edit = control<QLineEdit>(page, box);
        QVERIFY(text && edit);
        QCOMPARE(text->text(), word);
        QVERIFY(sameLine(text, edit) && boxIn(text).right() < boxIn(edit).left());
        QVERIFY(sameLine(edit, control(page, right)) && boxIn(control(page, right)).left() > boxIn(edit).right());
        QVERIFY(edit->font().bold());
        // All three digits are tried in the same box, one after the other. For "Матір", whose
        // digit is 3, the results are -1, -1 and 1. This also shows that a wrong answer can be put
        // right, and a right one spoilt.
        for (const QString& d : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
            QCOMPARE(judge(thirdExercises, box, d, right, wrong), d == digit ? 1 : -1);
        // The comparison is exact: "3 " and "3." are wrong where "3" is right. As judge() gives 0
        // for text that was cut short, these lines also show that the box takes more than one
        // character.
        QCOMPARE(judge(thirdExercises, box, digit + " ", right, wrong), -1);
        QCOMPARE(judge(thirdExercises, box, digit + ".", right, wrong), -1);
        // An emptied box is judged too, and judged wrong. This differs from a box not yet touched,
        // which shows neither label.
        erase(edit);
        QVERIFY(!labelShown(thirdExercises, right));
        QVERIFY(labelShown(thirdExercises, wrong));
    }

    // The words stand in two columns of seven.
    void theDigitRowsStandInTwoColumns()
    {
        Screen* page = open(thirdExercises);
        QVERIFY(page);
        // The left column is Label5 to Label11, and the word beside each is seven further on, so
        // Label5 stands next to Label12. The box of a left word is four lower in number: Label5
        // has Text1. The right word must begin beyond that box.
        for (int i = 5; i <= 11; ++i) {
            QWidget* left = control(page, QStringLiteral("Label%1").arg(i));
            QWidget* rightWord = control(page, QStringLiteral("Label%1").arg(i + 7));
            QVERIFY(left && rightWord);
            QVERIFY(sameLine(left, rightWord));
            QVERIFY(boxIn(rightWord).left() > boxIn(control(page, QStringLiteral("Text%1").arg(i - 4))).right());
            // The first row has no word above it to compare with. From the second on, a word must
            // start below the one before, so the rows neither overlap nor change order.
            if (i > 5)
                QVERIFY(boxIn(left).top() > boxIn(control(page, QStringLiteral("Label%1").arg(i - 1))).bottom());
        }
    }

    // ------------------------------------------------------------ ІІІ: block 3

    void twoFormsARow_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");
        // The odd boxes are the left column, the genitive, and the even ones the right column, the
        // instrumental. So "річ" has "речі" in Text27 and "річчю" in Text28.
        const struct {
            const char *box, *key, *right, *wrong;
        } keys[] = {
            {"Text15", "величі", "p31", "n31"},     {"Text16", "величчю", "p32", "n32"},
            {"Text17", "живучості", "p33", "n33"},  {"Text18", "живучістю", "p34", "n34"},
            {"Text19", "відстані", "p35", "n35"},   {"Text20", "відстанню", "p36", "n36"},
            {"Text21", "далечі", "p37", "n37"},     {"Text22", "далеччю", "p38", "n38"},
            {"Text23", "деталі", "p39", "n39"},     {"Text24", "деталлю", "p310", "n310"},
            {"Text25", "медалі", "p311", "n311"},   {"Text26", "медаллю", "p312", "n312"},
            {"Text27", "речі", "p313", "n313"},     {"Text28", "річчю", "p314", "n314"},
            {"Text29", "лані", "p315", "n315"},     {"Text30", "ланню", "p316", "n316"},
        };
        for (const auto& k : keys)
            QTest::addRow("%s %s", k.box, k.key) << k.box << QString::fromUtf8(k.key) << k.right << k.wrong << true;
        // The boxes of a row are judged apart.
        QTest::newRow("річ: речі on the right") << "Text28" << "речі" << "p314" << "n314" << false;
        QTest::newRow("річ: річчю on the left") << "Text27" << "річчю" << "p313" << "n313" << false;
        QTest::newRow("річ: річі") << "Text27" << "річі" << "p313" << "n313" << false;
        QTest::newRow("велич: one ч") << "Text16" << "величю" << "p32" << "n32" << false;
        QTest::newRow("деталь: one л") << "Text24" << "деталю" << "p310" << "n310" << false;
        // Capitals count: "Ланню" is wrong where "ланню" is right.
        QTest::newRow("лань: capital") << "Text30" << "Ланню" << "p316" << "n316" << false;
    }

    void twoFormsARow()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        Screen* page = thirdPage();
        QVERIFY(page);
        QCOMPARE(judge(thirdExercises, box, answer, right, wrong), isRight ? 1 : -1);
        // The pair stands under its box.
        QWidget* edit = control(page, box);
        QWidget* pair = control(page, right);
        // The pair may begin a few pixels to either side of the box's left edge, fewer than ten,
        // and must start no higher than the box's last row of pixels.
        QVERIFY(boxIn(pair).top() >= boxIn(edit).bottom() && qAbs(boxIn(pair).left() - boxIn(edit).left()) < 10);
    }

    // Fourteen lines: the frame, two column rules and eight row rules, the
    // first of them under the heads, along which lies the thin "Label24".
    void theTableIsRuled()
    {
        Screen* page = open(thirdExercises);
        QVERIFY(page);
        QList<QRect> rows;
        // The lines are told apart by shape, since their numbers need not follow their places:
        // wider than high is a row rule. Ten of the fourteen are such, which leaves four upright
        // ones, the two sides and the two column rules.
        for (int i = 1; i <= 14; ++i) {
            auto* line = control<Line>(page, QStringLiteral("Line%1").arg(i));
            QVERIFY2(line, qPrintable(QStringLiteral("Line%1").arg(i)));
            if (line->width() > line->height())
                rows.append(boxIn(line));
        }
        QCOMPARE(rows.size(), 10);   // top and bottom, and eight rules between rows
        // Sorting from the top makes the index mean a place: rows[0] is the top of the frame,
        // rows[1] the rule under the heads and rows[9] the bottom. The checks below depend on this
        // order.
        std::sort(rows.begin(), rows.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });

        // The pointers start as null, so a head that is not found fails the check below and is not
        // read. The third text ends with a blank, as it does on the page.
        QLabel* heads[3] = {};
        for (QLabel* l : page->findChildren<QLabel*>()) {
            const QString t = l->text();
            if (t == QStringLiteral("Слово"))
                heads[0] = l;
            else if (t == QStringLiteral("Родовий відмінок"))
                heads[1] = l;
            else if (t == QStringLiteral("Орудний відмінок "))
                heads[2] = l;
        }
        for (QLabel* head : heads) {
            QVERIFY(head && head->font().bold());
            QVERIFY(boxIn(head).top() > rows[0].top() && boxIn(head).bottom() < rows[1].top());
        }

        auto* thin = control<QLabel>(page, "Label24");
        QVERIFY(thin);
        // The label still holds its own name as text. At a height of one pixel it works as a line,
        // drawn by its filled background.
        QCOMPARE(thin->text(), QStringLiteral("Label24"));
        QCOMPARE(thin->height(), 1);
        QVERIFY(thin->autoFillBackground());
        QVERIFY(boxIn(thin).top() > boxIn(heads[0]).bottom());
        // Along the rule: on the line itself, a pixel thick as the rule is.
        QVERIFY2(qAbs(boxIn(thin).top() - rows[1].top()) <= 1,
                 qPrintable(QStringLiteral("%1 against %2").arg(boxIn(thin).top()).arg(rows[1].top())));

        // Each word on its row, between two rules, with both boxes.
        const char* words[] = {"велич", "живучість", "відстань", "далеч", "деталь", "медаль", "річ", "лань"};
        // Word i lies between rows[i + 1] and rows[i + 2]. The last one, i = 7, is bounded by
        // rows[8] and rows[9], the bottom of the frame, so the ten rules are just enough.
        for (int i = 0; i < 8; ++i) {
            QLabel* word = nullptr;
            // The position is part of the search, so that a label with the same text above the
            // table's body is not taken for the word in the table.
            for (QLabel* l : page->findChildren<QLabel*>())
                if (l->text() == QString::fromUtf8(words[i]) && boxIn(l).top() > rows[1].top())
                    word = l;
            QVERIFY2(word, words[i]);
            QVERIFY(boxIn(word).top() > rows[i + 1].top() && boxIn(word).bottom() < rows[i + 2].top());
            // Two boxes a row, counted from 15. For "річ", i = 6, these are Text27 and Text28, the
            // same pair that the answers above use.
            for (int b : {15 + 2 * i, 16 + 2 * i}) {
                QWidget* box = control(page, QStringLiteral("Text%1").arg(b));
                QVERIFY(boxIn(box).top() > rows[i + 1].top() && boxIn(box).bottom() < rows[i + 2].top());
            }
        }
    }

    // ------------------------------------------------------------ ІІІ: block 4

    void sentences_data()
    {
        // The column "noun" is the end of the label in front of the box, not its whole text. It
        // has the brackets, as they are what the box follows.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");
        QTest::newRow("1") << "Text31" << "(паморозь)" << "паморозі" << "p41" << "n41" << true;
        QTest::newRow("1: instrumental") << "Text31" << "(паморозь)" << "памороззю" << "p41" << "n41" << false;
        QTest::newRow("2") << "Text32" << "(мить)" << "миттю" << "p42" << "n42" << true;
        QTest::newRow("2: one т") << "Text32" << "(мить)" << "митю" << "p42" << "n42" << false;
        QTest::newRow("3") << "Text33" << "(сталь)" << "сталлю" << "p43" << "n43" << true;
        QTest::newRow("4") << "Text34" << "(свіжість)" << "свіжістю" << "p44" << "n44" << true;
        QTest::newRow("4: with the full stop") << "Text34" << "(свіжість)" << "свіжістю." << "p44" << "n44" << false;
        QTest::newRow("5") << "Text35" << "5. Батьком-(мати)" << "матір'ю" << "p45" << "n45" << true;
        QTest::newRow("5: typographic apostrophe") << "Text35" << "5. Батьком-(мати)" << "матір\u2019ю" << "p45"
                                                   << "n45" << false;
        QTest::newRow("5: no apostrophe") << "Text35" << "5. Батьком-(мати)" << "матірю" << "p45" << "n45" << false;
        // This box too belongs to the fifth sentence, which has two nouns to fill in and so two
        // boxes and two pairs, p45 and p46.
        QTest::newRow("5: честю") << "Text36" << "не хвались, а хвались (честь)" << "честю" << "p46" << "n46" << true;
        QTest::newRow("5: честтю") << "Text36" << "не хвались, а хвались (честь)" << "честтю" << "p46" << "n46"
                                   << false;
    }

    // Each box stands right after its noun in brackets; its pair at the left
    // of the line under the sentence.
    void sentences()
    {
        QFETCH(QString, box);
        QFETCH(QString, noun);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        Screen* page = thirdPage();
        QVERIFY(page);
        auto* edit = control<QLineEdit>(page, box);
        QVERIFY(edit);
        QVERIFY(edit->font().bold());
        QLabel* before = nullptr;
        // The label is found by where it stands as well as by its text: it ends with the noun,
        // shares the line with the box, lies left of it, and leaves a gap of less than 15 pixels.
        // A label elsewhere with the same ending does not count.
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text().endsWith(noun) && sameLine(l, edit) && boxIn(l).right() < boxIn(edit).left()
                && boxIn(edit).left() - boxIn(l).right() < 15)
                before = l;
        QVERIFY(before);
        QWidget* pair = control(page, right);
        QVERIFY(boxIn(pair).top() > boxIn(edit).bottom());
        QCOMPARE(judge(thirdExercises, box, answer, right, wrong), isRight ? 1 : -1);
    }

    void theSentencePairsStandAtTheLeft()
    {
        Screen* page = open(thirdExercises);
        QVERIFY(page);
        // The first pair gives the edge that the others are measured against, so the block may be
        // moved as a whole. "n45" is in the list to show that a "неправильно" starts at the same
        // edge as its "правильно".
        QWidget* first = control(page, "p41");
        for (const char* name : {"p42", "p43", "p44", "p45", "n45"})
            QCOMPARE(boxIn(control(page, name)).left(), boxIn(first).left());
        // The sentences 1 to 4 have one box each, Text31 to Text34, hence 30 + i. Their pairs end
        // before the box begins, so they stay at the left and do not slide under it.
        for (int i = 1; i <= 4; ++i) {
            QWidget* pair = control(page, QStringLiteral("p4%1").arg(i));
            QVERIFY(boxIn(pair).right() < boxIn(control(page, QStringLiteral("Text%1").arg(30 + i))).left());
        }
        // The fifth sentence: its credit runs on to a line of its own, and
        // the two pairs stand side by side on the line after it.
        QLabel* creditEnd = nullptr;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("творчість)."))
                creditEnd = l;
        QVERIFY(creditEnd);
        QWidget* box36 = control(page, "Text36");
        // Two pixels of overlap are allowed, as a box with its frame can be a little taller than
        // the line of text it stands in.
        QVERIFY(boxIn(creditEnd).top() >= boxIn(box36).bottom() - 2);
        QWidget* p45 = control(page, "p45");
        QWidget* p46 = control(page, "p46");
        QVERIFY(sameLine(p45, p46) && boxIn(p46).left() > boxIn(p45).right());
        QVERIFY(sameLine(p46, control(page, "n46")));
        QVERIFY(boxIn(p45).top() >= boxIn(creditEnd).bottom());
        QVERIFY(sameLine(control(page, "Label43"), control(page, "Text35")));
    }

    // A click on the sentence's first label judges nothing, and the page goes on.
    void theSentenceLabelDoesNothing()
    {
        Screen* page = thirdPage();
        QVERIFY(page);
        auto* label = control<QLabel>(page, "Label43");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("5. Батьком-(мати)"));
        // Collects the names of the labels that judge or reward and are showing at the moment. The
        // class tells them from ordinary text, so the comparison covers the whole page and would
        // notice a verdict in a distant block.
        const auto visibleVerdicts = [page] {
            QStringList names;
            for (QLabel* l : page->findChildren<QLabel*>())
                if (shown(l) && (qobject_cast<VerdictLabel*>(l) || qobject_cast<RewardSaying*>(l)))
                    names << l->objectName();
            return names;
        };
        // A page just opened shows no verdict. Without this the empty list after the click would
        // not prove that the click did nothing.
        QVERIFY(visibleVerdicts().isEmpty());
        click(label);
        QVERIFY(visibleVerdicts().isEmpty());

        // The nominative is wrong here, as Text34 wants "свіжістю", so "n44" is the one label to
        // show. The second click then checks that a verdict already given is neither cleared nor
        // joined by another.
        type(control<QLineEdit>(page, "Text34"), "свіжість");
        const QStringList before = visibleVerdicts();
        QCOMPARE(before, QStringList{"n44"});
        click(label);
        QCOMPARE(visibleVerdicts(), before);
        QCOMPARE(state(thirdExercises), ScreenRegistry::State::Visible);
        QCOMPARE(screen(thirdExercises), page);
    }

    // ------------------------------------------------------------ ІІІ: block 5

    void faultyRows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");
        // Each row holds one word with a fault, and the answer is that word put right. The texts
        // are compared whole with the labels, so the blank at the end of the fifth is part of it.
        const QString r1 = QStringLiteral("1. Сіллю, охайністю, повісттю, нехворощю, користю.");
        const QString r2 = QStringLiteral("2. Ніжністю, смертю, тінню, Перм'ю, верфю.");
        const QString r3 = QStringLiteral("3. Вдячністю, азартністю, гранню, совісттю, старістю.");
        const QString r4 = QStringLiteral("4. Об'ю, здобичю, чарівністю, ожеледдю, виссю.");
        const QString r5 = QStringLiteral("5. Могутністю, голубінню, папороттю, різзю, розкішю. ");
        QTest::newRow("1") << r1 << "Text37" << "повістю" << "p51" << "n51" << true;
        QTest::newRow("1: capital letter") << r1 << "Text37" << "Повістю" << "p51" << "n51" << false;
        // The word copied from the row with its fault is judged wrong, so pointing at the right
        // word is not enough; it has to be spelt right.
        QTest::newRow("1: as written") << r1 << "Text37" << "повісттю" << "p51" << "n51" << false;
        QTest::newRow("2") << r2 << "Text38" << "верф'ю" << "p52" << "n52" << true;
        QTest::newRow("2: typographic apostrophe") << r2 << "Text38" << "верф\u2019ю" << "p52" << "n52" << false;
        QTest::newRow("2: as written") << r2 << "Text38" << "верфю" << "p52" << "n52" << false;
        QTest::newRow("3") << r3 << "Text39" << "совістю" << "p53" << "n53" << true;
        QTest::newRow("4") << r4 << "Text40" << "здобиччю" << "p54" << "n54" << true;
        QTest::newRow("4: as written") << r4 << "Text40" << "здобичю" << "p54" << "n54" << false;
        QTest::newRow("5") << r5 << "Text41" << "розкішшю" << "p55" << "n55" << true;
        // Nothing is trimmed before the comparison, and a blank that cannot be seen in the box
        // makes the answer wrong.
        QTest::newRow("5: trailing blank") << r5 << "Text41" << "розкішшю " << "p55" << "n55" << false;
    }

    void faultyRows()
    {
        QFETCH(QString, row);
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        Screen* page = thirdPage();
        QVERIFY(page);
        QLabel* text = nullptr;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text() == row)
                text = l;
        QWidget* edit = control(page, box);
        QVERIFY(text && edit);
        QVERIFY(sameLine(text, edit) && boxIn(text).right() < boxIn(edit).left());
        QVERIFY(sameLine(edit, control(page, right)) && boxIn(control(page, right)).left() > boxIn(edit).right());
        // The last box alone is in the regular font.
        QCOMPARE(edit->font().bold(), box != "Text41");
        QVERIFY(!edit->font().italic());
        QCOMPARE(judge(thirdExercises, box, answer, right, wrong), isRight ? 1 : -1);
    }

    // ------------------------------------------------------------ ІV: block 1

    void theRightCountShowsTheSayingForGood()
    {
        Screen* page = fourthPage();
        QVERIFY(page);
        auto* box = control<QLineEdit>(page, "Text1");
        auto* saying = control<QLabel>(page, "p11");
        QVERIFY(box && saying);
        // The 34 blanks are part of the label's text and take the place of a line break: they push
        // "на практиці." on to the second line. They are built by number here because a run of
        // that length is easily miscounted.
        QCOMPARE(saying->text(), QStringLiteral("Має значення тільки те знання, яке використовується") + QString(34, ' ')
                                     + QStringLiteral("на практиці."));
        QCOMPARE(colourOf(saying), QColor(0x400000));
        QCOMPARE(saying->font().pointSizeF(), 12.0);
        QVERIFY(saying->font().bold() && saying->font().italic());
        QVERIFY(!shown(saying));
        QVERIFY(boxIn(saying).top() > boxIn(box).bottom());
        // Two lines.
        const int line = QFontMetrics(saying->font()).lineSpacing();
        QVERIFY(saying->height() >= 2 * line && saying->height() < 3 * line);

        // The saying and the verdict come from the same answer but live apart, and the steps below
        // follow that: "8" shows both, "80" turns the verdict and leaves the saying, and an empty
        // box leaves it too.
        type(box, "8");
        QVERIFY(labelShown(fourthExercises, "L55") && !labelShown(fourthExercises, "La55"));
        QVERIFY(shown(saying));
        // The digit is added to what stands in the box. The text is checked to be "80" before the
        // labels are, so a box that refused the second digit would not pass for one that judged
        // it.
        type(box, "0");
        QCOMPARE(box->text(), QStringLiteral("80"));
        QVERIFY(!labelShown(fourthExercises, "L55") && labelShown(fourthExercises, "La55"));
        QVERIFY(shown(saying));
        erase(box);
        QVERIFY(shown(saying));
    }

    void countNearMisses_data()
    {
        QTest::addColumn<QString>("answer");
        // This answer is kept apart from the others, because the way it is typed matters as much
        // as what it is.
        QTest::newRow("trailing blank") << "8 ";
        QTest::newRow("all the nouns") << "19";
        QTest::newRow("seven") << "7";
        QTest::newRow("nine") << "9";
    }

    void countNearMisses()
    {
        QFETCH(QString, answer);
        Screen* page = fourthPage();
        QVERIFY(page);
        auto* box = control<QLineEdit>(page, "Text1");
        // "8 " is typed as the blank first, then the digit in front of it.
        if (answer == "8 ") {
            type(box, " ");
            key(box, Qt::Key_Home);
            type(box, "8");
        } else {
            type(box, answer);
        }
        QCOMPARE(box->text(), answer);
        QVERIFY(labelShown(fourthExercises, "La55") && !labelShown(fourthExercises, "L55"));
        // The saying must not have come up on the way either. For "19" the box first held "1" and
        // then "19", and neither is the count.
        QVERIFY(!labelShown(fourthExercises, "p11"));
    }

    // ------------------------------------------------------------ ІV: block 2

    void ticksStayShown_data()
    {
        // Four of the five rows are wrong and one is right. The names show it: "n" for a wrong row
        // and "p" for the right one, with the row's number after the 2 of the block.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("right");
        QTest::newRow("1") << "Check1" << "Розкіш, піч, січ, дівча, відкриття, теля." << "n21" << false;
        QTest::newRow("2") << "Check2" << "Обличчя, вугілля, прислів'я, прізвище." << "n22" << false;
        QTest::newRow("3") << "Check3" << "Ягня, мишеня, гуся, порося, листя." << "n23" << false;
        QTest::newRow("4") << "Check4" << "Соколя, солов'ятко, кошеня, плем'я." << "p24" << true;
        QTest::newRow("5") << "Check5" << "Курчатко, оленятко, малятко, весілля." << "n25" << false;
    }

    void ticksStayShown()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(bool, right);
        Screen* page = fourthPage();
        QVERIFY(page);
        auto* check = control<QCheckBox>(page, box);
        auto* verdict = control<QLabel>(page, label);
        QVERIFY(check && verdict);
        QCOMPARE(check->text(), caption);
        QCOMPARE(verdict->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        QCOMPARE(colourOf(verdict), QColor(right ? 0x0000C0 : 0xC00000));
        QVERIFY(sameLine(check, verdict));
        QVERIFY(!check->font().bold());
        QVERIFY(!shown(verdict));
        click(check);
        QVERIFY(shown(verdict));
        // The second click takes the tick away but not the verdict. On the other page the verdict
        // goes with the tick, so the two kinds of rows cannot share one behaviour.
        click(check);
        QVERIFY(!check->isChecked());
        QVERIFY(shown(verdict));
        // No other label of the block shows.
        for (const char* other : {"n21", "n22", "n23", "p24", "n25"})
            if (label != other)
                QVERIFY(!labelShown(fourthExercises, other));
    }

    // ------------------------------------------------------------ ІV: block 3

    void youngOfAnimals_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");
        // The blank after "Миша" belongs to the label's text, and the search below compares whole
        // texts. The key serves as the row's name, so a failure shows the form that was expected.
        const struct {
            const char *word, *box, *key, *right, *wrong;
        } rows[] = {
            {"Миша ", "Text2", "мишеням", "p31", "n31"},   {"Кішка", "Text3", "кошеням", "p32", "n32"},
            {"Лев", "Text4", "левеням", "p33", "n33"},     {"Олень", "Text5", "олененям", "p34", "n34"},
            {"Мавпа", "Text6", "мавпеням", "p35", "n35"},  {"Горобець", "Text7", "горобченям", "p36", "n36"},
            {"Лебідь", "Text8", "лебеденям", "p37", "n37"}, {"Цуцик", "Text9", "цуценям", "p38", "n38"},
        };
        for (const auto& r : rows)
            QTest::newRow(r.key) << QString::fromUtf8(r.word) << r.box << QString::fromUtf8(r.key) << r.right
                                 << r.wrong << true;
        // Three ways to miss: a wrong vowel in the stem, the right word in the wrong case, and a
        // capital letter.
        QTest::newRow("Кішка: кішеням") << "Кішка" << "Text3" << "кішеням" << "p32" << "n32" << false;
        QTest::newRow("Миша: nominative") << "Миша " << "Text2" << "мишеня" << "p31" << "n31" << false;
        QTest::newRow("Цуцик: capital") << "Цуцик" << "Text9" << "Цуценям" << "p38" << "n38" << false;
    }

    void youngOfAnimals()
    {
        QFETCH(QString, word);
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        Screen* page = fourthPage();
        QVERIFY(page);
        auto* edit = control<QLineEdit>(page, box);
        QVERIFY(edit && edit->font().bold());
        QLabel* text = nullptr;
        for (QLabel* l : page->findChildren<QLabel*>())
            if (l->text() == word && sameLine(l, edit) && boxIn(l).right() < boxIn(edit).left())
                text = l;
        QVERIFY(text);
        QVERIFY(sameLine(edit, control(page, right)) && boxIn(control(page, right)).left() > boxIn(edit).right());
        QCOMPARE(judge(fourthExercises, box, answer, right, wrong), isRight ? 1 : -1);
    }

    // The left column holds Text2 to Text5, the right one Text6 to Text9.
    void theYoungStandInTwoColumns()
    {
        Screen* page = open(fourthExercises);
        QVERIFY(page);
        // Text2 stands beside Text6 and so on to Text5 beside Text9. The pair of Text2 is p31,
        // hence i - 1. The right column has to begin beyond that verdict and not just beyond the
        // box, or a "правильно" would run into it.
        for (int i = 2; i <= 5; ++i) {
            QWidget* left = control(page, QStringLiteral("Text%1").arg(i));
            QWidget* rightBox = control(page, QStringLiteral("Text%1").arg(i + 4));
            QVERIFY(sameLine(left, rightBox) && boxIn(rightBox).left() > boxIn(control(page, QStringLiteral("p3%1").arg(i - 1))).right());
        }
    }

    // Titles and instructions: the blanks they end with, the numeral in two
    // alphabets, and the black instruction of the last block.
    void blockTexts_data()
    {
        // The texts are whole labels, and "Творче моделювання " and the last instruction end with
        // a blank that has to be kept. Titles are brown, bold and italic; the instructions are
        // black and bold but upright, which is what the last two columns carry.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("italic");
        const QColor brown(0x804000);
        QTest::newRow("Всезнайка") << thirdExercises << "Всезнайка" << brown << true;
        QTest::newRow("Плюс завдання") << thirdExercises << "Плюс завдання" << brown << true;
        QTest::newRow("Словозмінний тоталізатор") << thirdExercises << "Словозмінний тоталізатор" << brown << true;
        QTest::newRow("Латка на речення") << thirdExercises << "Латка на речення" << brown << true;
        QTest::newRow("Злови помилку") << thirdExercises << "Злови помилку" << brown << true;
        QTest::newRow("Мовний обрахунок") << fourthExercises << "Мовний обрахунок" << brown << true;
        QTest::newRow("Дослідження-пошук") << fourthExercises << "Дослідження-пошук" << brown << true;
        QTest::newRow("Творче моделювання ") << fourthExercises << "Творче моделювання " << brown << true;
        QTest::newRow("instruction of block 4") << thirdExercises
                                                << "Поставте іменники, які стоять у діжках, у відповідному відмінку."
                                                << QColor(0, 0, 0) << false;
        QTest::newRow("instruction of block 5")
            << thirdExercises
            << "Знайдіть рядки, у яких допущено помилку у відмінкових закінченнях іменників \u0406\u0406\u0406 "
               "відміни однини. Знайдене слово запишіть правильно."
            << QColor(0, 0, 0) << false;
        QTest::newRow("research") << fourthExercises
                                  << "Дослідіть, в якому рядку всі іменники належать до \u0406V відміни?"
                                  << QColor(0, 0, 0) << false;
        QTest::newRow("modelling") << fourthExercises
                                   << "Утворіть від поданих слів іменники \u0406V відміни орудного відмінка однини. "
                                   << QColor(0, 0, 0) << false;
    }

    void blockTexts()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, italic);
        Screen* s = open(page);
        QVERIFY(s);
        QLabel* found = nullptr;
        // If two labels had the same text, the last one found would be the one checked.
        for (QLabel* l : s->findChildren<QLabel*>())
            if (l->text() == text)
                found = l;
        QVERIFY(found);
        QCOMPARE(colourOf(found), colour);
        QVERIFY(found->font().bold());
        QCOMPARE(found->font().italic(), italic);
    }

    // The instructions that promise a saying end with a name, and a full stop.
    void theSayingsArePromised_data()
    {
        // The column holds the beginning of the instruction, up to the blank after "вислів". What
        // follows is not spelt out here.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("start");
        QTest::newRow("Всезнайка") << thirdExercises
                                   << "Вкажіть рядки, у яких всі іменники відносяться до \u0406\u0406\u0406 відміни. "
                                      "Якщо правильно виконаєте завдання, - прочитаєте вислів ";
        // There are two blanks before the numeral, as on the page.
        QTest::newRow("Мовний обрахунок") << fourthExercises
                                          << "Скільки іменників належать до  \u0406V відміни? Якщо дасте правильну "
                                             "відповідь, - прочитаєте вислів ";
    }

    void theSayingsArePromised()
    {
        QFETCH(QString, page);
        QFETCH(QString, start);
        Screen* s = open(page);
        QVERIFY(s);
        QLabel* found = nullptr;
        for (QLabel* l : s->findChildren<QLabel*>())
            if (l->text().startsWith(start))
                found = l;
        QVERIFY(found);
        // More than three characters must follow the known beginning, so a text that ends after
        // "вислів" or goes on with a lone full stop fails.
        QVERIFY(found->text().size() > start.size() + 3);
        QVERIFY(found->text().endsWith('.'));
    }
};

// Provides main() with an application object and runs the slots of the class. The .moc file has to
// be included after it because the class with Q_OBJECT is defined in this source and not in a
// header, and its meta-object code needs to see the definition.
QTEST_MAIN(TestThirdFourth)
#include "tst_third_fourth.moc"
