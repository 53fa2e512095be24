// Labels that a pupil can press: the words of word-pick items and link labels.
#pragma once

#include "label.h"

// A label that reports a click on it (word-pick words, link labels).
class ClickableLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A clickable label in dark blue that shows another screen.
class LinkLabel : public ClickableLabel {
    Q_OBJECT
public:
    using ClickableLabel::ClickableLabel;
};
