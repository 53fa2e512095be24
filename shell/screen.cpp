#include "screen.h"

#include "units.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QPainter>
#include <QScrollBar>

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

// ---------------------------------------------------------------- ContentFrame

ContentFrame::ContentFrame(const QString& caption, const QFont& captionFont, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_captionFont(captionFont)
{
    setAutoFillBackground(true);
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
