// The kinds of content a screen is made of, and how each becomes widgets.

#include "builder.h"
#include "controls.h"
#include "items.h"
#include "look.h"
#include "pictures.h"
#include "screen.h"
#include "units.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace page {

namespace {

// ---------------------------------------------------------------- helpers

// Marks the empty widget of a stretch.
constexpr const char* stretchMark = "textbookStretch";

Qt::Alignment horizontal(Align align)
{
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    }
    // Reached only by a value outside the three enumerators, which falls back to the left; it also
    // gives the function a result on each path.
    return Qt::AlignLeft;
}

Qt::Alignment vertical(VAlign align)
{
    switch (align) {
    case VAlign::Top:
        return Qt::AlignTop;
    case VAlign::Centre:
        return Qt::AlignVCenter;
    case VAlign::Bottom:
        return Qt::AlignBottom;
    }
    // As in horizontal(), a value outside the enumerators falls back, here to the top.
    return Qt::AlignTop;
}

// Constructing the layout with its host installs it there, and the host owns it from then on. The
// style's default margins are cleared because hosts are nested several deep here, and each level
// would otherwise push its content further in.
template <typename Layout>
Layout* bareLayout(QWidget* host)
{
    auto* layout = new Layout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Whether the widget's height depends on its width, as its layout would tell
// (QWidget::hasHeightForWidth), without the layout measuring its items for it:
// while a screen is built, every answer of a layout would be thrown away as
// the next child is added.
bool heightForWidth(const QWidget* widget);

// Walks down nested layouts and stops at the first item whose height follows its width. Spacers
// are neither widget nor layout and count as no.
bool heightForWidth(QLayoutItem* item)
{
    // An item whose widget is explicitly hidden counts as empty, so it can't make its row behave
    // as one with wrapping text.
    if (const QWidget* widget = item->widget())
        return !item->isEmpty() && heightForWidth(widget);
    if (QLayout* layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (heightForWidth(layout->itemAt(i)))
                return true;
        }
    }
    return false;
}

// The counterpart for widgets: it hands a box or grid layout to the overload above, which calls
// back here for each widget inside, so the two recurse together down the tree.
bool heightForWidth(const QWidget* widget)
{
    QLayout* layout = widget->layout();
    // Without a layout, or with a layout of another kind, the widget answers for itself; this is
    // where the recursion ends, at a label for example.
    if (!layout || (!qobject_cast<QBoxLayout*>(layout) && !qobject_cast<QGridLayout*>(layout)))
        return widget->hasHeightForWidth();
    return heightForWidth(static_cast<QLayoutItem*>(layout));
}

// A label's box and background, as its options give them.
void shapeLabel(QLabel* label, const Text& options)
{
    // A width of 0 means that none was asked for and leaves the label free to take its own.
    if (options.width > 0)
        label->setFixedWidth(px(options.width));
    // Replaces the width set just above and fixes the height as well, so options with clip have to
    // give both measures: neither is tested for 0 here.
    if (options.clip)
        label->setFixedSize(px(options.width), px(options.height));
    if (options.opaque)
        applyBackground(label, colour::buttonFace);
}

// A plain label as the screens use it: the text exactly as written, wrapped
// at word boundaries inside its box.
QLabel* makeLabel(QLabel* label, const std::string& text, const Style& style, const Text& options)
{
    // The format is set before the text, since a QLabel left to detect it could take words with
    // angle brackets for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(qs(text));
    label->setWordWrap(options.wrap);
    label->setAlignment(horizontal(options.align) | Qt::AlignTop);
    applyStyle(label, style);
    shapeLabel(label, options);
    // The same pointer comes back, which lets LinkNode and WordNode cast the result to the class
    // they passed in.
    return label;
}

// A new label of the kind its options ask for.
Label* newLabel(const Text& options)
{
    return options.clip ? new FixedSizeLabel : new Label;
}

QString cssColour(const Colour& colour)
{
    // QColor::name() gives the form #rrggbb, which the style attribute in paragraphOf() can take
    // as it is.
    return toQColor(colour).name();
}

// The runs as one paragraph: the styled spans of its markup, and the text and
// formats that the markup makes.
struct ParagraphText {
    // The three members describe the same runs and must stay in step: the starts and lengths in
    // formats count QChars of text, so whatever adds a character to text has to add its equivalent
    // to spans.
    QString spans;
    QString text;
    QList<QTextLayout::FormatRange> formats;
};

// Builds markup and ready formats in one walk over the runs. With setOffDashes, a run that begins
// with a hyphen is set apart by a space, unless it is the first: "дом" and "-а" give "дом -а",
// where without the flag they give "дом-а".
ParagraphText paragraphOf(const std::vector<Run>& runs, bool setOffDashes = false)
{
    ParagraphText p;
    bool first = true;
    for (const Run& run : runs) {
        // rfind with position 0 looks at the very start of the run only, so a hyphen further
        // inside it adds no space. An empty run doesn't match either.
        if (setOffDashes && !first && run.text.rfind('-', 0) == 0) {
            p.spans += QLatin1Char(' ');
            // This space belongs to no format range. After "дом" the last range ends at 3 while
            // text is already 4 long, so the test for joining neighbours fails and "-а" starts a
            // range of its own at 4.
            p.text += QLatin1Char(' ');
        }
        first = false;
        // A break carries no words and no format. Its one LineSeparator is the character Qt's rich
        // text makes of a br tag, which keeps the later offsets right.
        if (run.lineBreak) {
            p.spans += QStringLiteral("<br/>");
            p.text += QChar::LineSeparator;
            continue;
        }
        const QFont font = toQFont(run.style.font);
        // The converted words are measured below, not run.text: QString::size() counts UTF-16
        // units, while the std::string counts bytes, and a Cyrillic letter in UTF-8 takes two of
        // those.
        const QString words = qs(run.text);
        // In one pass: a chain of arg() reads the whole markup again for each.
        p.spans += QStringLiteral("<span style=\"font-family:'%1'; font-size:%2pt; font-weight:%3; font-style:%4; color:%5\">%6</span>")
                       .arg(font.family(), QString::number(font.pointSizeF()),
                            run.style.font.bold ? QStringLiteral("700") : QStringLiteral("400"),
                            run.style.font.italic ? QStringLiteral("italic") : QStringLiteral("normal"),
                            cssColour(run.style.colour), words.toHtmlEscaped());
        // These properties repeat the ones in the span's style attribute one for one. A property
        // added to one side has to be added to the other, or the ready formats and the markup
        // would no longer describe the same paragraph.
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        format.setFontPointSize(font.pointSizeF());
        format.setFontWeight(run.style.font.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.style.font.italic);
        format.setForeground(toQColor(run.style.colour));
        // Neighbouring runs that look alike make one stretch, as in a document.
        QList<QTextLayout::FormatRange>& formats = p.formats;
        // Two runs are joined only if the last range ends exactly where this one begins and the
        // formats are equal. Ranges 0 to 3 and 3 to 5 in one style become a single range of length
        // 5; a break or an inserted space between them keeps them apart.
        if (!formats.isEmpty() && formats.last().start + formats.last().length == p.text.size()
            && formats.last().format == format)
            formats.last().length += int(words.size());
        else
            formats.append({int(p.text.size()), int(words.size()), format});
        // Appended last, because the range above takes the size of text before these words as its
        // start.
        p.text += words;
    }
    return p;
}

