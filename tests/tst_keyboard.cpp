// Every page worked from the keyboard and by ear: the page follows the focus,
// link labels and clickable words are reached and pressed from the keyboard
// as a click presses them, every item control is named by its own item, a
// block's heading is heard as the keyboard enters it, and nothing speaks up
// as a page opens.
#include "support.h"

#include "controls.h"
#include "items.h"

#include <QAccessible>
#include <QCheckBox>

using namespace support;

namespace {

QAccessibleInterface* reader(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object)
{
    QAccessibleInterface* i = reader(object);
    return i ? i->text(QAccessible::Name) : QString();
}

QString descriptionOf(QObject* object)
{
    QAccessibleInterface* i = reader(object);
    return i ? i->text(QAccessible::Description) : QString();
}

// The screens that are built, by name.
QStringList builtScreens()
{
    const Catalogue catalogue = textbookCatalogue();
    QStringList names;
    for (const QString& name : catalogue.names()) {
        if (catalogue.definition(name))
            names << name;
    }
    return names;
}

// The controls of a screen that answer an exercise or press like one.
QList<QWidget*> itemControls(QWidget* screen)
{
    QList<QWidget*> found;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (w->isHidden() || qobject_cast<NavigationButton*>(w) || qobject_cast<LinkLabel*>(w))
            continue;
        const bool box = qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
        if (box || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<ClickableLabel*>(w))
            found << w;
    }
    return found;
}

// The widget the keyboard is on, an editable list for its text field.
QWidget* focused()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus;
}

// The top of the button bar: the bottom of what the window shows of a scrolling page.
int visibleBottom(QWidget* screen)
{
    QWidget* bar = control(screen, "Frame2");
    return bar ? topOf(bar) : screen->height();
}

} // namespace

class TestKeyboard : public Pages {
    Q_OBJECT

private slots:
    void init() { registry = std::make_unique<ScreenRegistry>(textbookCatalogue()); }

