#include "screen.h"

#include "units.h"

#include "controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QCloseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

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
    if (!m_fieldsNamed) {
        m_fieldsNamed = true;
        nameFieldsByTheirPrompts();
        // Once the screen is laid out and painted, its labels keep their
        // sizes but not the texts laid out to measure them.
        QTimer::singleShot(0, this, [this] {
            for (Label* label : findChildren<Label*>())
                label->releaseMeasuring();
        });
    }
}

void Screen::nameFieldsByTheirPrompts()
{
    QList<QWidget*> fields;
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(box->parentWidget()))
            fields.append(box);
    }
    for (QComboBox* list : findChildren<QComboBox*>())
        fields.append(list);

    struct Prompt {
        QLabel* label;
        QRect box;
    };
    QList<Prompt> prompts;
    for (QLabel* label : findChildren<QLabel*>()) {
        if (qobject_cast<VerdictLabel*>(label) || qobject_cast<RewardSaying*>(label) || label->isHidden()
            || label->text().trimmed().isEmpty())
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
