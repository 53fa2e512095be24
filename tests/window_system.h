// Input as the window system hands it over: queued, in order, and handled
// together the next time the event loop turns, as a quick pupil or a busy
// machine produces it. Also what a screen looks like in its start state.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

namespace windowing {

inline QWindow* windowOf(QWidget* widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

// The close box of the screen's window.
inline void queueCloseBox(QWidget* screen)
{
    QWindowSystemInterface::handleCloseEvent(windowOf(screen));
}

// A left click at a point of a widget (its centre by default).
inline void queueClick(QWidget* widget, QPoint at = QPoint(-1, -1))
{
    QWindow* window = windowOf(widget);
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    const QPointF local = widget->mapTo(widget->window(), at);
    const QPointF global = window->mapToGlobal(local.toPoint());
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

// A key pressed and released in the screen's window; the text is what the
// keyboard layout gives for it (a Cyrillic letter, say).
inline void queueKey(QWidget* screen, int key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* window = windowOf(screen);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

// The mouse wheel turned over a point of a widget, in notches (positive: up).
inline void queueWheel(QWidget* widget, int notches)
{
    QWindow* window = windowOf(widget);
    const QPointF local = widget->mapTo(widget->window(), widget->rect().center());
    const QPointF global = window->mapToGlobal(local.toPoint());
    QWindowSystemInterface::handleWheelEvent(window, local, global, QPoint(), QPoint(0, 120 * notches));
}

// One turn of the event loop: everything queued is handled in one go; then
// the windows closed meanwhile are deleted, as the loop does next.
inline void turn()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// What the pupil can have changed on a screen, control by control: text
// typed, boxes ticked, entries and options chosen, labels shown, scrolling.
inline QStringList stateOf(QWidget* screen)
{
    QStringList state;
    if (!screen)
        return state;
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(box->parentWidget()))
            state << box->objectName() + " text " + box->text();
    }
    for (QComboBox* list : screen->findChildren<QComboBox*>())
        state << list->objectName() + QStringLiteral(" entry %1 ").arg(list->currentIndex()) + list->currentText();
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            state << button->objectName() + (button->isChecked() ? " checked" : " clear");
    }
    for (QLabel* label : screen->findChildren<QLabel*>())
        state << label->objectName() + (label->isHidden() ? " hidden" : " shown");
    for (QScrollBar* bar : screen->findChildren<QScrollBar*>()) {
        if (!bar->objectName().isEmpty())
            state << bar->objectName() + QStringLiteral(" at %1").arg(bar->value());
    }
    for (QWidget* widget : screen->findChildren<QWidget*>(QStringLiteral("Frame1")))
        state << QStringLiteral("Frame1 top %1").arg(widget->y());
    return state;
}

} // namespace windowing
