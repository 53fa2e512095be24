// The groups lesson and its exercise page: the reward item, the word-pick
// block, the typed rows with their worked example, the lists judged by
// position, the keyboard order and the ways off both pages.
#include "support.h"

using namespace support;

namespace {

// Compared whole with the text of p1, so a changed letter, comma or blank on either side fails the
// saying test.
const QString sayingText = QStringLiteral("Мудра людина не робитиме іншим того, чого вона не бажає, щоб зробили їй");

// Built anew and returned by value for each registry. The "vidmina" entry matters to the buttons
// rows, where both "далі" buttons are expected to bring that screen up.
Catalogue groupsCatalogue()
{
    Catalogue catalogue = textbookCatalogue();
    standInFor(catalogue, QStringLiteral("vidmina"));
    return catalogue;
}

} // namespace

// The tests share one registry, replaced by init(). A test first calls exercises(), then works the
// widgets by object name and reads the outcome from pairs of labels, one for right and one for
// wrong. Checking both labels of a pair matters: a page that showed both at once, or neither,
// would pass a check of one alone.
class TestGroups : public Pages {
    Q_OBJECT

    // The exercise page as the pupil reaches it: from the lesson's "вправи".
    QWidget* exercises()
    {
        // The lesson has to be shown first because its Command2 is what opens the exercises. It
        // also leaves the lesson open underneath, which buttons() relies on. A page that is
        // missing or not on view comes back as nullptr, and the caller must test for that: QVERIFY
        // returns without a value, so it cannot be used in a function that returns a pointer.
        registry->show(QStringLiteral("grupa"));
        click(control<QAbstractButton>(screen("grupa"), "Command2"));
        QWidget* page = screen("g_vpr");
        if (!page || !onView(page))
            return nullptr;
        return page;
    }

    // Looks on the exercise page alone, found afresh by its id, so it is of use only after
    // exercises() has opened that page.
    bool labelShown(const QString& name) { return shown(control<QLabel>(screen("g_vpr"), name)); }

private slots:
    // Qt Test runs this before each test function and again before each data row, so an answer
    // given in one row cannot colour the next. The new registry is built before the assignment
    // destroys the old one.
    void init() { registry = std::make_unique<ScreenRegistry>(groupsCatalogue()); }

    // ------------------------------------------------------------ block 1

    void theRightAnswerShowsTheSayingForGood()
    {
        QWidget* page = exercises();
        QVERIFY(page);
        auto* box = control<QLineEdit>(page, "Text1");
        auto* saying = control<QLabel>(page, "p1");
        QVERIFY(box && saying);
        // The wording is checked while the label is still hidden, so text and visibility are
        // tested apart.
        QCOMPARE(saying->text(), sayingText);
        QVERIFY(!shown(saying));

        type(box, "3");
        QVERIFY(shown(saying));
        QVERIFY(labelShown("L55"));
        QCOMPARE(control<QLabel>(page, "L55")->text(), QStringLiteral("правильно"));
        QVERIFY(!labelShown("La55"));

        // The digit goes in after the "3" already there. The box is judged as a whole, so "35"
        // turns the verdict to wrong although it begins with the right answer.
        type(box, "5");   // "35"
        QVERIFY(labelShown("La55"));
        QCOMPARE(control<QLabel>(page, "La55")->text(), QStringLiteral("неправильно"));
        QVERIFY(!labelShown("L55"));
        // The saying does not follow the verdict: once "3" has brought it up, it stays through the
        // wrong "35" and through the emptied box below.
        QVERIFY(shown(saying));

        // An emptied box counts as a wrong answer, not as an unanswered one: La55 stays and
        // neither label returns to its hidden start.
        erase(box);
        QVERIFY(labelShown("La55"));
        QVERIFY(!labelShown("L55"));
        QVERIFY(shown(saying));
    }

