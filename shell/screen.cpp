#include "screen.h"

#include "units.h"

#include "controls.h"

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

#include <climits>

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
    if (m_fieldsNamed)
        return;
    m_fieldsNamed = true;
    nameFieldsByTheirPrompts();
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
    nameFieldsByTheirPrompts();
    releaseMeasuringSoon();
}

void Screen::nameFieldsByTheirPrompts()
{
    // The parts held back are named once they are laid out.
    QList<QWidget*> fields;
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(box->parentWidget()) && !heldBack(box))
            fields.append(box);
    }
    for (QComboBox* list : findChildren<QComboBox*>()) {
        if (!heldBack(list))
            fields.append(list);
    }

    struct Prompt {
        QLabel* label;
        QRect box;
    };
    QList<Prompt> prompts;
    for (QLabel* label : findChildren<QLabel*>()) {
        if (qobject_cast<VerdictLabel*>(label) || qobject_cast<RewardSaying*>(label) || label->isHidden()
            || label->text().trimmed().isEmpty() || heldBack(label))
            continue;
        prompts.append({label, QRect(label->mapTo(this, QPoint()), label->size())});
    }

    for (QWidget* field : fields) {
        if (!field->accessibleName().isEmpty())
            continue;
        const QRect box(field->mapTo(this, QPoint()), field->size());
        QLabel* beside = nullptr;
        QLabel* above = nullptr;
        int besideRight = INT_MIN;
        int aboveBottom = INT_MIN;
        for (const Prompt& p : prompts) {
            const bool sameLine = p.box.top() < box.bottom() && p.box.bottom() > box.top();
            if (sameLine && p.box.right() <= box.left() + 2 && p.box.right() > besideRight) {
                beside = p.label;
                besideRight = p.box.right();
            }
            const bool overlapsAcross = p.box.left() < box.right() && p.box.right() > box.left();
            if (overlapsAcross && p.box.bottom() <= box.top() + 2 && p.box.bottom() > aboveBottom) {
                above = p.label;
                aboveBottom = p.box.bottom();
            }
        }
        if (QLabel* prompt = beside ? beside : above) {
            prompt->setBuddy(field);
            field->setAccessibleName(prompt->text().simplified());
        }
    }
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

ScrollFrame::ScrollFrame(QWidget* frame, QScrollBar* bar, int offsetTwips)
    : QObject(bar)
    , m_frame(frame)
    , m_offset(offsetTwips)
{
    bar->setTracking(false);
    connect(bar, &QScrollBar::valueChanged, this, &ScrollFrame::follow);
}

void ScrollFrame::follow(int value)
{
    m_frame->move(m_frame->x(), px(m_offset - value));
}
