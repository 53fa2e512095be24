#include "access.h"

#include "controls.h"
#include "items.h"
#include "screen.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLineEdit>

namespace accessible {

namespace {

bool isItemControl(const QWidget* widget)
{
    if (widget->isHidden())
        return false;
    if (qobject_cast<const QLineEdit*>(widget))
        return !qobject_cast<const QComboBox*>(widget->parentWidget());
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractButton*>(widget)
           || (qobject_cast<const ClickableLabel*>(widget) && !qobject_cast<const LinkLabel*>(widget));
}

// Whether the widget is a control, or holds one, that a pupil answers with.
bool holdsControl(const QWidget* widget)
{
    if (isItemControl(widget))
        return true;
    for (const QObject* child : widget->children()) {
        if (child->isWidgetType() && holdsControl(static_cast<const QWidget*>(child)))
            return true;
    }
    return false;
}

bool isRow(const QBoxLayout* box)
{
    return box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
}

QString textOf(const QWidget* widget);

// The texts of a layout's items, in their order: pieces side by side with no
// room between them read as one word.
QString textOf(QLayout* layout)
{
    auto* box = qobject_cast<QBoxLayout*>(layout);
    const bool joined = box && box->spacing() == 0 && isRow(box);
    QStringList texts;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        QString text = item->widget() ? textOf(item->widget()) : item->layout() ? textOf(item->layout()) : QString();
        if (!text.isEmpty())
            texts.append(text);
    }
    return texts.join(joined ? QString() : QStringLiteral(" "));
}

// What a widget that holds no control says: the texts of its labels, but
// not of verdicts or sayings, which are the answer's and not the item's.
QString textOf(const QWidget* widget)
{
    if (widget->isHidden() || qobject_cast<const VerdictLabel*>(widget) || qobject_cast<const RewardSaying*>(widget))
        return {};
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return spokenText(label);
    if (QLayout* layout = widget->layout())
        return textOf(layout);
    return {};
}

QString textOf(QLayoutItem* item)
{
    if (!item)
        return {};
    if (QWidget* widget = item->widget())
        return holdsControl(widget) ? QString() : textOf(widget);
    return {};
}

// Where an item stands: the texts before and after its control on its line,
// and the head of its column.
struct Place {
    QStringList before;
    QStringList after;
    QString head;
    bool found() const { return !before.isEmpty() || !after.isEmpty() || !head.isEmpty(); }
};

// The texts either side of a control's place on its line, as far as the
// next part that holds a control, or a gap (null) that parts two columns of
// items. Where a control stands right before it, the line's word further
// left is its word too.
Place placeOnLine(const QList<QLayoutItem*>& line, int at)
{
    Place place;
    for (int i = at - 1; i >= 0; --i) {
        QLayoutItem* item = line[i];
        if (!item)
            break;
        if (item->widget() && holdsControl(item->widget())) {
            if (place.before.isEmpty())
                continue;
            break;
        }
        if (const QString text = textOf(item); !text.isEmpty())
            place.before.prepend(text);
    }
    for (int i = at + 1; i < line.size(); ++i) {
        QLayoutItem* item = line[i];
        if (!item || (item->widget() && holdsControl(item->widget())))
            break;
        if (const QString text = textOf(item); !text.isEmpty())
            place.after.append(text);
    }
    return place;
}

// The texts of a grid's row either side of a cell (an empty cell parts two
// columns of items), and the head of its column.
Place placeInGrid(QGridLayout* grid, int row, int column)
{
    QList<QLayoutItem*> line;
    for (int c = 0; c < grid->columnCount(); ++c) {
        QLayoutItem* item = grid->itemAtPosition(row, c);
        line.append(item && item->widget() ? item : nullptr);
    }
    Place place = placeOnLine(line, column);
    // A first row of texts without controls holds the heads of the columns
    // (under the top rule, where the table is ruled).
    for (int r = 0; r < row; ++r) {
        bool texts = false;
        for (int c = 0; c < grid->columnCount(); ++c) {
            QLayoutItem* item = grid->itemAtPosition(r, c);
            if (!item || !item->widget() || qobject_cast<Line*>(item->widget()))
                continue;
            if (holdsControl(item->widget()))
                return place;
            texts = true;
        }
        if (texts) {
            QLayoutItem* head = grid->itemAtPosition(r, column);
            if (head && head->widget() && !qobject_cast<Line*>(head->widget()))
                place.head = textOf(head);
            break;
        }
    }
    return place;
}

Place placeInRow(QBoxLayout* row, int index)
{
    QList<QLayoutItem*> line;
    for (int i = 0; i < row->count(); ++i)
        line.append(row->itemAt(i));
    return placeOnLine(line, index);
}

// Whether a text says something more than a number ("2.", "а)").
bool saysWords(const QStringList& texts)
{
    int letters = 0;
    for (const QString& text : texts) {
        for (const QChar ch : text)
            letters += ch.isLetter() ? 1 : 0;
    }
    return letters > 1;
}

// Columns side by side whose lines match (a table set out column by
// column): the lines of the columns left of this one at the same height,
// and the head of this one.
Place placeInColumns(QWidget* column, int index)
{
    Place place;
    QWidget* host = column->parentWidget();
    QLayout* layout = host ? host->layout() : nullptr;
    if (!layout)
        return place;
    const int count = column->layout()->count();
    const int at = layout->indexOf(column);
    QList<QWidget*> left;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row, col, rows, cols;
        grid->getItemPosition(at, &row, &col, &rows, &cols);
        for (int c = col - 1; c >= 0; --c) {
            if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget())
                left.append(item->widget());
        }
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout); box && isRow(box)) {
        for (int i = at - 1; i >= 0; --i) {
            if (QWidget* widget = box->itemAt(i)->widget())
                left.append(widget);
        }
    }
    for (QWidget* other : std::as_const(left)) {
        auto* box = qobject_cast<QBoxLayout*>(other->layout());
        if (!box || isRow(box) || box->count() != count)
            continue;
        if (const QString text = textOf(box->itemAt(index)); !text.isEmpty())
            place.before.prepend(text);
    }
    if (!place.before.isEmpty() && index > 0)
        place.head = textOf(column->layout()->itemAt(0));
    return place;
}

