// The spelling hub, the lesson on suffixes and its exercise page: the links
// of the hub, the buttons between the three screens, and the exercise items,
// driven as a pupil drives them.
#include "support.h"

#include <QRadioButton>

using namespace support;

using State = ScreenRegistry::State;

namespace {

// The textbook, with plain pages in place of the screens the hub opens that
// belong to other lessons.
Catalogue testCatalogue() { return textbookWithStandIns({"ski", "vlasn_n", "ne", "g"}); }

} // namespace

// Screens are reached by their catalogue name and controls by object name within a screen. The
// navigation tests click a control and then compare the registry's state of every screen
// concerned: None for one not opened, Hidden for one put away but kept, Visible for one on show.
// The exercise tests check answers by which verdict labels are shown.
class TestSpelling : public Pages {
    Q_OBJECT

    bool visible(const QString& screen, const QString& label) { return shown(get(screen, label)); }

private slots:
    // Runs before every test and every data row, so each begins with no screen opened and no
    // verdict given.
    void init() { registry = std::make_unique<ScreenRegistry>(testCatalogue()); }

    // ---------------------------------------------------------------- the hub

    void eachLinkOpensItsLesson_data()
    {
        // Each row names the link's label, the exact caption it carries and the screen it must
        // open.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        QTest::newRow("suffixes") << "Label4" << "букви е, и, і в суфіксах" << "suf";
        QTest::newRow("compounds") << "Label3" << "правопис складних іменників" << "ski";
        // The caption ends in a blank, and the comparison is exact, so the blank has to stay in
        // this row.
        QTest::newRow("proper names") << "Label5" << "правопис власних і загальних назв " << "vlasn_n";
        QTest::newRow("не") << "Label1" << "написання не з іменниками" << "ne";
        QTest::newRow("patronymics") << "Label2" << "написання чоловічих та жіночих імен по батькові" << "g";
    }

    void eachLinkOpensItsLesson()
    {
        QFETCH(QString, link);
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        QVERIFY(open("prav"));
        auto* label = get<QLabel>("prav", link);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        click(label);
        QCOMPARE(state(opens), State::Visible);
        // The lesson opens beside the hub; the hub is not put away.
        QCOMPARE(state("prav"), State::Visible);
        // No other lesson of the hub is touched.
        for (const QString& other : {"suf", "ski", "vlasn_n", "ne", "g"}) {
            // Since each row has its own registry, None here means that the click opened this one
            // lesson alone.
            if (other != opens)
                QCOMPARE(state(other), State::None);
        }
    }

    // A second click on the link must neither build a second lesson nor reset the first: the
    // widget is the same, and the scroll value of 5000 twips and the frame's y of -333 pixels stay
    // as they were.
    void theSuffixLinkKeepsTheOneLessonAsItWas()
    {
        QVERIFY(open("prav"));
        click(get("prav", "Label4"));
        QWidget* lesson = registry->live("suf");
        QVERIFY(onView(lesson));
        auto* bar = get<QScrollBar>("suf", "VScroll1");
        // Moves the page off its starting place, as a lesson reset to the top could not otherwise
        // be told from one left alone.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, scrollPart(bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(bar->value(), 5000);
        click(get("prav", "Label4"));
        QCOMPARE(registry->live("suf"), lesson);
        QCOMPARE(state("suf"), State::Visible);
        QCOMPARE(bar->value(), 5000);
        QCOMPARE(get("suf", "Frame1")->y(), -333);
    }

    void theContentsButtonHidesTheHubAlone()
    {
        QVERIFY(open("prav"));
        click(get("prav", "Label4"));
        // Label1 opens "ne" and the lesson's Command1 opens "suf_vpr", so three screens besides
        // the hub are on show when it is hidden.
        click(get("prav", "Label1"));
        click(get("suf", "Command1"));
        auto* contents = get<QAbstractButton>("prav", "Command1");
        QCOMPARE(contents->text(), QStringLiteral("зміст"));
        click(contents);
        QCOMPARE(state("prav"), State::Hidden);
        QCOMPARE(state("suf"), State::Visible);
        QCOMPARE(state("suf_vpr"), State::Visible);
        QCOMPARE(state("ne"), State::Visible);
        // The button is captioned "зміст", yet its click only hides the hub; the screen "zmist" is
        // not opened by it.
        QCOMPARE(state("zmist"), State::None);
    }

    // ---------------------------------------------------------------- between the lesson and its exercises