// The runs as styled spans of rich text.
QString spans(const std::vector<Run>& runs)
{
    return paragraphOf(runs).spans;
}

// The zero margin removes the space rich text puts around a paragraph, and pre-wrap keeps repeated
// spaces in the runs, which would otherwise collapse into one, while lines still wrap.
QString html(const QString& spans)
{
    return QStringLiteral("<p style=\"margin:0; white-space:pre-wrap\">") + spans + QStringLiteral("</p>");
}

// Gives the label the markup together with the text and formats already worked out from it by
// paragraphOf(). The first run's style becomes the label's own font and colour; without runs the
// label keeps what it has.
QLabel* makeRichLabel(const std::vector<Run>& runs, const Text& options, bool setOffDashes = false)
{
    auto* label = newLabel(options);
    const ParagraphText p = paragraphOf(runs, setOffDashes);
    label->setParagraph(html(p.spans), p.text, p.formats);
    label->setWordWrap(options.wrap);
    label->setAlignment(horizontal(options.align) | Qt::AlignTop);
    if (!runs.empty())
        applyStyle(label, runs.front().style);
    shapeLabel(label, options);
    return label;
}

// A block's title or instruction: plain text in its style, or runs of their own.
QLabel* makeCaption(Builder& b, const Caption& caption, const Style& style)
{
    // Only the width is carried over; wrapping, alignment and the rest stay at the defaults of
    // Text. Runs, where there are any, win over the caption's plain text and its style.
    const Text options{.width = caption.width};
    QLabel* label = caption.runs.empty() ? makeLabel(new Label, caption.text, style, options)
                                         : makeRichLabel(caption.runs, options);
    b.name(label, caption.name);
    return label;
}

