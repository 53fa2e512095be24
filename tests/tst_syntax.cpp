// The lesson on the syntactic role of the noun and its exercise page: the
// buttons between them, the lesson's texts, and the exercise items driven as
// a pupil drives them.
#include "controls.h"
#include "support.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTextDocument>

using namespace support;

using State = ScreenRegistry::State;

namespace {

// Names of the two screens in the registry. The open, get and state calls below take one of these
// or "zmist", the screen with the contents.
const QString lesson = QStringLiteral("s_r_sm");
const QString exercises = QStringLiteral("s_r_sm_vpr");

// Text as a reader sees it. Rich text is parsed as a document and read back, so tags fall away and
// entities turn into characters; other text comes back unchanged.
QString plainText(const QLabel* label)
{
    // Only a label set explicitly to rich text is parsed. One left on Qt's automatic detection
    // would come back with its markup and fail a comparison with plain words.
    if (label->textFormat() != Qt::RichText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

} // namespace

class TestSyntax : public Pages {
    Q_OBJECT

    bool visible(const QString& label) { return shown(get(exercises, label)); }
    // The option must exist on the exercise page, since the pointer is used at once. The cast to
    // QAbstractButton lets one helper serve stand-alone options and array members alike.
    bool checked(const QString& option) { return get<QAbstractButton>(exercises, option)->isChecked(); }

    // Where a control stands in its screen.
    QRect place(const QString& screen, const QString& name)
    {
        // Mapping to the window's origin gives controls with different parents one coordinate
        // system, so their rectangles can be compared. On a scrolled page the result moves with
        // the frame. A control that is not found gives an empty rectangle.
        QWidget* w = get(screen, name);
        return w ? QRect(w->mapTo(w->window(), QPoint()), w->size()) : QRect();
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so answers,
    // dots and scroll positions from one run cannot reach the next. The new registry is built
    // before the assignment lets go of the old one.
    void init() { registry = std::make_unique<ScreenRegistry>(textbookCatalogue()); }

    // ---------------------------------------------------------------- the lesson

    void theContentsEntryOpensTheLesson()
    {
        // The entry is a control of the contents screen, so that screen has to be open before the
        // entry can be fetched and clicked.
        QVERIFY(open("zmist"));
        auto* entry = get<QAbstractButton>("zmist", "Option1(9)");
        QCOMPARE(entry->text(), QStringLiteral("синтаксична роль"));
        click(entry);
        QCOMPARE(state(lesson), State::Visible);
        QCOMPARE(state("zmist"), State::Visible);
        // Another entry hides it again.
        click(get("zmist", "Option1(10)"));
        // Hidden, not None: a screen that was opened and then put away stays alive in the
        // registry, while None is what a screen has before it is first opened.
        QCOMPARE(state(lesson), State::Hidden);
    }

    // "вправи" stands left of "зміст", which holds the focus; there is no "далі".
    void theLessonsTwoButtons()
    {
        QWidget* page = open(lesson);
        QVERIFY(page);
        // QApplication::focusWidget() gives null while no window of the program is active, so the
        // focus checks below need the page activated first.
        QVERIFY(activated(page));
        auto* exercisesButton = get<QAbstractButton>(lesson, "Command2");
        auto* contents = get<QAbstractButton>(lesson, "Command1");
        QCOMPARE(exercisesButton->text(), QStringLiteral("вправи"));
        QCOMPARE(contents->text(), QStringLiteral("зміст"));
        // QRect::right() is the last column inside the rectangle, so the strict comparison means
        // that the two buttons share no column.
        QVERIFY(place(lesson, "Command2").right() < place(lesson, "Command1").left());
        // The search goes through all levels of child widgets, so a count of two rules out a
        // further button anywhere on the page.
        QCOMPARE(page->findChildren<QAbstractButton*>().size(), 2);

        QCOMPARE(QApplication::focusWidget(), contents);
        // Two Tabs lead from the contents button to the exercises button and back, which shows
        // that nothing else on the page takes part in the Tab order.
        key(contents, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exercisesButton);
        key(exercisesButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), contents);
    }

    // The content frame is a one-member array, a little wider than the window.
    void theLessonsFrame()
    {
        QWidget* page = open(lesson);
        QVERIFY(page);
        QWidget* frame = get(lesson, "Frame1(0)");
        QVERIFY(frame);
        // A member of an array answers only to its name with the index, even when it is the sole
        // member; the bare name must find nothing.
        QVERIFY(!get(lesson, "Frame1"));
        // Integer division gives 633 by 449 pixels for the frame and 631 by 451 for the page, so
        // the frame is two pixels wider and two pixels shorter than its window.
        QCOMPARE(frame->size(), QSize(9495 / 15, 6735 / 15));
        QCOMPARE(page->size(), QSize(9465 / 15, 6765 / 15));
        QVERIFY(frame->width() > page->width());
    }

    // The rows differ in whether another screen stays visible once the lesson is gone, which
    // decides whether noScreenVisible is sent.
    void theContentsButtonHidesTheLessonAlone_data()
    {
        QTest::addColumn<bool>("contentsOpen");
        QTest::newRow("over the contents") << true;
        QTest::newRow("alone") << false;
    }

    void theContentsButtonHidesTheLessonAlone()
    {
        QFETCH(bool, contentsOpen);
        QSignalSpy ended(registry.get(), &ScreenRegistry::noScreenVisible);
        if (contentsOpen)
            QVERIFY(open("zmist"));
        QVERIFY(open(lesson));
        click(get(lesson, "Command1"));
        QCOMPARE(state(lesson), State::Hidden);
        QCOMPARE(state("zmist"), contentsOpen ? State::Visible : State::None);
        // With nothing left on view, the program ends.
        QTRY_COMPARE(ended.count(), contentsOpen ? 0 : 1);
    }

    void theLessonAndItsExercisesOpenAndCloseEachOther()
    {
        QVERIFY(open(lesson));
        click(get(lesson, "Command2"));
        QCOMPARE(state(exercises), State::Visible);
        QCOMPARE(state(lesson), State::Visible);
        // Kept to compare with the page after it is reopened: the same pointer shows that the
        // registry brings back the hidden page instead of building a new one.
        QWidget* page = registry->live(exercises);

        auto* back = get<QAbstractButton>(exercises, "Command1");
        QCOMPARE(back->text(), QStringLiteral("повернутися"));
        click(back);
        QCOMPARE(state(exercises), State::Hidden);
        QCOMPARE(state(lesson), State::Visible);

        // The lesson's contents button leaves the exercise page open.
        click(get(lesson, "Command2"));
        QCOMPARE(registry->live(exercises), page);
        click(get(lesson, "Command1"));
        QCOMPARE(state(lesson), State::Hidden);
        QCOMPARE(state(exercises), State::Visible);
        // None shows that the contents were not opened at any step, not even by the lesson's
        // contents button.
        QCOMPARE(state("zmist"), State::None);
    }

    // Each role's line ends in its key term, dark red.
    void theLessonNamesTheFiveRoles_data()
    {
        // The term repeats the end of the line with its full stop, because the full stop lies
        // inside the coloured span as well.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("term");
        QTest::newRow("підмет") << "У реченнях іменник найчастіше виступає підметом." << "підметом.";
        QTest::newRow("додаток") << "Найпоширенішим іменник виступає у ролі другорядного члена речення - додатка."
                                 << "додатка.";
        QTest::newRow("означення") << "Також іменники виступають у ролі означення." << "означення.";
        QTest::newRow("обставина") << "Іменники часто виступають обставиною." << "обставиною.";
        QTest::newRow("присудок") << "Але може бути й присудком." << "присудком.";
    }

    void theLessonNamesTheFiveRoles()
    {
        QFETCH(QString, line);
        QFETCH(QString, term);
        QWidget* page = open(lesson);
        QVERIFY(page);
        // The label is found by its visible text, not by its name, so labels may be renamed
        // freely. If several carried the same line, the last one found would be used.
        QLabel* found = nullptr;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (plainText(label) == line)
                found = label;
        }
        QVERIFY2(found, qPrintable(line));
        // This matches the raw markup: the colour must be the last property of the style, and the
        // span must close right after the term. A change in the order of the properties fails the
        // test even if the page looks the same.
        const QString dark = QStringLiteral("color:#c00000\">") + term + QStringLiteral("</span>");
        QVERIFY2(found->text().contains(dark), qPrintable(found->text()));
    }

    // The nouns that play each role stand out in the examples, bold italic black.
    void theExamplesMarkTheNounsInTheirRoles()
    {
        QWidget* page = open(lesson);
        QVERIFY(page);
        // The texts of all labels are joined, so a noun may be marked in whichever label holds its
        // example.
        QString all;
        for (QLabel* label : page->findChildren<QLabel*>())
            all += label->text();
        // Each entry has to fill a single span from end to end. "морем, долом і горою" therefore
        // needs one span around the whole phrase, and "поле" is not satisfied by the span of
        // "полем", because the closing tag must follow at once.
        for (const char* noun : {"роси", "бджоли", "поле", "паски", "Шевченка", "Тичини", "полем",
                                 "морем, долом і горою", "у похід", "неповторність", "дотик"}) {
            const QString marked = QStringLiteral("font-weight:700; font-style:italic; color:#000000\">")
                                   + QString::fromUtf8(noun) + QStringLiteral("</span>");
            QVERIFY2(all.contains(marked), noun);
        }
    }

    // ---------------------------------------------------------------- the exercise page at start

    void thePageStartsBlank()
    {
        QWidget* page = open(exercises);
        QVERIFY(page);
        const QList<VerdictLabel*> labels = page->findChildren<VerdictLabel*>();
        // Block 1 has 5 labels, block 2 has 4 rows of 5, and block 3 has 5 pairs: 5 + 20 + 10 =
        // 35. The test on isHidden() below looks at each label's own state, whether or not its
        // parents are on view.
        QCOMPARE(labels.size(), 35);
        for (VerdictLabel* label : labels)
            QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
        const QList<QRadioButton*> options = page->findChildren<QRadioButton*>();
        // 5 options in block 1 and 4 arrays of 5 in block 2. A page at its start has no dot at
        // all, so no option counts as answered.
        QCOMPARE(options.size(), 25);
        for (QRadioButton* option : options)
            QVERIFY(!option->isChecked());
        auto* bar = get<QScrollBar>(exercises, "VScroll1");
        QCOMPARE(bar->maximum(), 11767);
        // 10215 / 15 is 681, and 20480 / 15 is cut down from 1365.33 to 1365.
        QCOMPARE(get(exercises, "Frame1")->size(), QSize(10215 / 15, 20480 / 15));
        QCOMPARE(QApplication::focusWidget(), bar);
    }

    void theTextsOfThePage_data()
    {
        // Texts are compared letter for letter. The spellings that some row names point out and
        // the two blanks in Label27 are part of what is expected, so changing them on the page
        // fails the row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1" << "Плюс завдання";
        QTest::newRow("Label2") << "Label2" << "Прочитайте уважно текст, визначте синтаксичну роль іменника.";
        QTest::newRow("Label4") << "Label4" << "У тексті іменники виступають у ролі:";
        QTest::newRow("Label5") << "Label5" << "Мовне протиборство";
        QTest::newRow("Label6") << "Label6" << "Прочитайте речення, дайте відповідь на питання.";
        QTest::newRow("Label7") << "Label7"
                                << "Колібрі - єдиний птах, який може нерухомо висіти в повітрі і навіть літати в "
                                   "зворотному напрямку.";
        QTest::newRow("Label20") << "Label20" << "Знак рівності";
        QTest::newRow("Label21 with ченом")
            << "Label21" << "З'ясуйте, яким ченом речення виступає іменник школа. Встановіть відповідність.";
        QTest::newRow("Label22") << "Label22" << "Якщо іменник у реченні виступає підметом, - поставте цифру 1,";
        QTest::newRow("Label23") << "Label23" << "присудком - 2, додатком - 3, означенням - 4, обставиною - 5.";
        QTest::newRow("Label24 with хопців") << "Label24" << "1. Служба в армії для хопців - це друга школа.";
        QTest::newRow("Label25") << "Label25" << "2. Діти люблять свою чупурненьку школу.";
        QTest::newRow("Label26") << "Label26" << "3. Будинок школи - окраса селища.";
        QTest::newRow("Label27 two blanks") << "Label27" << "4. У школі  працюють гуртки художньої самодіяльності.";
        QTest::newRow("Label28") << "Label28" << "5. Моя школа розташована у мальовничому парку.";
        // Fills the gap between Label7 and Label20: each item owns three labels in a row, starting
        // at 8 + 3 * item. Item 2 starts at 14, so Label14 is "Іменник", Label15 is "в повітрі"
        // and Label16 is the rest of the line.
        for (int item = 0; item < 4; ++item) {
            const char* nouns[] = {"колібрі", "птах", "в повітрі", "в напрямку"};
            const int first = 8 + 3 * item;
            QTest::addRow("Label%d", first) << QStringLiteral("Label%1").arg(first) << "Іменник";
            QTest::addRow("Label%d", first + 1) << QStringLiteral("Label%1").arg(first + 1) << nouns[item];
            QTest::addRow("Label%d", first + 2) << QStringLiteral("Label%1").arg(first + 2)
                                                << "у реченні виконує роль";
        }
    }

    void theTextsOfThePage()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QVERIFY(open(exercises));
        auto* label = get<QLabel>(exercises, name);
        QVERIFY(label);
        // plainText lets one table cover plain and rich labels, since only the words count here;
        // colours and fonts have a test of their own.
        QCOMPARE(plainText(label), text);
    }

