// The window of a screen and the frames it is built from.
#pragma once

#include <QFont>
#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QScrollBar;

// A fixed-size top-level window with the caption "українська мова", a close
// box and no minimise or maximise button. The close box destroys it: closed()
// comes the moment its close is accepted, from then on its controls take no
// input, and the window is deleted later. Input that the window system hands
// to it while it is hidden (a click, a key or the close box that the pupil
// gave while it was on view, handled in the turn that hid it) does nothing.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(const QString& name, QSize client);

    // All option buttons of a screen form one group.
    QButtonGroup* optionGroup();

    // What went wrong while the screen was built from its definition (a name
    // used twice, a label that an item names but the screen lacks).
    const QStringList& problems() const { return m_problems; }
    void addProblem(const QString& problem) { m_problems.append(problem); }

    // A tall page whose content is a column of parts in its frame: the parts
    // that start below what the window shows of the frame (down to
    // visibleBottom) are laid out once the page has first been painted, so
    // that opening the page waits only for what it shows.
    void layOutBelowTheWindowLater(QWidget* frame, QWidget* column, int visibleBottom);

    void setVisible(bool visible) override;
    // Whether every part of the page is laid out: a page that lays out some
    // parts later is not, from its first show until just after its first paint.
    bool isLaidOut() const { return m_held.isEmpty(); }

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Drops the window system's input to the window while it is hidden; lays
    // out the parts held back after the first paint.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hides the column's parts that start below the window, before the first show.
    void holdBackBelowTheWindow();
    // Shows the parts held back and lays them out.
    void bringInHeldParts();
    // Whether the widget stands in a part held back.
    bool heldBack(const QWidget* widget) const;
    // Lets the labels go of what they measured with, once the page is painted.
    void releaseMeasuringSoon();

    QButtonGroup* m_optionGroup = nullptr;
    QStringList m_problems;
    bool m_shownOnce = false;
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_column;
    int m_visibleBottom = 0;
    bool m_heldBack = false;
    QList<QPointer<QWidget>> m_held;
    QPointer<QWidget> m_heldFocus;
};

// The bordered frame that holds a screen's content, its caption (the page
// heading) at the left of the top border line.
class ContentFrame : public QWidget {
    Q_OBJECT
public:
    ContentFrame(const QString& caption, const QFont& captionFont, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    // Where the content starts below the top border, in pixels.
    int captionHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QFont m_captionFont;
};

// The borderless strip across the bottom of a scrolling screen that holds its
// navigation buttons and stays put while the content slides beneath it. A
// plain widget, so that assistive tools read its buttons as the window's own.
class ButtonBar : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Moves a tall content frame by a vertical scroll bar: on every change of the
// bar's value the frame's top becomes the offset minus the value (in twips).
// A dragged thumb moves the content when it is released.
//
// The page follows the keyboard: a control that takes the focus from the
// keyboard where the window does not show it (above the top of the window or
// below `visibleBottom`, the top of the button bar) is brought into view with
// the labels its item drives, by the bar's own value, as if the pupil had
// moved it. A click never scrolls.
class ScrollFrame : public QObject {
    Q_OBJECT
public:
    ScrollFrame(QWidget* frame, QScrollBar* bar, int offsetTwips, int visibleBottom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(int value);
    void bringIntoView(QWidget* control);

    QWidget* m_frame;
    QScrollBar* m_bar;
    int m_offset;
    int m_visibleBottom;
};
