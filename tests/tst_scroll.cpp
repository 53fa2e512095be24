// Scroll frames: the content frame follows the scroll bar's value in steps
// of 5000 twips, moves only when a dragged thumb is released, and keeps its
// place while its screen is hidden.
#include "support.h"

#include "look.h"

#include <QLayout>

using namespace support;

namespace {

// The name is used twice, as the page's own name and as the target of Command1, so that button
// hides the very page it stands on. The gap of 20000 twips, 1333 pixels, keeps the last line far
// below a window of 6975 twips, 465 pixels.
page::ScreenDefinition tallPage(const std::string& name, int max, int offset)
{
    using namespace page;
    // Designated initialisers must follow the order in which the members are declared, so a new
    // field has to be slotted in at its place.
    return {
        .name = name,
        .client = {11070, 6975},
        .frame = Frame{.size = {10815, 26480}, .heading = "іменник (рід)", .colour = colour::peach},
        .scroll = Scroll{.max = max, .offset = offset},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide(name)}, {.face = face::paleYellow})}},
        .content = column({label("Перший рядок сторінки"), gap(20000), label("Останній рядок")}),
        .tabOrder = {"VScroll1", "Command1"},
    };
}

// A lesson page whose exercises button stands 7560 twips below the frame's
// top, under a picture, out of view until the page is scrolled.
page::ScreenDefinition deepButtonPage()
{
    using namespace page;
    // With contentTop given and the column's spacing at 0, nothing but the listed sizes adds to
    // the button's depth: 300 + 6015 + 1245 = 7560 twips, or 504 pixels at 15 twips to the pixel.
    // The window is 6960 twips high, 464 pixels, so the button starts below it.
    return {
        .name = "deep",
        .client = {9915, 6960},
        .frame = Frame{.size = {9615, 20480}, .heading = "іменник (правопис)", .colour = colour::white,
                       .contentTop = 300},
        .scroll = Scroll{.max = 12767},
        .bar = Buttons{.colour = colour::white, .buttons = {button("Command1", "повернутися", {hide("deep")})}},
        .content = column({
            picture("Image1", Picture::scroll_quill, {3375, 6015}),
            gap(1245),
            button("Command2", "вправи", {}),
        }, {.spacing = 0}),
        .tabOrder = {"VScroll1", "Command2", "Command1"},
    };
}

// A tall page of parts one below another, the lower ones below the window.
page::ScreenDefinition partsPage()
{
    using namespace page;
    // Takes the frame, scroll bar and button bar of the tall page and replaces only the content.
    page::ScreenDefinition d = tallPage("parts", 18100, 0);
    d.content = column({label("Перша частина"), gap(4000), label("Друга частина"), gap(4000),
                        label("Третя частина"), gap(4000), label("Четверта частина")});
    return d;
}

// The same, opening with the keyboard on a button in the last part.
page::ScreenDefinition focusLowPage()
{
    using namespace page;
    page::ScreenDefinition d = tallPage("focusLow", 18100, 0);
    d.content = column({label("Перша частина"), gap(4000), label("Друга частина"), gap(4000),
                        button("Command2", "далі", {})});
    // The keyboard order has to be replaced along with the content, since the tall page's own
    // order knows nothing of Command2.
    d.tabOrder = {"Command2", "VScroll1", "Command1"};
    return d;
}

// The key of each entry is the name the tests open, and it matches the name inside the definition,
// which Command1 relies on to hide the page.
Catalogue fixtures()
{
    Catalogue c;
    c.add("parts", [] { return partsPage(); });
    c.add("focusLow", [] { return focusLowPage(); });
    c.add("deep", [] { return deepButtonPage(); });
    c.add("tall", [] { return tallPage("tall", 18100, 0); });
    // A maximum of 1500 is less than one step of 5000, so a single click overshoots it.
    c.add("short", [] { return tallPage("short", 1500, 0); });
    c.add("offset", [] { return tallPage("offset", 18100, 120); });
    return c;
}

} // namespace

// Each test starts from a new registry over the fixture pages, opens a page to get its scroll bar,
// and reaches the frame and the button bar through the bar's window. Scrolling is then checked
// twice: the bar's value in twips, and the frame's y in pixels, which is minus the value divided
// by 15 and rounded, plus the page's offset if it has one.
class TestScroll : public Pages {
    Q_OBJECT