    // The reading text opens with five blanks.
    void theReadingTextOpensWithAnIndent()
    {
        QVERIFY(open(exercises));
        // The stored text is read without plainText, because parsing as HTML would collapse a run
        // of ordinary blanks. Starting with five blanks but not with six means exactly five.
        const QString text = get<QLabel>(exercises, "Label3")->text();
        QVERIFY(text.startsWith(QStringLiteral("     ")));
        QVERIFY(!text.startsWith(QStringLiteral("      ")));
    }

    // ---------------------------------------------------------------- block 1

    // Every option shows its own label for good, whatever was clicked before.
    void theFiveOptionsKeepTheirVerdicts()
    {
        QVERIFY(open(exercises));
        struct Case {
            const char* option;
            const char* caption;
            const char* label;
            const char* verdict;
        };
        // One row per option, in the order of the clicks. Labels beginning with p say "правильно"
        // and those beginning with n say "неправильно", here and in the other blocks.
        const Case cases[] = {
            {"Option1(0)", "підмета", "p11", "правильно"},
            {"Option2", "присудка", "n12", "неправильно"},
            {"Option3", "додатка", "p13", "правильно"},
            {"Option4", "означення", "n14", "неправильно"},
            {"Option5", "обставини", "p15", "правильно"},
        };
        // Grows by one label with each click. After the third, p11, n12 and p13 must be visible,
        // while n14 and p15 must still be hidden.
        QStringList shownSoFar;
        for (const Case& c : cases) {
            auto* option = get<QAbstractButton>(exercises, c.option);
            QCOMPARE(option->text(), QString::fromUtf8(c.caption));
            click(option);
            shownSoFar << c.label;
            QCOMPARE(get<QLabel>(exercises, c.label)->text(), QString::fromUtf8(c.verdict));
            for (const Case& other : cases)
                QCOMPARE(visible(other.label), shownSoFar.contains(other.label));
            // The dot, unlike the labels, moves: only the option just clicked is checked. The
            // names are compared as pointers, which works because both sides come from the same
            // table and no option occurs twice in it.
            for (const Case& other : cases)
                QCOMPARE(checked(other.option), other.option == c.option);
        }
        // Clicking a right option again after a wrong one hides nothing.
        click(get(exercises, "Option2"));
        click(get(exercises, "Option1(0)"));
        for (const Case& c : cases)
            QVERIFY(visible(c.label));
    }

