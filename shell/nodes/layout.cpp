// Layout nodes: rows, columns, gaps, stretches, canvases, lines, grids and ruled tables.
#include "parts.h"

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

using namespace parts;

struct BoxNode {
    std::vector<Node> children;
    Box box;
    bool vertical;

    QWidget* build(Builder& b) const
    {
        auto* host = new QWidget;
        QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(bareLayout<QVBoxLayout>(host))
                                      : static_cast<QBoxLayout*>(bareLayout<QHBoxLayout>(host));
        layout->setSpacing(px(box.spacing));
        layout->setContentsMargins(px(box.indent), px(box.top), 0, 0);
        // Collected first and laid out afterwards, because a row has to know whether any child
        // takes the spare room before it places the first one.
        std::vector<QWidget*> widgets;
        for (const Node& child : children) {
            if (!child)
                continue;
            QWidget* widget = child->build(b);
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
                if (box.pitch > 0 && !rule)
                    widget->setFixedHeight(px(box.pitch));
                // A widget added with an alignment keeps its natural width; one without fills the
                // column. Left-aligned children are therefore added without one, which gives
                // wrapping text the full width, and so are rules, which have to reach across.
                layout->addWidget(widget, 0, box.align == Align::Left || rule ? Qt::Alignment() : horizontal(box.align));
            }
            return host;
        }
        // In a row, wrapping text takes the room that is left; otherwise the
        // children keep their natural widths, aligned as the row says.
        const bool textTakesRoom = std::any_of(widgets.begin(), widgets.end(), [](QWidget* w) {
            return heightForWidth(w) || w->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding;
        });
        // The stretches make the alignment of the row: Left has only the one after the children,
        // Right only the one before them, and another value has both. When a child takes the room
        // there are none, as they would compete with it.
        if (!textTakesRoom && box.align != Align::Left)
            layout->addStretch(1);
        for (QWidget* widget : widgets) {
            const bool takesRoom = heightForWidth(widget) || widget->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding;
            const bool rule = qobject_cast<Line*>(widget);
            // A rule without an alignment runs the full height of the row. The page:: is needed
            // because the field `vertical` hides the function of that name.
            layout->addWidget(widget, takesRoom ? 1 : 0, rule ? Qt::Alignment() : page::vertical(box.valign));
        }
        if (!textTakesRoom && box.align != Align::Right)
            layout->addStretch(1);
        return host;
    }
};

struct GapNode {
    int twips;
    QWidget* build(Builder&) const
    {
        auto* gap = new QWidget;
        gap->setFixedSize(px(twips), px(twips));
        return gap;
    }
};

struct StretchNode {
    QWidget* build(Builder&) const
    {
        auto* space = new QWidget;
        space->setProperty(stretchMark, true);
        // Expands both ways, as it does not know where it will stand; BoxNode reads the mark and
        // narrows it to one direction.
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return space;
    }
};

struct CanvasNode {
    Size size;
    std::vector<Placed> children;

    QWidget* build(Builder& b) const
    {
        auto* host = new QWidget;
        host->setFixedSize(px(size.width), px(size.height));
        std::vector<QWidget*> behind;
        for (const Placed& placed : children) {
            QWidget* widget = placed.node->build(b);
            widget->setParent(host);
            auto* line = qobject_cast<Line*>(widget);
            // A line placed without a size keeps its own extent, moved to the given point. With a
            // width or a height given, it is placed like the other widgets.
            if (line && placed.width == 0 && placed.height == 0) {
                line->setGeometry(line->span().translated(px(placed.x), px(placed.y)));
                continue;
            }
            const QSize natural = widget->sizeHint();
            // The width is settled first, since the height of wrapping text depends on it: a text
            // placed with a width and no height becomes as tall as it needs to be at that width.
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
        for (QObject* child : host->children()) {
            if (qobject_cast<Image*>(child) || qobject_cast<Line*>(child))
                static_cast<QWidget*>(child)->lower();
        }
        return host;
    }
};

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
            columns = std::max(columns, static_cast<int>(cells.size()));
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                // An empty cell keeps its column, so the cells after it do not move up.
                if (cells[c])
                    layout->addWidget(cells[c]->build(b), r, c, Qt::AlignLeft | vertical(grid.valign));
            }
        }
        for (int c = 0; c < static_cast<int>(grid.columnWidths.size()); ++c) {
            if (grid.columnWidths[c] > 0)
                layout->setColumnMinimumWidth(c, px(grid.columnWidths[c]));
        }
        // `columns` is one past the last column in use: with three in use, column 3 is empty and
        // takes the spare width, which keeps the cells together at the left.
        layout->setColumnStretch(columns, 1);
        return host;
    }
};