    QScrollBar* open(const QString& name)
    {
        // Showing a name whose screen is only hidden brings the same screen back, so this serves
        // for the first opening as well as for a return.
        registry->show(name);
        Screen* screen = registry->live(name);
        if (!onView(screen))
            return nullptr;
        return control<QScrollBar>(screen, "VScroll1");
    }

    static QWidget* frameOf(QScrollBar* bar) { return control(bar->window(), "Frame1"); }
    // In pixels; it turns negative as the page scrolls down, because the frame itself is moved up.
    static int top(QScrollBar* bar) { return frameOf(bar)->y(); }

    // Aims at the centre of the arrow or trough as the style lays it out, so the tests hold no
    // pixel positions of their own.
    static void clickPart(QScrollBar* bar, QStyle::SubControl part)
    {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, scrollPart(bar, part).center());
    }

    // Sends the event straight to the widget, so press, move and release can be checked one at a
    // time. The held buttons are those down after the event: the left one for press and move, none
    // for the release.
    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

private slots:
    // Runs before every test, so a scroll position or hidden page left by one test cannot reach
    // the next.
    void init() { registry = std::make_unique<ScreenRegistry>(fixtures()); }

    void theBarStandsOnTheRightEdge()
    {
        QScrollBar* bar = open("tall");
        QWidget* screen = bar->window();
        QCOMPARE(bar->parentWidget(), screen);
        QCOMPARE(bar->geometry(), QRect(screen->width() - 17, 0, 17, screen->height()));
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 18100);
        QCOMPARE(bar->singleStep(), 5000);
        // A click in the trough moves as far as a click on an arrow.
        QCOMPARE(bar->pageStep(), 5000);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(top(bar), 0);
        // VScroll1 comes first in the page's tab order, so it holds the focus from the start.
        QCOMPARE(screen->focusWidget(), bar);
    }

    void fourArrowClicksReachTheMaximum()
    {
        QScrollBar* bar = open("tall");
        QWidget* buttonBar = control(bar->window(), "Frame2");
        const QPoint barPlace = buttonBar->pos();
        // The fourth click would give 20000 and is cut to 18100; the fifth changes nothing. The
        // frame goes to -333, -667, -1000 and then -1207 pixels.
        for (int expected : {5000, 10000, 15000, 18100, 18100}) {
            clickPart(bar, QStyle::SC_ScrollBarAddLine);
            QCOMPARE(bar->value(), expected);
            QCOMPARE(top(bar), -qRound(expected / 15.0));
        }
        // Only the content moves.
        QCOMPARE(buttonBar->pos(), barPlace);
        QCOMPARE(frameOf(bar)->x(), 0);
    }

    // Both arrows and both trough parts are tried, since each has to stop at the ends: 0 + 5000
    // becomes 1500, and 1500 - 5000 becomes 0.
    void aStepPastTheMaximumLandsOnIt()
    {
        QScrollBar* bar = open("short");
        clickPart(bar, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(bar->value(), 1500);
        QCOMPARE(top(bar), -100);
        clickPart(bar, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(bar->value(), 0);
        clickPart(bar, QStyle::SC_ScrollBarAddPage);
        QCOMPARE(bar->value(), 1500);
        clickPart(bar, QStyle::SC_ScrollBarSubPage);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(top(bar), 0);
    }

    void aDraggedThumbMovesTheContentOnRelease()
    {
        QScrollBar* bar = open("tall");
        const QPoint start = scrollPart(bar, QStyle::SC_ScrollBarSlider).center();
        const QPoint end = start + QPoint(0, 120);
        mouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Six moves of 20 pixels, the last of them at the point where the button is released.
        for (int dy = 20; dy <= 120; dy += 20)
            mouse(bar, QEvent::MouseMove, start + QPoint(0, dy), Qt::LeftButton);
        // The thumb has moved but the value has not: the slider position runs ahead of the value
        // until the release, and the frame follows the value.
        QVERIFY(bar->sliderPosition() > 0);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(top(bar), 0);
        mouse(bar, QEvent::MouseButtonRelease, end, Qt::NoButton);
        QVERIFY(bar->value() > 0);
        // How far 120 pixels of drag carry the value depends on the style, so the frame is
        // compared with whatever value came out.
        QCOMPARE(top(bar), -qRound(bar->value() / 15.0));
    }

    // The frame opens at 0 and takes the offset in only when the value changes. One step down
    // gives (120 - 5000) / 15, rounded to -325; the step back gives 120 / 15 = 8, so returning to
    // value 0 does not restore the opening position.
    void theOffsetPlacesTheFrameFromTheFirstChange()
    {
        QScrollBar* bar = open("offset");
        QCOMPARE(top(bar), 0);
        clickPart(bar, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(top(bar), qRound((120 - 5000) / 15.0));
        clickPart(bar, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(top(bar), 8);   // 120 twips lower than at first
    }

    void hiddenKeepsThePlaceClosedStartsAtTheTop()
    {
        QScrollBar* bar = open("tall");
        clickPart(bar, QStyle::SC_ScrollBarAddLine);
        clickPart(bar, QStyle::SC_ScrollBarAddLine);
        click(control(bar->window(), "Command1"));   // hides the page
        QCOMPARE(registry->state("tall"), ScreenRegistry::State::Hidden);
        QScrollBar* again = open("tall");
        // The same bar object shows that hiding kept the screen alive instead of building it anew;
        // its place of 10000 twips, 667 pixels, comes with it.
        QCOMPARE(again, bar);
        QCOMPARE(again->value(), 10000);
        QCOMPARE(top(again), -667);

        // Closing discards the place, so the bar is fetched again here and starts from 0.
        closeBox(again->window());
        QScrollBar* fresh = open("tall");
        QCOMPARE(fresh->value(), 0);
        QCOMPARE(top(fresh), 0);
    }

    void aFrameCanSayWhereItsContentStarts()
    {
        QScrollBar* bar = open("deep");
        QWidget* frame = frameOf(bar);
        // 300 + 6015 + 1245 twips below the frame's top edge, whatever the heading's font.
        QCOMPARE(control(frame, "Image1")->mapTo(frame, QPoint()).y(), 20);
        auto* button = control(frame, "Command2");
        QCOMPARE(button->mapTo(frame, QPoint()).y(), 504);
        // Before scrolling, the button lies lower than the top edge of the button bar, out of the
        // pupil's sight.
        QVERIFY(button->mapTo(bar->window(), QPoint()).y() > control(bar->window(), "Frame2")->y());
        clickPart(bar, QStyle::SC_ScrollBarAddLine);
        // One step of 5000 twips lifts the frame by 333 pixels, which brings the button to 171 in
        // the window.
        QCOMPARE(button->mapTo(bar->window(), QPoint()).y(), 504 - 333);
        // Without a depth of its own the content starts just under the heading.
        QScrollBar* other = open("tall");
        QWidget* first = frameOf(other)->findChild<QLabel*>();
        const int under = QFontMetrics(toQFont(page::font::boldItalic)).height();
        QVERIFY(first->mapTo(frameOf(other), QPoint()).y() >= under);
        // The content may start up to 6 pixels below one line of the heading's font; the height is
        // measured because it varies with the font in use.
        QVERIFY(first->mapTo(frameOf(other), QPoint()).y() <= under + 6);
    }

    void thePartsBelowTheWindowComeInJustAfterTheFirstPaint()
    {
        // What starts below the window is laid out just after the page is
        // first painted, where a layout of the whole page puts it, and nothing
        // on view is painted again for it.
        registry->show("parts");
        Screen* screen = registry->live("parts");
        QVERIFY(screen);
        const auto part = [screen](const QString& text) {
            for (QLabel* label : screen->findChildren<QLabel*>()) {
                if (label->text() == text)
                    return label;
            }
            // The cast gives both returns the type QLabel*, which the lambda needs to deduce a
            // single return type.
            return static_cast<QLabel*>(nullptr);
        };
        const QStringList parts{"Перша частина", "Друга частина", "Третя частина", "Четверта частина"};
        // Checked before any events are processed: at this point only the parts that start within
        // the window are in place.
        QVERIFY(!screen->isLaidOut());
        QVERIFY(part(parts.first())->isVisibleTo(screen));
        QVERIFY(!part(parts.last())->isVisibleTo(screen));

        // Sits on the application, so it sees the paint events of all widgets. It records a paint
        // only once the layout is complete and only if the painted area, moved into screen
        // coordinates, begins above the button bar. It returns false throughout, so the events
        // still reach their widgets.
        struct PaintWatch : QObject {
            Screen* screen = nullptr;
            int visibleBottom = 0;
            QStringList again;
            bool eventFilter(QObject* object, QEvent* event) override
            {
                if (event->type() != QEvent::Paint || !object->isWidgetType() || !screen->isLaidOut())
                    return false;
                auto* widget = static_cast<QWidget*>(object);
                const QRect area = static_cast<QPaintEvent*>(event)->rect().translated(widget->mapTo(screen, QPoint()));
                if (widget->window() == screen && area.top() < visibleBottom)
                    again.append(QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                                 + widget->objectName());
                return false;
            }
        } watch;
        watch.screen = screen;
        watch.visibleBottom = control(screen, "Frame2")->y();
        // Has to be in place before the screen comes on view, or the repaints that follow the late
        // layout could be missed.
        qApp->installEventFilter(&watch);
        QVERIFY(onView(screen));
        // Gives the layout that follows the first paint, and any repaint it causes, time to happen
        // while the filter is still installed.
        QTest::qWait(20);
        qApp->removeEventFilter(&watch);
        QVERIFY2(watch.again.isEmpty(), qPrintable(watch.again.join(QLatin1String(", "))));

        int above = -1;
        for (const QString& text : parts) {
            QLabel* label = part(text);
            QVERIFY2(label->isVisible(), qPrintable(text));
            const int top = label->mapTo(screen, QPoint()).y();
            QVERIFY2(top > above, qPrintable(text));
            above = top;
        }
        // The three gaps alone make 12000 twips, 800 pixels, against a window 465 pixels high.
        QVERIFY(part(parts.last())->mapTo(screen, QPoint()).y() > screen->height());

        // Laid out afresh, nothing moves.
        std::vector<std::pair<QWidget*, QRect>> placed;
        // Geometry is relative to the parent, so a shift at any level of nesting shows up in the
        // widget that moved.
        for (QWidget* widget : screen->findChildren<QWidget*>())
            placed.emplace_back(widget, widget->geometry());
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (widget->layout())
                widget->layout()->invalidate();
        }
        QTest::qWait(20);
        for (const auto& [widget, geometry] : placed)
            QCOMPARE(widget->geometry(), geometry);
    }

    void theKeyboardStartsOnItsControlBelowTheWindow()
    {
        // The first control of the keyboard order has the focus, though its
        // part is laid out only after the page is first painted.
        registry->show("focusLow");
        Screen* screen = registry->live("focusLow");
        QVERIFY(screen && !screen->isLaidOut());
        // The window must be active, as the application reports a focus widget only for its active
        // window.
        QVERIFY(activeOnView(screen));
        QCOMPARE(QApplication::focusWidget(), control(screen, "Command2"));
        // The page has three controls, so the fourth entry shows the walk wrapping round to the
        // first.
        QCOMPARE(tabWalk(4), (QStringList{"Command2", "VScroll1", "Command1", "Command2"}));
    }

    void theButtonBarLiesInFrontOfTheContent()
    {
        QScrollBar* bar = open("tall");
        QWidget* screen = bar->window();
        QWidget* buttonBar = control(screen, "Frame2");
        QCOMPARE(buttonBar->parentWidget(), screen);
        // QRect's bottom() is the last row inside the rectangle, hence the height less one.
        QCOMPARE(buttonBar->geometry().bottom(), screen->height() - 1);
        const QList<QObject*> order = screen->children();
        QVERIFY(order.indexOf(buttonBar) > order.indexOf(frameOf(bar)));   // drawn after, so in front
    }
};

// The test class is declared in a source file, so its moc output is included after it.
QTEST_MAIN(TestScroll)
#include "tst_scroll.moc"