// The wording depends only on whether the verdict is the right one. The colour is the verdict's
// own if it has one, otherwise the matching colour of the look in force while the block is being
// built.
VerdictLabel* makeVerdict(Builder& b, const Verdict& verdict)
{
    const Look& look = b.look();
    auto* label = new VerdictLabel(verdict.right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
    b.name(label, verdict.name);
    applyStyle(label, {look.verdict, verdict.colour.value_or(verdict.right ? look.right : look.wrong)});
    // A label shown before it stands on its page would open as a window of its own.
    if (verdict.visible)
        b.afterBuild([label = QPointer<QLabel>(label)] {
            // The QPointer becomes null if the label is destroyed before the callback runs, and a
            // label that was never put on a page is left alone.
            if (label && label->parentWidget())
                label->show();
        });
    return label;
}

// Verdict labels on one spot: a single label stands alone, two make a pair.
QWidget* makeSpot(Builder& b, const std::vector<Verdict>& labels)
{
    // One verdict needs no container. Any count other than one or two goes into a plain
    // VerdictStack, which for an empty list is simply an empty widget.
    if (labels.size() == 1)
        return makeVerdict(b, labels.front());
    VerdictStack* spot = labels.size() == 2 ? new VerdictPair : new VerdictStack;
    for (const Verdict& verdict : labels)
        spot->add(makeVerdict(b, verdict));
    return spot;
}

// A control followed by the widgets beside it, on one line.
QWidget* lineOf(std::initializer_list<QWidget*> widgets, int spacing = 90)
{
    // Null widgets are skipped. The stretch at the end takes up the spare width, so the control
    // and what stands beside it keep together at the left.
    auto* host = new QWidget;
    auto* layout = bareLayout<QHBoxLayout>(host);
    layout->setSpacing(px(spacing));
    for (QWidget* widget : widgets) {
        if (widget)
            layout->addWidget(widget, 0, Qt::AlignVCenter);
    }
    layout->addStretch(1);
    return host;
}

// Without a font of its own the box takes the one of the current look, so this has to run during
// build(), not in an afterBuild callback. A height of 0 leaves the natural height.
QLineEdit* makeBox(Builder& b, const std::string& name, int width, const std::optional<Font>& font, int height = 0)
{
    auto* box = new QLineEdit;
    b.name(box, name);
    box->setFont(toQFont(font.value_or(b.look().box)));
    // QLineEdit otherwise cuts its text at 32767 characters.
    box->setMaxLength(INT_MAX);
    box->setFixedWidth(px(width));
    if (height > 0)
        box->setFixedHeight(px(height));
    return box;
}

// The verdict pair of an item, or none where it has no labels of its own.
QWidget* pairOf(Builder& b, const std::string& right, const std::string& wrong,
                std::optional<Colour> rightColour = {}, std::optional<Colour> wrongColour = {})
{
    // An empty name means that the item has no such label. With both names empty the result is
    // null, and callers then place the control alone.
    std::vector<Verdict> labels;
    if (!right.empty())
        labels.push_back(yes(right, rightColour));
    if (!wrong.empty())
        labels.push_back(no(wrong, wrongColour));
    return labels.empty() ? nullptr : makeSpot(b, labels);
}

// Each option button made here joins the one option group of the screen, whichever block or array
// it belongs to.
OptionButton* makeOption(Builder& b, const std::string& name, const std::string& caption, const Font& font,
                         const Colour& background)
{
    auto* option = new OptionButton(qs(caption));
    b.name(option, name);
    option->setFont(toQFont(font));
    applyBackground(option, background);
    b.screen()->optionGroup()->addButton(option);
    return option;
}

// ---------------------------------------------------------------- layout nodes

struct BoxNode {
    std::vector<Node> children;
    Box box;
    // True for column(), false for row(); it settles the direction of the layout, of the rules and
    // of the stretches.
    bool vertical;

    QWidget* build(Builder& b) const
    {
        auto* host = new QWidget;
        // The casts give both branches of the conditional one type, QBoxLayout.
        QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(bareLayout<QVBoxLayout>(host))
                                      : static_cast<QBoxLayout*>(bareLayout<QHBoxLayout>(host));
        layout->setSpacing(px(box.spacing));
        layout->setContentsMargins(px(box.indent), px(box.top), 0, 0);
        // The children are all built before the first is placed, because a row has to know whether
        // any of them takes the spare room before it can decide on a stretch in front.
        std::vector<QWidget*> widgets;
        for (const Node& child : children) {
            // Null nodes are allowed in the list and leave no trace, not even spacing.
            if (!child)
                continue;
            QWidget* widget = child->build(b);
            // A rule lies across the flow: horizontal between the items of a column, upright
            // between those of a row. rule() gives it no direction, so it gets one here.
            if (auto* line = qobject_cast<Line*>(widget))
                line->makeRule(vertical ? Qt::Horizontal : Qt::Vertical);
            // A stretch grows along its row or column only.
            if (widget->property(stretchMark).toBool())
                widget->setSizePolicy(vertical ? QSizePolicy::Minimum : QSizePolicy::Expanding,
                                      vertical ? QSizePolicy::Expanding : QSizePolicy::Minimum);
            widgets.push_back(widget);
        }
        if (vertical) {
            for (QWidget* widget : widgets) {
                const bool rule = qobject_cast<Line*>(widget);
                // A pitch gives the children one common height, so that lines of a column stand at
                // even steps. Rules are left out, or each would occupy a full step.
                if (box.pitch > 0 && !rule)
                    widget->setFixedHeight(px(box.pitch));
                // Without an alignment flag the widget fills the width of the column, and with one
                // it shrinks to its natural width. Left therefore means filling the width, which
                // wrapping text needs, and a rule fills it whatever the column's alignment.
                layout->addWidget(widget, 0, box.align == Align::Left || rule ? Qt::Alignment() : horizontal(box.align));
            }
            return host;
        }
        // In a row, wrapping text takes the room that is left; otherwise the
        // children keep their natural widths, aligned as the row says.
        const bool textTakesRoom = std::any_of(widgets.begin(), widgets.end(), [](QWidget* w) {
            return heightForWidth(w) || w->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding;
        });
        // The outer stretches do the aligning: right gets one only in front, left only behind, and
        // centre one on each side. If a child takes the room, neither is added, since they would
        // compete with it for the width.
        if (!textTakesRoom && box.align != Align::Left)
            layout->addStretch(1);
        for (QWidget* widget : widgets) {
            // The same test as above, now child by child. Those that pass get a stretch factor of
            // 1 and so share the spare width in equal parts; the rest get 0.
            const bool takesRoom = heightForWidth(widget) || widget->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding;
            const bool rule = qobject_cast<Line*>(widget);
            // The function needs its namespace here because the member named vertical hides it. A
            // rule has no alignment, so that it runs the full height of the row.
            layout->addWidget(widget, takesRoom ? 1 : 0, rule ? Qt::Alignment() : page::vertical(box.valign));
        }
        if (!textTakesRoom && box.align != Align::Right)
            layout->addStretch(1);
        return host;
    }
};

// A square, so the same gap works in a row and in a column without knowing which it is in.
struct GapNode {
    int twips;
    QWidget* build(Builder&) const
    {
        auto* gap = new QWidget;
        gap->setFixedSize(px(twips), px(twips));
        return gap;
    }
};

// Grows both ways as built. BoxNode finds the property and narrows the policy to its own
// direction; a row also sees the expanding width and then adds no stretch of its own.
struct StretchNode {
    QWidget* build(Builder&) const
    {
        auto* space = new QWidget;
        space->setProperty(stretchMark, true);
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return space;
    }
};

// Places children at fixed coordinates on a host of fixed size, with no layout involved. What
// overlaps is sorted afterwards by stacking order.
struct CanvasNode {
    Size size;
    std::vector<Placed> children;

    QWidget* build(Builder& b) const
    {
        auto* host = new QWidget;
        host->setFixedSize(px(size.width), px(size.height));
        std::vector<QWidget*> behind;
        for (const Placed& placed : children) {
            // The node is used without a test, so unlike the children of a row or the cells of a
            // grid it must not be null.
            QWidget* widget = placed.node->build(b);
            widget->setParent(host);
            auto* line = qobject_cast<Line*>(widget);
            // A line placed without a size keeps the rectangle of its own span, moved by the
            // placement. A line given a width or height goes through the general case below.
            if (line && placed.width == 0 && placed.height == 0) {
                line->setGeometry(line->span().translated(px(placed.x), px(placed.y)));
                continue;
            }
            const QSize natural = widget->sizeHint();
            // The width has to be settled first: for a wrapping text placed without a height, the
            // height is then asked for exactly this width. A size of 0 stands for the natural one.
            int width = placed.width > 0 ? px(placed.width) : natural.width();
            int height = placed.height > 0 ? px(placed.height)
                                            : (widget->hasHeightForWidth() ? widget->heightForWidth(width)
                                                                           : natural.height());
            widget->setGeometry(px(placed.x), px(placed.y), width, height);
            if (qobject_cast<QLabel*>(widget))
                behind.push_back(widget);
        }
        // Labels lie beneath the buttons, and pictures and lines beneath the labels.
        for (QWidget* widget : behind)
            widget->lower();
        // This must come after the labels, because each lower() puts a widget beneath all those
        // lowered before it. Run the other way round, the labels would end up under the pictures.
        for (QObject* child : host->children()) {
            if (qobject_cast<Image*>(child) || qobject_cast<Line*>(child))
                static_cast<QWidget*>(child)->lower();
        }
        return host;
    }
};

// Both ends are converted to pixels before the line is made. The name reaches the builder even for
// a rule, whose four coordinates are 0.
struct LineNode {
    int x1, y1, x2, y2;
    std::string name;

    QWidget* build(Builder& b) const
    {
        auto* line = Line::between({px(x1), px(y1)}, {px(x2), px(y2)});
        b.name(line, name);
        return line;
    }
};

struct GridNode {
    Grid grid;

    QWidget* build(Builder& b) const
    {
        auto* host = new QWidget;
        auto* layout = bareLayout<QGridLayout>(host);
        layout->setHorizontalSpacing(px(grid.hspacing));
        layout->setVerticalSpacing(px(grid.vspacing));
        int columns = 0;
        for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r) {
            const auto& cells = grid.rows[r];
            // Rows may differ in length; the longest one decides where the grid ends.
            columns = std::max(columns, static_cast<int>(cells.size()));
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                // A null cell leaves its place empty but still counts as a column, which
                // rowsInColumns() uses for the space between its groups.
                if (cells[c])
                    layout->addWidget(cells[c]->build(b), r, c, Qt::AlignLeft | vertical(grid.valign));
            }
        }
        // A width of 0 leaves the column to its contents. The others are minimums, so a wider cell
        // still widens its column.
        for (int c = 0; c < static_cast<int>(grid.columnWidths.size()); ++c) {
            if (grid.columnWidths[c] > 0)
                layout->setColumnMinimumWidth(c, px(grid.columnWidths[c]));
        }
        // The first column past the cells receives all the spare width. With rows of 3 and 5 cells
        // the cells use columns 0 to 4 and the stretch goes to column 5, so the cells stay
        // together at the left.
        layout->setColumnStretch(columns, 1);
        return host;
    }
};

struct RuledTableNode {
    RuledTable table;

    // Rows are counted from 0 with the header as row 0, so the first body row is 1.
    bool isSection(int row) const
    {
        return std::find(table.sections.begin(), table.sections.end(), row) != table.sections.end();
    }

