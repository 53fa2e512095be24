/*
 * Copies a live widget tree into plain values, rebuilds it from stock Qt widgets, and times how
 * long a window takes to paint. describe() walks the tree through read(), and build() feeds the
 * resulting FlatWidget to make(), which recurses over the same structure, so a property reaches
 * the copy only if both handle it. timeToFirstPaint() depends on neither: it runs whatever factory
 * it is given while a PaintWatch, filtering the application's events, shares its clock.
 */
#include "flat.h"

#include "controls.h"
#include "screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace bench {

namespace {

FlatWidget read(const QWidget* w)
{
    FlatWidget f;
    f.name = w->objectName();
    f.geometry = w->geometry();
    f.font = w->font();
    f.palette = w->palette();
    f.fill = w->autoFillBackground();
    // isHidden() tells of the widget's own state, so a child that is merely waiting for its parent
    // to be shown does not count as hidden.
    f.hidden = w->isHidden();
    f.styleSheet = w->styleSheet();
    bool container = false;
    if (auto* list = qobject_cast<const QComboBox*>(w)) {
        f.kind = FlatWidget::Kind::ComboBox;
        for (int i = 0; i < list->count(); ++i)
            f.entries << list->itemText(i);
        f.text = list->currentText();
    } else if (auto* box = qobject_cast<const QLineEdit*>(w)) {
        f.kind = FlatWidget::Kind::LineEdit;
        f.text = box->text();
    } else if (auto* check = qobject_cast<const QCheckBox*>(w)) {
        f.kind = FlatWidget::Kind::CheckBox;
        f.text = check->text();
        f.checked = check->isChecked();
    } else if (auto* option = qobject_cast<const QRadioButton*>(w)) {
        f.kind = FlatWidget::Kind::RadioButton;
        f.text = option->text();
        f.checked = option->isChecked();
    } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
        f.kind = FlatWidget::Kind::PushButton;
        f.text = button->text();
    } else if (auto* bar = qobject_cast<const QScrollBar*>(w)) {
        f.kind = FlatWidget::Kind::ScrollBar;
        f.minimum = bar->minimum();
        f.maximum = bar->maximum();
    } else if (auto* label = qobject_cast<const QLabel*>(w)) {
        f.kind = FlatWidget::Kind::Label;
        f.text = label->text();
        f.format = label->textFormat();
        f.wrap = label->wordWrap();
        f.alignment = label->alignment();
    } else if (auto* image = qobject_cast<const Image*>(w)) {
        f.kind = FlatWidget::Kind::Picture;
        f.pixmap = image->pixmap();
    } else if (auto* frame = qobject_cast<const ContentFrame*>(w)) {
        // The kind stays Plain; a caption that is not empty is what makes make() choose a group
        // box.
        f.text = frame->caption();
        container = true;
    } else {
        container = true;
    }
    // Only containers are descended into. The other kinds create their inner parts themselves,
    // such as the editor of a combo box, and copying those would double them.
    if (container) {
        for (const QObject* child : w->children()) {
            // A child that is a window of its own is no part of this window's picture.
            if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow())
                f.children.push_back(read(static_cast<const QWidget*>(child)));
        }
    }
    return f;
}

