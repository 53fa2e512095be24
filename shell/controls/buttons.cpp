/*
 * Sizes and paints wrapping check boxes, keeps typed text in a drop-down list from counting as a
 * pick, moves the dot between option buttons by arrow key, and outlines coloured buttons that have
 * the focus. The check box measures and paints through one caption rectangle, so the height it
 * asks for matches what it draws. The drop-down list raises a flag around QComboBox's own
 * handlers, and its slot for activated reads that flag before it emits picked. Option buttons walk
 * the window's focus chain, so the tab order decides where an arrow leads.
 */
#include "buttons.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

// ---------------------------------------------------------------- WrappingCheckBox

QRect WrappingCheckBox::captionRect(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height());
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    // The height is left at 0 for callers to stretch. The width stays at least 1: with a box 10
    // wide and contents starting at 20, the caption gets 1, not -10.
    return QRect(contents.left(), 0, qMax(1, width - contents.left()), 0);
}

int WrappingCheckBox::heightForWidth(int width) const
{
    // Widths above the maximum share one measurement: with a maximum of 300, an offer of 500 is
    // measured as 300.
    width = qMin(width, maximumWidth());
    // A changed caption, font or style makes every stored height stale, so the list starts afresh.
    if (m_heights.text != text() || m_heights.font != font() || m_heights.style != style())
        m_heights = {text(), font(), style(), {}};
    for (const auto& [known, height] : m_heights.byWidth) {
        if (known == width)
            return height;
    }
    const QRect caption = captionRect(width);
    const int textHeight
        = fontMetrics().boundingRect(caption.adjusted(0, 0, 0, 100000), Qt::TextWordWrap, text()).height();
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    // The 2 extra pixels are the row above and the row below the caption that paintEvent leaves
    // free.
    const int height = qMax(indicator, textHeight) + 2;
    // At most eight widths are kept; the one added first makes way.
    if (m_heights.byWidth.size() >= 8)
        m_heights.byWidth.erase(m_heights.byWidth.begin());
    m_heights.byWidth.emplace_back(width, height);
    return height;
}

QSize WrappingCheckBox::sizeHint() const
{
    // Unless its width is given, it asks for the room of a short line and
    // takes what its place offers.
    const int width = minimumWidth() == maximumWidth()
                          ? minimumWidth()
                          : qMin(QCheckBox::sizeHint().width(), 40 * fontMetrics().averageCharWidth());
    // With an average character 7 wide, a caption of 500 on one line asks for 280 and the height
    // it needs when wrapped there.
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout narrow the box freely; the height follows its present
    // width.
    return {0, heightForWidth(width())};
}

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws only the indicator, since it would not wrap the caption; that is painted
    // below.
    option.text.clear();
    // The indicator level with the first line of the caption.
    option.rect.setHeight(fontMetrics().height() + 2);
    painter.drawControl(QStyle::CE_CheckBox, option);
    const QRect textRect = captionRect(width()).adjusted(0, 1, 0, height() - 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(textRect, Qt::TextWordWrap, caption).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

// ---------------------------------------------------------------- ChoiceBox

ChoiceBox::ChoiceBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the pupil's typing stays as typed
    setMaxVisibleItems(16);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_fromTextField)
            emit picked(index);
    });
}

void ChoiceBox::setEntries(const QStringList& entries)
{
    clear();
    addItems(entries);
    // Filling an empty QComboBox can select its first entry, so the choice is taken back. Neither
    // step emits activated, so picked stays silent.
    setCurrentIndex(-1);
    lineEdit()->clear();
}

void ChoiceBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With the list open, Enter takes the highlighted entry, which is a real choice, so the flag
    // stays down.
    if (enter && !view()->isVisible()) {
        // Enter in the text field: QComboBox would choose an entry equal to
        // the typed text. Nothing is chosen by typing.
        m_fromTextField = true;
        QComboBox::keyPressEvent(event);
        m_fromTextField = false;
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ChoiceBox::focusOutEvent(QFocusEvent* event)
{
    // Leaving the field: QComboBox would choose an entry equal to the typed text.
    m_fromTextField = true;
    QComboBox::focusOutEvent(event);
    m_fromTextField = false;
}

void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    // The wheel over a closed list chooses nothing.
    event->ignore();
}

// ---------------------------------------------------------------- OptionButton

OptionButton* OptionButton::neighbour(bool forward) const
{
    QWidget* widget = const_cast<OptionButton*>(this);
    for (;;) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        // The focus chain is a ring, so the search wraps from the last option to the first and
        // ends back at this button when no other option fits.
        if (!widget || widget == this)
            return nullptr;
        auto* option = qobject_cast<OptionButton*>(widget);
        if (option && option->group() == group() && option->window() == window()
            && option->isVisibleTo(window()) && option->isEnabled())
            return option;
    }
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    bool forward;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        forward = true;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        forward = false;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    // Accepted even without a neighbour, so the arrow key goes no further.
    event->accept();
    if (OptionButton* next = neighbour(forward)) {
        next->setFocus(Qt::TabFocusReason);
        // Unlike setChecked(), click() also emits clicked, so an arrow key acts as a mouse press
        // does.
        next->click();
    }
}

// ---------------------------------------------------------------- NavigationButton

NavigationButton::NavigationButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // Outside a QDialog this is off by default, and Enter would not press the focused button.
    setAutoDefault(true);
}

void NavigationButton::setGraphicalFace(const QColor& colour)
{
    m_graphical = true;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                 " border: 2px outset %2; padding: 2px 12px; }"
                                 "QPushButton:pressed { border-style: inset; }")
                      .arg(colour.name(), colour.darker(130).name()));
}

void NavigationButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!m_graphical || !hasFocus())
        return;
    QPainter painter(this);
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    // drawRect() reaches one pixel past the rectangle's width and height, so -5 at the right and
    // bottom matches 4 at the left and top: on a button 100 wide the outline runs from pixel 4 to
    // pixel 95.
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
}