    QWidget* build(Builder& b) const
    {
        auto* host = new QWidget;
        auto* layout = bareLayout<QGridLayout>(host);
        layout->setSpacing(0);
        // The list of widths decides how many columns the table has; cells of a row beyond it are
        // not built.
        const int columns = static_cast<int>(table.columnWidths.size());
        const int rows = static_cast<int>(table.rows.size());

        // Grid columns: rule, cells of column 0, rule, cells of column 1, ... rule.
        // Grid rows: rule, header, rule, then the body rows, each after the
        // rule above it where it has one, and the bottom rule.
        const int lastColumn = 2 * columns;
        // Example with 4 rows and a rule between all of them: the rows stand at 1, 3, 5 and 7, the
        // inner rules at 4 and 6, the bottom rule at 8. With no row rules but a section at row 2,
        // the rows stand at 1, 3, 5 and 6, the only inner rule at 4 and the bottom rule at 7.
        std::vector<int> gridRow(rows, 0);
        std::vector<int> rowRules;   // the grid rows of the rules between body rows
        int next = 0;
        for (int r = 0; r < rows; ++r) {
            if (r == 0) {
                gridRow[r] = 1;
                // Grid row 2 is kept for the rule under the header, so the body starts at 3.
                next = 3;
                continue;
            }
            // Row 1 is passed over because the rule under the header already lies above it. A
            // section gets a rule above it even in a table without row rules.
            if (r > 1 && (table.rowRules || isSection(r)))
                rowRules.push_back(next++);
            gridRow[r] = next++;
        }
        // The maximum matters only for a table with no rows: next is then still 0, and the bottom
        // rule would fall on the top one.
        const int lastRow = std::max(next, 3);

        std::size_t nextName = 0;
        // Names are handed out in the order of the calls: top, bottom, left, right, under the
        // header, then the column rules from left to right with their pieces from top to bottom,
        // and last the row rules. Changing the order of the calls gives the names to other lines;
        // rules beyond the list stay unnamed.
        auto rule = [&](int row, int column, int rowSpan, int columnSpan, bool across) {
            auto* line = new Line;
            if (nextName < table.lineNames.size())
                b.name(line, table.lineNames[nextName]);
            ++nextName;
            line->makeRule(across ? Qt::Horizontal : Qt::Vertical);
            layout->addWidget(line, row, column, rowSpan, columnSpan);
        };
        rule(0, 0, 1, lastColumn + 1, true);          // top
        rule(lastRow, 0, 1, lastColumn + 1, true);    // bottom
        rule(0, 0, lastRow + 1, 1, false);            // left
        rule(0, lastColumn, lastRow + 1, 1, false);   // right
        rule(2, 0, 1, lastColumn + 1, true);          // under the header row
        // Column c begins behind grid column 2 * c, so these are the even columns strictly between
        // the left and right edge.
        for (int c = 1; c < columns; ++c) {           // between the columns
            if (table.rulesCrossSections) {
                rule(0, 2 * c, lastRow + 1, 1, false);
                continue;
            }
            int from = 0;
            // Cuts the rule into pieces that leave out the section rows. With the section at grid
            // row 5 and the bottom at 7, the first piece covers rows 0 to 4 and the second rows 6
            // and 7.
            for (int r = 1; r < rows; ++r) {
                if (!isSection(r))
                    continue;
                rule(from, 2 * c, gridRow[r] - from, 1, false);
                from = gridRow[r] + 1;
            }
            // The rest below the last section, or the whole height if there is none. It is never
            // empty: even when the last row is a section, from equals lastRow and the piece is one
            // row long.
            rule(from, 2 * c, lastRow + 1 - from, 1, false);
        }
        for (int row : rowRules)
            rule(row, 0, 1, lastColumn + 1, true);

        for (int r = 0; r < rows; ++r) {
            const bool section = isSection(r);
            for (int c = 0; c < columns && c < static_cast<int>(table.rows[r].size()); ++c) {
                auto* cell = new QWidget;
                auto* cellLayout = bareLayout<QVBoxLayout>(cell);
                // The padding is halved above and below, as the rows would otherwise stand too far
                // apart for the padding at their sides.
                cellLayout->setContentsMargins(px(table.padding), px(table.padding / 2), px(table.padding),
                                               px(table.padding / 2));
                // A null cell still gets its host, so that the column keeps its width and the row
                // its padding.
                if (table.rows[r][c])
                    cellLayout->addWidget(table.rows[r][c]->build(b), 0, Qt::AlignTop);
                // Only the first cell of a section row is used, and it gets no fixed width. With 2
                // columns lastColumn is 4, so it spans the 3 grid columns 1 to 3, between the left
                // and right rules.
                if (section) {
                    // One cell across all columns, over the column rules.
                    layout->addWidget(cell, gridRow[r], 1, 1, lastColumn - 1);
                    break;
                }
                // The fixed width goes to the host of the cell, so it includes the padding on both
                // sides.
                cell->setFixedWidth(px(table.columnWidths[c]));
                layout->addWidget(cell, gridRow[r], 2 * c + 1);
            }
        }
        // The cells lie above the lines that cross them.
        for (QObject* child : host->children()) {
            // Needed because cells and rules share grid places, above all where a section cell
            // spans the places of the column rules.
            if (auto* line = qobject_cast<Line*>(child))
                line->lower();
        }
        // The outer row takes any extra width into its stretch; without it a wide page would pull
        // the columns and their rules apart.
        auto* frame = new QWidget;
        auto* outer = bareLayout<QHBoxLayout>(frame);
        outer->addWidget(host);
        outer->addStretch(1);
        return frame;
    }
};

// ---------------------------------------------------------------- texts and pictures

struct LabelNode {
    std::string text;
    Style style;
    Text options;

    QWidget* build(Builder& b) const
    {
        auto* label = makeLabel(newLabel(options), text, style, options);
        b.name(label, options.name);
        return label;
    }
};

struct ParaNode {
    std::vector<Run> runs;
    Text options;
    // Set only by pieces(); para() leaves it out and gets false.
    bool setOffDashes = false;

    QWidget* build(Builder& b) const
    {
        QLabel* label = makeRichLabel(runs, options, setOffDashes);
        b.name(label, options.name);
        return label;
    }
};

struct PictureNode {
    std::string name;
    Picture picture;
    Size size;

    QWidget* build(Builder& b) const
    {
        auto* image = new Image(pictures::pixmap(picture));
        b.name(image, name);
        // A size counts only when both measures are positive; otherwise the image keeps its own.
        if (size.width > 0 && size.height > 0)
            image->setFixedSize(px(size.width), px(size.height));
        return image;
    }
};

struct FlowNode {
    Flow text;