QWidget* make(const FlatWidget& f, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (f.kind) {
    case FlatWidget::Kind::Plain:
        if (!f.text.isEmpty() && parent)
            w = new QGroupBox(f.text, parent);
        else
            w = new QWidget(parent);
        break;
    case FlatWidget::Kind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(f.format);
        label->setText(f.text);
        label->setWordWrap(f.wrap);
        label->setAlignment(f.alignment);
        w = label;
        break;
    }
    case FlatWidget::Kind::Picture: {
        auto* label = new QLabel(parent);
        label->setScaledContents(true);
        label->setPixmap(f.pixmap);
        w = label;
        break;
    }
    case FlatWidget::Kind::LineEdit:
        w = new QLineEdit(f.text, parent);
        break;
    case FlatWidget::Kind::ComboBox: {
        auto* list = new QComboBox(parent);
        // Must precede setEditText(), which has no effect on a list that is not editable. The
        // entries go in first too, since the first one added becomes the current text.
        list->setEditable(true);
        list->addItems(f.entries);
        list->setEditText(f.text);
        w = list;
        break;
    }
    case FlatWidget::Kind::CheckBox: {
        auto* check = new QCheckBox(f.text, parent);
        check->setChecked(f.checked);
        w = check;
        break;
    }
    case FlatWidget::Kind::RadioButton: {
        auto* option = new QRadioButton(f.text, parent);
        // Radio buttons under one parent exclude each other by default, so checking one would
        // clear another; switched off, each keeps the state that was read.
        option->setAutoExclusive(false);
        option->setChecked(f.checked);
        w = option;
        break;
    }
    case FlatWidget::Kind::PushButton:
        w = new QPushButton(f.text, parent);
        break;
    case FlatWidget::Kind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Vertical, parent);
        bar->setRange(f.minimum, f.maximum);
        w = bar;
        break;
    }
    }
    w->setObjectName(f.name);
    w->setFont(f.font);
    w->setPalette(f.palette);
    w->setAutoFillBackground(f.fill);
    if (!f.styleSheet.isEmpty())
        w->setStyleSheet(f.styleSheet);
    w->setGeometry(f.geometry);
    // Children are parented to w, so deleting the top widget frees the whole copy.
    for (const FlatWidget& child : f.children)
        make(child, w);
    // The top widget is left out: without a parent it starts hidden anyway, and the timing shows
    // it.
    if (f.hidden && parent)
        w->hide();
    return w;
}

// Notes when a window's first paint is over: the window and all its children
// are painted in one pass, which ends with the first event for something
// outside them (such as the window system's window). (A window that its
// children cover whole gets no paint event of its own.)
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QElapsedTimer& clock)
        : m_clock(clock)
    {
    }
    // Null until the factory has returned; paints before that match no window and are not counted.
    QWidget* window = nullptr;
    bool painted = false;
    qint64 paintedAt = -1;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The filter sees an event before its receiver does, so the paint is only beginning here;
        // the time is taken at the first later event from outside, and only once.
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget*>(object)->window() == window)
            painted = true;
        else if (painted && paintedAt < 0 && !ofWindow(object))
            paintedAt = m_clock.nsecsElapsed();
        return false;
    }

private:
    // A widget of the window, or an object that one of them holds.
    bool ofWindow(const QObject* object) const
    {
        // The nearest widget up the parent chain decides; an object with no widget above it counts
        // as outside.
        for (; object; object = object->parent()) {
            if (object->isWidgetType())
                return static_cast<const QWidget*>(object)->window() == window;
        }
        return false;
    }

    const QElapsedTimer& m_clock;
};

} // namespace

FlatWidget describe(const QWidget* window)
{
    FlatWidget f = read(window);
    // The position on the desktop is dropped; only the size matters to build().
    f.geometry = QRect(QPoint(), window->size());
    return f;
}

QWidget* build(const FlatWidget& window)
{
    QWidget* w = make(window, nullptr);
    w->setFixedSize(window.geometry.size());
    return w;
}

double timeToFirstPaint(const std::function<QWidget*()>& makeWindow, const std::function<void(QWidget*)>& finish,
                        const std::function<bool(QWidget*)>& laidOut, double* whole)
{
    QElapsedTimer clock;
    // Holds a reference to the clock, which is declared first and so outlives it.
    PaintWatch watch(clock);
    // Started before the factory runs, so that building the window is part of the figure.
    clock.start();
    qApp->installEventFilter(&watch);
    QWidget* window = makeWindow();
    watch.window = window;
    window->show();
    // Gives up after five seconds, so a window that never paints yields a time of about 5000 ms
    // rather than an error.
    while (!watch.painted && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    qApp->removeEventFilter(&watch);
    // If the loop ended before an outside event closed the paint, the present time stands in. For
    // example, 12500000 ns gives 12.5 ms.
    const double ms = double(watch.paintedAt >= 0 ? watch.paintedAt : clock.nsecsElapsed()) / 1e6;
    if (laidOut) {
        // The five seconds still count from the start of the clock, not from the paint.
        while (!laidOut(window) && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (whole)
            *whole = double(clock.nsecsElapsed()) / 1e6;
    }
    // Runs after both figures are taken, so destroying the window costs them nothing.
    finish(window);
    return ms;
}

} // namespace bench
