// What the tests share: driving real widgets as a pupil would, finding
// controls by their names, and the checks of the tables of windows, pictures
// and Tab orders that the topic tests each fill with their own cases.
#pragma once

#include "controls.h"
#include "registry.h"
#include "screen.h"
#include "textbook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace support {

// The offscreen platform cannot raise a window, and says so each time.
inline void quietOffscreenWarnings()
{
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("This plugin does not support")))
                return;
            previous(type, context, message);
        });
}

template <typename T = QWidget>
T* control(QWidget* screen, const QString& name)
{
    if (!screen)
        return nullptr;
    const QList<T*> found = screen->findChildren<T*>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// A plain page in place of a screen, with a button "сховати" (Command9) that
// hides it and a button "зміст" (Command8) that shows the contents.
inline page::ScreenDefinition standIn(const std::string& name)
{
    using namespace page;
    return {
        .name = name,
        .client = {9600, 6765},
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник", .colour = colour::grey},
        .content = column({
            label("сторінка " + name),
            button("Command9", "сховати", {hide(name)}),
            button("Command8", "зміст", {show("zmist")}),
        }),
        .tabOrder = {"Command9", "Command8"},
    };
}

// Puts a stand-in page in place of that screen, for the screens a test opens
// on its way that are not its own.
inline void standInFor(Catalogue& catalogue, const QString& name)
{
    catalogue.define(name, [name] { return standIn(name.toStdString()); });
}

// The textbook, with stand-in pages in place of these screens.
inline Catalogue textbookWithStandIns(const QStringList& names)
{
    Catalogue catalogue = textbookCatalogue();
    for (const QString& name : names)
        standInFor(catalogue, name);
    return catalogue;
}

// Whether a control would be seen were its screen on view.
inline bool shown(QWidget* widget)
{
    return widget && !widget->isHidden();
}

// Types text one character at a time, as key presses carrying the text.
inline void type(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

inline void key(QWidget* widget, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, k, modifiers);
}

inline void erase(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
    key(box, Qt::Key_Backspace);
}

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Opens the drop-down list and picks the entry at that position with the mouse.
inline bool pick(QComboBox* list, int index)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 1000))
        return false;
    view->scrollTo(view->model()->index(index, 0));
    QTest::qWait(50);
    const QPoint at = view->visualRect(view->model()->index(index, 0)).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::qWait(50);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return QTest::qWaitFor([view] { return !view->isVisible(); }, 1000);
}

// Presses a button of a live screen with the mouse.
inline void press(ScreenRegistry& registry, const QString& screen, const QString& button)
{
    auto* b = control<QAbstractButton>(registry.live(screen), button);
    QVERIFY2(b, qPrintable(screen + " " + button));
    click(b);
}

// The window system's close box.
inline void closeBox(QWidget* screen)
{
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Whether a window that has come is laid out whole too (a tall page lays
// out what stands below the window just after its first paint), waiting for it.
inline bool laidOutWhole(QWidget* window)
{
    auto* screen = qobject_cast<Screen*>(window);
    return !screen || QTest::qWaitFor([screen] { return screen->isLaidOut(); });
}

// Waits until a window is on view and laid out whole; false where it does not come.
inline bool onView(QWidget* window)
{
    return window && QTest::qWaitForWindowExposed(window) && laidOutWhole(window);
}

// The same for a window with the keyboard on it.
inline bool activeOnView(QWidget* window)
{
    return window && QTest::qWaitForWindowActive(window) && laidOutWhole(window);
}

// Brings a window to the front with the keyboard on it; false where it does
// not come.
inline bool activated(QWidget* window)
{
    if (!window)
        return false;
    window->activateWindow();
    return activeOnView(window);
}

// The names of the controls the focus stands on as Tab walks on from where it
// is now: `count` of them, the first where it starts. An editable list counts
// as itself where its text field has the focus. Where nothing has the focus
// the rest of the walk reads "(no focus)".
inline QStringList tabWalk(int count)
{
    QStringList walked;
    for (int i = 0; i < count; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            walked << QStringLiteral("(no focus)");
            continue;
        }
        if (qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        walked << focus->objectName();
        key(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return walked;
}

// The names of the controls in the keyboard order from `first` round to it
// again: those that take the focus, have a name and would be seen were
// `page` on view.
inline QStringList focusChain(QWidget* first, QWidget* page)
{
    QStringList chain;
    QWidget* w = first;
    do {
        if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(page) && !w->objectName().isEmpty())
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first);
    return chain;
}

// Where a widget stands in its window.
inline QRect boxIn(QWidget* w) { return {w->mapTo(w->window(), QPoint()), w->size()}; }
inline int leftOf(QWidget* w) { return boxIn(w).left(); }
inline int rightOf(QWidget* w) { return leftOf(w) + w->width(); }
inline int topOf(QWidget* w) { return boxIn(w).top(); }
inline int bottomOf(QWidget* w) { return topOf(w) + w->height(); }
inline int middleOf(QWidget* w) { return topOf(w) + w->height() / 2; }

// Whether two widgets stand on one line of the page.
inline bool sameLine(QWidget* a, QWidget* b)
{
    const QRect ra = boxIn(a), rb = boxIn(b);
    return ra.top() < rb.bottom() && rb.top() < ra.bottom();
}

// How a piece of text is set on a page: in a label of its own, or as a run
// of a label of several runs.
struct Setting {
    bool found = false;
    QFont font;
    QColor colour;
};

inline Setting settingOf(QWidget* screen, const QString& text)
{
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::RichText) {
            if (label->text() == text)
                return {true, label->font(), label->palette().color(QPalette::WindowText)};
            continue;
        }
        QTextDocument document;
        document.setHtml(label->text());
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.text() == text)
                    return {true, fragment.charFormat().font(), fragment.charFormat().foreground().color()};
            }
        }
    }
    return {};
}

