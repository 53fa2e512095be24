#include "screen.h"

#include "units.h"

#include "controls.h"
#include "items.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QCloseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

// ---------------------------------------------------------------- Screen

Screen::Screen(const QString& name, QSize client)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("українська мова"));
    setFixedSize(client);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Screen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    QTimer::singleShot(0, this, [this] {
        if (!isHidden())
            return;
        destroy(true, true);
        for (Label* label : findChildren<Label*>())
            label->releaseLayouts();
    });
}

void Screen::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The screen is discarded: input still on its way to the window, queued
    // before the window system let it go, reaches no control of it.
    setEnabled(false);
    emit closed();
}

QButtonGroup* Screen::optionGroup()
{
    if (!m_optionGroup) {
        m_optionGroup = new QButtonGroup(this);
        m_optionGroup->setExclusive(true);
    }
    return m_optionGroup;
}

void Screen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_held.isEmpty())
        releaseMeasuringSoon();
}

void Screen::releaseMeasuringSoon()
{
    // Once the screen is laid out and painted, its labels keep their
    // sizes but not the texts laid out to measure them.
    QTimer::singleShot(0, this, [this] {
        for (Label* label : findChildren<Label*>())
            label->releaseMeasuring();
    });
}

bool Screen::heldBack(const QWidget* widget) const
{
    for (const QPointer<QWidget>& part : m_held) {
        if (part && part->isAncestorOf(widget))
            return true;
    }
    return false;
}

void Screen::layOutBelowTheWindowLater(QWidget* frame, QWidget* column, int visibleBottom)
{
    m_frame = frame;
    m_column = column;
    m_visibleBottom = visibleBottom;
    // The column only grows downwards as the parts come in, and paints
    // nothing of its own: what is on view need not be painted again.
    column->setAttribute(Qt::WA_StaticContents);
}

void Screen::setVisible(bool visible)
{
    if (visible && !m_heldBack && m_frame && m_column) {
        m_heldBack = true;
        holdBackBelowTheWindow();
    }
    QWidget::setVisible(visible);
    // The window is made anew for each show after a hide.
    if (visible && windowHandle())
        windowHandle()->installEventFilter(this);
}

namespace {

// What the window system hands a window from the pupil (as spontaneous
// events): the mouse, the keyboard, touch and the close box.
bool isPupilInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

void Screen::holdBackBelowTheWindow()
{
    QLayout* frameLayout = m_frame->layout();
    QLayout* columnLayout = m_column->layout();
    if (!frameLayout || !columnLayout)
        return;
    QList<QWidget*> parts;
    for (int i = 0; i < columnLayout->count(); ++i) {
        QWidget* part = columnLayout->itemAt(i)->widget();
        if (part && !part->isHidden())
            parts.append(part);
    }
    if (parts.size() < 2)
        return;
    // The page is measured with its own fonts and palettes.
    ensurePolished();
    for (int i = 1; i < parts.size(); ++i)
        parts[i]->hide();
    // Parts are taken in from the top while the next one starts on view.
    const auto* box = qobject_cast<QBoxLayout*>(columnLayout);
    const int spacing = box ? qMax(0, box->spacing()) : 0;
    int shown = 1;
    while (shown < parts.size()) {
        m_column->updateGeometry();
        frameLayout->setGeometry(m_frame->contentsRect());
        columnLayout->setGeometry(m_column->contentsRect());
        // The next part starts a spacing below the one above.
        const QRect above = parts[shown - 1]->geometry();
        const int next = m_column->mapTo(this, QPoint(0, above.y() + above.height() + spacing)).y();
        if (next >= m_visibleBottom)
            break;
        parts[shown++]->show();
    }
    for (int i = shown; i < parts.size(); ++i)
        m_held.append(parts[i]);
    if (m_held.isEmpty())
        return;
    // The control that opens with the keyboard focus may stand in a part held back.
    if (QWidget* focus = focusWidget(); focus && heldBack(focus))
        m_heldFocus = focus;
    m_column->updateGeometry();
    m_frame->installEventFilter(this);
}

bool Screen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && isHidden() && event->spontaneous() && isPupilInput(event)) {
        // Given while the window was on view, it reaches a window the pupil
        // no longer sees.
        event->ignore();
        return true;
    }
    if (watched == m_frame && event->type() == QEvent::Paint && !m_held.isEmpty()) {
        m_frame->removeEventFilter(this);
        QTimer::singleShot(0, this, &Screen::bringInHeldParts);
    }
    return QWidget::eventFilter(watched, event);
}