    QWidget* build(Builder& b) const
    {
        // The text leaves room for the picture as an empty box floated to its
        // top left; the picture itself stands on that box.
        static const QString clear = QStringLiteral(
            "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGNgAAIAAAUAAXpeqz8AAAAASUVORK5CYII=");
        // The reserved width includes the gap, while the picture placed later has only its own
        // width, so the gap stays free between the picture and the text.
        const QString box = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" style=\"float:left\"/>")
                                .arg(clear)
                                .arg(px(text.size.width + text.gap))
                                .arg(px(text.size.height));
        QString document;
        // Only the first paragraph carries the box. Because the box floats, the lines of later
        // paragraphs also run beside it until its height is used up.
        for (std::size_t i = 0; i < text.paragraphs.size(); ++i) {
            const Paragraph& paragraph = text.paragraphs[i];
            document += QStringLiteral("<p style=\"margin:0; margin-top:%1px; text-indent:%2px; white-space:pre-wrap\">")
                            .arg(px(paragraph.above))
                            .arg(px(paragraph.indent))
                        + (i == 0 ? box : QString()) + spans(paragraph.runs) + QStringLiteral("</p>");
        }
        auto* label = new Label;
        label->setTextFormat(Qt::RichText);
        label->setText(document);
        label->setWordWrap(true);
        // The picture is put at 0, 0 of the label, so the text has to begin there too; any other
        // alignment could part the box from the picture.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (!text.paragraphs.empty() && !text.paragraphs.front().runs.empty())
            applyStyle(label, text.paragraphs.front().runs.front().style);
        b.name(label, text.name);
        // As a child of the label the picture moves, hides and is destroyed with it, and needs no
        // place in a layout.
        auto* image = new Image(pictures::pixmap(text.which), label);
        b.name(image, text.picture);
        image->setGeometry(0, 0, px(text.size.width), px(text.size.height));
        return label;
    }
};

struct ScrollBarNode {
    std::string name;

    QWidget* build(Builder& b) const
    {
        auto* bar = new QScrollBar(Qt::Vertical);
        b.name(bar, name);
        // A QScrollBar takes no focus by default; this lets both Tab and a click reach it, so that
        // it can be moved with the keys.
        bar->setFocusPolicy(Qt::StrongFocus);
        return bar;
    }
};

// ---------------------------------------------------------------- navigation

struct ButtonNode {
    std::string name;
    std::string caption;
    Actions actions;
    Button options;

    QWidget* build(Builder& b) const
    {
        auto* button = new NavigationButton(qs(caption));
        b.name(button, name);
        button->setFont(toQFont(options.font));
        if (options.face.graphical)
            button->setGraphicalFace(toQColor(options.face.colour));
        // Only a minimum, also when the height is given, so that a larger font can still make the
        // button taller.
        button->setMinimumHeight(px(options.height > 0 ? options.height : 465));
        // A given width is final. Without one the button has a least width and grows with a longer
        // caption.
        if (options.width > 0)
            button->setFixedWidth(px(options.width));
        else
            button->setMinimumWidth(px(1455));
        // The shortcut goes through click(), so Escape takes the same path as the mouse and does
        // nothing while the button is disabled. At most one button of a screen may have this
        // option: with two shortcuts on one key Qt reports the press as ambiguous and emits
        // activated for neither.
        if (options.cancel) {
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), b.screen());
            QObject::connect(escape, &QShortcut::activated, button, &QPushButton::click);
        }
        b.navigate(button, &QPushButton::clicked, actions);
        return button;
    }
};

struct LinkNode {
    std::string name;
    std::string caption;
    Actions actions;
    Style style;
    Text options;

    QWidget* build(Builder& b) const
    {
        // The cast is sound because makeLabel() returns the very label it was given.
        auto* link = static_cast<LinkLabel*>(makeLabel(new LinkLabel, caption, style, options));
        b.name(link, name);
        b.navigate(link, &LinkLabel::clicked, actions);
        return link;
    }
};

struct EntryNode {
    std::string name;
    std::string caption;
    Actions actions;
    Style style;
    Colour background;

    QWidget* build(Builder& b) const
    {
        // An entry is an option button like those of the exercises, in the same group of the
        // screen, but its click navigates. The style is applied afterwards to add the text colour,
        // which makeOption() doesn't take.
        auto* option = makeOption(b, name, caption, style.font, background);
        applyStyle(option, style);
        b.navigate(option, &OptionButton::clicked, actions);
        return option;
    }
};

// ---------------------------------------------------------------- exercise blocks

struct BlockNode {
    Block block;
    bool reading;

    QWidget* build(Builder& b) const
    {
        // Has to live until the end of build(): the captions and the nodes of the body read
        // b.look() while they are built, and should find the look of this block. Callbacks passed
        // to afterBuild run later, so looks are read before them.
        const LookScope scope(b, block.look);
        QWidget* host = reading ? static_cast<QWidget*>(new ReadingBlock) : new ExerciseBlock;
        auto* layout = bareLayout<QGridLayout>(host);
        layout->setHorizontalSpacing(px(120));
        layout->setVerticalSpacing(px(45));

        // The pencils, the title and the instruction; beside the picture, where
        // there is one, with the first nodes of the body under them.
        QGridLayout* head = layout;
        // Without a picture, head and layout are the same grid: title in row 0, instruction in row
        // 1, body in row 2. With one, the head becomes a grid of its own in column 1, and the
        // outer grid needs only row 0 for the pair and row 1 for the body.
        if (block.picture) {
            auto* side = new QWidget;
            head = bareLayout<QGridLayout>(side);
            head->setHorizontalSpacing(px(120));
            head->setVerticalSpacing(px(45));
            head->setColumnStretch(1, 1);
            layout->addWidget(block.picture->build(b), 0, 0, Qt::AlignTop);
            layout->addWidget(side, 0, 1, Qt::AlignTop);
        }

        auto* pencils = new Image(pictures::pixmap(Picture::pencils));
        b.name(pencils, block.pencils);
        pencils->setFixedSize(px(735), px(855));
        // Spans two rows, so that the title and the instruction stand one above the other beside
        // the pencils.
        head->addWidget(pencils, 0, 0, 2, 1, Qt::AlignTop);

        head->addWidget(makeCaption(b, block.title, b.look().blockTitle), 0, 1, Qt::AlignBottom);

        auto* instruction = new QWidget;
        auto* line = bareLayout<QHBoxLayout>(instruction);
        line->setSpacing(px(60));
        // A lone instruction takes the line, unless it keeps to a width of its
        // own: then, as several do, it stands at the left.
        const bool takesLine = block.instruction.size() == 1 && block.instruction.front().width == 0;
        for (const Caption& part : block.instruction)
            line->addWidget(makeCaption(b, part, b.look().instruction), takesLine ? 1 : 0);
        // Several parts, or one with a fixed width, keep their sizes, and the stretch holds them
        // at the left.
        if (!takesLine)
            line->addStretch(1);
        head->addWidget(instruction, 1, 1, Qt::AlignTop);

        // Limited by the length of the body, so that bodyOf() never reads past its end. Of 5 nodes
        // with bodyBeside 2, nodes 0 and 1 stand beside the picture and 2 to 4 below; without a
        // picture all 5 go below.
        const std::size_t beside = block.picture ? std::min<std::size_t>(block.bodyBeside, block.body.size()) : 0;
        if (beside > 0)
            head->addWidget(bodyOf(b, 0, beside), 2, 0, 1, 2);
        layout->addWidget(bodyOf(b, beside, block.body.size()), block.picture ? 1 : 2, 0, 1, 2);
        layout->setColumnStretch(1, 1);
        return host;
    }

