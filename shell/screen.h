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
// input, and the window is deleted later.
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

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Gives every text box and drop-down list without a name of its own the
    // text of the word or prompt that stands for it: the nearest label on its
    // left on the same line, or else the nearest label above it.
    void nameFieldsByTheirPrompts();

    QButtonGroup* m_optionGroup = nullptr;
    QStringList m_problems;
    bool m_fieldsNamed = false;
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
class ScrollFrame : public QObject {
    Q_OBJECT
public:
    ScrollFrame(QWidget* frame, QScrollBar* bar, int offsetTwips);

private:
    void follow(int value);

    QWidget* m_frame;
    int m_offset;
};
