// The cases lesson "відмінки" and its exercise page: the letter keys of the
// first block with its worked example, the vocatives typed and ticked, the
// definitions, the rows of indeclinable nouns, the texts and fonts that must
// stay as they are, the keyboard order from the bottom up, and the ways on
// and off both pages.
#include "support.h"

#include "controls.h"

#include <QCheckBox>

using namespace support;

namespace {

// These names are the keys by which the tests show, press and query the two screens. The contents
// screen "zmist" and the next lesson "grupa" are written out where they are used.
const QString lesson = QStringLiteral("vidminku");
const QString exercises = QStringLiteral("vidminku_vpr");

} // namespace

// Qt Test runs only the private slots, so the helpers above that label are never taken for tests.
// For each slot it first calls the matching _data function to build the table, then runs init()
// and the slot once per row. A _data function may therefore only fill the table: no screen has
// been set up for its rows yet. Rows share no state, since each starts with a new registry.
class TestCases : public Pages {
    Q_OBJECT

    // The exercise page as the pupil reaches it: from the lesson's "вправи".
    Screen* page() { return reachedBy(lesson, "Command1", exercises); }

    // Hides the base class's get, which takes the screen as well, so that tests name only the
    // control; the qualified call reaches the base version. The default type serves calls that
    // need just a widget, such as the focus and position checks. Looking through page() means the
    // exercise page is what gets searched, never the lesson.
    template <typename T = QWidget>
    T* get(const QString& name) { return Pages::get<T>(page(), name); }

    // The verdict labels of the exercise page that can be seen, by name.
    QStringList showing() { return verdictsShown(page()); }

    // Checks a typed item's pair after typing the answer into its box.
    void typeAndJudge(const QString& box, const QString& answer, const QString& right, const QString& wrong,
                      bool isRight)
    {
        // A failing QVERIFY or QCOMPARE returns only from the function it stands in. A failure
        // here therefore ends this helper but not the test that called it, which is why the
        // callers have it as their last statement. Anything added after such a call would still
        // run on a failed item.
        auto* edit = get<QLineEdit>(box);
        auto* yes = get<QLabel>(right);
        auto* no = get<QLabel>(wrong);
        QVERIFY(edit && yes && no);
        QCOMPARE(yes->text(), QStringLiteral("правильно"));
        QCOMPARE(no->text(), QStringLiteral("неправильно"));
        // Before any typing neither verdict is shown, so an untouched box differs from a wrong
        // one. It also proves that the verdict seen further down came from the typing.
        QVERIFY(!shown(yes) && !shown(no));
        type(edit, answer);
        // Makes sure the box took the whole answer. Were a letter or a blank dropped on the way
        // in, a "wrong" row could pass for the wrong reason.
        QCOMPARE(edit->text(), answer);
        // The two comparisons together demand exactly one visible label: for a right answer the
        // first is shown and the second hidden, for a wrong answer the reverse.
        QCOMPARE(shown(yes), isRight);
        QCOMPARE(shown(no), !isRight);
    }

    // The table of caseAndGender, vocatives and definitions. Names and types must match their
    // QFETCH lines, and each row must stream its values in this order: box, answer, label for
    // right, label for wrong, expected outcome.
    void addTypedColumns()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");
    }

    // The table of ticks. A check box has a single verdict label, so there is one label column,
    // and isRight tells which of the two words that label must carry.
    void addCheckColumns()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("isRight");
    }