    // The body's nodes from `from` up to `to`, one under another.
    QWidget* bodyOf(Builder& b, std::size_t from, std::size_t to) const
    {
        // An empty range gives an empty widget, never null, so the caller can add the result
        // without a test. Null nodes in the range are skipped.
        auto* body = new QWidget;
        auto* column = bareLayout<QVBoxLayout>(body);
        column->setSpacing(px(90));
        for (std::size_t i = from; i < to; ++i) {
            if (!block.body[i])
                continue;
            QWidget* widget = block.body[i]->build(b);
            // This column isn't made by BoxNode, so a rule standing directly in the body has to
            // get its direction here.
            if (auto* rule = qobject_cast<Line*>(widget))
                rule->makeRule(Qt::Horizontal);
            column->addWidget(widget);
        }
        return body;
    }
};

struct VerdictsNode {
    std::vector<Verdict> labels;
    QWidget* build(Builder& b) const { return makeSpot(b, labels); }
};

struct SayingNode {
    std::string name;
    std::string text;
    Text options;
    std::optional<Style> style;

    QWidget* build(Builder& b) const
    {
        auto* saying = new RewardSaying(qs(text));
        makeLabel(saying, text, style.value_or(b.look().saying), options);
        // Hidden explicitly, since otherwise it would appear together with its page.
        // TypedRewardNode finds it by its name and passes it to its item.
        saying->setVisible(false);
        b.name(saying, name);
        return saying;
    }
};

struct WordNode {
    std::string name;
    std::string text;
    WordPickMode mode;
    std::string shown;
    // Read only in the mode SharedPair; with an own label it is empty and never looked up.
    std::string hidden;

    QWidget* build(Builder& b) const
    {
        auto* word = static_cast<ClickableLabel*>(makeLabel(new ClickableLabel, text, b.look().word, {.wrap = false}));
        b.name(word, name);
        // Labels are looked up by name only after the whole screen is built, since they may stand
        // further on than the word. The callback keeps a pointer to this node, which therefore has
        // to live until it has run. The other exercise nodes work the same way.
        b.afterBuild([&b, word, this] {
            QLabel* hiddenLabel = mode == WordPickMode::SharedPair ? b.label(hidden, "word-pick label") : nullptr;
            new WordPickItem(word, mode, b.label(shown, "word-pick label"), hiddenLabel);
        });
        return word;
    }
};

struct CheckNode {
    Check item;

    QWidget* build(Builder& b) const
    {
        QCheckBox* box = item.wrap ? new WrappingCheckBox(qs(item.caption)) : new QCheckBox(qs(item.caption));
        b.name(box, item.box);
        // A box without a caption is cut down to a small square, and needs neither font nor
        // background.
        if (item.caption.empty()) {
            box->setFixedSize(px(255), px(255));
        } else {
            box->setFont(toQFont(item.font.value_or(b.look().check)));
            applyBackground(box, b.look().controlBackground);
        }
        // A wrapping box without a width gets an expanding policy instead, by which BoxNode
        // recognises it as a child that takes the room of its row.
        if (item.wrap && item.width > 0)
            box->setFixedWidth(px(item.width));
        else if (item.wrap)
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // If the label isn't built here, another node has to supply one of the same name, because
        // the callback below looks it up in either case.
        QWidget* label = item.labelBeside ? makeSpot(b, {item.label}) : nullptr;
        b.afterBuild([&b, box, this] {
            new CheckItem(box, item.mode, b.label(item.label.name, "check label"), b.label(item.reward, "reward half"));
        });
        if (!label)
            return box;
        if (!item.wrap)
            return lineOf({box, label});
        // A wrapping caption takes the room the label leaves it.
        auto* host = new QWidget;
        auto* layout = bareLayout<QHBoxLayout>(host);
        layout->setSpacing(px(90));
        // With a fixed width the box can't grow, so its factor is 0 and a stretch at the end takes
        // the spare width.
        layout->addWidget(box, item.width > 0 ? 0 : 1, Qt::AlignVCenter);
        layout->addWidget(label, 0, Qt::AlignVCenter);
        if (item.width > 0)
            layout->addStretch(1);
        return host;
    }
};

struct TypedNode {
    Typed item;

    QWidget* build(Builder& b) const
    {
        QLineEdit* box = makeBox(b, item.box, item.width, item.font, item.height);
        // Null when the labels stand elsewhere on the screen, and also when both names are empty;
        // the box is then returned alone.
        QWidget* spot = item.pairBeside ? pairOf(b, item.right, item.wrong, item.rightColour, item.wrongColour) : nullptr;
        b.afterBuild([&b, box, this] {
            new TypedItem(box, qs(item.key), b.label(item.right, "typed label"), b.label(item.wrong, "typed label"));
        });
        return spot ? lineOf({box, spot}) : box;
    }
};

struct TypedRewardNode {
    TypedReward item;

    QWidget* build(Builder& b) const
    {
        QLineEdit* box = makeBox(b, item.box, item.width, item.font);
        // The two verdicts are built beside the box whenever they have names. The saying isn't
        // built here: a SayingNode has to put it on the screen.
        QWidget* spot = pairOf(b, item.right, item.wrong);
        b.afterBuild([&b, box, this] {
            new TypedRewardItem(box, qs(item.key), b.label(item.saying, "reward saying"),
                                b.label(item.right, "reward label"), b.label(item.wrong, "reward label"));
        });
        return spot ? lineOf({box, spot}) : box;
    }
};

struct WorkedNode {
    Worked item;

    QWidget* build(Builder& b) const
    {
        QLineEdit* box = makeBox(b, item.box, item.width, {});
        box->setText(qs(item.text));
        // setText() leaves the cursor at the end, and a text longer than the box would then show
        // its tail instead of its beginning.
        box->setCursorPosition(0);
        Verdict label = yes(item.label);
        // The only verdict of these nodes that is marked visible: makeVerdict() shows it after the
        // build. No item is created for the box, so nothing here compares what is typed into it.
        label.visible = true;
        auto* host = new WorkedExample;
        auto* layout = bareLayout<QHBoxLayout>(host);
        layout->setSpacing(px(90));
        layout->addWidget(box, 0, Qt::AlignVCenter);
        layout->addWidget(makeVerdict(b, label), 0, Qt::AlignVCenter);
        layout->addStretch(1);
        return host;
    }
};

struct ChoiceNode {
    Choice item;