    void theLessonAndItsExercisesOpenAndCloseEachOther()
    {
        // The lesson is opened directly and not through the hub, which is why "prav" is still None
        // at the end.
        QWidget* lesson = open("suf");
        QVERIFY(lesson);
        auto* exercises = get<QAbstractButton>("suf", "Command1");
        // The object name Command1 is found on both screens with different tasks: here it opens
        // the exercises, on "suf_vpr" it goes back.
        QCOMPARE(exercises->text(), QStringLiteral("вправи"));
        // It waits below the button bar until the page is scrolled.
        QVERIFY(exercises->mapTo(lesson, QPoint()).y() >= get("suf", "Frame2")->y());

        click(exercises);
        QCOMPARE(state("suf_vpr"), State::Visible);
        QCOMPARE(state("suf"), State::Visible);

        auto* back = get<QAbstractButton>("suf_vpr", "Command1");
        QCOMPARE(back->text(), QStringLiteral("повернутися"));
        // Going back hides the exercises only; the lesson was on show all along and needs no
        // reopening.
        click(back);
        QCOMPARE(state("suf_vpr"), State::Hidden);
        QCOMPARE(state("suf"), State::Visible);

        click(exercises);
        QCOMPARE(state("suf_vpr"), State::Visible);
        auto* lessonBack = get<QAbstractButton>("suf", "Command3");
        QCOMPARE(lessonBack->text(), QStringLiteral("повернутися"));
        // The other direction: hiding the lesson leaves its exercises open, so neither screen
        // depends on the other being visible.
        click(lessonBack);
        QCOMPARE(state("suf"), State::Hidden);
        QCOMPARE(state("suf_vpr"), State::Visible);
        QCOMPARE(state("prav"), State::None);
    }

    // ---------------------------------------------------------------- "Пошук істини"