// Lines of text set out above a column of controls with as many lines (the
// words of each answer above the column of their answers): the text line
// at the same place.
Place placeInColumnAbove(QWidget* column, int index)
{
    Place place;
    const int count = column->layout()->count();
    QWidget* inner = column;
    for (int level = 0; level < 3; ++level) {
        QWidget* host = inner->parentWidget();
        if (!host || host->isWindow() || qobject_cast<TitledBlock*>(host))
            break;
        auto* box = qobject_cast<QBoxLayout*>(host->layout());
        if (box && !isRow(box)) {
            for (int i = box->indexOf(inner) - 1; i >= 0; --i) {
                QWidget* other = box->itemAt(i)->widget();
                auto* lines = other ? qobject_cast<QBoxLayout*>(other->layout()) : nullptr;
                if (!lines || isRow(lines) || lines->count() != count || holdsControl(other))
                    continue;
                if (const QString text = textOf(lines->itemAt(index)); !text.isEmpty()) {
                    place.before.append(text);
                    return place;
                }
            }
        }
        inner = host;
    }
    return place;
}

// Whether a column holds lines of its own beside the control's: texts or
// other controls, not only the verdicts under it.
bool holdsOtherLines(QBoxLayout* column, int index)
{
    for (int i = 0; i < column->count(); ++i) {
        QLayoutItem* item = column->itemAt(i);
        if (i == index || !item->widget())
            continue;
        if (holdsControl(item->widget()) || !textOf(item).isEmpty())
            return true;
    }
    return false;
}

// The texts just above a control in its column, back to the control before
// it (a question and its answers, a passage and its credit line).
Place placeAbove(QBoxLayout* column, int index)
{
    Place place;
    for (int i = index - 1; i >= 0 && place.before.size() < 3; --i) {
        QLayoutItem* item = column->itemAt(i);
        if (item->widget() && holdsControl(item->widget()))
            break;
        if (const QString text = textOf(item); !text.isEmpty())
            place.before.prepend(text);
    }
    return place;
}

// Joins a place found further out with the one found nearer the control.
Place around(Place outer, const Place& inner)
{
    outer.before += inner.before;
    outer.after = inner.after + outer.after;
    if (outer.head.isEmpty())
        outer.head = inner.head;
    return outer;
}

// The place of a control: the nearest line around it that holds words, or
// else the texts just above it in its column; never beyond its block.
Place placeOf(QWidget* control)
{
    Place near;      // a number of the line, where that is all there is
    for (QWidget* widget = control; widget; widget = widget->parentWidget()) {
        QWidget* parent = widget->parentWidget();
        if (!parent || parent->isWindow() || qobject_cast<TitledBlock*>(parent) || qobject_cast<ContentFrame*>(parent))
            break;
        QLayout* layout = parent->layout();
        const int index = layout ? layout->indexOf(widget) : -1;
        if (index < 0)
            continue;
        Place place;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row, column, rows, columns;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            place = placeInGrid(grid, row, column);
        } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            if (isRow(box)) {
                place = placeInRow(box, index);
            } else if (holdsOtherLines(box, index)) {
                // One line of several: what lies around the column is not this line's.
                place = around(placeInColumns(parent, index), near);
                if (place.found())
                    return place;
                if (Place above = placeAbove(box, index); above.found())
                    return above;
                if (Place lines = placeInColumnAbove(parent, index); lines.found())
                    return lines;
                // Nothing tells the lines apart here: the line as a whole has its word further out.
            }
        }
        if (!place.found())
            continue;
        place = around(place, near);
        if (saysWords(place.before + place.after))
            return place;
        near = place;
    }
    return near;
}

