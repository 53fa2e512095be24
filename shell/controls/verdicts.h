// Verdict labels, reward sayings and the spots that hold verdicts together.
#pragma once

#include "label.h"

#include <QWidget>

// A label with "правильно" or "неправильно". Hidden, it keeps its place, so
// that nothing on the page moves when a verdict appears.
class VerdictLabel : public Label {
    Q_OBJECT
public:
    // A quiet label stands beside a worked example, there from the start:
    // assistive tools read it as text and do not announce it.
    explicit VerdictLabel(const QString& text, bool quiet = false, QWidget* parent = nullptr);

    bool isQuiet() const { return m_quiet; }

private:
    bool m_quiet = false;
};

// A proverb or saying that a right answer reveals; it keeps its place too.
class RewardSaying : public Label {
    Q_OBJECT
public:
    explicit RewardSaying(const QString& text, QWidget* parent = nullptr);
};

// Verdict labels on one spot, one in front of another.
class VerdictStack : public QWidget {
    Q_OBJECT
public:
    explicit VerdictStack(QWidget* parent = nullptr);
    void add(VerdictLabel* label);
};

// The "правильно" and "неправильно" labels of one item on one spot.
class VerdictPair : public VerdictStack {
    Q_OBJECT
public:
    using VerdictStack::VerdictStack;
};