struct RuledTableNode {
    RuledTable table;

    bool isSection(int row) const
    {
        return std::find(table.sections.begin(), table.sections.end(), row) != table.sections.end();
    }

    QWidget* build(Builder& b) const
    {
        auto* host = new QWidget;
        auto* layout = bareLayout<QGridLayout>(host);
        layout->setSpacing(0);
        const int columns = static_cast<int>(table.columnWidths.size());
        const int rows = static_cast<int>(table.rows.size());

        // Grid columns: rule, cells of column 0, rule, cells of column 1, ... rule.
        // Grid rows: rule, header, rule, then the body rows, each after the
        // rule above it where it has one, and the bottom rule.
        const int lastColumn = 2 * columns;
        // The grid row of each table row. Four rows with rowRules set land in grid rows 1, 3, 5
        // and 7, with rules in 4 and 6 and the bottom rule in 8.
        std::vector<int> gridRow(rows, 0);
        std::vector<int> rowRules;   // the grid rows of the rules between body rows
        int next = 0;
        for (int r = 0; r < rows; ++r) {
            if (r == 0) {
                gridRow[r] = 1;
                next = 3;
                continue;
            }
            // Row 1 gets no rule of its own, since the one under the header, in grid row 2,
            // already lies above it.
            if (r > 1 && (table.rowRules || isSection(r)))
                rowRules.push_back(next++);
            gridRow[r] = next++;
        }
        // A table without rows leaves `next` at 0; the bottom rule then still falls below the
        // header's rule in grid row 2.
        const int lastRow = std::max(next, 3);

        std::size_t nextName = 0;
        // The names in lineNames are handed out in the order of the calls below, and the counter
        // advances for unnamed rules too. Moving one of those calls gives the lines other names.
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
        for (int c = 1; c < columns; ++c) {           // between the columns
            if (table.rulesCrossSections) {
                rule(0, 2 * c, lastRow + 1, 1, false);
                continue;
            }
            // The column rule is cut at each section row, which spans the columns. Where row 2 of
            // four is a section and rowRules is off, the rows lie in grid rows 1, 3, 5 and 6: the
            // first piece covers grid rows 0 to 4, the second 6 and 7.
            int from = 0;
            for (int r = 1; r < rows; ++r) {
                if (!isSection(r))
                    continue;
                rule(from, 2 * c, gridRow[r] - from, 1, false);
                from = gridRow[r] + 1;
            }
            rule(from, 2 * c, lastRow + 1 - from, 1, false);
        }
        for (int row : rowRules)
            rule(row, 0, 1, lastColumn + 1, true);

        for (int r = 0; r < rows; ++r) {
            const bool section = isSection(r);
            // Cells beyond the given column widths are not built; a shorter row leaves its last
            // places empty.
            for (int c = 0; c < columns && c < static_cast<int>(table.rows[r].size()); ++c) {
                auto* cell = new QWidget;
                auto* cellLayout = bareLayout<QVBoxLayout>(cell);
                cellLayout->setContentsMargins(px(table.padding), px(table.padding / 2), px(table.padding),
                                               px(table.padding / 2));
                if (table.rows[r][c])
                    cellLayout->addWidget(table.rows[r][c]->build(b), 0, Qt::AlignTop);
                if (section) {
                    // One cell across all columns, over the column rules.
                    layout->addWidget(cell, gridRow[r], 1, 1, lastColumn - 1);
                    break;
                }
                // The padding is a margin inside the cell, so it is part of this width and not
                // added to it.
                cell->setFixedWidth(px(table.columnWidths[c]));
                layout->addWidget(cell, gridRow[r], 2 * c + 1);
            }
        }
        // Shares grid row 2 with the rule under the header, so it stands on that rule, in the
        // first column.
        if (table.alongHeadRule && columns > 0) {
            auto* along = new QWidget;
            auto* alongLayout = bareLayout<QHBoxLayout>(along);
            alongLayout->setContentsMargins(px(table.padding), 0, 0, 0);
            alongLayout->addWidget(table.alongHeadRule->build(b), 0, Qt::AlignLeft | Qt::AlignVCenter);
            alongLayout->addStretch(1);
            layout->addWidget(along, 2, 1, Qt::AlignVCenter);
        }
        // The cells lie above the lines that cross them.
        for (QObject* child : host->children()) {
            if (auto* line = qobject_cast<Line*>(child))
                line->lower();
        }
        auto* frame = new QWidget;
        auto* outer = bareLayout<QHBoxLayout>(frame);
        outer->addWidget(host);
        outer->addStretch(1);
        return frame;
    }
};

} // namespace

