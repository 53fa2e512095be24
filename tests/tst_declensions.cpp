// The declensions lesson and its exercise page: the lesson's texts with their
// two alphabets of numerals, its link labels and buttons; the show-once ticks,
// the paired declension and group lists, the option rows of one group, the
// odd-word boxes, the genitive lists, and what the page keeps.
#include "support.h"

#include "controls.h"
#include "units.h"

#include <QCheckBox>

using namespace support;

namespace {

// These names serve as catalogue keys: open(), screen() and state() are called with them, and the
// data tables below list them as the screens expected to be visible or hidden.
const QString lesson = QStringLiteral("vidmina");
const QString exercises = QStringLiteral("vidmina_vpr");

// The Roman numerals of these pages come in two alphabets: "І" is the Cyrillic
// letter (U+0406), "I" and "V" are Latin.
const QString cyrI = QStringLiteral("\u0406");

// The lesson and its exercise page as they are; the screens they lead to as stand-ins.
Catalogue testCatalogue() { return textbookWithStandIns({"I_v", "II_v", "III_v", "IV_v", "sp_tv"}); }

// The label with exactly this text, if the screen holds one.
QLabel* labelWithText(QWidget* screen, const QString& text)
{
    // The comparison is exact, so leading, doubled and trailing blanks count. A second label with
    // the same text turns the result into nullptr, just as no label does. A caller's QVERIFY
    // therefore fails on an ambiguous text instead of testing whichever label came first.
    QLabel* found = nullptr;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->text() == text) {
            if (found)
                return nullptr;
            found = label;
        }
    }
    return found;
}

// The rows of the exercise page, as the page gives them.
struct CheckRow {
    // The strings are UTF-8 literals. The fields name the check box, the word beside it, whether
    // ticking it is a right answer, and the one verdict label that the tick shows.
    const char* box;
    const char* word;
    bool right;
    const char* label;
};
// The rows run down the left column and then down the right one, and the number in a label follows
// that position, not the box's number. "Check11" is the sixth row and has "p6", while "Check6" is
// the seventh and has "np7". A label starts with "p" where the tick is right and with "np" where
// it is wrong.
const CheckRow checkRows[] = {
    {"Check1", "Сибір", false, "np1"},    {"Check2", "шосе", true, "p2"},     {"Check3", "поле", false, "np3"},
    {"Check4", "журі", true, "p4"},       {"Check5", "веселощі", true, "p5"}, {"Check11", "ДАІ", true, "p6"},
    {"Check6", "вірність", false, "np7"}, {"Check7", "ООН", true, "p8"},      {"Check8", "таксі", true, "p9"},
    {"Check9", "лінощі", true, "p10"},    {"Check10", "Гагри", true, "p11"},  {"Check12", "поезія", false, "np12"},
};

// There is one stack for each option array, and an entry's index is the index of the option that
// shows it. The single entry starting with "p" marks the right option: optionLabels[0][1] is
// "p31", so Option1(1) is the right answer of its row. The last stack belongs to the array
// Option8, hence the step from 36 to 38.
const QStringList optionLabels[] = {
    {"np31a", "p31", "np31b", "np31c", "np31d"}, {"np32a", "np32b", "np32c", "np32d", "p32"},
    {"np33a", "p33", "np33b", "np33c", "np33d"}, {"np34a", "np34b", "p34", "np34c", "np34d"},
    {"np35a", "p35", "np35b", "np35c", "np35d"}, {"np36a", "np36b", "np36c", "np36d", "p36"},
    {"np38a", "np38b", "np38c", "p38", "np38d"},
};

// Every verdict label of the exercise page.
QStringList verdictNames()
{
    // The order built here is the order in which showing() reports labels, so every expected list
    // with more than one name has to follow it. It yields 12 + 9 * 4 + 7 * 5 + 4 * 2 + 7 * 2 = 105
    // names.
    QStringList names;
    for (const CheckRow& r : checkRows)
        names << r.label;
    // Each of the nine rows of block 2 has two lists and so two pairs of verdicts: p and np for
    // the declension, pp and npp for the group.
    for (int i = 21; i <= 29; ++i)
        names << QStringLiteral("p%1").arg(i) << QStringLiteral("np%1").arg(i) << QStringLiteral("pp%1").arg(i)
              << QStringLiteral("npp%1").arg(i);
    for (const QStringList& stack : optionLabels)
        names << stack;
    // In blocks 4 and 5 the wrong verdict has the prefix "n" alone, not "np". The first letter
    // still tells right from wrong for all the names.
    for (int i = 41; i <= 44; ++i)
        names << QStringLiteral("p%1").arg(i) << QStringLiteral("n%1").arg(i);
    for (int i = 51; i <= 57; ++i)
        names << QStringLiteral("p%1").arg(i) << QStringLiteral("n%1").arg(i);
    return names;
}

} // namespace

