// Exercise blocks and the nine kinds of exercise items.
//
// Each item is bound to one event of its control. Its handler reads one
// property of that control, compares it with the item's key and sets the
// visibility of the item's own labels; nothing else ever touches them.
#pragma once

#include "page.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class ChoiceBox;
class ClickableLabel;
class OptionButton;

// A titled block of an exercise page: its title and instruction are what a
// screen reader says as the keyboard enters it.
class TitledBlock : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    QString heading() const { return m_heading; }
    void setHeading(const QString& heading) { m_heading = heading; }
    // The column of the block's body, from its first node on.
    QWidget* body() const { return m_body; }
    void setBody(QWidget* body) { m_body = body; }

private:
    QString m_heading;
    QPointer<QWidget> m_body;
};

// A titled group of items on an exercise page.
class ExerciseBlock : public TitledBlock {
    Q_OBJECT
public:
    using TitledBlock::TitledBlock;
};

// A titled block with a text to read and no items.
class ReadingBlock : public TitledBlock {
    Q_OBJECT
public:
    using TitledBlock::TitledBlock;
};

// A sample row at the head of a block: its box starts with the answer and its
// "правильно" label is there from the start; nothing judges it.
class WorkedExample : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// One answer control of a block, its key and the labels it drives.
class ExerciseItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The controls whose input the item judges (the members of an option
    // row, else one), and the labels it shows and hides.
    QList<QWidget*> controls() const;
    QList<QLabel*> labels() const;
    // The answer a typed item takes as right; empty for the other kinds.
    QString key() const { return m_key; }

protected:
    static void setShown(QLabel* label, bool shown);
    // The same for an answer picked (a word, an entry, a tick, an option):
    // a verdict already on show is announced again, so that a pupil who
    // listens hears every pick judged.
    static void showPicked(QLabel* label, bool shown);
    void judges(const QList<QWidget*>& controls, const QList<QLabel*>& labels, const QString& key = {});

private:
    QList<QPointer<QWidget>> m_controls;
    QList<QPointer<QLabel>> m_labels;
    QString m_key;
};

enum class WordPickMode { SharedPair, OwnLabel };

// A clickable word with a fixed verdict: in a shared-pair block a click shows
// the pair's label for the word and hides the other; with a label of its own
// a click shows that label for good.
class WordPickItem : public ExerciseItem {
    Q_OBJECT
public:
    WordPickItem(ClickableLabel* word, WordPickMode mode, QLabel* shown, QLabel* hidden = nullptr);

private:
    QPointer<QLabel> m_shown;
    QPointer<QLabel> m_hidden;
};

using CheckMode = page::CheckMode;

// A check box driving the one label that suits ticking it: while ticked
// (Toggle), or from the first tick on (ShowOnce). A reward half, where it has
// one, shows from the first tick on.
class CheckItem : public ExerciseItem {
    Q_OBJECT
public:
    CheckItem(QCheckBox* box, CheckMode mode, QLabel* label, QLabel* reward = nullptr);
};

// How a typed answer is compared with its key: whole, letter for letter, in
// the same letter case, with nothing trimmed or normalised.
bool answerMatches(const QString& text, const QString& key);

// A text box compared with its key on every change of its text.
class TypedItem : public ExerciseItem {
    Q_OBJECT
public:
    TypedItem(QLineEdit* box, const QString& key, QLabel* right, QLabel* wrong);
};

// A typed item whose right answer also shows a reward saying, which stays.
// Without a verdict pair, only the saying shows.
class TypedRewardItem : public ExerciseItem {
    Q_OBJECT
public:
    TypedRewardItem(QLineEdit* box, const QString& key, QLabel* saying, QLabel* right = nullptr,
                    QLabel* wrong = nullptr);
};

// A drop-down list judged by the position of the entry picked from it.
class ChoiceItem : public ExerciseItem {
    Q_OBJECT
public:
    ChoiceItem(ChoiceBox* list, int key, QLabel* right, QLabel* wrong);
};

// A row of option buttons driving its verdict stack: after a click exactly the
// clicked member's label shows.
class OptionArrayItem : public ExerciseItem {
    Q_OBJECT
public:
    OptionArrayItem(const QList<OptionButton*>& members, const QList<QLabel*>& stack);
};

// One option button that shows its own label for good.
class StandaloneOptionItem : public ExerciseItem {
    Q_OBJECT
public:
    StandaloneOptionItem(OptionButton* option, QLabel* label);
};