Node column(std::vector<Node> children, Box box) { return make<BoxNode>(std::move(children), box, true); }
Node row(std::vector<Node> children, Box box) { return make<BoxNode>(std::move(children), box, false); }
Node gap(int twips) { return make<GapNode>(twips); }
Node stretch() { return make<StretchNode>(); }

Node canvas(Size size, std::vector<Placed> children) { return make<CanvasNode>(size, std::move(children)); }
// Zero width and height ask for the natural size, which CanvasNode works out.
Placed at(int x, int y, Node node) { return {x, y, 0, 0, std::move(node)}; }
Placed at(int x, int y, int width, int height, Node node) { return {x, y, width, height, std::move(node)}; }
Node line(int x1, int y1, int x2, int y2, std::string name) { return make<LineNode>(x1, y1, x2, y2, std::move(name)); }
// It has no extent of its own: the row, column or block body it is put in gives it its direction.
Node rule(std::string name) { return line(0, 0, 0, 0, std::move(name)); }

Node grid(Grid grid) { return make<GridNode>(std::move(grid)); }
Node rowsInColumns(int columns, std::vector<std::vector<Node>> rows, Grid layout)
{
    const std::size_t count = rows.size();
    // Rounded up, so that every row finds a place. Seven rows in three columns give (7 + 2) / 3 =
    // 3 per column: rows 0 to 2, rows 3 to 5, then row 6 and two empty places.
    const std::size_t perColumn = columns > 0 ? (count + columns - 1) / columns : count;
    std::size_t cells = 0;
    for (const auto& cellsOfRow : rows)
        cells = std::max(cells, cellsOfRow.size());
    layout.rows.clear();
    for (std::size_t i = 0; i < perColumn; ++i) {
        std::vector<Node> line;
        for (int c = 0; c < columns; ++c) {
            // An empty grid column parts the groups, and it counts in columnWidths: with two cells
            // to a row, the second group starts at grid column 3.
            if (c > 0)
                line.push_back(nullptr);
            const std::size_t index = c * perColumn + i;
            std::vector<Node> group = index < count ? rows[index] : std::vector<Node>{};
            // Shorter rows, and the places past the last row, are filled up with null nodes, so
            // that a group starts at the same grid column in every line.
            group.resize(cells);
            line.insert(line.end(), group.begin(), group.end());
        }
        layout.rows.push_back(std::move(line));
    }
    return grid(std::move(layout));
}

Node ruledTable(RuledTable table) { return make<RuledTableNode>(std::move(table)); }

} // namespace page