// The text of every label of a page as it reads, runs joined.
inline QStringList readings(QWidget* screen)
{
    QStringList texts;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->textFormat() == Qt::RichText) {
            QTextDocument document;
            document.setHtml(label->text());
            texts << document.toPlainText();
        } else {
            texts << label->text();
        }
    }
    return texts;
}

// The lines a plain label shows at its own width.
inline QStringList linesOf(const QLabel* label)
{
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Where a part of a scroll bar lies.
inline QRect scrollPart(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// The labels of a screen that show exactly this text.
inline QList<QLabel*> labelsWith(QWidget* on, const QString& text)
{
    QList<QLabel*> found;
    for (QLabel* label : on->findChildren<QLabel*>()) {
        if (label->text() == text)
            found << label;
    }
    return found;
}

// The one label of a screen that shows exactly this text; none where there
// are several.
inline QLabel* labelWith(QWidget* on, const QString& text)
{
    const QList<QLabel*> found = labelsWith(on, text);
    return found.size() == 1 ? found.first() : nullptr;
}

// The columns a table of windows may have (see Pages::windowColumns), each
// under its own name and of its own type.
enum class WindowColumn {
    Name,      // QString "name": the screen's name
    Client,    // QSize "client": its client area
    Frame,     // QSize "frame": the size of its content frame, Frame1
    Place,     // QRect "place": the content frame's place in the window, at the top
    Max,       // int "max": the range of its scroll bar, VScroll1, which comes
               // with a button bar, Frame2; scrolled to the end and back, the
               // frame moves up by the bar's value over 15 and back. -1: it
               // does not scroll: no button bar, no scroll bar to be seen or
               // that moves the frame, and its buttons seen in the window
    Range,     // int "max": the same, for a page whose frame moves some other way
    Heading,   // QString "heading": the content frame's caption
    Colour,    // QColor "colour": the colour of the content frame
    Colours,   // QColor "colour": the colour of the content frame and of the button bar
    Picture,   // QString "picture" and QSize "pictureSize": a picture in the
               // content frame, and its size
};

// The verdict labels of a page that can be seen, by name, sorted.
inline QStringList verdictsShown(QWidget* page)
{
    QStringList names;
    for (VerdictLabel* label : page->findChildren<VerdictLabel*>()) {
        if (shown(label))
            names << label->objectName();
    }
    names.sort();
    return names;
}

// The base of a test program over live screens: the registry it shows them
// in, and the ways to reach what they show. Each test makes its own registry;
// it goes after the test.
class Pages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
    }

    void cleanup() { registry.reset(); }

protected:
    Pages() = default;

    // A program over one exercise page, whose verdict labels are these.
    Pages(QString exercisePage, QStringList verdictLabels)
        : exercisePage(std::move(exercisePage)), verdictLabels(std::move(verdictLabels))
    {
    }

    std::unique_ptr<ScreenRegistry> registry;
    const QString exercisePage;
    const QStringList verdictLabels;
    // The columns of the table of windows being checked.
    QList<WindowColumn> windowTable;

    Screen* page() const { return registry->live(exercisePage); }

    // A control of the exercise page, with a warning where there is none.
    template <typename T = QWidget>
    T* get(const QString& name) const
    {
        return get<T>(exercisePage, name);
    }

    // The verdict labels of the exercise page that can be seen.
    QStringList showing() const { return shownOf(exercisePage, verdictLabels); }

    Screen* screen(const QString& name) const { return registry->live(name); }
    ScreenRegistry::State state(const QString& name) const { return registry->state(name); }

    // Shows a screen and waits until it is on view; none where it does not come.
    Screen* open(const QString& name)
    {
        registry->show(name);
        Screen* s = screen(name);
        return s && onView(s) ? s : nullptr;
    }

    // Opens a screen and says what is wrong with it as made: "not on view"
    // where it does not come up, else the problems it reports, joined by
    // "; "; empty where there are none.
    QString problemsOpening(const QString& name)
    {
        Screen* s = open(name);
        return s ? s->problems().join(QStringLiteral("; ")) : QStringLiteral("not on view");
    }

    // A page as the pupil reaches it the first time: a button of the screen
    // before it, pressed; after that, the page as it is.
    Screen* reachedBy(const QString& from, const QString& button, const QString& name)
    {
        if (!screen(name)) {
            registry->show(from);
            press(*registry, from, button);
        }
        Screen* s = screen(name);
        return s && onView(s) ? s : nullptr;
    }

    // A control of a live screen, with a warning where there is none.
    template <typename T = QWidget>
    T* get(const QString& screen, const QString& name) const
    {
        T* found = control<T>(registry->live(screen), name);
        if (!found)
            qWarning() << "no control" << name << "on" << screen;
        return found;
    }

    // A control of a page, with a warning where there is none.
    template <typename T = QWidget>
    static T* get(QWidget* page, const QString& name)
    {
        T* found = control<T>(page, name);
        if (!found)
            qWarning() << "no control" << name;
        return found;
    }

    // The one label of a live screen that shows exactly this text, with a
    // warning where there is none or several.
    QLabel* withText(const QString& screen, const QString& text) const
    {
        const QList<QLabel*> found = labelsWith(registry->live(screen), text);
        if (found.size() != 1)
            qWarning() << found.size() << "labels" << text << "on" << screen;
        return found.size() == 1 ? found.first() : nullptr;
    }

    // Whether a label of a live screen can be seen.
    bool labelShown(const QString& screen, const QString& name) const
    {
        return shown(control<QLabel>(registry->live(screen), name));
    }

    // Those of the named labels of a live screen that can be seen, in the
    // order given.
    QStringList shownOf(const QString& screen, const QStringList& names) const
    {
        QStringList seen;
        for (const QString& name : names) {
            if (shown(control(registry->live(screen), name)))
                seen << name;
        }
        return seen;
    }

    // Those of these screens that are not as expected, each named with what
    // it should be, joined by commas; empty where all are: the ones in
    // `visible` on view, the ones in `absent` not made yet, the rest made and
    // hidden.
    QString offStates(const QStringList& screens, const QStringList& visible,
                          const QStringList& absent = {}) const
    {
        QStringList off;
        for (const QString& name : screens) {
            const ScreenRegistry::State now = registry->state(name);
            if (visible.contains(name)) {
                if (now != ScreenRegistry::State::Visible)
                    off << name + " visible";
            } else if (absent.contains(name)) {
                if (now != ScreenRegistry::State::None)
                    off << name + " not created";
            } else if (now != ScreenRegistry::State::Hidden) {
                off << name + " hidden";
            }
        }
        return off.join(QStringLiteral(", "));
    }

    // ------------------------------------------------------------ tables of cases

    // Declares the columns of a table of windows, in the order its rows give
    // them; checkWindow() checks a row of it.
    void windowColumns(std::initializer_list<WindowColumn> columns)
    {
        windowTable = columns;
        for (const WindowColumn column : columns) {
            switch (column) {
            case WindowColumn::Name: QTest::addColumn<QString>("name"); break;
            case WindowColumn::Client: QTest::addColumn<QSize>("client"); break;
            case WindowColumn::Frame: QTest::addColumn<QSize>("frame"); break;
            case WindowColumn::Place: QTest::addColumn<QRect>("place"); break;
            case WindowColumn::Max:
            case WindowColumn::Range: QTest::addColumn<int>("max"); break;
            case WindowColumn::Heading: QTest::addColumn<QString>("heading"); break;
            case WindowColumn::Colour:
            case WindowColumn::Colours: QTest::addColumn<QColor>("colour"); break;
            case WindowColumn::Picture:
                QTest::addColumn<QString>("picture");
                QTest::addColumn<QSize>("pictureSize");
                break;
            }
        }
    }

    // Opens the screen of the current row of a table of windows, made without
    // problems, and checks it against each column the table has.
    void checkWindow()
    {
        const auto has = [this](WindowColumn column) { return windowTable.contains(column); };
        QFETCH(QString, name);
        QCOMPARE(problemsOpening(name), QString());
        Screen* s = screen(name);
        if (has(WindowColumn::Client)) {
            QFETCH(QSize, client);
            QCOMPARE(s->size(), client);
        }
        QWidget* content = control(s, "Frame1");
        QVERIFY2(content, "no content frame");
        if (has(WindowColumn::Frame)) {
            QFETCH(QSize, frame);
            QCOMPARE(content->size(), frame);
        }
        if (has(WindowColumn::Place)) {
            QFETCH(QRect, place);
            QCOMPARE(content->geometry(), place);
        }
        if (has(WindowColumn::Heading)) {
            QFETCH(QString, heading);
            auto* captioned = qobject_cast<ContentFrame*>(content);
            QVERIFY2(captioned, "the content frame has no caption");
            QCOMPARE(captioned->caption(), heading);
        }
        if (has(WindowColumn::Colour) || has(WindowColumn::Colours)) {
            QFETCH(QColor, colour);
            QCOMPARE(content->palette().color(QPalette::Window), colour);
            if (has(WindowColumn::Colours)) {
                QWidget* buttonBar = control(s, "Frame2");
                QVERIFY2(buttonBar, "no button bar");
                QCOMPARE(buttonBar->palette().color(QPalette::Window), colour);
            }
        }
        if (has(WindowColumn::Picture)) {
            QFETCH(QString, picture);
            QFETCH(QSize, pictureSize);
            auto* image = control<Image>(s, picture);
            QVERIFY2(image, qPrintable("no picture " + picture));
            QCOMPARE(image->size(), pictureSize);
            QVERIFY(content->isAncestorOf(image));
        }
        if (!has(WindowColumn::Max) && !has(WindowColumn::Range))
            return;
        QFETCH(int, max);
        const QRect top = content->geometry();
        if (max < 0) {
            // A bar beyond the window's edge may stand there, never seen.
            for (QScrollBar* bar : s->findChildren<QScrollBar*>()) {
                QVERIFY2(!boxIn(bar).intersects(s->rect()), qPrintable("a scroll bar " + bar->objectName()));
                bar->setValue(bar->maximum());
                QCOMPARE(content->geometry(), top);
            }
            QVERIFY(!control(s, "Frame2"));
            for (QAbstractButton* button : s->findChildren<QAbstractButton*>()) {
                if (!button->objectName().startsWith(QLatin1String("Command")))
                    continue;
                const QRect box = boxIn(button);
                QVERIFY2(box.bottom() < s->height() && box.right() < s->width(), qPrintable(button->objectName()));
            }
            return;
        }
        auto* bar = control<QScrollBar>(s, "VScroll1");
        QVERIFY2(bar, "no scroll bar");
        QCOMPARE(bar->maximum(), max);
        QVERIFY2(control(s, "Frame2"), "no button bar");
        if (has(WindowColumn::Range))
            return;
        bar->setValue(max);
        QCOMPARE(content->geometry(), top.translated(0, -qRound(max / 15.0)));
        bar->setValue(0);
        QCOMPARE(content->geometry(), top);
    }

    // Declares the columns of a table of pictures: the screen, the picture's
    // name and its size; checkPicture() checks a row of it.
    static void pictureColumns()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
    }

    // Opens the screen of the current row of a table of pictures and checks
    // the picture's size.
    void checkPicture()
    {
        QFETCH(QString, screen);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        auto* image = control<Image>(open(screen), name);
        QVERIFY2(image, qPrintable("no picture " + name + " on " + screen));
        QCOMPARE(image->size(), size);
    }

    // Declares the columns of a table of Tab orders: the screen and the names
    // of the controls Tab walks through from where the focus starts;
    // checkTabOrder() checks a row of it.
    static void tabOrderColumns()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("order");
    }

    // Opens the screen of the current row of a table of Tab orders with the
    // keyboard on it and walks it with Tab; where `round`, the next Tab after
    // the last is back at the first.
    void checkTabOrder(bool round = true)
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        QVERIFY(activated(open(screen)));
        const QStringList walked = tabWalk(order.size() + 1);
        QCOMPARE(walked.mid(0, order.size()), order);
        if (round)
            QCOMPARE(walked.last(), order.first());
    }
};

} // namespace support
