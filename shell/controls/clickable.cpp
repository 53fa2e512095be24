/*
 * Turns mouse, keyboard and assistive presses on a label into its one signal, clicked(). A mouse
 * click emits it from the release handler, while keys and assistive tools go through press().
 * Arrow keys are handed to the label's group, which moves both the focus and the Tab stop to
 * another word. The accessible interface comes from a factory that the first label constructed
 * installs.
 */
#include "clickable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// A clickable label reaches assistive tools as a link or a button that
// they can press, named by its text.
class PressableLabel : public QAccessibleWidget {
public:
    explicit PressableLabel(ClickableLabel* label)
        : QAccessibleWidget(label, qobject_cast<LinkLabel*>(label) ? QAccessible::Link : QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            auto* label = static_cast<const QLabel*>(widget());
            return label->accessibleName().isEmpty() ? spokenText(label) : label->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        // A disabled label leaves the press action to the base class, so a tool cannot click what
        // the mouse cannot.
        if (name == pressAction() && widget()->isEnabled())
            static_cast<ClickableLabel*>(widget())->press();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* pressableLabels(const QString& className, QObject* object)
{
    // Qt asks with the name of each class up the object's inheritance chain, so the names checked
    // here are what make the cast valid. Null lets other factories answer.
    if (object && object->isWidgetType()
        && (className == QLatin1String("ClickableLabel") || className == QLatin1String("LinkLabel")))
        return new PressableLabel(static_cast<ClickableLabel*>(object));
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent)
    : Label(parent)
{
    static const bool installed = (QAccessible::installFactory(pressableLabels), true);
    Q_UNUSED(installed);
    // The keyboard reaches it; a click presses it without taking the focus.
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed while the left one is held clears the flag, which cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Emitted last, with the flag already cleared, so a slot finds the label at rest.
    if (click)
        emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The keypad's Enter carries KeypadModifier, so that one is let through; Ctrl+Space, say,
        // goes to the base class.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        // A held key clicks once: its repeats are accepted but do nothing.
        if (!event->isAutoRepeat())
            press();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (m_group && !(event->modifiers() & ~Qt::KeypadModifier)) {
            event->accept();
            m_group->step(this, event->key() == Qt::Key_Right || event->key() == Qt::Key_Down);
            return;
        }
        break;
    default:
        break;
    }
    Label::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    Label::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

// ---------------------------------------------------------------- WordGroup

void WordGroup::add(ClickableLabel* word)
{
    word->m_group = this;
    // Only the word the stop stands on takes the focus from Tab.
    word->setFocusPolicy(m_words.isEmpty() ? Qt::TabFocus : Qt::NoFocus);
    m_words.append(word);
}

void WordGroup::step(ClickableLabel* from, bool forward)
{
    const qsizetype at = m_words.indexOf(from);
    if (at < 0)
        return;
    // There is no wrapping round: going back from index 1 tries 0, then stops at -1. If no word
    // qualifies, focus and Tab stop stay put.
    for (qsizetype i = forward ? at + 1 : at - 1; i >= 0 && i < m_words.size(); i += forward ? 1 : -1) {
        ClickableLabel* next = m_words[i];
        // A word deleted since it joined leaves a null pointer in the list.
        if (!next || !next->isVisibleTo(next->window()) || !next->isEnabled())
            continue;
        next->setFocusPolicy(Qt::TabFocus);
        next->setFocus(Qt::TabFocusReason);
        from->setFocusPolicy(Qt::NoFocus);
        return;
    }
}