    void theRowsKeepTheirVerdictsForGood()
    {
        QVERIFY(open("suf_vpr"));
        // Each row has one verdict label, shown when its option is chosen. Row 4 is the right one
        // and uses p4; the other four use labels beginning with n.
        const QStringList labels{"n1", "n2", "n3", "p4", "n5"};
        for (const QString& label : labels)
            QVERIFY(!visible("suf_vpr", label));

        // Starts with the right answer, so that the wrong choice after it can show that the
        // earlier verdict remains.
        click(get("suf_vpr", "Option4"));
        QVERIFY(get<QAbstractButton>("suf_vpr", "Option4")->isChecked());
        QCOMPARE(get<QLabel>("suf_vpr", "p4")->text(), QStringLiteral("правильно"));
        QVERIFY(visible("suf_vpr", "p4"));
        QVERIFY(!visible("suf_vpr", "n1"));

        click(get("suf_vpr", "Option1"));
        QVERIFY(get<QAbstractButton>("suf_vpr", "Option1")->isChecked());
        // The options exclude one another but the verdicts do not: the mark moves from Option4 to
        // Option1 while p4 stays visible.
        QVERIFY(!get<QAbstractButton>("suf_vpr", "Option4")->isChecked());
        QCOMPARE(get<QLabel>("suf_vpr", "n1")->text(), QStringLiteral("неправильно"));
        QVERIFY(visible("suf_vpr", "n1"));
        QVERIFY(visible("suf_vpr", "p4"));

        // Takes the remaining rows out of order and then Option4 a second time; choosing it again
        // must not take any verdict away.
        for (const QString& option : {"Option2", "Option5", "Option3", "Option4"})
            click(get("suf_vpr", option));
        for (const QString& label : labels)
            QVERIFY2(visible("suf_vpr", label), qPrintable(label));
        QCOMPARE(get<QLabel>("suf_vpr", "n5")->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    }

    void theFiveRowsAreThePagesOneOptionGroup()
    {
        QWidget* page = open("suf_vpr");
        QVERIFY(page);
        // The five rows are the only option buttons of the page.
        QCOMPARE(page->findChildren<QRadioButton*>().size(), 5);
        const QStringList names{"Option1", "Option2", "Option3", "Option4", "Option5"};
        // After each choice all five buttons are compared, so a button left checked from the
        // choice before would be caught.
        for (const QString& chosen : {"Option3", "Option5", "Option2"}) {
            click(get("suf_vpr", chosen));
            for (const QString& name : names)
                QCOMPARE(get<QAbstractButton>("suf_vpr", name)->isChecked(), name == chosen);
        }
    }

    // ---------------------------------------------------------------- typed items

    void typedAnswersAreComparedExactly_data()
    {
        // The columns "right" and "wrong" hold the names of the two verdict labels of the box, and
        // "accepted" tells which of them must appear.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("accepted");
        // The comparison is case-sensitive: the same word with a small first letter is accepted in
        // the next row.
        QTest::newRow("capital as in the prompt") << "Text1" << "Поневолення" << "p21" << "n21" << false;
        QTest::newRow("поневолення") << "Text1" << "поневолення" << "p21" << "n21" << true;
        QTest::newRow("маєво") << "Text11" << "маєво" << "p211" << "n211" << true;
        // Differs from the accepted word by one letter, е for є; such near misses must be refused,
        // not forgiven.
        QTest::newRow("маево") << "Text11" << "маево" << "p211" << "n211" << false;
        QTest::newRow("маиво") << "Text11" << "маиво" << "p211" << "n211" << false;
        QTest::newRow("краєчок") << "Text9" << "краєчок" << "p29" << "n29" << true;
        QTest::newRow("краечок") << "Text9" << "краечок" << "p29" << "n29" << false;
        QTest::newRow("краичок") << "Text9" << "краичок" << "p29" << "n29" << false;
        QTest::newRow("озброєння") << "Text4" << "озброєння" << "p24" << "n24" << true;
        QTest::newRow("озброення") << "Text4" << "озброення" << "p24" << "n24" << false;
        QTest::newRow("куриво") << "Text10" << "куриво" << "p210" << "n210" << true;
        // The answer is not trimmed before it is compared, so one blank after the right word makes
        // it wrong.
        QTest::newRow("trailing blank") << "Text10" << "куриво " << "p210" << "n210" << false;
        QTest::newRow("павутиння") << "Text3" << "павутиння" << "p23" << "n23" << true;
        QTest::newRow("добриво") << "Text12" << "добриво" << "p212" << "n212" << true;
        // From here the label numbers follow a second series. In the rows above, the label is 2
        // followed by the box number, as Text12 with p212; in these it is 3 followed by the box
        // number less 12, so Text14 has p32 and Text24 has p312.
        QTest::newRow("смужечка") << "Text14" << "смужечка" << "p32" << "n32" << true;
        QTest::newRow("гачечок") << "Text19" << "гачечок" << "p37" << "n37" << true;
        QTest::newRow("суничка") << "Text22" << "суничка" << "p310" << "n310" << true;
        QTest::newRow("суниця unchanged") << "Text22" << "суниця" << "p310" << "n310" << false;
        QTest::newRow("медівничок") << "Text24" << "медівничок" << "p312" << "n312" << true;
    }

    void typedAnswersAreComparedExactly()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, accepted);
        QVERIFY(open("suf_vpr"));
        auto* edit = get<QLineEdit>("suf_vpr", box);
        QVERIFY(edit);
        // Neither verdict may show before typing; otherwise a label that was visible from the
        // start could pass for a result.
        QVERIFY(!visible("suf_vpr", right));
        QVERIFY(!visible("suf_vpr", wrong));
        type(edit, answer);
        QCOMPARE(edit->text(), answer);
        QCOMPARE(visible("suf_vpr", right), accepted);
        // Checked together with the line above, this requires exactly one of the two verdicts to
        // be shown.
        QCOMPARE(visible("suf_vpr", wrong), !accepted);
    }

    // The colours are read from the labels' palettes without typing an answer. The wrong verdict
    // here is the darker red C00000, not the pure FF0000 of the option rows' n5, so the two must
    // not be merged into one shared colour.
    void thePavutynnyaVerdictIsBlue()
    {
        QVERIFY(open("suf_vpr"));
        QCOMPARE(get<QLabel>("suf_vpr", "p23")->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(get<QLabel>("suf_vpr", "n23")->palette().color(QPalette::WindowText), QColor(0xC0, 0x00, 0x00));
    }

    void aWordTypedLetterByLetterIsWrongUntilItsLastLetter()
    {
        QVERIFY(open("suf_vpr"));
        auto* box = get<QLineEdit>("suf_vpr", "Text13");
        const QString word = QStringLiteral("книжечка");
        // Types one letter per pass and checks the verdict after each. The word has eight letters,
        // so the first seven passes must show n31 and only the eighth p31.
        for (int i = 0; i < word.size(); ++i) {
            type(box, word.mid(i, 1));
            const bool whole = i == word.size() - 1;
            QCOMPARE(visible("suf_vpr", "p31"), whole);
            QCOMPARE(visible("suf_vpr", "n31"), !whole);
        }
        // Unlike the option rows, a typed verdict is not kept: removing the last letter turns
        // right back into wrong.
        key(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("книжечк"));
        QVERIFY(!visible("suf_vpr", "p31"));
        QVERIFY(visible("suf_vpr", "n31"));
    }
};

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
