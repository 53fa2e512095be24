// Labels that a pupil can press: the words of word-pick items and link labels.
#pragma once

#include "label.h"

#include <QList>
#include <QObject>
#include <QPointer>

class WordGroup;

// A label that reports a click on it (word-pick words, link labels). It takes
// the focus from the keyboard only, marks it, and Space or Enter presses it as
// a click does; assistive tools can press it too.
class ClickableLabel : public Label {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Does what a click does.
    void press() { emit clicked(); }

    // The words of a block that make one keyboard stop, where it is one of them.
    WordGroup* group() const { return m_group; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class WordGroup;
    bool m_pressed = false;
    QPointer<WordGroup> m_group;
};

// A clickable label in dark blue that shows another screen.
class LinkLabel : public ClickableLabel {
    Q_OBJECT
public:
    using ClickableLabel::ClickableLabel;
};

// The clickable words of one block, one stop of the keyboard order: Tab
// reaches the word last in focus (the first, at the start), and the arrow
// keys move among the words in reading order.
class WordGroup : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Words join in reading order.
    void add(ClickableLabel* word);
    const QList<QPointer<ClickableLabel>>& words() const { return m_words; }
    // Moves the focus from that word to the next one (or the one before), if any.
    void step(ClickableLabel* from, bool forward);

private:
    QList<QPointer<ClickableLabel>> m_words;
};
