/*
 * Binds answer controls to the labels that judge them. Each constructor makes the item a child of
 * its control, records controls and labels through judges(), and connects one signal to a handler
 * that shows or hides labels. The connections use the item as context, so they end with it. Labels
 * are held in QPointers, which turn null when a label is destroyed, and the show helpers skip
 * null.
 */
#include "items.h"

#include "controls.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

void ExerciseItem::setShown(QLabel* label, bool shown)
{
    if (label)
        label->setVisible(shown);
}

void ExerciseItem::showPicked(QLabel* label, bool shown)
{
    // Showing a visible label again changes nothing and raises no event, so ObjectShow is sent by
    // hand. isVisible() is also false while a parent is hidden; such a label takes the plain path
    // below.
    if (label && shown && label->isVisible()) {
        QAccessibleEvent again(label, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&again);
        return;
    }
    setShown(label, shown);
}

void ExerciseItem::judges(const QList<QWidget*>& controls, const QList<QLabel*>& labels, const QString& key)
{
    for (QWidget* control : controls)
        m_controls.append(control);
    // Optional labels arrive as null and are dropped here, so callers may pass them unchecked.
    for (QLabel* label : labels) {
        if (label)
            m_labels.append(label);
    }
    m_key = key;
}

QList<QWidget*> ExerciseItem::controls() const
{
    // Built anew on each call, leaving out controls destroyed since they were recorded.
    QList<QWidget*> list;
    for (const QPointer<QWidget>& control : m_controls) {
        if (control)
            list.append(control);
    }
    return list;
}

QList<QLabel*> ExerciseItem::labels() const
{
    QList<QLabel*> list;
    for (const QPointer<QLabel>& label : m_labels) {
        if (label)
            list.append(label);
    }
    return list;
}

// ---------------------------------------------------------------- word pick

WordPickItem::WordPickItem(ClickableLabel* word, WordPickMode mode, QLabel* shown, QLabel* hidden)
    : ExerciseItem(word)
    , m_shown(shown)
    , m_hidden(mode == WordPickMode::SharedPair ? hidden : nullptr)
{
    // Passes m_hidden, not the argument, so that labels() leaves out a label that the OwnLabel
    // mode ignores.
    judges({word}, {shown, m_hidden});
    connect(word, &ClickableLabel::clicked, this, [this] {
        showPicked(m_shown, true);
        setShown(m_hidden, false);
    });
}

// ---------------------------------------------------------------- check

CheckItem::CheckItem(QCheckBox* box, CheckMode mode, QLabel* label, QLabel* reward)
    : ExerciseItem(box)
{
    judges({box}, {label, reward});
    QPointer<QLabel> target(label), half(reward);
    // clicked comes from the user's action and not from setChecked(), so ticking the box in code
    // judges nothing. Unticking hides the label only in Toggle mode; the reward stays.
    connect(box, &QCheckBox::clicked, this, [target, half, mode](bool ticked) {
        if (mode == CheckMode::Toggle)
            setShown(target, ticked);
        else if (ticked)
            showPicked(target, true);
        if (ticked)
            setShown(half, true);
    });
}

// ---------------------------------------------------------------- typed

bool answerMatches(const QString& text, const QString& key)
{
    return text.size() == key.size() && text.compare(key, Qt::CaseSensitive) == 0;
}

TypedItem::TypedItem(QLineEdit* box, const QString& key, QLabel* right, QLabel* wrong)
    : ExerciseItem(box)
{
    judges({box}, {right, wrong}, key);
    QPointer<QLabel> p(right), n(wrong);
    // textChanged also fires for setText(), but text already in the box is not judged until it
    // changes. With key "ab", typing "a" shows wrong, "ab" right and "abc" wrong again. Plain
    // setShown() keeps a verdict that stands from being announced at every keystroke.
    connect(box, &QLineEdit::textChanged, this, [key, p, n](const QString& text) {
        const bool match = answerMatches(text, key);
        setShown(p, match);
        setShown(n, !match);
    });
}

TypedRewardItem::TypedRewardItem(QLineEdit* box, const QString& key, QLabel* saying, QLabel* right, QLabel* wrong)
    : ExerciseItem(box)
{
    judges({box}, {saying, right, wrong}, key);
    QPointer<QLabel> r(saying), p(right), n(wrong);
    const bool pair = right || wrong;
    connect(box, &QLineEdit::textChanged, this, [key, r, p, n, pair](const QString& text) {
        const bool match = answerMatches(text, key);
        // There is no branch that hides the saying, so it outlasts later wrong text.
        if (match)
            setShown(r, true);
        if (pair) {
            setShown(p, match);
            setShown(n, !match);
        }
    });
}

// ---------------------------------------------------------------- choice

ChoiceItem::ChoiceItem(ChoiceBox* list, int key, QLabel* right, QLabel* wrong)
    : ExerciseItem(list)
{
    judges({list}, {right, wrong});
    QPointer<QLabel> p(right), n(wrong);
    // With key 2, picking entry 2 shows p and hides n; picking entry 0 does the reverse.
    connect(list, &ChoiceBox::picked, this, [key, p, n](int index) {
        showPicked(p, index == key);
        showPicked(n, index != key);
    });
}

// ---------------------------------------------------------------- options

OptionArrayItem::OptionArrayItem(const QList<OptionButton*>& members, const QList<QLabel*>& stack)
    : ExerciseItem(members.isEmpty() ? nullptr : members.first())
{
    judges({members.begin(), members.end()}, stack);
    QList<QPointer<QLabel>> labels;
    for (QLabel* label : stack)
        labels.append(label);
    for (qsizetype index = 0; index < members.size(); ++index) {
        // Members and labels pair up by position: in a row of three, clicking member 1 shows label
        // 1 and hides labels 0 and 2.
        connect(members[index], &OptionButton::clicked, this, [labels, index] {
            for (qsizetype i = 0; i < labels.size(); ++i)
                showPicked(labels[i], i == index);
        });
    }
}

StandaloneOptionItem::StandaloneOptionItem(OptionButton* option, QLabel* label)
    : ExerciseItem(option)
{
    judges({option}, {label});
    QPointer<QLabel> target(label);
    connect(option, &OptionButton::clicked, this, [target] { showPicked(target, true); });
}