void Screen::bringInHeldParts()
{
    if (m_held.isEmpty())
        return;
    QLayout* columnLayout = m_column ? m_column->layout() : nullptr;
    QLayout* frameLayout = m_frame ? m_frame->layout() : nullptr;
    if (!columnLayout || !frameLayout) {
        m_held.clear();
        return;
    }
    // Each part comes in at its width below what is laid out, out of view.
    // The column is laid out again only once it has grown to hold them all,
    // so that nothing on view moves or is painted again.
    columnLayout->setEnabled(false);
    const QRect room = columnLayout->contentsRect();
    int top = m_column->height();
    for (const QPointer<QWidget>& part : std::as_const(m_held)) {
        if (!part)
            continue;
        const int height = part->hasHeightForWidth() ? part->heightForWidth(room.width()) : part->sizeHint().height();
        part->setGeometry(room.left(), top, room.width(), height);
        top += height;
        part->show();
    }
    m_held.clear();
    columnLayout->setEnabled(true);
    columnLayout->invalidate();
    m_column->updateGeometry();
    frameLayout->setGeometry(m_frame->contentsRect());
    columnLayout->activate();
    // Where the window came to the front while that control was held back,
    // the focus went elsewhere: it goes back, before the pupil can act.
    if (m_heldFocus && isActiveWindow() && focusWidget() != m_heldFocus)
        m_heldFocus->setFocus(Qt::ActiveWindowFocusReason);
    m_heldFocus = nullptr;
    releaseMeasuringSoon();
}

// ---------------------------------------------------------------- ContentFrame

ContentFrame::ContentFrame(const QString& caption, const QFont& captionFont, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_captionFont(captionFont)
{
    setAutoFillBackground(true);
    // The heading is painted on the border: assistive tools read it as the frame's name.
    setAccessibleName(caption);
}

int ContentFrame::captionHeight() const
{
    return QFontMetrics(m_captionFont).height();
}

void ContentFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(m_captionFont);
    const int lineY = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    const QRect border = rect().adjusted(0, lineY, -2, -2);

    // An etched line: a dark line with a light one beside it.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));

    if (m_caption.isEmpty())
        return;
    const int left = px(120);
    const QRect captionBox(left, 0, metrics.horizontalAdvance(m_caption) + 4, metrics.height());
    painter.fillRect(captionBox, palette().color(QPalette::Window));
    painter.setFont(m_captionFont);
    painter.setPen(Qt::black);
    painter.drawText(captionBox, Qt::AlignCenter, m_caption);
}

// ---------------------------------------------------------------- ScrollFrame

ScrollFrame::ScrollFrame(QWidget* frame, QScrollBar* bar, int offsetTwips, int visibleBottom)
    : QObject(bar)
    , m_frame(frame)
    , m_bar(bar)
    , m_offset(offsetTwips)
    , m_visibleBottom(visibleBottom)
{
    bar->setTracking(false);
    connect(bar, &QScrollBar::valueChanged, this, &ScrollFrame::follow);
    for (QWidget* widget : frame->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<ClickableLabel*>(widget))
            widget->installEventFilter(this);
    }
}

void ScrollFrame::follow(int value)
{
    m_frame->move(m_frame->x(), px(m_offset - value));
}

bool ScrollFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            bringIntoView(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The labels that the item of a control shows and hides.
QList<QLabel*> labelsOfItem(QWidget* control)
{
    // A drop-down list's text field stands for the list.
    QWidget* owner = qobject_cast<QComboBox*>(control->parentWidget()) ? control->parentWidget() : control;
    QList<QLabel*> labels;
    for (ExerciseItem* item : owner->findChildren<ExerciseItem*>(Qt::FindDirectChildrenOnly))
        labels += item->labels();
    return labels;
}

} // namespace

void ScrollFrame::bringIntoView(QWidget* control)
{
    QWidget* window = m_frame->window();
    if (!control->isVisibleTo(window) || !m_bar->isEnabled())
        return;
    const QRect own(control->mapTo(window, QPoint()), control->size());
    QRect wanted = own;
    for (QLabel* label : labelsOfItem(control)) {
        if (label->window() == window)
            wanted |= QRect(label->mapTo(window, QPoint()), label->size());
    }
    const int margin = px(90);
    const int room = m_visibleBottom - 2 * margin;
    if (wanted.height() > room)
        wanted = own;
    int shift = 0;   // pixels the content moves up
    if (wanted.top() < margin)
        shift = wanted.top() - margin;
    else if (wanted.bottom() + 1 > m_visibleBottom - margin)
        shift = qMin(wanted.bottom() + 1 - (m_visibleBottom - margin), wanted.top() - margin);
    if (shift == 0)
        return;
    // The value that puts the frame's top where it has to go.
    const int top = m_frame->y() - shift;
    const int value = std::clamp(m_offset - top * twipsPerPixel, m_bar->minimum(), m_bar->maximum());
    if (value != m_bar->value())
        m_bar->setValue(value);
}