// Most tests reach the exercise page through page(), act on its controls and compare showing()
// with the full list of verdicts expected. Since init() replaces the registry before each test
// function and each data row, a row starts without the answers of the one before, and rows can run
// singly or in another order.
class TestDeclensions : public Pages {
    Q_OBJECT

    // The exercise page as the pupil reaches it: from the lesson's "вправи".
    Screen* page()
    {
        // While the page is visible it is returned as it stands, so the many calls within one test
        // do not click through the lesson again. If it is hidden or was not opened yet, the call
        // opens it, which changes the state of the screens.
        if (Screen* s = screen(exercises); s && s->isVisible())
            return s;
        open(lesson);
        click(control<QAbstractButton>(screen(lesson), "Command2"));
        Screen* s = screen(exercises);
        // A page that is missing or fails onView() gives nullptr, so tests check page() with
        // QVERIFY before they rely on it.
        if (!s || !onView(s))
            return nullptr;
        return s;
    }

    // This overload hides the one in the base class, so the qualified name is needed to reach the
    // version that takes a screen. Each call goes through page(): used while the page is hidden,
    // it would bring the page back. Code that looks at the hidden page has to use control() or
    // state().
    template <typename T = QWidget>
    T* get(const QString& name) { return Pages::get<T>(page(), name); }

    bool labelShown(const QString& name) { return shown(control<QLabel>(page(), name)); }

    // The verdict labels of the page that can be seen.
    QStringList showing()
    {
        // Every verdict label is looked at, not just those of one row. Comparing the result with a
        // single name therefore also proves that the other 104 labels are out of sight.
        QStringList names;
        for (const QString& name : verdictNames()) {
            if (labelShown(name))
                names << name;
        }
        return names;
    }

private slots:
    // Qt Test calls init() before every test function and every data row. The new registry is
    // complete before the assignment lets go of the old one, so for a moment both exist.
    void init() { registry = std::make_unique<ScreenRegistry>(testCatalogue()); }

    // ---------------------------------------------------------------- the windows

    // The lesson's frame reaches below its window; its buttons stand where
    // they are seen.
    void windows_data()
    {
        using enum WindowColumn;
        // The values streamed into each row below must come in this order and with matching types:
        // the name, the two sizes, then the maximum as an int.
        windowColumns({Name, Client, Frame, Max});
        // Twips over 15: 9300 x 6675 and 9255 x 6735; 10620 x 7995 and 10335 x 24420.
        QTest::newRow("lesson") << lesson << QSize(620, 445) << QSize(617, 449) << -1;
        QTest::newRow("exercises") << exercises << QSize(708, 533) << QSize(689, 1628) << 15767;
    }

    void windows() { checkWindow(); }

    void pictures_data()
    {
        pictureColumns();
        QTest::newRow("professor") << lesson << "Image1" << QSize(113, 129);   // 1695 x 1935
        QTest::newRow("owl") << exercises << "Image1" << QSize(185, 217);      // 2775 x 3255
        // Image1 is the owl, so the pencils start at 2. The format string gives each row its own
        // name, "pencils 2" to "pencils 6", and the twips divided by 15 give the size: 735 / 15 =
        // 49 and 855 / 15 = 57.
        for (int i = 2; i <= 6; ++i)                                           // 735 x 855
            QTest::addRow("pencils %d", i) << exercises << QStringLiteral("Image%1").arg(i) << QSize(49, 57);
    }

    void pictures() { checkPicture(); }

    // Neither page has a cancel button.
    void escapePressesNothing()
    {
        // Going through page() leaves both screens visible, the exercises over the lesson, which
        // is what the checks in the loop start from.
        QVERIFY(page());
        for (const QString& name : {exercises, lesson}) {
            Screen* s = screen(name);
            QVERIFY(activated(s));
            // The key goes to the widget that has the focus, as it would from the keyboard.
            // focusWidget() is null when no widget has it, and then the screen itself gets the
            // key.
            key(QApplication::focusWidget() ? QApplication::focusWidget() : s, Qt::Key_Escape);
            QCOMPARE(state(lesson), ScreenRegistry::State::Visible);
            QCOMPARE(state(exercises), ScreenRegistry::State::Visible);
            // The lesson's "зміст" button would show "zmist" and hide the lesson, and the page's
            // "повернутися" would hide the exercises. If Escape pressed either of them, one of
            // these three states would differ.
            QCOMPARE(state("zmist"), ScreenRegistry::State::None);
        }
    }

    // ---------------------------------------------------------------- the lesson