    QWidget* build(Builder& b) const
    {
        auto* list = new ChoiceBox;
        b.name(list, item.list);
        list->setFont(toQFont(item.font.value_or(b.look().list)));
        QStringList entries;
        for (const std::string& entry : item.entries)
            entries.append(qs(entry));
        list->setEntries(entries);
        list->setFixedWidth(px(item.width));
        QWidget* spot = item.pairBeside ? pairOf(b, item.right, item.wrong) : nullptr;
        b.afterBuild([&b, list, this] {
            new ChoiceItem(list, item.key, b.label(item.right, "choice label"), b.label(item.wrong, "choice label"));
        });
        if (!spot)
            return list;
        // Beside the list by default; below it, both are aligned to the left so that the list
        // keeps its width.
        if (!item.pairBelow)
            return lineOf({list, spot});
        auto* host = new QWidget;
        auto* layout = bareLayout<QVBoxLayout>(host);
        layout->setSpacing(px(30));
        layout->addWidget(list, 0, Qt::AlignLeft);
        layout->addWidget(spot, 0, Qt::AlignLeft);
        return host;
    }
};

// The one place that forms these names: index 2 of an array "A" gives "A(2)". OptionMemberNode
// registers its button by this name, and findMembers() looks for it by the same name.
std::string memberName(const std::string& array, int index)
{
    return array + "(" + std::to_string(index) + ")";
}

struct OptionArrayNode {
    OptionArray item;

    QWidget* build(Builder& b) const
    {
        // Shared with the callback, which runs after build() has returned. The list is filled at
        // once by buildMembers() or, for members standing elsewhere, in the callback by
        // findMembers().
        auto members = std::make_shared<QList<OptionButton*>>();
        // A hidden array stands where it is given, whatever it says of its members.
        QWidget* options = item.membersBeside || item.hidden ? buildMembers(b, *members) : nullptr;
        // Leaves before the callback is registered, so a hidden array has buttons and names but no
        // item that responds to them.
        if (item.hidden) {
            options->setHidden(true);
            return options;
        }
        QWidget* spot = item.stackBeside ? makeSpot(b, item.stack) : nullptr;
        b.afterBuild([&b, members, this] {
            // The members may belong to nodes built after this one, so they can be looked for only
            // now.
            if (!item.membersBeside)
                findMembers(b, *members);
            QList<QLabel*> stack;
            for (const Verdict& verdict : item.stack)
                stack.append(b.label(verdict.name, "option label"));
            new OptionArrayItem(*members, stack);
        });
        if (!options && !spot) {
            // Nothing of it stands here: it only binds its members to its labels.
            auto* binding = new QWidget;
            // Containers use the result of build() without testing it, so null is not an option
            // here. A hidden widget takes no room in a layout.
            binding->setHidden(true);
            return binding;
        }
        if (!options || !spot)
            return options ? options : spot;
        auto* host = new QWidget;
        if (item.stackBelow) {
            auto* layout = bareLayout<QVBoxLayout>(host);
            layout->setSpacing(px(30));
            layout->addWidget(options, 0, Qt::AlignLeft);
            layout->addWidget(spot, 0, Qt::AlignHCenter);
            // Keeps the host at its natural width, so that the labels are centred under the
            // options and not in the whole width of the page.
            host->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            return host;
        }
        auto* layout = bareLayout<QHBoxLayout>(host);
        layout->setSpacing(px(120));
        layout->addWidget(options, 0, Qt::AlignVCenter);
        layout->addWidget(spot, 0, Qt::AlignVCenter);
        layout->addStretch(1);
        return host;
    }

    QWidget* buildMembers(Builder& b, QList<OptionButton*>& members) const
    {
        auto* options = new QWidget;
        QBoxLayout* optionLayout = item.vertical ? static_cast<QBoxLayout*>(bareLayout<QVBoxLayout>(options))
                                                 : static_cast<QBoxLayout*>(bareLayout<QHBoxLayout>(options));
        optionLayout->setSpacing(px(item.vertical ? 30 : 180));
        // Font of the array first, then the toolkit font for a hidden array, and the look's option
        // font for the rest.
        const Font font = item.font.value_or(item.hidden ? font::toolkit : b.look().option);
        for (std::size_t i = 0; i < item.captions.size(); ++i) {
            // The index is part of the member's name. Without indexes three captions become
            // members 0, 1 and 2; with indexes 3 and 1 two captions become members 3 and 1, in
            // that order.
            const int index = i < item.indexes.size() ? item.indexes[i] : static_cast<int>(i);
            OptionButton* option = makeOption(b, memberName(item.name, index), item.captions[i], font,
                                              b.look().controlBackground);
            if (item.width > 0)
                option->setFixedWidth(px(item.width));
            if (item.hidden)
                option->hide();   // never shown here: without a parent it would open as a window
            optionLayout->addWidget(option);
            members.append(option);
        }
        return options;
    }

    // The members that stand elsewhere, by their names.
    void findMembers(Builder& b, QList<OptionButton*>& members) const
    {
        // Without indexes the number of labels in the stack stands for the number of members,
        // numbered from 0.
        const std::size_t count = item.indexes.empty() ? item.stack.size() : item.indexes.size();
        for (std::size_t i = 0; i < count; ++i) {
            const int index = item.indexes.empty() ? static_cast<int>(i) : item.indexes[i];
            // The cast gives null for a control of another kind. Such a member is left out, and
            // the ones after it move up a place in the list.
            auto* option = qobject_cast<OptionButton*>(b.control(memberName(item.name, index), "option member"));
            if (option)
                members.append(option);
        }
    }
};

// A single button of an array that is bound elsewhere: it creates no item itself and relies on an
// OptionArrayNode with the same array name and without membersBeside.
struct OptionMemberNode {
    std::string array;
    int index;
    std::string caption;
    int width;

    QWidget* build(Builder& b) const
    {
        OptionButton* option = makeOption(b, memberName(array, index), caption, b.look().option,
                                          b.look().controlBackground);
        if (width > 0)
            option->setFixedWidth(px(width));
        return option;
    }
};

struct StandaloneOptionNode {
    StandaloneOption item;

    QWidget* build(Builder& b) const
    {
        OptionButton* option = makeOption(b, item.name, item.caption, item.font.value_or(b.look().option),
                                          b.look().controlBackground);
        if (item.width > 0)
            option->setFixedWidth(px(item.width));
        QWidget* label = item.labelBeside ? makeSpot(b, {item.label}) : nullptr;
        // The label is looked up by name whether it was built beside the button or belongs to
        // another node.
        b.afterBuild([&b, option, this] { new StandaloneOptionItem(option, b.label(item.label.name, "option label")); });
        return label ? lineOf({option, label}) : option;
    }
};

