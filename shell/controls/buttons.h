// Check boxes with a wrapping caption, drop-down lists, option buttons and
// navigation buttons.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QRadioButton>

#include <utility>
#include <vector>

// A check box whose caption wraps within the box's width, the indicator at
// the left of its first line. A click anywhere on it, caption included, ticks it.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // Where the caption stands within a box of that width.
    QRect captionRect(int width) const;

    // The heights by width, kept while the caption, its font and the style
    // stay: a tall page's check boxes are asked many times over as the parts
    // below its window come in.
    struct Heights {
        QString text;
        QFont font;
        const QStyle* style = nullptr;
        std::vector<std::pair<int, int>> byWidth;
    };
    mutable Heights m_heights;
};

// An editable drop-down list whose choice is made from its list only.
//
// QComboBox also takes a typed text that equals an entry as a choice, when the
// pupil presses Enter or leaves the field; here typing never chooses anything.
// picked() comes when an entry is taken from the opened list, or the arrow
// keys move the choice.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent = nullptr);
    void setEntries(const QStringList& entries);

signals:
    void picked(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_fromTextField = false;
};

// An option button of a screen's one option group. The arrow keys move the
// dot to the neighbouring visible, enabled option in keyboard order.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A click anywhere in the option's box chooses it, not only on its caption.
    bool hitButton(const QPoint& pos) const override;

private:
    OptionButton* neighbour(bool forward) const;
};

// A navigation button. Enter presses it while it has the focus, as Space does.
// A graphical button is drawn flat in its own colour and marks the focus
// with a dotted outline in its text colour.
class NavigationButton : public QPushButton {
    Q_OBJECT
public:
    explicit NavigationButton(const QString& caption, QWidget* parent = nullptr);
    void setGraphicalFace(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_graphical = false;
};