    // Each answer is typed so that the box never holds the key on the way:
    // "3." as its full stop first, then the digit in front of it.
    void nearMissesShowNoSaying_data()
    {
        // The first column is typed as it stands, the second is put before it if not empty, and
        // the third is what the box must then hold.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("thenInFront");
        QTest::addColumn<QString>("answer");
        QTest::newRow("first") << "1" << "" << "1";
        QTest::newRow("second") << "2" << "" << "2";
        QTest::newRow("fourth") << "4" << "" << "4";
        // Typed in reading order, "3." would pass through "3" and bring up the saying, which then
        // stays, so the last check would fail for a reason other than the answer. Here the box
        // goes from "." to "3.".
        QTest::newRow("with a full stop") << "." << "3" << "3.";
        // No detour is needed here: the blank comes first, so the box never holds a bare "3". The
        // row shows that blanks are not trimmed before judging.
        QTest::newRow("with a blank before") << " 3" << "" << " 3";
    }

    void nearMissesShowNoSaying()
    {
        QFETCH(QString, typed);
        QFETCH(QString, thenInFront);
        QFETCH(QString, answer);
        QWidget* page = exercises();
        QVERIFY(page);
        auto* box = control<QLineEdit>(page, "Text1");
        type(box, typed);
        if (!thenInFront.isEmpty()) {
            // Home puts the cursor before the first character, so "3" lands in front of the full
            // stop. Without it the box would read ".3".
            key(box, Qt::Key_Home);
            type(box, thenInFront);
        }
        // Proves that the box took the characters as meant, before any verdict on them is trusted.
        QCOMPARE(box->text(), answer);
        QVERIFY(labelShown("La55"));
        QVERIFY(!labelShown("L55"));
        QVERIFY(!labelShown("p1"));
    }

    // ------------------------------------------------------------ block 2