    // "підмета", "додатка", "обставини" on the first row; "присудка" and
    // "означення" under the first two; each label right of its option, but
    // that of "обставини", under it.
    void theOptionsStandInTwoRows()
    {
        QWidget* page = open(exercises);
        QVERIFY(page);
        // The labels start hidden, and a hidden widget's geometry may not be settled yet, so all
        // are shown before anything is measured.
        for (QWidget* label : page->findChildren<VerdictLabel*>())
            label->show();
        // The numbers run down the columns first: the upper row holds Option1(0), Option3 and
        // Option5, the lower one Option2 and Option4. keyboardOrder relies on the numbers, not on
        // the rows.
        const QRect subject = place(exercises, "Option1(0)");
        const QRect object = place(exercises, "Option3");
        const QRect adverbial = place(exercises, "Option5");
        const QRect predicate = place(exercises, "Option2");
        const QRect attribute = place(exercises, "Option4");
        QCOMPARE(object.center().y(), subject.center().y());
        QCOMPARE(adverbial.center().y(), subject.center().y());
        QVERIFY(subject.right() < object.left() && object.right() < adverbial.left());
        QVERIFY(predicate.top() > subject.bottom());
        QCOMPARE(attribute.center().y(), predicate.center().y());
        QCOMPARE(predicate.left(), subject.left());
        QCOMPARE(attribute.left(), object.left());
        // Under the picture.
        QVERIFY(subject.top() > place(exercises, "Image3").bottom());

        // Each entry holds an option and its label, split at the blank. The label must start right
        // of the option and span its middle height, so the two need not be equally tall to count
        // as one line.
        for (const char* pair : {"Option1(0) p11", "Option3 p13", "Option2 n12", "Option4 n14"}) {
            const QStringList names = QString::fromLatin1(pair).split(QLatin1Char(' '));
            const QRect option = place(exercises, names[0]);
            const QRect label = place(exercises, names[1]);
            QVERIFY2(label.left() > option.right() && label.top() < option.center().y()
                         && label.bottom() > option.center().y(),
                     pair);
        }
        const QRect p15 = place(exercises, "p15");
        QVERIFY(p15.top() >= adverbial.bottom());
        // The two conditions together mean that the label and its option overlap horizontally, so
        // the label stands below it and not off to one side.
        QVERIFY(p15.left() < adverbial.right() && p15.right() > adverbial.left());
    }