private slots:
    // Runs before every row, not once per class. Replacing the registry drops the screens of the
    // row before, so typed letters, ticks and visible pages cannot leak into the next one.
    void init() { registry = std::make_unique<ScreenRegistry>(textbookCatalogue()); }

    // ------------------------------------------------------------ the lesson

    // The case names in 12 bold, their questions in the chancery italic, not bold.
    void caseList_data()
    {
        // The two blanks inside the questions belong to the text that is looked up.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("questions");
        QTest::newRow("Називний") << "Називний" << "хто?  що?";
        QTest::newRow("Родовий") << "Родовий" << "кого?  чого?";
        QTest::newRow("Давальний") << "Давальний" << "кому?  чому?";
        QTest::newRow("Знахідний") << "Знахідний" << "кого?  що?";
        QTest::newRow("Орудний") << "Орудний" << "ким?  чим?";
        QTest::newRow("Місцевий") << "Місцевий" << "на кому?  на чому?";
        QTest::newRow("Кличний") << "Кличний" << "(уживається при звертанні)";
    }

    // Opens the lesson directly, without going through page(), because nothing here needs the
    // exercise page.
    void caseList()
    {
        QFETCH(QString, name);
        QFETCH(QString, questions);
        registry->show(lesson);
        Screen* s = screen(lesson);
        QVERIFY(s && onView(s));
        QLabel* caseName = labelWith(s, name);
        QLabel* beside = labelWith(s, questions);
        QVERIFY(caseName && beside);
        QCOMPARE(caseName->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(caseName->font().pointSizeF(), 12.0);
        QVERIFY(caseName->font().bold() && !caseName->font().italic());
        QCOMPARE(beside->font().family(), QStringLiteral("Monotype Corsiva"));
        // The size is read as a real number because pointSize() returns an integer and could not
        // tell 14.25 from 14.
        QCOMPARE(beside->font().pointSizeF(), 14.25);
        QVERIFY(beside->font().italic());
        QVERIFY(!beside->font().bold());
        // The colour reads as 0xRRGGBB, so this is red 192 with no green or blue: a dark red.
        // QColor built from such a number ignores the alpha byte and is opaque.
        for (QLabel* label : {caseName, beside})
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xC00000));
        QVERIFY(leftOf(caseName) < leftOf(beside));
        // Middles are compared, with some play, because the two labels use different fonts and
        // sizes and need not be equally tall.
        QVERIFY(qAbs(middleOf(caseName) - middleOf(beside)) < 8);
    }

    // ------------------------------------------------------------ what the page starts with

    void theTextsStandAsWritten_data()
    {
        // The irregular blanks are the point of these rows. Tidying a string here, for instance
        // adding a blank after "2.", would change the text that is searched for.
        QTest::addColumn<QString>("text");
        QTest::newRow("instruction 1, two blanks") << "Визначте відмінок та рід  іменників.";
        QTest::newRow("sentence 1") << "1. Рефері помилився.";
        QTest::newRow("sentence 2, no blank after 2.") << "2.Ольго Петрівно, скуштуйте смачний сулугуні.";
        QTest::newRow("sentence 3, two blanks and a trailing one")
            << "3. Нам подали смажене м'ясо під соусом  бешамель. ";
        QTest::newRow("sentence 4") << "4. До пасажирів вийшов привітний стюарт.";
        QTest::newRow("instruction 2") << "Поставте подані іменники у кличному відмінку.";
        QTest::newRow("instruction 3") << "Знайдіть неправильну форму кличного відмінка.";
        QTest::newRow("instruction 4, two blanks") << "Запишіть  одним словом, скориставшись словами із довідки.";
        QTest::newRow("definition 3, two blanks") << "3. Придворна дама у почті цариці, королеви,  принцеси -";
        QTest::newRow("instruction 5") << "Вкажіть рядки, у яких всі іменники належать до невідмінюваних.";
        QTest::newRow("title 2") << "Дослідження-моделювання";
        QTest::newRow("title 5") << "Пошук правильної відповіді";
    }

    void theTextsStandAsWritten()
    {
        QFETCH(QString, text);
        QVERIFY(page());
        QVERIFY(labelWith(page(), text));
    }

    void onlyTheWorkedExampleIsMarkedAtTheStart()
    {
        QVERIFY(page());
        // The page's own list of problems must be empty; if it is not, the entries are joined into
        // the failure message.
        QVERIFY2(page()->problems().isEmpty(), qPrintable(page()->problems().join("; ")));
        // The whole list is compared, so one extra verdict, a missing one or another order fails.
        // The outer parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(showing(), (QStringList{"Label34", "Label35"}));
        // Check16 is also the first stop in the keyboard order tested further down. get() without
        // a type gives a QWidget pointer, the same type as focusWidget(), as QCOMPARE requires.
        QCOMPARE(page()->focusWidget(), get("Check16"));
        // findChildren searches at every depth, so a box nested in another widget is covered too,
        // and a newly added box must meet the same font and emptiness rules.
        for (QLineEdit* box : page()->findChildren<QLineEdit*>()) {
            QCOMPARE(box->font().pointSizeF(), 9.75);
            QVERIFY2(box->font().bold(), qPrintable(box->objectName()));
            // Text1 and Text2 hold the worked example; worked() checks their letters.
            if (box->objectName() != "Text1" && box->objectName() != "Text2")
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        }
        for (QCheckBox* box : page()->findChildren<QCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    }

    // ------------------------------------------------------------ block 1

    void worked_data()
    {
        // The last column is a letter that differs from the preset, so that typing it would turn
        // the answer wrong if the sample row were judged like the others.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("other");
        QTest::newRow("case") << "Text1" << "н" << "Label34" << "р";
        QTest::newRow("gender") << "Text2" << "ч" << "Label35" << "ж";
    }

    // The sample row: its boxes may be edited or emptied, and its labels stay.
    void worked()
    {
        QFETCH(QString, box);
        QFETCH(QString, preset);
        QFETCH(QString, label);
        QFETCH(QString, other);
        auto* edit = get<QLineEdit>(box);
        auto* right = get<QLabel>(label);
        QVERIFY(edit && right);
        QCOMPARE(edit->text(), preset);
        QCOMPARE(right->text(), QStringLiteral("правильно"));
        // Here the 192 is in the blue byte, giving a dark blue.
        QCOMPARE(right->palette().color(QPalette::WindowText), QColor(0x0000C0));
        QVERIFY(shown(right));

        // The preset must be selected for the new letter to replace it. Without the selection the
        // box would hold both letters, "н" and "р", and the comparison with the single letter
        // would fail.
        edit->setFocus();
        edit->selectAll();
        type(edit, other);
        QCOMPARE(edit->text(), other);
        QVERIFY(shown(right));
        erase(edit);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(shown(right));
        // The full list shows that no "wrong" label has turned up either, neither after the other
        // letter nor after emptying the box.
        QCOMPARE(showing(), (QStringList{"Label34", "Label35"}));
    }

    // Judging is an exact comparison of text. Besides the accepted letters, the rows try a
    // capital, a longer abbreviation, a trailing blank and look-alike characters, and all of these
    // must be wrong. Box numbers do not follow the nouns: Ольга Петрівна has Text3 for the case
    // but Text10 for the gender.
    void caseAndGender_data()
    {
        addTypedColumns();
        QTest::newRow("Ольга Петрівна: case") << "Text3" << "к" << "p12" << "np12" << true;
        QTest::newRow("Ольга Петрівна: capital К") << "Text3" << "К" << "p12" << "np12" << false;
        QTest::newRow("Ольга Петрівна: кл") << "Text3" << "кл" << "p12" << "np12" << false;
        QTest::newRow("Ольга Петрівна: the gender in the case box") << "Text3" << "ж" << "p12" << "np12" << false;
        QTest::newRow("Ольга Петрівна: gender") << "Text10" << "ж" << "p110" << "np110" << true;
        QTest::newRow("сулугуні: case") << "Text4" << "з" << "p13" << "np13" << true;
        QTest::newRow("сулугуні: gender") << "Text13" << "ч" << "p111" << "np111" << true;
        QTest::newRow("м'ясо: case") << "Text5" << "з" << "p14" << "np14" << true;
        QTest::newRow("м'ясо: gender") << "Text14" << "с" << "p112" << "np112" << true;
        // The two letters look the same on screen but are different characters: the row above
        // types the Cyrillic one, this row the Latin one. Copying one over the other would make
        // the two rows contradict each other.
        QTest::newRow("м'ясо: Latin c") << "Text14" << "c" << "p112" << "np112" << false;
        QTest::newRow("соус: case") << "Text6" << "о" << "p15" << "np15" << true;
        QTest::newRow("соус: gender") << "Text15" << "ч" << "p113" << "np113" << true;
        QTest::newRow("бешамель: case") << "Text7" << "о" << "p16" << "np16" << true;
        QTest::newRow("бешамель: gender") << "Text16" << "ж" << "p114" << "np114" << true;
        QTest::newRow("пасажир: case") << "Text8" << "р" << "p17" << "np17" << true;
        // Sentence 4 has this noun in the plural, "пасажирів", where no gender is marked, so the
        // accepted entry is a hyphen-minus. A dash or the letter "ч" is wrong.
        QTest::newRow("пасажир: hyphen-minus") << "Text17" << "-" << "p115" << "np115" << true;
        QTest::newRow("пасажир: dash") << "Text17" << "–" << "p115" << "np115" << false;
        QTest::newRow("пасажир: masculine") << "Text17" << "ч" << "p115" << "np115" << false;
        QTest::newRow("стюарт: case") << "Text9" << "н" << "p18" << "np18" << true;
        // Nothing is trimmed: "н" is right in the row above, "н " is wrong.
        QTest::newRow("стюарт: with a blank") << "Text9" << "н " << "p18" << "np18" << false;
        QTest::newRow("стюарт: gender") << "Text18" << "ч" << "p116" << "np116" << true;
    }

    void caseAndGender()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        typeAndJudge(box, answer, right, wrong, isRight);
    }

    // Once a box has been edited, empty text counts as a wrong answer and does not return the item
    // to its unjudged state. The lists trace this: "к" shows p12, and erasing it swaps p12 for
    // np12.
    void emptyingARightAnswerShowsWrongAgain()
    {
        auto* box = get<QLineEdit>("Text3");
        QVERIFY(box);
        type(box, "к");
        QCOMPARE(showing(), (QStringList{"Label34", "Label35", "p12"}));
        erase(box);
        QCOMPARE(showing(), (QStringList{"Label34", "Label35", "np12"}));
    }

    // Each noun of blocks 1 and 2 stands on the line of its box, left of it.
    void nounsStandBesideTheirBoxes_data()
    {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("box");
        const struct {
            const char* noun;
            const char* box;
        } rows[] = {
            {"рефері", "Text1"},     {"Ольга Петрівна", "Text3"}, {"сулугуні", "Text4"},   {"м'ясо", "Text5"},
            {"соус", "Text6"},       {"бешамель", "Text7"},       {"пасажир", "Text8"},    {"стюарт", "Text9"},
            {"Інтелігент", "Text26"}, {"Сталевар", "Text27"},      {"Софія", "Text28"},     {"Лебедин", "Text29"},
            {"Іванко", "Text30"},    {"Хартія", "Text31"},        {"Пан Герман", "Text11"}, {"Зоя", "Text12"},
            {"Постава", "Text19"},   {"Історик", "Text20"},       {"Весляр", "Text32"},    {"Доця", "Text38"},
        };
        // The noun serves twice, as the row's name and, decoded from UTF-8, as the label text to
        // look for.
        for (const auto& r : rows)
            QTest::newRow(r.noun) << QString::fromUtf8(r.noun) << QString(r.box);
    }

    void nounsStandBesideTheirBoxes()
    {
        QFETCH(QString, noun);
        QFETCH(QString, box);
        QVERIFY(page());
        QLabel* label = labelWith(page(), noun);
        QVERIFY(label);
        // The nearest box to the right of the noun on its line.
        QLineEdit* nearest = nullptr;
        // Takes, among the boxes on the noun's line, the one with the smallest left edge. Block 1
        // has two boxes on a line: for "рефері" both Text1 and Text2 may qualify, and Text1 must
        // win, which also fixes the case box as the one before the gender box.
        for (QLineEdit* edit : page()->findChildren<QLineEdit*>()) {
            // Skips a box whose middle is more than 8 away from the noun's middle, or that does
            // not begin to the right of the noun.
            if (qAbs(middleOf(edit) - middleOf(label)) > 8 || leftOf(edit) <= leftOf(label))
                continue;
            if (!nearest || leftOf(edit) < leftOf(nearest))
                nearest = edit;
        }
        // If no box qualified the pointer is still null, so this must come before its name is
        // read.
        QVERIFY(nearest);
        QCOMPARE(nearest->objectName(), box);
    }

    // The gender boxes stand under "рід", the case boxes under "відмінок".
    void columnHeads()
    {
        QVERIFY(page());
        QLabel* caseHead = labelWith(page(), "відмінок");
        QLabel* genderHead = labelWith(page(), "рід");
        QVERIFY(caseHead && genderHead);
        QVERIFY(caseHead->font().bold() && genderHead->font().bold());
        // Three rows stand for each column: the worked example, the first noun after it and the
        // last one. The box name doubles as the failure message, so the loop tells which box is
        // out of line.
        for (const char* box : {"Text1", "Text3", "Text9"})
            QVERIFY2(qAbs(leftOf(get(box)) - leftOf(caseHead)) < 4, box);
        for (const char* box : {"Text2", "Text10", "Text18"})
            QVERIFY2(qAbs(leftOf(get(box)) - leftOf(genderHead)) < 4, box);
    }

    // ------------------------------------------------------------ block 2

    void vocatives_data()
    {
        // Capitals count in both directions. Common nouns printed with a capital are expected in
        // small letters, as with "Інтелігент" and "інтелігенте", while names keep theirs, as with
        // "Софіє". Label numbers cannot be worked out from box numbers: Text11 goes with pr29,
        // Text32 with pr27.
        addTypedColumns();
        QTest::newRow("Інтелігент") << "Text26" << "інтелігенте" << "pr21" << "npr21" << true;
        QTest::newRow("Інтелігент: capital") << "Text26" << "Інтелігенте" << "pr21" << "npr21" << false;
        QTest::newRow("Сталевар") << "Text27" << "сталеваре" << "pr22" << "npr22" << true;
        QTest::newRow("Софія") << "Text28" << "Софіє" << "pr23" << "npr23" << true;
        QTest::newRow("Софія: small letter") << "Text28" << "софіє" << "pr23" << "npr23" << false;
        QTest::newRow("Лебедин") << "Text29" << "Лебедине" << "pr24" << "npr24" << true;
        QTest::newRow("Іванко") << "Text30" << "Іванку" << "pr25" << "npr25" << true;
        QTest::newRow("Хартія") << "Text31" << "хартіє" << "pr26" << "npr26" << true;
        QTest::newRow("Пан Герман") << "Text11" << "пане Германе" << "pr29" << "npr29" << true;
        QTest::newRow("Пан Герман: capital") << "Text11" << "Пане Германе" << "pr29" << "npr29" << false;
        // Blanks inside an answer are not collapsed, so a second one makes the right words wrong.
        QTest::newRow("Пан Герман: two blanks") << "Text11" << "пане  Германе" << "pr29" << "npr29" << false;
        QTest::newRow("Пан Герман: name alone") << "Text11" << "Германе" << "pr29" << "npr29" << false;
        QTest::newRow("Зоя") << "Text12" << "Зоє" << "pr210" << "npr210" << true;
        QTest::newRow("Постава") << "Text19" << "поставо" << "pr211" << "npr211" << true;
        QTest::newRow("Історик") << "Text20" << "історику" << "pr212" << "npr212" << true;
        QTest::newRow("Весляр") << "Text32" << "весляре" << "pr27" << "npr27" << true;
        QTest::newRow("Доця") << "Text38" << "доцю" << "pr28" << "npr28" << true;
        QTest::newRow("Доця: the noun as given") << "Text38" << "доця" << "pr28" << "npr28" << false;
    }

    void vocatives()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        typeAndJudge(box, answer, right, wrong, isRight);
    }

    // ------------------------------------------------------------ blocks 3 and 5

    void ticks_data()
    {
        // isRight says whether ticking is the right answer, not whether the word is well formed.
        // Instruction 3 asks for the incorrect vocative, so the proper form "іроніє" earns
        // "неправильно" and the faulty "матусе" earns "правильно".
        addCheckColumns();
        QTest::newRow("іроніє") << "Check1" << "іроніє" << "np31" << false;
        QTest::newRow("матусе") << "Check2" << "матусе" << "p32" << true;
        QTest::newRow("бабусе") << "Check3" << "бабусе" << "p33" << true;
        QTest::newRow("станціє") << "Check4" << "станціє" << "np34" << false;
        QTest::newRow("голубку") << "Check5" << "голубку" << "p35" << true;
        QTest::newRow("лиходіє") << "Check6" << "лиходіє" << "p36" << true;
        QTest::newRow("друже Кобзарю") << "Check7" << "друже Кобзарю" << "p37" << true;
        QTest::newRow("Самійло Онисимовичу") << "Check8" << "Самійло Онисимовичу" << "p38" << true;
        QTest::newRow("Василина Леонідівно") << "Check9" << "Василина Леонідівно" << "np39" << false;
        QTest::newRow("гримере Геннадіє") << "Check10" << "гримере Геннадіє" << "p310" << true;
        QTest::newRow("добродійко Ліда") << "Check11" << "добродійко Ліда" << "p311" << true;
        QTest::newRow("брате Едуарде") << "Check12" << "брате Едуарде" << "np312" << false;
        // In these four rows the question is whether all the nouns are indeclinable, so one that
        // declines is enough to spoil a row: "скнара" in row 2, "пацюк" in row 4.
        QTest::newRow("row 1") << "Check13" << "Катерина Остапчук, тореро, Сочі, пані Процюк" << "p51" << true;
        QTest::newRow("row 2") << "Check14" << "Делі, шансоньє, ООН, райвно, скнара, фламінго" << "np52" << false;
        QTest::newRow("row 3") << "Check15" << "Дюма, Батумі, УТ, візаві, Чилі, Оксана Коваленко" << "p53" << true;
        QTest::newRow("row 4") << "Check16" << "НДІ, конферансьє, кеш'ю, івасі, пацюк, ескудо" << "np54" << false;
    }

    // A tick shows the box's one label and no other; unticking hides it again.
    void ticks()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(bool, isRight);
        auto* check = get<QCheckBox>(box);
        auto* verdict = get<QLabel>(label);
        QVERIFY(check && verdict);
        QCOMPARE(check->text(), caption);
        QCOMPARE(check->font().pointSizeF(), 9.75);
        QVERIFY(!check->font().bold());
        QCOMPARE(verdict->text(), isRight ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        // The verdict must stand on the line of its check box, their middles less than 8 apart,
        // and begin to the right of it.
        QVERIFY(middleOf(verdict) > middleOf(check) - 8 && middleOf(verdict) < middleOf(check) + 8);
        QVERIFY(leftOf(verdict) > leftOf(check));

        click(check);
        QVERIFY(check->isChecked());
        // Comparing everything that is visible, and not just this label, proves that the tick set
        // off no other item's verdict.
        QCOMPARE(showing(), (QStringList{"Label34", "Label35", label}));
        click(check);
        QVERIFY(!check->isChecked());
        QCOMPARE(showing(), (QStringList{"Label34", "Label35"}));
        // The box is unticked at this point, so the space key must tick it and bring the label
        // back just as the mouse did.
        key(check, Qt::Key_Space);
        QVERIFY(check->isChecked());
        QCOMPARE(showing(), (QStringList{"Label34", "Label35", label}));
    }

    // ------------------------------------------------------------ block 4

    void definitions_data()
    {
        addTypedColumns();
        QTest::newRow("1") << "Text21" << "портьє" << "p41" << "np41" << true;
        QTest::newRow("2") << "Text22" << "тифозі" << "p42" << "np42" << true;
        QTest::newRow("3") << "Text23" << "фрейліна" << "p43" << "np43" << true;
        QTest::newRow("3: capital") << "Text23" << "Фрейліна" << "p43" << "np43" << false;
        QTest::newRow("4") << "Text24" << "фрикасе" << "p44" << "np44" << true;
        QTest::newRow("5") << "Text25" << "паспарту" << "p45" << "np45" << true;
        QTest::newRow("6") << "Text33" << "імпресаріо" << "p46" << "np46" << true;
        QTest::newRow("7") << "Text34" << "денді" << "p47" << "np47" << true;
        // The last letter is the Latin one, which looks like the Cyrillic "і" of the row above but
        // is another character, so the answer is wrong.
        QTest::newRow("7: with a Latin i") << "Text34" << "дендi" << "p47" << "np47" << false;
    }

    void definitions()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        typeAndJudge(box, answer, right, wrong, isRight);
    }

    // The list holds words that are answers to the definitions, so clicking it must neither behave
    // like a control nor bring up a verdict.
    void theReferenceListIsNotClickable()
    {
        QVERIFY(page());
        QLabel* reference = nullptr;
        for (QLabel* label : page()->findChildren<QLabel*>()) {
            // The label is found by its content, the heading together with a run of its words, so
            // the test does not depend on an object name.
            if (label->text().contains("Довідка:") && label->text().contains("денді, фрикасе, портьє"))
                reference = label;
        }
        QVERIFY(reference);
        // qobject_cast gives null when the label is not of that class, so this passes only for a
        // label of another kind.
        QVERIFY(!qobject_cast<ClickableLabel*>(reference));
        click(reference);
        QCOMPARE(showing(), (QStringList{"Label34", "Label35"}));
    }

    // ------------------------------------------------------------ both pages

    void keyboardOrder_data()
    {
        tabOrderColumns();
        QTest::newRow("lesson") << lesson << QStringList{"Command1", "VScroll1", "Command2", "Command3"};
        // The list begins with block 5, rows 4 to 1, and goes on with the definitions of block 4
        // from last to first.
        QStringList order{"Check16", "Check15", "Check14", "Check13", "Text34", "Text33", "Text25",
                          "Text24",  "Text23",  "Text22",  "Text21"};
        // Block 3, from Check12 up to Check1.
        for (int i = 12; i >= 1; --i)
            order << QStringLiteral("Check%1").arg(i);
        // First four vocative boxes of block 2, then the gender boxes of block 1 from the bottom
        // row up.
        order << "Text20" << "Text19" << "Text12" << "Text11" << "Text18" << "Text17" << "Text16" << "Text15"
              << "Text14" << "Text13" << "Text10";
        // The case boxes from Text9 to Text3, then Text2 and Text1 of the worked example. Text2 is
        // a gender box, yet it comes here and not with the other gender boxes above.
        for (int i = 9; i >= 1; --i)
            order << QStringLiteral("Text%1").arg(i);
        // The remaining vocatives are listed by hand because they follow no count: Text38 leads
        // and Text29 comes after Text32. The scroll bar and the two buttons close the round.
        order << "Text38" << "Text26" << "Text27" << "Text28" << "Text30" << "Text31" << "Text32" << "Text29"
              << "VScroll1" << "Command1" << "Command2";
        QTest::newRow("exercises") << exercises << order;
    }

    void keyboardOrder() { checkTabOrder(); }

    void scrollRange_data()
    {
        using enum WindowColumn;
        // The values in each row must follow the columns asked for here: the screen's name, then
        // its maximum. The short names come from the using enum line, which needs C++20.
        windowColumns({Name, Max});
        QTest::newRow("lesson") << lesson << 4700;
        QTest::newRow("exercises") << exercises << 19400;
    }

    void scrollRange() { checkWindow(); }

    // The visible and hidden lists give the state after the click. The exercise page is in the
    // visible list of all three lesson buttons, since leaving the lesson must not close the page
    // opened from it.
    void buttons_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("вправи") << lesson << "Command1" << "вправи" << QStringList{lesson, exercises}
                                << QStringList{};
        QTest::newRow("зміст") << lesson << "Command2" << "зміст" << QStringList{"zmist", exercises}
                               << QStringList{lesson};
        QTest::newRow("далі of the lesson") << lesson << "Command3" << "далі" << QStringList{"grupa", exercises}
                                            << QStringList{lesson};
        QTest::newRow("повернутися") << exercises << "Command1" << "повернутися" << QStringList{lesson}
                                     << QStringList{exercises};
        // The lesson stays beneath.
        QTest::newRow("далі of the exercises") << exercises << "Command2" << "далі" << QStringList{"grupa", lesson}
                                               << QStringList{exercises};
    }

    // Each case starts with the exercise page open over the lesson.
    void buttons()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        // Opens the exercise page by way of the lesson, so both are up before any button is
        // pressed, including the lesson's own buttons.
        QVERIFY(page());
        QCOMPARE(state(lesson), ScreenRegistry::State::Visible);
        // The fetched string named screen hides the member function of that name, so the function
        // has to be reached through this->.
        auto* b = control<QAbstractButton>(this->screen(screen), button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        // The first argument names all screens to look at, the second those that must be visible.
        // A screen missing from both lists of a row is not checked at all.
        QCOMPARE(offStates(visible + hidden, visible), QString());
    }

    // The contents entry opens the lesson; another entry hides it while the
    // exercise page stays open, and "повернутися" brings the lesson back, with
    // the answers on the page as they were left.
    void backToTheLessonAfterAnotherEntry()
    {
        // The lesson is opened from the contents here and not through page(), because the test is
        // about what the contents entries do to it.
        registry->show("zmist");
        press(*registry, "zmist", "Option1(5)");
        // Ties the indexed button name to its caption, so a shifted list of entries fails here and
        // not in some later, less clear step.
        QCOMPARE(control<QAbstractButton>(screen("zmist"), "Option1(5)")->text(), QStringLiteral("відмінок"));
        QCOMPARE(state(lesson), ScreenRegistry::State::Visible);
        press(*registry, lesson, "Command1");   // "вправи"
        QVERIFY(page());
        // Leaves one typed and one ticked answer behind, to be found again at the end.
        type(get("Text3"), "к");
        click(get("Check2"));

        press(*registry, lesson, "Command2");   // "зміст"
        press(*registry, "zmist", "Option1(6)");   // "група"
        // Choosing another entry hides the lesson alone; the exercise page must stay up, or its
        // return button could not be pressed next.
        QCOMPARE(state(lesson), ScreenRegistry::State::Hidden);
        QCOMPARE(state(exercises), ScreenRegistry::State::Visible);
        press(*registry, exercises, "Command1");   // "повернутися"
        // The return button has to show the lesson again, not merely uncover it, since the lesson
        // was hidden when the button was pressed.
        QCOMPARE(state(lesson), ScreenRegistry::State::Visible);
        QCOMPARE(state(exercises), ScreenRegistry::State::Hidden);

        // Opening the page a second time must bring back the same contents and not a fresh page.
        press(*registry, lesson, "Command1");
        QVERIFY(page());
        QCOMPARE(get<QLineEdit>("Text3")->text(), QStringLiteral("к"));
        QVERIFY(get<QCheckBox>("Check2")->isChecked());
        // The verdicts must survive along with the answers: p12 belongs to the "к" in Text3 and
        // p32 to the ticked Check2.
        QCOMPARE(showing(), (QStringList{"Label34", "Label35", "p12", "p32"}));
    }
};

// Generates main(), which creates the application object and runs the slots. The .moc include has
// to follow because a class with Q_OBJECT is defined in this source file and not in a header;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(TestCases)
#include "tst_cases.moc"