    void everyWordJudgesItself_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        // One row for each word of the block, Label10 to Label29, in an order that does not follow
        // the numbers. Seven of the twenty are right. The object name also serves as the row name,
        // so a failure points to its label.
        const struct {
            const char* word;
            const char* text;
            bool right;
        } words[] = {
            {"Label10", "Вірш", true},       {"Label13", "Подвір'я", false}, {"Label16", "Дівча", false},
            {"Label19", "Горох", false},     {"Label11", "Дріжджі", false},  {"Label14", "Розкіш", false},
            {"Label17", "Смерч", true},      {"Label20", "Молодиця", false}, {"Label12", "Жовч", false},
            {"Label15", "Родич", true},      {"Label18", "Таборище", true},  {"Label24", "Повістяр", true},
            {"Label22", "Штрих", false},     {"Label23", "Гордощі", false},  {"Label21", "Сочевиця", false},
            {"Label25", "Ножиці", false},    {"Label26", "Шахи", false},     {"Label27", "Ковзаняр", true},
            {"Label28", "Косар", false},     {"Label29", "Ручище", true},
        };
        for (const auto& w : words)
            QTest::newRow(w.word) << QString(w.word) << QString::fromUtf8(w.text) << w.right;
    }

    void everyWordJudgesItself()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(bool, right);
        QWidget* page = exercises();
        QVERIFY(page);
        auto* label = control<QLabel>(page, word);
        QVERIFY(label);
        // Ties the object name to its word. If two words changed places on the page, the verdict
        // alone might still match.
        QCOMPARE(label->text(), text);
        click(label);
        // All the words share the one pair p21 and n21, and exactly one of the two must show after
        // the click.
        QCOMPARE(labelShown("p21"), right);
        QCOMPARE(labelShown("n21"), !right);
    }

    void thePairShowsTheLastWordClicked()
    {
        QWidget* page = exercises();
        QVERIFY(page);
        click(control(page, "Label10"));   // "Вірш"
        QVERIFY(labelShown("p21"));
        QVERIFY(!labelShown("n21"));
        click(control(page, "Label12"));   // "Жовч"
        QVERIFY(!labelShown("p21"));
        QVERIFY(labelShown("n21"));
        // The third click returns from wrong to right. With the first two alone, a p21 that could
        // not come back after being hidden would go unnoticed.
        click(control(page, "Label29"));   // "Ручище"
        QVERIFY(labelShown("p21"));
        QVERIFY(!labelShown("n21"));
    }

    // ------------------------------------------------------------ block 3

    void typedRows_data()
    {
        // The box numbers run one ahead of the exercise numbers: exercise 2 is answered in Text3
        // and judged by p32 and n32, exercise 10 in Text11 by p310 and n310.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");

        QTest::newRow("2: key") << "Text3" << "2-а" << "p32" << "n32" << true;
        QTest::newRow("2: letter alone") << "Text3" << "а" << "p32" << "n32" << false;
        QTest::newRow("2: blanks round the hyphen") << "Text3" << "2 - а" << "p32" << "n32" << false;
        QTest::newRow("2: capital letter") << "Text3" << "2-А" << "p32" << "n32" << false;
        // This row and the next look almost like the key but differ in one character: an en dash
        // for the hyphen here, a Latin "a" for the Cyrillic letter there. Retyping either by eye
        // could turn it into the right answer and make the row fail.
        QTest::newRow("2: en dash") << "Text3" << "2–а" << "p32" << "n32" << false;
        QTest::newRow("2: Latin a") << "Text3" << "2-a" << "p32" << "n32" << false;
        QTest::newRow("2: number alone") << "Text3" << "2" << "p32" << "n32" << false;
        QTest::newRow("2: number and hyphen") << "Text3" << "2-" << "p32" << "n32" << false;
        QTest::newRow("3: key") << "Text4" << "3-б" << "p33" << "n33" << true;
        QTest::newRow("4: key") << "Text5" << "4-в" << "p34" << "n34" << true;
        QTest::newRow("5: key") << "Text6" << "5-а" << "p35" << "n35" << true;
        QTest::newRow("6: key") << "Text7" << "6-б" << "p36" << "n36" << true;
        QTest::newRow("7: key") << "Text8" << "7-б" << "p37" << "n37" << true;
        QTest::newRow("8: key") << "Text9" << "8-в" << "p38" << "n38" << true;
        QTest::newRow("9: key") << "Text10" << "9-б" << "p39" << "n39" << true;
        QTest::newRow("10: key") << "Text11" << "10-а" << "p310" << "n310" << true;
        // The full key is "10-а". Dropping its first digit or its hyphen must be enough to make it
        // wrong.
        QTest::newRow("10: first digit missing") << "Text11" << "0-а" << "p310" << "n310" << false;
        QTest::newRow("10: hyphen missing") << "Text11" << "10а" << "p310" << "n310" << false;
    }

    void typedRows()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        QWidget* page = exercises();
        QVERIFY(page);
        auto* edit = control<QLineEdit>(page, box);
        QVERIFY(edit);
        // Both labels start hidden, so whichever shows later was brought up by the typing.
        QVERIFY(!labelShown(right) && !labelShown(wrong));
        type(edit, answer);
        QCOMPARE(edit->text(), answer);
        QCOMPARE(labelShown(right), isRight);
        QCOMPARE(labelShown(wrong), !isRight);
    }

    void theWorkedExampleStaysRight()
    {
        QWidget* page = exercises();
        QVERIFY(page);
        auto* box = control<QLineEdit>(page, "Text2");
        auto* label = control<QLabel>(page, "Label56");
        QVERIFY(box && label);
        // The example comes already filled in, with its verdict on show before anything is typed.
        QCOMPARE(box->text(), QStringLiteral("1-в"));
        QCOMPARE(label->text(), QStringLiteral("правильно"));
        QVERIFY(shown(label));
        // It is the only verdict there at the start.
        for (QLabel* other : page->findChildren<QLabel*>()) {
            // Labels are found by their text, not by name, so a verdict label that no test names
            // is covered too. The message gives the object name of the one that shows.
            if (other != label && (other->text() == "правильно" || other->text() == "неправильно"))
                QVERIFY2(!shown(other), qPrintable(other->objectName()));
        }

        box->setFocus();
        // Puts the cursor after the last character and marks nothing, so Backspace takes away just
        // the "в". The "а" typed next makes "1-а".
        box->end(false);
        key(box, Qt::Key_Backspace);
        type(box, "а");
        QCOMPARE(box->text(), QStringLiteral("1-а"));
        // Unlike the other typed rows, this label is not tied to the text: it still says
        // "правильно" for "1-а" and for an empty box.
        QVERIFY(shown(label));
        erase(box);
        QVERIFY(box->text().isEmpty());
        QVERIFY(shown(label));
    }

    // ------------------------------------------------------------ block 4

    void listsAreJudgedByPosition_data()
    {
        // The entry is a position counted from 0: 0 is "тверда", 1 "м'яка", 2 "мішана". The list
        // number returns in its labels, so Combo5 is judged by p45 and n45.
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");

        QTest::newRow("Муляр: тверда") << "Combo2" << 0 << "p42" << "n42" << true;
        QTest::newRow("Гіпюр: тверда") << "Combo3" << 0 << "p43" << "n43" << true;
        QTest::newRow("Рицар: тверда") << "Combo6" << 0 << "p46" << "n46" << true;
        // Combo1 and Combo9 have a wrong row as well as a right one. The other lists are tested
        // with their right entry alone.
        QTest::newRow("Весляр: м'яка") << "Combo1" << 1 << "p41" << "n41" << false;
        QTest::newRow("Весляр: мішана") << "Combo1" << 2 << "p41" << "n41" << true;
        QTest::newRow("Пухир: м'яка") << "Combo5" << 1 << "p45" << "n45" << true;
        QTest::newRow("Картопляр: мішана") << "Combo4" << 2 << "p44" << "n44" << true;
        QTest::newRow("Ліхтар: м'яка") << "Combo7" << 1 << "p47" << "n47" << true;
        QTest::newRow("Бакаляр: мішана") << "Combo8" << 2 << "p48" << "n48" << true;
        QTest::newRow("Злидар: м'яка") << "Combo9" << 1 << "p49" << "n49" << true;
        QTest::newRow("Злидар: тверда") << "Combo9" << 0 << "p49" << "n49" << false;
    }

    void listsAreJudgedByPosition()
    {
        QFETCH(QString, list);
        QFETCH(int, entry);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        QWidget* page = exercises();
        QVERIFY(page);
        auto* combo = control<QComboBox>(page, list);
        QVERIFY(combo);
        // The rows speak of positions, so count and order are pinned first. A reordered list would
        // otherwise give a verdict on a different word than the row name says.
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("тверда"));
        QCOMPARE(combo->itemText(1), QStringLiteral("м'яка"));
        QCOMPARE(combo->itemText(2), QStringLiteral("мішана"));
        QVERIFY(pick(combo, entry));
        QCOMPARE(labelShown(right), isRight);
        QCOMPARE(labelShown(wrong), !isRight);
    }

    // In row 2 the middle list is Combo4, beside "Картопляр", with its own pair
    // under it; Combo5 stands left of it.
    void theMiddleListOfRowTwoJudgesOnlyItsPair()
    {
        QWidget* page = exercises();
        QVERIFY(page);
        auto* left = control<QComboBox>(page, "Combo5");
        auto* middle = control<QComboBox>(page, "Combo4");
        auto* rightList = control<QComboBox>(page, "Combo6");
        QVERIFY(left && middle && rightList);
        // Positions are mapped to the page because x() and y() of a widget count from its own
        // parent, and the lists and labels need not share one.
        const auto x = [page](QWidget* w) { return w->mapTo(page, QPoint()).x(); };
        const auto y = [page](QWidget* w) { return w->mapTo(page, QPoint()).y(); };
        QVERIFY(x(left) < x(middle) && x(middle) < x(rightList));
        QCOMPARE(y(left), y(middle));
        QWidget* pair = control(page, "p44");
        // The pair must lie below its list and start within 30 pixels of the list's left edge, on
        // either side.
        QVERIFY(y(pair) > y(middle) && qAbs(x(pair) - x(middle)) < 30);

        QVERIFY(pick(middle, 2));   // "мішана"
        QVERIFY(labelShown("p44"));
        QVERIFY(!labelShown("n44"));
        // The left neighbour's pair is the one a mix-up of Combo4 and Combo5 would light up.
        QVERIFY(!labelShown("p45") && !labelShown("n45"));
    }

    void typingIntoAListChangesNoLabel()
    {
        QWidget* page = exercises();
        QVERIFY(page);
        auto* judged = control<QComboBox>(page, "Combo2");
        QVERIFY(pick(judged, 0));   // "тверда", right for "Муляр"
        QVERIFY(labelShown("p42"));
        // Selecting first makes the typed word replace "тверда" instead of being added to it.
        // lineEdit() is null unless the list is editable, so this test needs it to be.
        judged->lineEdit()->selectAll();
        type(judged->lineEdit(), "м'яка");
        key(judged, Qt::Key_Return);
        // Entry 0 is right for Combo2 and "м'яка" is entry 1. Were the typed text judged, the
        // verdict would now have turned to n42.
        QVERIFY(labelShown("p42"));
        QVERIFY(!labelShown("n42"));

        // The other half of the rule: with nothing picked, typing even the right word of this list
        // brings up neither label.
        auto* untouched = control<QComboBox>(page, "Combo3");
        type(untouched->lineEdit(), "тверда");
        key(untouched, Qt::Key_Return);
        QVERIFY(!labelShown("p43") && !labelShown("n43"));
    }

    // ------------------------------------------------------------ both pages

    void keyboardOrder_data()
    {
        tabOrderColumns();
        QTest::newRow("grupa") << "grupa" << QStringList{"VScroll1", "Command2", "Command3", "Command4"};
        // The expected order is the scroll bar, Text1 to Text11, Combo1 to Combo9, the two buttons
        // and the words: 24 stops. The prefilled example box Text2 is among them.
        QStringList exercise{"VScroll1"};
        for (int i = 1; i <= 11; ++i)
            exercise << QStringLiteral("Text%1").arg(i);
        for (int i = 1; i <= 9; ++i)
            exercise << QStringLiteral("Combo%1").arg(i);
        exercise << "Command1" << "Command2";
        exercise << "Label10";   // the clickable words of the first block, one stop
        QTest::newRow("g_vpr") << "g_vpr" << exercise;
    }

    void keyboardOrder() { checkTabOrder(); }

    void buttons_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        // These two columns list screens, not widgets: those that must be on view after the click
        // and those that must not.
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // "вправи" leaves both pages open, so nothing is listed as hidden, whereas "зміст" and
        // "далі" of the lesson close the lesson but leave the exercises on view.
        QTest::newRow("вправи") << "grupa" << "Command2" << "вправи" << QStringList{"grupa", "g_vpr"} << QStringList{};
        QTest::newRow("зміст") << "grupa" << "Command4" << "зміст" << QStringList{"zmist", "g_vpr"}
                               << QStringList{"grupa"};
        QTest::newRow("далі of the lesson") << "grupa" << "Command3" << "далі" << QStringList{"vidmina", "g_vpr"}
                                            << QStringList{"grupa"};
        QTest::newRow("повернутися") << "g_vpr" << "Command1" << "повернутися" << QStringList{"grupa"}
                                     << QStringList{"g_vpr"};
        // The two "далі" buttons differ: the one on the exercise page takes the lesson away as
        // well, the one on the lesson leaves the exercises open.
        QTest::newRow("далі of the exercises") << "g_vpr" << "Command2" << "далі" << QStringList{"vidmina"}
                                               << QStringList{"g_vpr", "grupa"};
    }

    // Each case starts with the exercise page open over the lesson.
    void buttons()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QVERIFY(exercises());
        // Without this check, a lesson that had never been open would satisfy the rows that expect
        // it hidden.
        QCOMPARE(state("grupa"), ScreenRegistry::State::Visible);
        auto* b = control<QAbstractButton>(screen(page), button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        // The first list names the screens to look at, the second those of them that must be
        // visible. For "зміст" that is zmist, g_vpr and grupa, with the first two expected on
        // view. An empty string means that all is as expected.
        QCOMPARE(offStates(visible + hidden, visible), QString());
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGroups)
#include "tst_groups.moc"