    void everyScreen_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : builtScreens())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Tab round a scrolling page from its top: every control of the content
    // that the keyboard comes to stands on view, and where the page moved
    // for it, by its own scroll bar, it moved only as far as it had to: the
    // control stands at the edge of the view it came in from.
    void thePageFollowsTheKeyboard_data() { everyScreen_data(); }
    void thePageFollowsTheKeyboard()
    {
        QFETCH(QString, name);
        Screen* screen = open(name);
        QVERIFY(activated(screen));
        QScrollBar* bar = nullptr;
        for (QScrollBar* b : screen->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            bar = b;
        QWidget* frame = control(screen, "Frame1");
        if (!bar || !frame)
            QSKIP("the page does not scroll");
        QCOMPARE(nameOf(bar), QStringLiteral("прокрутка сторінки"));
        const int bottom = visibleBottom(screen);
        QWidget* start = focused();
        QVERIFY(start);
        int moved = 0;
        for (int step = 0; step < 300; ++step) {
            const int before = bar->value();
            key(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = focused();
            QVERIFY(now);
            if (now == start)
                break;
            if (!frame->isAncestorOf(now))
                continue;
            const QRect box = boxIn(now);
            const QString where = QStringLiteral("%1 at %2..%3, the window shows 0..%4, scrolled %5 of %6")
                                      .arg(now->objectName()).arg(box.top()).arg(box.bottom()).arg(bottom)
                                      .arg(bar->value()).arg(bar->maximum());
            const bool onView = box.top() >= 0 && box.bottom() < bottom;
            QVERIFY2(onView || bar->value() == bar->maximum(), qPrintable(where));
            if (bar->value() > before)
                QVERIFY2(box.bottom() > bottom / 2 || bar->value() == bar->maximum(), qPrintable(where));
            if (bar->value() < before)
                QVERIFY2(box.top() < bottom / 2, qPrintable(where));
            moved += bar->value() != before ? 1 : 0;
        }
        // A page with controls below its window moved to show them.
        bool below = false;
        for (QWidget* w : itemControls(frame))
            below = below || (w->isVisibleTo(screen) && (w->focusPolicy() & Qt::TabFocus) && topOf(w) > bottom);
        if (below)
            QVERIFY(moved > 0);
    }

    // A click, and focus that comes by the mouse, never scroll.
    void aClickDoesNotScroll()
    {
        Screen* screen = open("III_v_vpr");
        QVERIFY(activated(screen));
        auto* bar = control<QScrollBar>(screen, "VScroll1");
        auto* below = control<QLineEdit>(screen, "Text30");
        QVERIFY(bar && below);
        QVERIFY(topOf(below) > visibleBottom(screen));
        below->setFocus(Qt::MouseFocusReason);
        QCOMPARE(bar->value(), 0);
        // The keyboard brings the same box into view, with its verdict pair.
        below->clearFocus();
        below->setFocus(Qt::TabFocusReason);
        QVERIFY(bar->value() > 0 && bar->value() <= bar->maximum());
        QVERIFY(bottomOf(below) <= visibleBottom(screen) && topOf(below) >= 0);
        auto* item = below->findChild<ExerciseItem*>();
        QVERIFY(item && !item->labels().isEmpty());
        for (QLabel* verdict : item->labels())
            QVERIFY(bottomOf(verdict) <= visibleBottom(screen) && topOf(verdict) >= 0);
        const int value = bar->value();
        click(below);
        QCOMPARE(bar->value(), value);
    }

    // Every link label and every clickable word, pressed from the keyboard,
    // does what a click does: the same verdicts, the same screens.
    void wordsAndLinksWorkFromTheKeyboard_data() { everyScreen_data(); }
    void wordsAndLinksWorkFromTheKeyboard()
    {
        QFETCH(QString, name);
        ScreenRegistry byKeys(textbookCatalogue());
        ScreenRegistry byMouse(textbookCatalogue());
        byKeys.show(name);
        byMouse.show(name);
        Screen* keys = byKeys.live(name);
        Screen* mouse = byMouse.live(name);
        QVERIFY(onView(mouse));
        const QList<ClickableLabel*> pressable = keys->findChildren<ClickableLabel*>();
        if (pressable.isEmpty())
            QSKIP("nothing to press");
        const bool words = !qobject_cast<LinkLabel*>(pressable.first());
        int pressed = 0;
        for (ClickableLabel* target : pressable) {
            if (!target->isVisibleTo(keys))
                continue;
            QVERIFY(activated(keys));
            // Tab to the stop, then the arrows to the word.
            for (int step = 0; step < 300 && focused() != target; ++step) {
                auto* at = qobject_cast<ClickableLabel*>(focused());
                if (at && at->group() && at->group() == target->group()) {
                    const auto& group = at->group()->words();
                    key(at, group.indexOf(at) < group.indexOf(target) ? Qt::Key_Right : Qt::Key_Left);
                } else {
                    key(QApplication::focusWidget(), Qt::Key_Tab);
                }
            }
            QVERIFY2(focused() == target, qPrintable(target->objectName() + " not reached"));
            QVERIFY(reader(target)->actionInterface());
            QVERIFY(reader(target)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            key(target, pressed % 2 ? Qt::Key_Return : Qt::Key_Space);
            click(control(mouse, target->objectName()));
            ++pressed;
            QCOMPARE(verdictsShown(keys), verdictsShown(mouse));
            if (words)
                continue;
            for (const QString& other : byKeys.catalogue().names())
                QVERIFY2(byKeys.state(other) == byMouse.state(other), qPrintable(other));
        }
        QVERIFY(pressed > 0);
    }

    // The stop of a block's words stands where the arrows left it, and Tab
    // goes on from there to the next stop in reading order, and back.
    void theWordsOfABlockStayOneStopInReadingOrder()
    {
        Screen* screen = open("rid_im_vpr");
        QVERIFY(activated(screen));
        auto* first = control<ClickableLabel>(screen, "Label3");
        QVERIFY(first && first->group());
        for (int step = 0; step < 100 && focused() != first; ++step)
            key(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(), first);
        key(first, Qt::Key_Right);
        key(focused(), Qt::Key_Right);
        QWidget* third = focused();
        QCOMPARE(third, first->group()->words().at(2).data());
        key(third, Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), QStringLiteral("Label61"));
        key(focused(), Qt::Key_Backtab);
        QCOMPARE(focused(), third);
        key(third, Qt::Key_Left);
        QCOMPARE(focused(), first->group()->words().at(1).data());
    }

    // The names of a page's item controls say their own item, and no two
    // controls of a page sound alike.
    void itemControlsSayTheirOwnItem_data() { everyScreen_data(); }
    void itemControlsSayTheirOwnItem()
    {
        QFETCH(QString, name);
        Screen* screen = open(name);
        QVERIFY(screen);
        QHash<QString, QString> heard;
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) && !qobject_cast<ClickableLabel*>(w))
                continue;
            if (!w->isVisibleTo(screen) || w->window() != screen || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            const QString said = nameOf(w);
            QVERIFY2(!said.isEmpty(), qPrintable(w->objectName() + " has no name"));
            const QString whole = said + QStringLiteral(" | ") + descriptionOf(w);
            QVERIFY2(!heard.contains(whole),
                     qPrintable(w->objectName() + " sounds like " + heard.value(whole) + ": " + whole));
            heard.insert(whole, w->objectName());
        }
        for (QWidget* w : itemControls(screen))
            QVERIFY2(nameOf(w) != descriptionOf(w), qPrintable(w->objectName()));
    }

    void namesOfItems_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // The two boxes of a row, by the row's word and their columns.
        QTest::newRow("case") << "vidminku_vpr" << "Text3" << "Ольга Петрівна, відмінок";
        QTest::newRow("gender") << "vidminku_vpr" << "Text10" << "Ольга Петрівна, рід";
        QTest::newRow("patronymic, men") << "g2_vpr" << "Text1" << "Василь, чоловічі імена по батькові";
        QTest::newRow("patronymic, women") << "g2_vpr" << "Text2" << "Василь, жіночі імена по батькові";
        QTest::newRow("genitive") << "III_v_vpr" << "Text15" << "велич, Родовий відмінок";
        QTest::newRow("declension") << "vidmina_vpr" << "Combo1" << "Вікторія, Відміна";
        QTest::newRow("group") << "vidmina_vpr" << "Combo8" << "Вікторія, Група";
        // A gap in a word, the gap marked.
        QTest::newRow("gap") << "vlasn_n_vpr" << "Text1" << "(К, к) … иївські вулиці,";
        // A box by its sentence, and by its noun in a table set out column by column.
        QTest::newRow("sentence") << "s_r_sm_vpr" << "Text2" << "2. Діти люблять свою чупурненьку школу.";
        QTest::newRow("column by column") << "g_vpr" << "Text3" << "2. Аїр. 2., Встановлена відповідність";
        // A bare check box by the word beside it; an option by its caption and its word.
        QTest::newRow("bare check box") << "vidmina_vpr" << "Check2" << "шосе";
        QTest::newRow("option") << "ist_vpr" << "Option1(1)" << "неістота, Велетень";
        // A clickable word by its word, without the comma after it.
        QTest::newRow("word") << "rid_im_vpr" << "Label3" << "Валя";
        // Boxes by the line of words above them that each answers.
        QTest::newRow("line above") << "II_v_vpr" << "Text4"
                                    << "Мармелад, Херсон, шлагбаум; шельф, ярус, хаос; берег, відвідувач, гонор.";
    }

    void namesOfItems()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(nameOf(support::control(open(screen), control)), name);
    }

    // The first control of a block in keyboard order carries the block's
    // title and instruction, and only that one.
    void blocksAreHeardAsTheKeyboardEntersThem()
    {
        Screen* screen = open("rid_im_vpr");
        QVERIFY(screen);
        QVERIFY(descriptionOf(control(screen, "Text1")).startsWith(QStringLiteral("Дослідження-пошук. Визначіть рід іменників")));
        QVERIFY(descriptionOf(control(screen, "Text2")).isEmpty());
        QVERIFY(descriptionOf(control(screen, "Text21")).startsWith(QStringLiteral("Словотворча пастка.")));
        QVERIFY(descriptionOf(control(screen, "Label3")).startsWith(QStringLiteral("Впіймай слово.")));
        // A key to the answers in the body, before the items, is heard with the instruction.
        QVERIFY(descriptionOf(control(open("s_r_sm_vpr"), "Text1")).contains(QStringLiteral("поставте цифру 1")));

        // On every page, each block with something to answer is heard once.
        for (const QString& name : builtScreens()) {
            Screen* page = open(name);
            for (ExerciseBlock* block : page->findChildren<ExerciseBlock*>()) {
                int heard = 0;
                for (QWidget* w : itemControls(block))
                    heard += descriptionOf(w).startsWith(block->heading()) ? 1 : 0;
                QVERIFY2(itemControls(block).isEmpty() || heard == 1, qPrintable(name + ": " + block->heading()));
            }
            registry->hide(name);
        }
    }

    // A page that opens says nothing: a label shown from the start (beside a
    // worked example) is read, not announced; a verdict that an answer shows is.
    void nothingIsAnnouncedAsAPageOpens_data() { everyScreen_data(); }
    void nothingIsAnnouncedAsAPageOpens()
    {
        QFETCH(QString, name);
        Screen* screen = open(name);
        QVERIFY(screen);
        for (QLabel* label : screen->findChildren<QLabel*>()) {
            if (label->isVisibleTo(screen))
                QVERIFY2(reader(label)->role() != QAccessible::Notification, qPrintable(label->objectName()));
        }
        for (VerdictLabel* verdict : screen->findChildren<VerdictLabel*>()) {
            if (!verdict->isVisibleTo(screen))
                QCOMPARE(reader(verdict)->role(), QAccessible::Notification);
        }
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