// A node of the vocabulary: its data, and how it builds.
template <typename T>
struct Wrapped final : NodeBase {
    // Lets plain structs serve as nodes: T needs only a const build(Builder&), no base class. The
    // data lies inside the shared node, so its address, which the afterBuild callbacks hold, stays
    // the same as long as the node lives.
    T data;
    explicit Wrapped(T d) : data(std::move(d)) {}
    QWidget* build(Builder& b) const override { return data.build(b); }
};

// T is filled as an aggregate, so the arguments must come in the order of its fields, and
// reordering the fields of a node silently changes what each call means where the types agree.
// Fields with a default may be left out at the end. The node is const and shared, so it can stand
// in several places and gives new widgets at each build.
template <typename T, typename... Args>
Node make(Args&&... args)
{
    return std::make_shared<const Wrapped<T>>(T{std::forward<Args>(args)...});
}

} // namespace

// ---------------------------------------------------------------- the vocabulary

Node column(std::vector<Node> children, Box box) { return make<BoxNode>(std::move(children), box, true); }
Node row(std::vector<Node> children, Box box) { return make<BoxNode>(std::move(children), box, false); }
Node gap(int twips) { return make<GapNode>(twips); }
Node stretch() { return make<StretchNode>(); }

Node canvas(Size size, std::vector<Placed> children) { return make<CanvasNode>(size, std::move(children)); }
// The zeros stand for the natural size, which CanvasNode works out when it builds.
Placed at(int x, int y, Node node) { return {x, y, 0, 0, std::move(node)}; }
Placed at(int x, int y, int width, int height, Node node) { return {x, y, width, height, std::move(node)}; }
Node line(int x1, int y1, int x2, int y2, std::string name) { return make<LineNode>(x1, y1, x2, y2, std::move(name)); }
// A line without extent; the column, row or block that holds it decides whether it runs across or
// upright.
Node rule(std::string name) { return line(0, 0, 0, 0, std::move(name)); }

Node grid(Grid grid) { return make<GridNode>(std::move(grid)); }
// Fills the columns from top to bottom. With 7 rows in 2 columns, perColumn is (7 + 1) / 2 = 4:
// the first column gets rows 0 to 3, the second rows 4 to 6 and one empty group at its foot.
Node rowsInColumns(int columns, std::vector<std::vector<Node>> rows, Grid layout)
{
    const std::size_t count = rows.size();
    // Rounds up, so that no row is left over. The test keeps a column count of 0 from dividing by
    // zero.
    const std::size_t perColumn = columns > 0 ? (count + columns - 1) / columns : count;
    std::size_t cells = 0;
    for (const auto& cellsOfRow : rows)
        cells = std::max(cells, cellsOfRow.size());
    // Only the spacing, widths and alignment of the given layout are used; rows it already has are
    // dropped.
    layout.rows.clear();
    for (std::size_t i = 0; i < perColumn; ++i) {
        std::vector<Node> line;
        for (int c = 0; c < columns; ++c) {
            // An empty grid column between two groups. With groups of 3 cells it is column 3, so a
            // width for it is given at that place in columnWidths.
            if (c > 0)
                line.push_back(nullptr);
            const std::size_t index = c * perColumn + i;
            std::vector<Node> group = index < count ? rows[index] : std::vector<Node>{};
            // Pads a short row, or one past the end, to the widest, so that the following groups
            // start in the same grid column on each line.
            group.resize(cells);
            line.insert(line.end(), group.begin(), group.end());
        }
        layout.rows.push_back(std::move(line));
    }
    return grid(std::move(layout));
}

Node ruledTable(RuledTable table) { return make<RuledTableNode>(std::move(table)); }

Node label(std::string text, Style style, Text options) { return make<LabelNode>(std::move(text), style, std::move(options)); }
Run run(Style style, std::string text) { return {std::move(text), style, false}; }
Run lineBreak() { return {{}, {}, true}; }
Node para(std::vector<Run> runs, Text options) { return make<ParaNode>(std::move(runs), std::move(options)); }
Node pieces(std::vector<Run> runs, Text options)
{
    return make<ParaNode>(std::move(runs), std::move(options), true);
}
Node picture(std::string name, Picture which, Size size) { return make<PictureNode>(std::move(name), which, size); }
Node flow(Flow text) { return make<FlowNode>(std::move(text)); }
Node scrollBar(std::string name) { return make<ScrollBarNode>(std::move(name)); }

Node button(std::string name, std::string caption, Actions actions, Button options)
{
    return make<ButtonNode>(std::move(name), std::move(caption), std::move(actions), options);
}

Node link(std::string name, std::string caption, Actions actions, Style style, Text options)
{
    return make<LinkNode>(std::move(name), std::move(caption), std::move(actions), style, std::move(options));
}

Node entry(std::string name, std::string caption, Actions actions, Style style, Colour background)
{
    return make<EntryNode>(std::move(name), std::move(caption), std::move(actions), style, background);
}

Node exerciseBlock(Block block) { return make<BlockNode>(std::move(block), false); }
Node readingBlock(Block block) { return make<BlockNode>(std::move(block), true); }

Verdict yes(std::string name, std::optional<Colour> colour) { return {std::move(name), true, colour, false}; }
Verdict no(std::string name, std::optional<Colour> colour) { return {std::move(name), false, colour, false}; }
Node verdicts(std::vector<Verdict> labels) { return make<VerdictsNode>(std::move(labels)); }

Node saying(std::string name, std::string text, Text options, std::optional<Style> style)
{
    return make<SayingNode>(std::move(name), std::move(text), std::move(options), style);
}

// The word's own verdict decides which label of the pair it shows and which it hides: a right word
// shows pair.right and hides pair.wrong, a wrong word the reverse. The names are copied, so the
// pair needn't outlive the call.
Node word(std::string name, std::string text, Pick verdict, const SharedPair& pair)
{
    const bool right = verdict == Pick::right;
    return make<WordNode>(std::move(name), std::move(text), WordPickMode::SharedPair, right ? pair.right : pair.wrong,
                          right ? pair.wrong : pair.right);
}

Node word(std::string name, std::string text, std::string ownLabel)
{
    return make<WordNode>(std::move(name), std::move(text), WordPickMode::OwnLabel, std::move(ownLabel), std::string());
}

Node words(std::vector<Node> list) { return row(std::move(list), {.spacing = 60}); }

Node check(Check item) { return make<CheckNode>(std::move(item)); }
Node typed(Typed item) { return make<TypedNode>(std::move(item)); }
Node typedReward(TypedReward item) { return make<TypedRewardNode>(std::move(item)); }
Node worked(Worked item) { return make<WorkedNode>(std::move(item)); }
Node choice(Choice item) { return make<ChoiceNode>(std::move(item)); }
Node optionArray(OptionArray item) { return make<OptionArrayNode>(std::move(item)); }
Node option(std::string array, int index, std::string caption, int width)
{
    return make<OptionMemberNode>(std::move(array), index, std::move(caption), width);
}
Node standaloneOption(StandaloneOption item) { return make<StandaloneOptionNode>(std::move(item)); }

} // namespace page
