// Texts and pictures: labels, paragraphs, pieces, pictures, flowing text and bare scroll bars.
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

// The members' order matters here and in the node types below: make() brace-initialises them from
// the factory's arguments by position.
struct LabelNode {
    std::string text;
    Style style;
    Text options;

    QWidget* build(Builder& b) const
    {
        // With options.clip set, shapeLabel() fixes both sides, so such a label needs both its
        // width and its height given.
        auto* label = makeLabel(newLabel(options), text, style, options);
        b.name(label, options.name);
        return label;
    }
};

// Serves both para() and pieces(), which differ only in setOffDashes.
struct ParaNode {
    std::vector<Run> runs;
    Text options;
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
        // Both sides must be positive, or the picture is given no fixed size at all: a width of
        // 1500 with a height of 0 sets neither.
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
        // The floated box is wider than the picture by the gap: a picture of 1500 twips with a gap
        // of 150 reserves 1650, or 110 pixels at 15 twips each, for 100 of picture.
        const QString box = QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" style=\"float:left\"/>")
                                .arg(clear)
                                .arg(px(text.size.width + text.gap))
                                .arg(px(text.size.height));
        QString document;
        for (std::size_t i = 0; i < text.paragraphs.size(); ++i) {
            const Paragraph& paragraph = text.paragraphs[i];
            // The runs are joined on after arg() has filled the markup, so a "%1" in the text
            // itself is never taken for a placeholder. Only the first paragraph carries the box.
            document += QStringLiteral("<p style=\"margin:0; margin-top:%1px; text-indent:%2px; white-space:pre-wrap\">")
                            .arg(px(paragraph.above))
                            .arg(px(paragraph.indent))
                        + (i == 0 ? box : QString()) + spans(paragraph.runs) + QStringLiteral("</p>");
        }
        auto* label = new Label;
        label->setTextFormat(Qt::RichText);
        label->setText(document);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Both tests are needed, since front() of an empty vector is undefined.
        if (!text.paragraphs.empty() && !text.paragraphs.front().runs.empty())
            applyStyle(label, text.paragraphs.front().runs.front().style);
        b.name(label, text.name);
        // The image is a child of the label rather than an item of a layout, so it needs its
        // geometry set by hand, in the label's coordinates.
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
        // A QScrollBar takes no focus by default; this lets Tab and a click reach it.
        bar->setFocusPolicy(Qt::StrongFocus);
        bar->setAccessibleName(QStringLiteral("прокрутка сторінки"));
        return bar;
    }
};

} // namespace

Node label(std::string text, Style style, Text options) { return make<LabelNode>(std::move(text), style, std::move(options)); }
Run run(Style style, std::string text) { return {std::move(text), style, false}; }
// paragraphOf() looks only at the flag, but a paragraph that opens with a break gives its label
// this default style.
Run lineBreak() { return {{}, {}, true}; }
Node para(std::vector<Run> runs, Text options) { return make<ParaNode>(std::move(runs), std::move(options)); }
Node pieces(std::vector<Run> runs, Text options)
{
    // The pieces "(варен", "ик", "- варен" read "(вареник - варен"; a dash that opens the very
    // first piece gets no blank.
    return make<ParaNode>(std::move(runs), std::move(options), true);
}
Node picture(std::string name, Picture which, Size size) { return make<PictureNode>(std::move(name), which, size); }
Node flow(Flow text) { return make<FlowNode>(std::move(text)); }
Node scrollBar(std::string name) { return make<ScrollBarNode>(std::move(name)); }

} // namespace page