    // ---------------------------------------------------------------- block 2

    void eachArrayShowsTheClickedMembersLabel_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("labels");
        // Index of the right member, which is also the place of the p label in the row: for "птах"
        // it is 1, and labels[1] is "p22".
        QTest::addColumn<int>("right");
        const QStringList roles{"підмета", "присудка", "додатка", "означення", "обставини"};
        QTest::newRow("колібрі") << "Option6" << roles << QStringList{"p21", "n21a", "n21b", "n21c", "n21d"} << 0;
        QTest::newRow("птах") << "Option7" << roles << QStringList{"n22a", "p22", "n22b", "n22c", "n22d"} << 1;
        QTest::newRow("в повітрі") << "Option8"
                                   << QStringList{"підмета", "присудка", "додатка", "означення", "обствини"}
                                   << QStringList{"n23a", "n23b", "n23c", "n23d", "p23"} << 4;
        QTest::newRow("в напрямку") << "Option9" << roles << QStringList{"n24a", "n24b", "n24c", "n24d", "p24"}
                                    << 4;
    }

    void eachArrayShowsTheClickedMembersLabel()
    {
        QFETCH(QString, array);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, labels);
        QFETCH(int, right);
        QVERIFY(open(exercises));
        // From the last member back to the first, so that each click moves the verdict.
        for (int member = 4; member >= 0; --member) {
            // Builds the member's name from array and index, such as "Option6(4)" for the first
            // click of the first row.
            auto* option = get<QAbstractButton>(exercises, QStringLiteral("%1(%2)").arg(array).arg(member));
            QVERIFY(option);
            QCOMPARE(option->text(), captions[member]);
            click(option);
            // Exactly one of the five labels may be visible. For "колібрі", member 4 shows n21d
            // alone, member 3 then replaces it with n21c, and so on down to p21. In block 1
            // earlier labels would have stayed.
            for (int i = 0; i < labels.size(); ++i)
                QCOMPARE(visible(labels[i]), i == member);
            QCOMPARE(get<QLabel>(exercises, labels[member])->text(),
                     member == right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        }
    }

    void aWrongAnswerGivesWayToTheRightOne()
    {
        QVERIFY(open(exercises));
        // Member 1 of Option6 brings up n21a; member 0 must then take it away as well as show p21.
        click(get(exercises, "Option6(1)"));
        QVERIFY(visible("n21a"));
        QVERIFY(!visible("p21"));
        click(get(exercises, "Option6(0)"));
        QVERIFY(!visible("n21a"));
        QVERIFY(visible("p21"));
    }

    // Each stack stands under the middle of its row of options.
    void theStacksStandUnderTheirRows()
    {
        QWidget* page = open(exercises);
        QVERIFY(page);
        for (QWidget* label : page->findChildren<VerdictLabel*>())
            label->show();
        const QStringList stacks{"p21", "p22", "p23", "p24"};
        // Item 0 ties Option6 to the stack of p21, with Label11 as the next question line; item 2
        // ties Option8 to p23 and Label17. Item 3 is the last, so nothing is checked below it.
        for (int item = 0; item < 4; ++item) {
            const QString array = QStringLiteral("Option%1").arg(6 + item);
            const QRect first = place(exercises, array + "(0)");
            const QRect last = place(exercises, array + "(4)");
            QCOMPARE(first.center().y(), last.center().y());
            // The stack is reached through the parent of its right label, and the cast proves that
            // this parent really is a VerdictStack.
            QWidget* spot = get(exercises, stacks[item])->parentWidget();
            QVERIFY(qobject_cast<VerdictStack*>(spot));
            // Mapped to the page, while place() maps to the window. The two can be compared
            // because the page is itself the window.
            const QRect stack(spot->mapTo(page, QPoint()), spot->size());
            QVERIFY(stack.top() > first.bottom());
            // The row's middle lies halfway between the left edge of its first option and the
            // right edge of its last. Three pixels of play absorb rounding.
            QVERIFY(qAbs(stack.center().x() - (first.left() + last.right()) / 2) <= 3);
            // Above the next question line.
            if (item < 3)
                QVERIFY(stack.bottom() < place(exercises, QStringLiteral("Label%1").arg(11 + 3 * item)).top());
        }
    }

    // All 25 options are one group: a dot in block 2 clears the dot of block 1,
    // and the labels shown stay.
    void onePageOneOptionGroup()
    {
        QVERIFY(open(exercises));
        click(get(exercises, "Option3"));
        click(get(exercises, "Option8(4)"));
        QVERIFY(!checked("Option3"));
        QVERIFY(checked("Option8(4)"));
        QVERIFY(visible("p13"));
        QVERIFY(visible("p23"));
        // The dot now moves between two arrays of block 2. p23 stays, because only a click within
        // its own array replaces it.
        click(get(exercises, "Option9(2)"));
        QVERIFY(!checked("Option8(4)"));
        QVERIFY(visible("p23"));
        QVERIFY(visible("n24c"));
        // The way back, from block 2 to block 1, has to clear the dot too and again leave the
        // label shown.
        click(get(exercises, "Option4"));
        QVERIFY(!checked("Option9(2)"));
        QVERIFY(visible("n24c"));
    }

    // ---------------------------------------------------------------- block 3

    void typedAnswersAreComparedWhole_data()
    {
        // The right answers for Text1 to Text5 are 2, 3, 4, 5 and 1. The other rows show that
        // nothing is trimmed or interpreted: a full stop, a blank before or after, or the number
        // as a word makes the answer wrong.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1: 2") << "Text1" << "2" << "p31" << "n31" << true;
        QTest::newRow("1: 2.") << "Text1" << "2." << "p31" << "n31" << false;
        QTest::newRow("1: blank 2") << "Text1" << " 2" << "p31" << "n31" << false;
        QTest::newRow("1: два") << "Text1" << "два" << "p31" << "n31" << false;
        QTest::newRow("1: 1") << "Text1" << "1" << "p31" << "n31" << false;
        QTest::newRow("2: 3") << "Text2" << "3" << "p32" << "n32" << true;
        QTest::newRow("2: 2") << "Text2" << "2" << "p32" << "n32" << false;
        QTest::newRow("3: 4") << "Text3" << "4" << "p33" << "n33" << true;
        QTest::newRow("3: 3") << "Text3" << "3" << "p33" << "n33" << false;
        QTest::newRow("4: 5") << "Text4" << "5" << "p34" << "n34" << true;
        QTest::newRow("4: 4") << "Text4" << "4" << "p34" << "n34" << false;
        QTest::newRow("5: 1") << "Text5" << "1" << "p35" << "n35" << true;
        QTest::newRow("5: 5") << "Text5" << "5" << "p35" << "n35" << false;
        QTest::newRow("5: 1 blank") << "Text5" << "1 " << "p35" << "n35" << false;
    }

    void typedAnswersAreComparedWhole()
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
        // Checked before the verdicts, to be sure that the box took every character, blanks
        // included; otherwise a verdict could belong to another text than the one in the row.
        QCOMPARE(edit->text(), answer);
        // Exactly one label of the pair is visible after typing, the right one or the wrong one.
        QCOMPARE(visible(right), accepted);
        QCOMPARE(visible(wrong), !accepted);
        QCOMPARE(get<QLabel>(exercises, right)->text(), QStringLiteral("правильно"));
        QCOMPARE(get<QLabel>(exercises, wrong)->text(), QStringLiteral("неправильно"));
    }

    void anEmptiedBoxIsWrong()
    {
        QVERIFY(open(exercises));
        auto* box = get<QLineEdit>(exercises, "Text1");
        // Something must be typed first: an untouched box shows neither label, while one that was
        // filled and then emptied counts as a wrong answer.
        type(box, "2");
        QVERIFY(visible("p31"));
        erase(box);
        QCOMPARE(box->text(), QString());
        QVERIFY(!visible("p31"));
        QVERIFY(visible("n31"));
    }

    // Small boxes at the left of their sentences, the pair right after each.
    void theRowsOfBlockThree()
    {
        QWidget* page = open(exercises);
        QVERIFY(page);
        for (int i = 1; i <= 5; ++i) {
            const QRect box = place(exercises, QStringLiteral("Text%1").arg(i));
            // 375 / 15 by 285 / 15 is 25 by 19 pixels.
            QCOMPARE(box.size(), QSize(375 / 15, 285 / 15));
            // Box i belongs to Label23 + i, so Text1 stands before Label24 and Text5 before
            // Label28.
            const QRect sentence = place(exercises, QStringLiteral("Label%1").arg(23 + i));
            QVERIFY(box.right() < sentence.left());
            QVERIFY(box.top() < sentence.center().y() && box.bottom() > sentence.center().y());
            auto* right = get(exercises, QStringLiteral("p3%1").arg(i));
            // Shown so that it has a settled place to measure; the p label alone stands for the
            // pair here.
            right->show();
            const QRect pair = place(exercises, right->objectName());
            QVERIFY(pair.left() > sentence.right());
            // With the check above, the distance is 1 to 29. As right() is the sentence's last
            // column, that leaves between 0 and 28 free pixels.
            QVERIFY(pair.left() - sentence.right() < 30);
        }
    }

    // ---------------------------------------------------------------- keys, scroll and what the page keeps

    // The bar first, then the options in the order of their names (between
    // the rows of block 1), the boxes and the back button. Tab enters the
    // options at the first and leaves them for the boxes; the arrow keys go
    // from option to option in the same order.
    void keyboardOrder()
    {
        QWidget* page = open(exercises);
        QVERIFY(page);
        QStringList expected{"VScroll1", "Option1(0)", "Option2", "Option3", "Option4", "Option5"};
        for (int array = 6; array <= 9; ++array) {
            for (int member = 0; member <= 4; ++member)
                expected << QStringLiteral("Option%1(%2)").arg(array).arg(member);
        }
        for (int i = 1; i <= 5; ++i)
            expected << QStringLiteral("Text%1").arg(i);
        expected << "Command1";

        QWidget* first = get(exercises, "VScroll1");
        QCOMPARE(focusChain(first, page), expected);

        QVERIFY(activated(page));
        QCOMPARE(QApplication::focusWidget(), first);
        key(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option1(0)"));
        // Down from "підмета" goes to "присудка" on the row below, then back up to "додатка".
        const QStringList walked{"Option2", "Option3", "Option4", "Option5", "Option6(0)"};
        for (const QString& next : walked) {
            key(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
            QVERIFY(checked(next));
        }
        QVERIFY(visible("n12") && visible("n14") && visible("p13") && visible("p15") && visible("p21"));
        QVERIFY(!visible("p11"));
        key(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option5"));
        // Tab leaves the options for the boxes, the back button and the bar.
        for (const QString& next : {"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "VScroll1"}) {
            key(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

    void theFrameFollowsTheBar()
    {
        QVERIFY(open(exercises));
        auto* bar = get<QScrollBar>(exercises, "VScroll1");
        QWidget* frame = get(exercises, "Frame1");
        // A real click on the arrow at the bar's end, so the size of one step is tested along with
        // the movement.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, scrollPart(bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(bar->value(), 5000);
        // The frame moves up by the bar's value divided by 15, cut toward zero: 5000 gives 333. At
        // the maximum, 11767 gives 784.
        QCOMPARE(frame->y(), -333);
        bar->setValue(bar->maximum());
        QCOMPARE(frame->y(), -11767 / 15);
    }

    void thePageKeepsEverythingWhileHidden()
    {
        QVERIFY(open(lesson));
        click(get(lesson, "Command2"));
        // Taken before the page is hidden, so that the check after reopening can tell the same
        // page from a rebuilt one.
        QWidget* page = registry->live(exercises);
        click(get(exercises, "Option4"));
        click(get(exercises, "Option7(1)"));
        type(get(exercises, "Text3"), "4");
        auto* bar = get<QScrollBar>(exercises, "VScroll1");
        bar->setValue(5000);
        click(get(exercises, "Command1"));
        QCOMPARE(state(exercises), State::Hidden);
        click(get(lesson, "Command2"));
        QCOMPARE(registry->live(exercises), page);
        QVERIFY(visible("n14"));
        QVERIFY(visible("p22"));
        // Option4 lost its dot when Option7(1) was clicked, as all options form one group. So only
        // the later one is expected to be checked, although the labels of both must survive.
        QVERIFY(checked("Option7(1)"));
        QCOMPARE(get<QLineEdit>(exercises, "Text3")->text(), QStringLiteral("4"));
        QVERIFY(visible("p33"));
        QCOMPARE(bar->value(), 5000);
    }

    // Verdicts in their colours, titles brown, option captions bold.
    void theLooksOfThePage_data()
    {
        // The rows take samples of each kind of control, not every control. p labels are blue and
        // n labels red, both bold italic.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("p11") << "p11" << QColor(0x00, 0x00, 0xC0) << true << true;
        QTest::newRow("n14") << "n14" << QColor(0xC0, 0x00, 0x00) << true << true;
        QTest::newRow("n23d") << "n23d" << QColor(0xC0, 0x00, 0x00) << true << true;
        QTest::newRow("p35") << "p35" << QColor(0x00, 0x00, 0xC0) << true << true;
        QTest::newRow("title") << "Label5" << QColor(0x80, 0x40, 0x00) << true << true;
        QTest::newRow("instruction") << "Label23" << QColor(0, 0, 0) << true << false;
        QTest::newRow("question") << "Label4" << QColor(0, 0, 0) << true << true;
        QTest::newRow("noun") << "Label15" << QColor(0, 0, 0) << true << true;
        QTest::newRow("question line") << "Label16" << QColor(0, 0, 0) << false << false;
        QTest::newRow("sentence") << "Label27" << QColor(0, 0, 0) << false << false;
        QTest::newRow("option") << "Option8(4)" << QColor(0, 0, 0) << true << false;
        QTest::newRow("stand-alone option") << "Option1(0)" << QColor(0, 0, 0) << true << false;
    }

    void theLooksOfThePage()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QVERIFY(open(exercises));
        QWidget* w = get(exercises, name);
        QVERIFY(w);
        // Reads the widget's own palette and font, which a hidden verdict label has too, so
        // nothing needs to be clicked first. Colours set inside a label's markup would not show up
        // here.
        QCOMPARE(w->palette().color(QPalette::WindowText), colour);
        QCOMPARE(w->font().bold(), bold);
        QCOMPARE(w->font().italic(), italic);
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc file is
// included after the class because a Q_OBJECT class defined in a .cpp file needs its generated
// code in the same unit.
QTEST_MAIN(TestSyntax)
#include "tst_syntax.moc"
