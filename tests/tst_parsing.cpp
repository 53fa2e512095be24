// The scheme of morphological parsing "морфологічний розбір": its texts and
// where their lines break, the one short scroll, and the close button that
// only hides the page.
#include "support.h"

#include <QTextLayout>

using namespace support;

using State = ScreenRegistry::State;

namespace {

const QString name = QStringLiteral("morf");

// The textbook, with plain pages in place of the other topics the contents open.
Catalogue testCatalogue()
{
    // The list leaves out both "morf", the page under test, and "zmist", the contents page that
    // init() opens.
    return textbookWithStandIns(
        {"cast_im", "ist", "vlasn_n", "rid_im", "im_chus", "vidminku", "grupa", "vidmina", "sp_tv", "s_r_sm", "prav", "im"});
}

// Reads the WindowText role, the one a QLabel draws its plain text with.
QColor colourOf(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

// Each test starts from the contents page that init() puts on view. It then reaches the parsing
// page either directly, through open(), or by clicking its entry, through chooseEntry(). The
// helpers look the page up in the registry on each call instead of keeping a pointer, so they need
// the page to be live by then.
class TestParsing : public Pages {
    Q_OBJECT

    Screen* page() const { return registry->live(name); }

    // Shows the page through the registry, without touching the contents. The result is null when
    // the page is not live or does not come on view, so callers verify it before using anything on
    // the page.
    Screen* open()
    {
        registry->show(name);
        Screen* screen = page();
        if (screen && !onView(screen))
            return nullptr;
        return screen;
    }

    // The labels of the page that show exactly this text.
    QList<QLabel*> labelsWith(const QString& text) const { return support::labelsWith(page(), text); }

    QScrollBar* bar() const { return control<QScrollBar>(page(), "VScroll1"); }

    void clickPart(QStyle::SubControl part)
    {
        // The click goes to the middle of the part's rectangle. For the track parts that rectangle
        // depends on where the slider stands at that moment.
        QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, scrollPart(bar(), part).center());
    }

    // Opens the page with its contents entry, as the pupil does.
    void chooseEntry(int index)
    {
        // The index is the number in the entry's object name: 12 opens the parsing page and 3
        // opens "rid_im". QVERIFY leaves the function with a bare return, so a helper that uses it
        // has to be void.
        QWidget* contents = registry->live("zmist");
        QVERIFY(contents);
        auto* entry = control<QAbstractButton>(contents, QStringLiteral("Option1(%1)").arg(index));
        QVERIFY(entry);
        click(entry);
    }

    // The lines in which a wrapping label sets its text, trailing blanks dropped.
    static QStringList linesOf(const QLabel* label)
    {
        // QLabel does not tell where it breaks its lines, so the text is laid out again with the
        // label's own font, word wrapping and contents width. The result matches the screen as
        // long as the label has no margin or indent of its own.
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        // createLine() gives an invalid line once the whole text is placed, and that ends the
        // loop.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the line is read: it decides how much text the line
            // takes, and so textLength() and the start of the next line.
            line.setLineWidth(label->contentsRect().width());
            QString text = label->text().mid(line.textStart(), line.textLength());
            // Blanks at a break stay with the line they end. In the heading the whole run of
            // blanks hangs on the first line, and dropping it leaves "Схема морфологічного розбору
            // іменника", with "як" opening the second.
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            lines << text;
        }
        layout.endLayout();
        return lines;
    }

private slots:
    void init()
    {
        // Qt Test calls init() before every test function and every data row, so a scroll position
        // or a hidden page from one row does not reach the next.
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        registry->show("zmist");
        // When this fails, Qt Test does not run the test function itself.
        QVERIFY(onView(registry->live("zmist")));
    }

    // ---------------------------------------------------------------- the window