// A gap of a sentence is marked where the answer goes.
const QString gapMark = QStringLiteral("…");

QString saying(const Place& place, bool gap)
{
    QString said = place.before.join(QLatin1Char(' '));
    if (!place.after.isEmpty()) {
        if (!said.isEmpty())
            said += gap ? QLatin1Char(' ') + gapMark + QLatin1Char(' ') : QStringLiteral(" ");
        said += place.after.join(QLatin1Char(' '));
    }
    if (!place.head.isEmpty() && place.head != said)
        said += (said.isEmpty() ? QString() : QStringLiteral(", ")) + place.head;
    return said.simplified();
}

// What a control of the screen says first, as a screen reader reads it.
QString heardName(const QWidget* widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().simplified();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return spokenText(label);
    return {};
}

} // namespace

void nameItems(QWidget* screen)
{
    QList<QWidget*> controls;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (isItemControl(widget) && !qobject_cast<NavigationButton*>(widget))
            controls.append(widget);
    }
    for (QWidget* control : std::as_const(controls)) {
        if (!control->accessibleName().isEmpty())
            continue;
        if (auto* word = qobject_cast<ClickableLabel*>(control)) {
            // Its word, without the punctuation that stands by it in the text.
            const QString shown = spokenText(word);
            QString said = shown;
            while (!said.isEmpty() && said.back().isPunct() && said.back() != QLatin1Char(')'))
                said.chop(1);
            while (!said.isEmpty() && said.front().isPunct() && said.front() != QLatin1Char('('))
                said.remove(0, 1);
            said = said.trimmed();
            if (!said.isEmpty() && said != shown)
                word->setAccessibleName(said);
            continue;
        }
        const bool field = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control);
        const QString context = saying(placeOf(control), field);
        if (context.isEmpty())
            continue;
        auto* button = qobject_cast<QAbstractButton*>(control);
        const QString caption = button ? button->text().simplified() : QString();
        if (caption.isEmpty())
            control->setAccessibleName(context);
        else if (caption != context)
            // An option or a check box says its own caption, then the word it answers.
            control->setAccessibleName(caption + QStringLiteral(", ") + context);
    }

    // Controls that would still sound alike say which of them each is.
    QHash<QString, QList<QWidget*>> byName;
    for (QWidget* control : std::as_const(controls))
        byName[heardName(control)].append(control);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value().size() < 2 || it.key().isEmpty())
            continue;
        int count = 0;
        for (QWidget* control : it.value())
            control->setAccessibleName(it.key() + QStringLiteral(" (%1)").arg(++count));
    }
}

void describeBlocks(QWidget* screen, QWidget* first)
{
    QList<TitledBlock*> described;
    auto describe = [&described](QWidget* control) {
        for (QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
            auto* block = qobject_cast<TitledBlock*>(up);
            if (!block)
                continue;
            if (described.contains(block) || block->heading().isEmpty())
                return;
            described.append(block);
            // What the body says before its first item belongs to the instruction
            // (a key to the answers), unless the control says it already.
            QString heard = block->heading();
            if (QWidget* body = block->body(); body && body->layout()) {
                for (int i = 0; i < body->layout()->count(); ++i) {
                    QLayoutItem* item = body->layout()->itemAt(i);
                    if (item->widget() && holdsControl(item->widget()))
                        break;
                    const QString text = textOf(item);
                    if (!text.isEmpty() && !control->accessibleName().contains(text))
                        heard += QLatin1Char(' ') + text;
                }
            }
            control->setAccessibleDescription(heard);
            return;
        }
    };
    // The keyboard's way through the screen, from its first control round to it again.
    QWidget* start = first ? first : screen;
    for (QWidget* widget = start;;) {
        if (widget != screen && (widget->focusPolicy() & Qt::TabFocus) && !widget->isHidden()
            && !qobject_cast<QComboBox*>(widget->parentWidget()))
            describe(widget);
        widget = widget->nextInFocusChain();
        if (!widget || widget == start)
            break;
    }
}

} // namespace accessible