    void lessonTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // The number is read as 0xRRGGBB and the colour is opaque, so this is red at 0xC0 with no
        // green or blue.
        const QColor darkRed(0xC00000);
        const QColor black(Qt::black);
        QTest::newRow("heading, three blanks") << "   До жодної відміни не належать:" << darkRed << true << false;
        QTest::newRow("indeclinable, two blanks") << "незмінювані  іменники" << darkRed << true << false;
        QTest::newRow("their examples") << "(кутюр'є, бюро, аташе, кюре);" << black << false << true;
        QTest::newRow("plural only") << "іменники, що вживаються тільки у формі множини" << darkRed << true << false;
        QTest::newRow("bracket and blank") << "( ножиці," << black << false << true;
        QTest::newRow("next line") << "двері, сіни, консерви, ворота)." << black << false << true;
        QTest::newRow("surnames") << "жіночі прізвища з нульовим закінченням та закінченням -о" << darkRed << true
                                  << false;
        QTest::newRow("their examples, next line") << "(Алла Бондаренко, Інна Петренко, Світлана Гончар)." << black
                                                   << false << true;
        QTest::newRow("types") << "Типи відмін:" << darkRed << true << true;
    }

    void lessonTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // The lookup is by the whole text, so the row has already proved the wording and the
        // blanks once a label is found. Only the looks remain to be compared.
        QLabel* label = labelWithText(open(lesson), text);
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
    }

    void theGroupsRuleWritesCyrillicNumerals()
    {
        Screen* s = open(lesson);
        QVERIFY(s);
        const QString rule = QStringLiteral("(тверду, мяку та мішану)");
        QLabel* found = nullptr;
        // The label is found by a fragment, because its numerals are what is being tested. A
        // failed numeral then shows up in the checks below and not as a label that could not be
        // found.
        for (QLabel* label : s->findChildren<QLabel*>()) {
            if (label->text().contains(rule))
                found = label;
        }
        QVERIFY(found);
        QVERIFY(found->font().bold() && found->font().italic());
        const QString text = found->text();
        // The blanks on both sides bound the numerals. Without them "І та ІІ" would also be found
        // inside a longer numeral such as "ІІ та ІІІ".
        QVERIFY(text.contains(QStringLiteral(" \u0406 та \u0406\u0406 ")));
        QVERIFY(text.contains(QStringLiteral(" \u0406\u0406\u0406 та \u0406V ")));
        // Latin "I" and Cyrillic "І" look alike on the screen, so only the code point tells them
        // apart. The "V" of "ІV" is Latin and is not covered by this check.
        QVERIFY(!text.contains(QLatin1Char('I')));
    }

    void linkLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        QTest::newRow("I") << "Label16" << cyrI + QStringLiteral(" відміна") << "I_v";
        QTest::newRow("II") << "Label17" << cyrI + cyrI + QStringLiteral(" відміна") << "II_v";
        QTest::newRow("III") << "Label18" << cyrI + cyrI + cyrI + QStringLiteral(" відміна") << "III_v";
        // The fourth caption mixes the alphabets, a Cyrillic "І" followed by a Latin "V". Retyping
        // it in one alphabet would look the same and fail the comparison.
        QTest::newRow("IV") << "Label19" << cyrI + QStringLiteral("V відміна") << "IV_v";
    }

    // Each shows its sub-page and leaves the lesson visible beneath it.
    void linkLabels()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        Screen* s = open(lesson);
        auto* link = control<LinkLabel>(s, name);
        QVERIFY(link);
        QCOMPARE(link->text(), caption);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x0000C0));
        QVERIFY(link->font().bold() && !link->font().italic());
        // The sub-page must not exist before the click. Otherwise the Visible state afterwards
        // would not prove that this link opened it.
        QCOMPARE(state(opens), ScreenRegistry::State::None);
        click(link);
        QCOMPARE(state(opens), ScreenRegistry::State::Visible);
        QCOMPARE(state(lesson), ScreenRegistry::State::Visible);
    }

    // "І", "ІІ" above each other, "ІІІ", "ІV" beside them.
    void linkLabelsStandInTwoColumns()
    {
        Screen* s = open(lesson);
        QWidget* one = control(s, "Label16");
        QWidget* two = control(s, "Label17");
        QWidget* three = control(s, "Label18");
        QWidget* four = control(s, "Label19");
        QVERIFY(one && two && three && four);
        // Equal left edges make a column and sameLine() makes a row, so the four labels are pinned
        // to a grid of two by two, with "І" and "ІІІ" on top.
        QCOMPARE(boxIn(one).left(), boxIn(two).left());
        QVERIFY(boxIn(one).bottom() < boxIn(two).top());
        QCOMPARE(boxIn(three).left(), boxIn(four).left());
        QVERIFY(sameLine(one, three) && sameLine(two, four));
        QVERIFY(boxIn(one).right() < boxIn(three).left());
        // The way to the exercises is right of them.
        QVERIFY(boxIn(control(s, "Command2")).left() > boxIn(four).right());
    }

    void theLessonIsReached_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::newRow("contents entry 7") << "zmist" << "Option1(7)" << "відміна";
        QTest::newRow("далі of the groups lesson") << "grupa" << "Command3" << "далі";
        QTest::newRow("далі of the groups exercises") << "g_vpr" << "Command2" << "далі";
    }

    // Each way shows the same lesson as it was left.
    void theLessonIsReached()
    {
        QFETCH(QString, from);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        // The lesson is opened and hidden first, so that a Screen object exists to compare with at
        // the end. If it were opened for the first time by the click, the test could not tell a
        // kept lesson from a new one.
        Screen* before = open(lesson);
        QVERIFY(before);
        // The fetched variable "control" hides the function of the same name for the rest of this
        // method, so the function has to be called with its namespace.
        click(support::control(before, "Command1"));   // "зміст" hides it
        QCOMPARE(state(lesson), ScreenRegistry::State::Hidden);
        auto* b = support::control<QAbstractButton>(open(from), control);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        QCOMPARE(state(lesson), ScreenRegistry::State::Visible);
        // This compares pointers: the very same Screen object is shown again, not a second one of
        // the same name.
        QCOMPARE(screen(lesson), before);
    }

    // Another entry hides the lesson, and leaves its exercises and sub-pages alone.
    void anotherContentsEntryHidesOnlyTheLesson()
    {
        QVERIFY(page());
        // The link opens "IV_v" on top of the lesson and the exercises, so three screens are
        // visible when the contents entry is clicked. The entry must hide the first of them and
        // spare the other two.
        click(control(screen(lesson), "Label19"));
        QCOMPARE(state("IV_v"), ScreenRegistry::State::Visible);
        Screen* contents = open("zmist");
        click(control(contents, "Option1(6)"));   // "група"
        QCOMPARE(state(lesson), ScreenRegistry::State::Hidden);
        QCOMPARE(state(exercises), ScreenRegistry::State::Visible);
        QCOMPARE(state("IV_v"), ScreenRegistry::State::Visible);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // The exercise page is already open when the button is clicked, so this row shows that a
        // second press of "вправи" leaves both screens up.
        QTest::newRow("вправи") << lesson << "Command2" << "вправи" << QStringList{lesson, exercises}
                                << QStringList{};
        QTest::newRow("зміст") << lesson << "Command1" << "зміст" << QStringList{"zmist", exercises}
                               << QStringList{lesson};
        QTest::newRow("далі of the lesson") << lesson << "Command3" << "далі" << QStringList{"sp_tv", exercises}
                                            << QStringList{lesson};
        QTest::newRow("повернутися") << exercises << "Command1" << "повернутися" << QStringList{lesson}
                                     << QStringList{exercises};
        // "далі" on the exercise page takes the lesson away together with the page. The lesson's
        // own "далі", two rows up, leaves the exercises visible.
        QTest::newRow("далі of the exercises") << exercises << "Command2" << "далі" << QStringList{"sp_tv"}
                                               << QStringList{lesson, exercises};
    }

    // Each case starts with the exercise page open over the lesson.
    void buttons()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QVERIFY(page());
        QCOMPARE(state(lesson), ScreenRegistry::State::Visible);
        // The fetched variable "screen" hides the member function of that name, so the function is
        // reached through this.
        auto* b = control<QAbstractButton>(this->screen(screen), button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        // Both lists are passed as the screens to look at, and the second argument says which of
        // them should be visible. A screen left out of both lists is not checked, so a new row has
        // to name each one that matters.
        QCOMPARE(offStates(visible + hidden, visible), QString());
    }

    // ---------------------------------------------------------------- the exercise page at the start

    void startsWithNothingAnswered()
    {
        QVERIFY(page());
        for (const QString& name : verdictNames()) {
            auto* label = get<QLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(!shown(label), qPrintable(name));
            // Right labels begin with "p" or "pp", wrong ones with "n", "np" or "npp". The first
            // letter therefore decides both the text and the colour: "pp21" is right, "npp21" is
            // wrong.
            const bool right = name.startsWith("p");
            QCOMPARE(label->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(right ? 0x0000C0 : 0xC00000));
            QCOMPARE(label->font().pointSizeF(), 9.75);
            QVERIFY(label->font().bold() && label->font().italic());
        }
        // Nothing ticked, typed, chosen or selected; no seventh option array.
        for (QCheckBox* box : page()->findChildren<QCheckBox*>())
            QVERIFY(!box->isChecked());
        // findChildren() searches all levels, so the line edit inside an editable list is checked
        // here too, along with the boxes of block 4.
        for (QLineEdit* box : page()->findChildren<QLineEdit*>())
            QVERIFY(box->text().isEmpty());
        // An index of -1 means that no entry is chosen. With 0 a list would start with its first
        // entry as an answer.
        for (QComboBox* list : page()->findChildren<QComboBox*>())
            QCOMPARE(list->currentIndex(), -1);
        for (QRadioButton* option : page()->findChildren<QRadioButton*>())
            QVERIFY(!option->isChecked());
        QVERIFY(!control(page(), "Option7(0)"));
    }

    void blockTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("italic");
        const QColor brown(0x804000);
        const QColor black(Qt::black);
        QTest::newRow("title 1") << "Пошук слів" << brown << true;
        QTest::newRow("instruction 1") << "Вкажіть іменники, які не відносяться до жодної із відмін." << black << false;
        QTest::newRow("title 2") << "Мовне дослідження" << brown << true;
        QTest::newRow("instruction 2") << "Визначте відміну та групу іменників." << black << false;
        QTest::newRow("head: declension") << "Відміна" << black << false;
        QTest::newRow("head: group") << "Група" << black << false;
        QTest::newRow("title 3") << "Принцип Попелюшки" << brown << true;
        QTest::newRow("instruction 3") << "Визначте відміну іменників." << black << false;
        QTest::newRow("title 4") << "Зайвина" << brown << true;
        QTest::newRow("instruction 4") << "Знайдіть зайве слово." << black << false;
        QTest::newRow("head: odd word") << "зайве слово" << black << false;
        QTest::newRow("title 5") << "Правописний тоталізатор" << brown << true;
        // "поданні" as written, and a Cyrillic "ІІ".
        QTest::newRow("instruction 5") << QStringLiteral("Поставте поданні іменники \u0406\u0406 відміни у родовий "
                                                         "відмінок однини (зі списку виберіть правильну відповідь).")
                                       << black << false;
    }

    void blockTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(bool, italic);
        QVERIFY(page());
        // The page must hold the text on one label only. An instruction repeated elsewhere on the
        // page would make this lookup return nullptr.
        QLabel* label = labelWithText(page(), text);
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().italic(), italic);
    }

    void theFirstBlockStandsRightOfTheOwl()
    {
        QVERIFY(page());
        const int owlRight = boxIn(get("Image1")).right();
        QLabel* title = labelWithText(page(), "Пошук слів");
        QVERIFY(title && sameLine(title, get("Image1")));
        // The cast gives all the elements one type. The title is a QLabel* and the others are
        // QWidget*, and a braced list in a range-based for cannot be deduced from mixed types.
        for (QWidget* w : {static_cast<QWidget*>(title), get("Check1"), get("Check6"), get("np12")})
            QVERIFY(boxIn(w).left() > owlRight);
    }

    void itemsLook()
    {
        QVERIFY(page());
        for (const char* name : {"Text1", "Combo1", "Combo19", "Option1(0)", "Option8(4)"}) {
            QWidget* w = get(name);
            QVERIFY2(w && w->font().bold() && !w->font().italic(), name);
            QCOMPARE(w->font().pointSizeF(), 9.75);
        }
        for (const char* name : {"Option1(0)", "Option8(4)"})
            QCOMPARE(get(name)->palette().color(QPalette::Window), QColor(0xFFE0C0));
        // The bare check boxes are about 255 twips square.
        QCOMPARE(get("Check1")->size(), QSize(17, 17));
    }

    // ---------------------------------------------------------------- block 1

    void ticking_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("label");
        for (const CheckRow& r : checkRows)
            QTest::newRow(r.word) << QString(r.box) << QString::fromUtf8(r.word) << r.right << QString(r.label);
    }

    // The word stands right of its box, the verdict right of the word; the
    // first tick shows the verdict, and it stays.
    void ticking()
    {
        QFETCH(QString, box);
        QFETCH(QString, word);
        QFETCH(bool, right);
        QFETCH(QString, label);
        auto* check = get<QCheckBox>(box);
        QVERIFY(check);
        // The box has no caption of its own. The word is a separate label, which is why the layout
        // is measured between the two widgets.
        QVERIFY(check->text().isEmpty());
        QLabel* wordLabel = labelWithText(page(), word);
        QVERIFY(wordLabel);
        QVERIFY(sameLine(check, wordLabel));
        QVERIFY(boxIn(wordLabel).left() > boxIn(check).right() && boxIn(wordLabel).left() - boxIn(check).right() < 30);
        auto* verdict = get<QLabel>(label);
        QVERIFY(sameLine(wordLabel, verdict) && boxIn(verdict).left() > boxIn(wordLabel).right());

        // The three clicks tick, untick and tick again. The verdict depends on the box and not on
        // its state: for "Сибір" the label is "np1" after each click, so clearing a wrong tick
        // does not take the verdict back.
        click(check);
        QVERIFY(check->isChecked());
        QCOMPARE(showing(), QStringList{label});
        QCOMPARE(verdict->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        click(check);
        QVERIFY(!check->isChecked());
        QCOMPARE(showing(), QStringList{label});
        click(check);
        QCOMPARE(showing(), QStringList{label});
    }

    // Rows 1-6 on the left, rows 7-12 on the right.
    void twoColumnsOfSix()
    {
        QVERIFY(page());
        const auto x = [this](const char* name) { return boxIn(get(name)).left(); };
        // Check11 is the bottom row on the left and Check12 the bottom row on the right, so each
        // column is checked from its first box to its last.
        QCOMPARE(x("Check11"), x("Check1"));
        QCOMPARE(x("Check12"), x("Check6"));
        QVERIFY(x("Check6") > x("Check11"));
        QVERIFY(sameLine(get("Check1"), get("Check6")));
        QVERIFY(sameLine(get("Check11"), get("Check12")));
    }

    // ---------------------------------------------------------------- block 2

    void lists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        // Declension lists: Latin numerals.
        const QStringList d{"I", "II", "III", "IV", " -"};
        QTest::newRow("Вікторія: I") << "Combo1" << "Вікторія" << d << 0 << "p21" << "np21";
        // The first entry of this list has a trailing blank, which is why it does not use the
        // shared list.
        QTest::newRow("Шинкар: II") << "Combo2" << "Шинкар" << QStringList{"I ", "II", "III", "IV", " -"} << 1
                                    << "p22" << "np22";
        QTest::newRow("Рось: III") << "Combo3" << "Рось" << d << 2 << "p23" << "np23";
        QTest::newRow("Оленяр: II") << "Combo4" << "Оленяр" << d << 1 << "p24" << "np24";
        QTest::newRow("Хлоп'ята: IV") << "Combo5" << "Хлоп'ята" << d << 3 << "p25" << "np25";
        QTest::newRow("Любов: III") << "Combo6" << "Любов" << d << 2 << "p26" << "np26";
        QTest::newRow("Суміш: III") << "Combo7" << "Суміш" << d << 2 << "p27" << "np27";
        QTest::newRow("Тигреня: IV") << "Combo9" << "Тигреня" << d << 3 << "p28" << "np28";
        // "III" stands at positions 1 and 2, so the text cannot identify an entry of this list.
        // The key is a position, 4 for the dash.
        QTest::newRow("Кучері: -") << "Combo10" << "Кучері" << QStringList{"I", "III", "III", "IV", " -"} << 4
                                   << "p29" << "np29";
        // Group lists: three blanks before the dash in two of them, four in the rest.
        const QStringList g3{"тверда", "м'яка", "мішана", "   -"};
        const QStringList g4{"тверда", "м'яка", "мішана", "    -"};
        QTest::newRow("Вікторія: м'яка") << "Combo8" << "Вікторія" << g3 << 1 << "pp21" << "npp21";
        QTest::newRow("Шинкар: м'яка") << "Combo11" << "Шинкар" << g4 << 1 << "pp22" << "npp22";
        QTest::newRow("Рось: -") << "Combo12" << "Рось" << g3 << 3 << "pp23" << "npp23";
        QTest::newRow("Оленяр: мішана") << "Combo13" << "Оленяр" << g4 << 2 << "pp24" << "npp24";
        QTest::newRow("Хлоп'ята: -") << "Combo14" << "Хлоп'ята" << g4 << 3 << "pp25" << "npp25";
        QTest::newRow("Любов: -") << "Combo15" << "Любов" << g4 << 3 << "pp26" << "npp26";
        QTest::newRow("Суміш: -") << "Combo16" << "Суміш" << g4 << 3 << "pp27" << "npp27";
        QTest::newRow("Тигреня: -") << "Combo17" << "Тигреня" << g4 << 3 << "pp28" << "npp28";
        QTest::newRow("Кучері: -") << "Combo18" << "Кучері" << g4 << 3 << "pp29" << "npp29";
        // The genitive lists of the last block.
        QTest::newRow("Криголам") << "Combo19" << "Криголам" << QStringList{"криголама", "криголаму"} << 0 << "p51"
                                  << "n51";
        QTest::newRow("Кувейт") << "Combo20" << "Кувейт" << QStringList{"Кувейта", "Кувейту"} << 1 << "p52" << "n52";
        QTest::newRow("Крам") << "Combo21" << "Крам" << QStringList{"крама", "краму"} << 1 << "p53" << "n53";
        QTest::newRow("Еталон") << "Combo22" << "Еталон" << QStringList{"еталона", "еталону"} << 0 << "p54" << "n54";
        QTest::newRow("Кашемір") << "Combo23" << "Кашемір" << QStringList{"кашеміра", "кашеміру"} << 1 << "p55"
                                 << "n55";
        QTest::newRow("Шарпей") << "Combo24" << "Шарпей" << QStringList{"шарпея", "шарпею"} << 0 << "p56" << "n56";
        QTest::newRow("Кубик") << "Combo25" << "Кубик" << QStringList{"кубика", "кубику"} << 0 << "p57" << "n57";
    }

    // Each list stands on its word's line, holds its entries exactly, and is
    // judged by position: every other entry is wrong, the key is right.
    void lists()
    {
        QFETCH(QString, list);
        QFETCH(QString, word);
        QFETCH(QStringList, entries);
        QFETCH(int, key);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        auto* combo = get<QComboBox>(list);
        QVERIFY(combo);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        QCOMPARE(texts, entries);
        QLabel* wordLabel = labelWithText(page(), word);
        QVERIFY(wordLabel && sameLine(wordLabel, combo) && boxIn(wordLabel).right() < boxIn(combo).left());

        // The wrong entries come first and the key last, so the final comparison also proves that
        // the wrong verdict goes away. For Combo1 with key 0, positions 1 to 4 each show only
        // "np21", and then position 0 shows only "p21".
        for (int i = 0; i < entries.size(); ++i) {
            if (i == key)
                continue;
            QVERIFY(pick(combo, i));
            QCOMPARE(showing(), QStringList{wrong});
        }
        QVERIFY(pick(combo, key));
        QCOMPARE(showing(), QStringList{right});
    }

    // The two lists of a row judge on their own.
    void theTwoListsOfARowAreJudgedApart()
    {
        QVERIFY(page());
        QVERIFY(pick(get<QComboBox>("Combo8"), 1));   // "м'яка" for "Вікторія"
        QCOMPARE(showing(), QStringList{"pp21"});
        QVERIFY(pick(get<QComboBox>("Combo1"), 1));   // "II"
        // The extra parentheses are needed because the preprocessor splits macro arguments at
        // commas inside braces. The order inside the list is that of verdictNames(), not the order
        // of the picks.
        QCOMPARE(showing(), (QStringList{"np21", "pp21"}));
        QVERIFY(pick(get<QComboBox>("Combo1"), 0));   // "I"
        QCOMPARE(showing(), (QStringList{"p21", "pp21"}));
        // The declension list stands left of the group list, under its head.
        QVERIFY(boxIn(get("Combo1")).right() < boxIn(get("Combo8")).left());
        QLabel* declensionHead = labelWithText(page(), "Відміна");
        QLabel* groupHead = labelWithText(page(), "Група");
        QVERIFY(declensionHead && groupHead);
        QCOMPARE(boxIn(declensionHead).left(), boxIn(get("Combo1")).left());
        QCOMPARE(boxIn(groupHead).left(), boxIn(get("Combo8")).left());
    }

    void typingIntoAListJudgesNothing()
    {
        auto* combo = get<QComboBox>("Combo2");
        QVERIFY(combo);
        combo->lineEdit()->setFocus();
        // "II" is the text of this list's right entry. Even so, neither the typing nor Return nor
        // the loss of focus may show a verdict, because only choosing an entry counts as an
        // answer.
        type(combo->lineEdit(), "II");
        key(combo, Qt::Key_Return);
        get("Combo3")->setFocus();
        QCOMPARE(showing(), QStringList{});
    }

    // ---------------------------------------------------------------- block 3

    void optionRows_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("stack");
        // Cyrillic "І", "ІІ", "ІІІ" but a Latin "IV" in the first four arrays; all Latin in the rest.
        const QStringList mixed{cyrI, cyrI + cyrI, cyrI + cyrI + cyrI, "IV", "-"};
        const QStringList latin{"I", "II", "III", "IV", "-"};
        QTest::newRow("Борщ") << "Option1" << "Борщ" << mixed << optionLabels[0];
        QTest::newRow("УНР") << "Option2" << "УНР" << mixed << optionLabels[1];
        QTest::newRow("Інспектор") << "Option3" << "Інспектор" << mixed << optionLabels[2];
        QTest::newRow("Гордість") << "Option4" << "Гордість" << mixed << optionLabels[3];
        QTest::newRow("Ніл") << "Option5" << "Ніл" << latin << optionLabels[4];
        QTest::newRow("Окуляри") << "Option6" << "Окуляри" << latin << optionLabels[5];
        QTest::newRow("Курча") << "Option8" << "Курча" << latin << optionLabels[6];
    }

    // The five options stand in one line right of the word; a click on each
    // in turn shows that option's label of the stack and no other.
    void optionRows()
    {
        QFETCH(QString, array);
        QFETCH(QString, word);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, stack);
        QLabel* wordLabel = labelWithText(page(), word);
        QVERIFY(wordLabel);
        // Each option is compared with its left neighbour, starting from the word, so the chain
        // proves both the order and the common line.
        QWidget* previous = wordLabel;
        for (int i = 0; i < captions.size(); ++i) {
            auto* option = get<QRadioButton>(QStringLiteral("%1(%2)").arg(array).arg(i));
            QVERIFY(option);
            QCOMPARE(option->text(), captions[i]);
            QVERIFY(sameLine(previous, option) && boxIn(option).left() > boxIn(previous).right());
            previous = option;
        }
        // No option is clicked twice, so each click changes the choice and must replace the label
        // of the one before. In the first row, 4 shows "np31d", then 0 shows "np31a", and later 1
        // shows "p31".
        for (int i : {4, 0, 2, 1, 3}) {
            click(get(QStringLiteral("%1(%2)").arg(array).arg(i)));
            QCOMPARE(showing(), QStringList{stack[i]});
        }
    }

    // All 35 options are one group: a choice in one row takes the dot from
    // another, and that row's verdict stays.
    void theOptionsAreOneGroup()
    {
        QVERIFY(page());
        auto* borshchII = get<QRadioButton>("Option1(1)");
        click(borshchII);
        QCOMPARE(showing(), QStringList{"p31"});
        auto* unrDash = get<QRadioButton>("Option2(4)");
        click(unrDash);
        // The first row has lost its dot but still shows "p31". A verdict is therefore kept on its
        // own, and working it out again from isChecked() would lose the answers of the other rows.
        QVERIFY(!borshchII->isChecked());
        QVERIFY(unrDash->isChecked());
        QCOMPARE(showing(), (QStringList{"p31", "p32"}));
        click(get("Option8(3)"));   // "IV" for "Курча"
        QVERIFY(!unrDash->isChecked());
        QCOMPARE(showing(), (QStringList{"p31", "p32", "p38"}));
    }

    // ---------------------------------------------------------------- block 4

    void oddWord_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");
        const QString row1 = QStringLiteral("1. Відповідь, сирість, радість, оленяр, мазь, осінь.");
        // The answer must match exactly: the rows below show that a capital letter or a trailing
        // blank makes it wrong.
        QTest::newRow("1: key") << row1 << "Text1" << "оленяр" << "p41" << "n41" << true;
        QTest::newRow("1: capital letter") << row1 << "Text1" << "Оленяр" << "p41" << "n41" << false;
        QTest::newRow("1: trailing blank") << row1 << "Text1" << "оленяр " << "p41" << "n41" << false;
        QTest::newRow("1: another noun") << row1 << "Text1" << "мазь" << "p41" << "n41" << false;
        QTest::newRow("2: key") << "2. Фрейліна, яблуня, обнова, каліка, дівча, лелека." << "Text2" << "дівча"
                                << "p42" << "n42" << true;
        QTest::newRow("3: key") << "3. Життя, недоріка, море, вугілля, хлібороб, біль." << "Text3" << "недоріка"
                                << "p43" << "n43" << true;
        // The row's text has to equal the label exactly, including "лоша,теля" without a blank
        // after the comma, or labelWithText() finds nothing.
        QTest::newRow("4: key") << "4. Осля, лоша,теля, ім'я, коліща, дівчинка." << "Text4" << "дівчинка" << "p44"
                                << "n44" << true;
        QTest::newRow("4: without the last letter") << "4. Осля, лоша,теля, ім'я, коліща, дівчинка." << "Text4"
                                                    << "дівчинк" << "p44" << "n44" << false;
    }

    void oddWord()
    {
        QFETCH(QString, row);
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        auto* edit = get<QLineEdit>(box);
        QVERIFY(edit);
        QLabel* rowLabel = labelWithText(page(), row);
        QVERIFY(rowLabel && sameLine(rowLabel, edit) && boxIn(rowLabel).right() < boxIn(edit).left());
        // The test presses no Return after typing, so the verdict has to follow from the text in
        // the box alone.
        type(edit, answer);
        QCOMPARE(edit->text(), answer);
        QCOMPARE(showing(), QStringList{isRight ? right : wrong});
        // An empty box counts as a wrong answer once something was typed. After "оленяр" the label
        // changes from "p41" to "n41" and does not disappear, although the box is empty as it was
        // at the start.
        erase(edit);
        QCOMPARE(showing(), QStringList{wrong});
    }

    // ---------------------------------------------------------------- what the page keeps

    void theAnswersStayWhileThePageIsAway()
    {
        Screen* s = page();
        QVERIFY(s);
        // One answer goes into each of the blocks 1 to 4, and the page is scrolled as well, so
        // each kind of control has something to lose when the page is hidden.
        click(get("Check1"));
        QVERIFY(pick(get<QComboBox>("Combo8"), 1));
        click(get("Option3(1)"));
        type(get("Text2"), "дівча");
        auto* bar = get<QScrollBar>("VScroll1");
        key(bar, Qt::Key_PageDown);
        QCOMPARE(bar->value(), 5000);
        // The names follow the order of verdictNames(): a wrong tick, then a right group, a right
        // option and a right odd word.
        const QStringList before{"np1", "pp21", "p33", "p42"};
        QCOMPARE(showing(), before);

        click(get("Command1"));   // "повернутися"
        QCOMPARE(state(exercises), ScreenRegistry::State::Hidden);
        // The lesson's button is clicked directly, because get() would call page() and reopen the
        // exercises by itself.
        click(control(screen(lesson), "Command2"));   // "вправи"
        // The same Screen object comes back. The pointer "bar", taken before the page was hidden,
        // is still used below and depends on that.
        QCOMPARE(screen(exercises), s);
        QCOMPARE(showing(), before);
        QVERIFY(get<QCheckBox>("Check1")->isChecked());
        QCOMPARE(get<QComboBox>("Combo8")->currentIndex(), 1);
        QVERIFY(get<QRadioButton>("Option3(1)")->isChecked());
        QCOMPARE(get<QLineEdit>("Text2")->text(), QStringLiteral("дівча"));
        QCOMPARE(bar->value(), 5000);
        // Scrolling moves the frame up inside the window by the bar's value converted to pixels.
        // This shows that the view, and not only the bar, is where the pupil left it.
        QCOMPARE(get("Frame1")->y(), -px(5000));
    }
};

// QTEST_MAIN supplies main() and runs the private slots as tests. As the class with Q_OBJECT is
// defined in this source file, its generated moc code has to be included here, after the class.
QTEST_MAIN(TestDeclensions)
#include "tst_declensions.moc"