    void theWindow()
    {
        chooseEntry(12);
        QCOMPARE(registry->state(name), State::Visible);
        // The page is already visible here, so open() shows it a second time and hands it back for
        // the checks below.
        Screen* screen = open();
        QVERIFY(screen);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        // Twips over 15: 9960 x 6900, 9735 x 8415, 2175 x 2415.
        QCOMPARE(screen->size(), QSize(664, 460));
        // The frame is taller than the window, 561 against 460 pixels, which is why the page needs
        // a scroll bar.
        QCOMPARE(control(screen, "Frame1")->size(), QSize(649, 561));
        QCOMPARE(control(screen, "Image1")->size(), QSize(145, 161));
        // The range is in twips too: 1500 over 15 is the 100 pixels the frame travels. Both steps
        // of 5000 exceed the whole range, so a single click on an arrow or on the track reaches
        // the end.
        QCOMPARE(bar()->maximum(), 1500);
        QCOMPARE(bar()->singleStep(), 5000);
        QCOMPARE(bar()->pageStep(), 5000);
        auto* close = control<QAbstractButton>(screen, "Command1");
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("закрити"));
        QCOMPARE(close->font().pointSizeF(), 12.0);
        QVERIFY(close->font().bold() && close->font().italic());
        // The button belongs to Frame2, the bar whose top edge the scroll test takes as the lower
        // limit of the visible text.
        QVERIFY(control(screen, "Frame2")->isAncestorOf(close));
    }

    // ---------------------------------------------------------------- the texts

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");   // as the label breaks them; empty: not checked
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");

        // This QColor constructor ignores the alpha byte, so the colour is opaque although the
        // number has none.
        const QColor red(0xC00000);
        const QColor black(Qt::black);
        // The runs of blanks carry the last words onto a second line.
        QTest::newRow("heading") << QStringLiteral("Схема морфологічного розбору іменника"
                                                   "                        як частини мови")
                                 << QStringList{"Схема морфологічного розбору іменника", "як частини мови"} << red
                                 << true;
        // The run of blanks is part of the expected text, since labels are found by an exact
        // match; the expected lines are given without it.
        QTest::newRow("step 1") << QStringLiteral("1. Іменник, його загальне значення. На яке        питання "
                                                  "відповідає.")
                                << QStringList{"1. Іменник, його загальне значення. На яке", "питання відповідає."}
                                << black << true;
        QTest::newRow("step 2") << QStringLiteral("2. Початкова форма (називний відмінок            однини).")
                                << QStringList{"2. Початкова форма (називний відмінок", "однини)."} << black
                                << true;
        QTest::newRow("step 3") << QStringLiteral("3. Назва істоти чи неістоти, загальна чи власна.")
                                << QStringList{"3. Назва істоти чи неістоти, загальна чи власна."} << black << true;
        QTest::newRow("step 4") << QStringLiteral("4. Рід, число, відмінок.")
                                << QStringList{"4. Рід, число, відмінок."} << black << true;
        // The numerals are the Cyrillic capital І.
        QTest::newRow("step 5") << QStringLiteral("5. Відміна, група (для \u0406 та \u0406\u0406 відмін).")
                                << QStringList{QStringLiteral("5. Відміна, група (для \u0406 та \u0406\u0406 відмін).")}
                                << black << true;
        QTest::newRow("step 6") << QStringLiteral("6. Синтаксична роль.") << QStringList{"6. Синтаксична роль."}
                                << black << true;
        QTest::newRow("oral heading") << QStringLiteral("Зразок усного розбору іменника") << QStringList{} << red
                                      << true;
        QTest::newRow("written heading") << QStringLiteral("Зразок письмового розбору іменника") << QStringList{}
                                         << red << true;
        // With its trailing blank.
        QTest::newRow("written sample")
            << QStringLiteral("ім., означає предмет; поч. ф. - рушник; неіст., заг.; ч. р., Н.в., одн.; "
                              "\u0406\u0406 відм., тв.гр.; підмет. ")
            << QStringList{} << black << false;
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QVERIFY(open());
        const QList<QLabel*> found = labelsWith(text);
        // Exactly one match also makes first() valid and rules out a second label with the same
        // text.
        QCOMPARE(found.size(), 1);
        QLabel* label = found.first();
        QCOMPARE(label->font().bold(), bold);
        QVERIFY(!label->font().italic());
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QCOMPARE(colourOf(label), colour);
        if (!lines.isEmpty()) {
            // linesOf() wraps by words whatever the label does, so without this check a label that
            // does not wrap could still pass.
            QVERIFY(label->wordWrap());
            QCOMPARE(linesOf(label), lines);
        }
    }

    void bothSamplesBeginWithTheNoun()
    {
        QVERIFY(open());
        const QList<QLabel*> nouns = labelsWith(QStringLiteral("Рушник -"));
        // The count has to hold before nouns[0] and nouns[1] are read below.
        QCOMPARE(nouns.size(), 2);
        for (QLabel* noun : nouns) {
            QVERIFY(noun->font().bold() && noun->font().italic());
            QCOMPARE(colourOf(noun), QColor(Qt::black));
        }
        // The oral sample above, the written one below, each under its heading.
        QLabel* oral = labelsWith(QStringLiteral("Зразок усного розбору іменника")).first();
        QLabel* written = labelsWith(QStringLiteral("Зразок письмового розбору іменника")).first();
        // The two labels may be found in either order, so the upper and the lower one are told
        // apart by their top edges.
        const int first = std::min(boxIn(nouns[0]).top(), boxIn(nouns[1]).top());
        const int second = std::max(boxIn(nouns[0]).top(), boxIn(nouns[1]).top());
        QVERIFY(boxIn(oral).bottom() < first);
        QVERIFY(first < boxIn(written).top());
        QVERIFY(boxIn(written).bottom() < second);
    }

    // ---------------------------------------------------------------- the scroll bar

    void oneStepScrollsToEitherEnd_data()
    {
        // The scroll bar parts travel through the table as plain int and are turned back into
        // QStyle::SubControl at the click.
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("up");
        QTest::newRow("arrows") << int(QStyle::SC_ScrollBarAddLine) << int(QStyle::SC_ScrollBarSubLine);
        QTest::newRow("track") << int(QStyle::SC_ScrollBarAddPage) << int(QStyle::SC_ScrollBarSubPage);
    }

    void oneStepScrollsToEitherEnd()
    {
        QFETCH(int, down);
        QFETCH(int, up);
        Screen* screen = open();
        QVERIFY(screen);
        QWidget* frame = control(screen, "Frame1");
        QWidget* buttonBar = control(screen, "Frame2");
        QLabel* heading = labelsWith(QStringLiteral("Зразок письмового розбору іменника")).first();
        QLabel* sample = labelsWith(QStringLiteral("ім., означає предмет; поч. ф. - рушник; неіст., заг.; ч. р., "
                                                   "Н.в., одн.; \u0406\u0406 відм., тв.гр.; підмет. "))
                             .first();
        // At first the written sample waits beneath the button bar.
        QVERIFY(boxIn(heading).top() >= buttonBar->y());

        // Down comes first because at value 0 there is no track above the slider to click. The
        // step would lead to 5000, and the bar stops at its maximum of 1500.
        clickPart(QStyle::SubControl(down));
        QCOMPARE(bar()->value(), 1500);
        QCOMPARE(frame->y(), -100);
        QVERIFY(boxIn(sample).bottom() < buttonBar->y());

        // From 1500 a step of 5000 back would give -3500, which the bar holds at 0, so the frame
        // returns to its starting place.
        clickPart(QStyle::SubControl(up));
        QCOMPARE(bar()->value(), 0);
        QCOMPARE(frame->y(), 0);
    }

    void theFocusStartsOnTheScrollBar()
    {
        Screen* screen = open();
        QVERIFY(screen);
        // A widget gets the keyboard focus only in an active window; before that focusWidget()
        // could be null.
        QVERIFY(activated(screen));
        QCOMPARE(QApplication::focusWidget(), bar());
        key(bar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(screen, "Command1"));
        // The second Tab comes back to the scroll bar, so the bar and the close button are the
        // only two stops.
        key(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), bar());
    }

    // ---------------------------------------------------------------- the way in and out

    void closingHidesThePageAndTheEntryReopensIt()
    {
        chooseEntry(12);
        Screen* screen = page();
        QVERIFY(onView(screen));
        // The scroll to 1500 serves as a mark: a page built anew would start at 0 again.
        clickPart(QStyle::SC_ScrollBarAddLine);

        press(*registry, name, "Command1");
        QCOMPARE(registry->state(name), State::Hidden);
        QCOMPARE(registry->state("zmist"), State::Visible);
        QVERIFY(control<QAbstractButton>(registry->live("zmist"), "Option1(12)")->isChecked());

        // The entry is still checked from the first time, and clicking it must open the page all
        // the same.
        chooseEntry(12);
        QCOMPARE(registry->state(name), State::Visible);
        // The same pointer and the kept scroll value show that closing hid the page and did not
        // destroy it.
        QCOMPARE(page(), screen);
        QCOMPARE(bar()->value(), 1500);
    }

    void anotherEntryHidesThePage()
    {
        chooseEntry(12);
        // Counted from 0, "rid_im" stands at place 3 in the list of testCatalogue().
        chooseEntry(3);
        QCOMPARE(registry->state(name), State::Hidden);
        QCOMPARE(registry->state("rid_im"), State::Visible);
    }

    void escapeDoesNothing()
    {
        Screen* screen = open();
        QVERIFY(screen);
        QVERIFY(activated(screen));
        // Escape is sent to the widget in focus and then to the close button, so that both stops
        // of the Tab order are covered.
        key(QApplication::focusWidget(), Qt::Key_Escape);
        key(control(screen, "Command1"), Qt::Key_Escape);
        QCOMPARE(registry->state(name), State::Visible);
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the class.
QTEST_MAIN(TestParsing)
#include "tst_parsing.moc"
