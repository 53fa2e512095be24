// What the kinds of content share as they become widgets.
#include "parts.h"

#include "items.h"
#include "look.h"
#include "screen.h"
#include "units.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

#include <climits>

namespace page::parts {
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
    return Qt::AlignTop;
}


// Whether the widget's height depends on its width, as its layout would tell
// (QWidget::hasHeightForWidth), without the layout measuring its items for it:
// while a screen is built, every answer of a layout would be thrown away as
// the next child is added.
bool heightForWidth(const QWidget* widget);

bool heightForWidth(QLayoutItem* item)
{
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

bool heightForWidth(const QWidget* widget)
{
    QLayout* layout = widget->layout();
    if (!layout || (!qobject_cast<QBoxLayout*>(layout) && !qobject_cast<QGridLayout*>(layout)))
        return widget->hasHeightForWidth();
    return heightForWidth(static_cast<QLayoutItem*>(layout));
}

// A label's box and background, as its options give them.
void shapeLabel(QLabel* label, const Text& options)
{
    if (options.width > 0)
        label->setFixedWidth(px(options.width));
    if (options.clip)
        label->setFixedSize(px(options.width), px(options.height));
    if (options.opaque)
        applyBackground(label, colour::buttonFace);
}

// A plain label as the screens use it: the text exactly as written, wrapped
// at word boundaries inside its box.
QLabel* makeLabel(QLabel* label, const std::string& text, const Style& style, const Text& options)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(qs(text));
    label->setWordWrap(options.wrap);
    label->setAlignment(horizontal(options.align) | Qt::AlignTop);
    applyStyle(label, style);
    shapeLabel(label, options);
    return label;
}

// A new label of the kind its options ask for.
Label* newLabel(const Text& options)
{
    return options.clip ? new FixedSizeLabel : new Label;
}

QString cssColour(const Colour& colour)
{
    return toQColor(colour).name();
}


ParagraphText paragraphOf(const std::vector<Run>& runs, bool setOffDashes)
{
    ParagraphText p;
    bool first = true;
    for (const Run& run : runs) {
        if (setOffDashes && !first && run.text.rfind('-', 0) == 0) {
            p.spans += QLatin1Char(' ');
            p.text += QLatin1Char(' ');
        }
        first = false;
        if (run.lineBreak) {
            p.spans += QStringLiteral("<br/>");
            p.text += QChar::LineSeparator;
            continue;
        }
        const QFont font = toQFont(run.style.font);
        const QString words = qs(run.text);
        // In one pass: a chain of arg() reads the whole markup again for each.
        p.spans += QStringLiteral("<span style=\"font-family:'%1'; font-size:%2pt; font-weight:%3; font-style:%4; color:%5\">%6</span>")
                       .arg(font.family(), QString::number(font.pointSizeF()),
                            run.style.font.bold ? QStringLiteral("700") : QStringLiteral("400"),
                            run.style.font.italic ? QStringLiteral("italic") : QStringLiteral("normal"),
                            cssColour(run.style.colour), words.toHtmlEscaped());
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        format.setFontPointSize(font.pointSizeF());
        format.setFontWeight(run.style.font.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.style.font.italic);
        format.setForeground(toQColor(run.style.colour));
        // Neighbouring runs that look alike make one stretch, as in a document.
        QList<QTextLayout::FormatRange>& formats = p.formats;
        if (!formats.isEmpty() && formats.last().start + formats.last().length == p.text.size()
            && formats.last().format == format)
            formats.last().length += int(words.size());
        else
            formats.append({int(p.text.size()), int(words.size()), format});
        p.text += words;
    }
    return p;
}

// The runs as styled spans of rich text.
QString spans(const std::vector<Run>& runs)
{
    return paragraphOf(runs).spans;
}

QString html(const QString& spans)
{
    return QStringLiteral("<p style=\"margin:0; white-space:pre-wrap\">") + spans + QStringLiteral("</p>");
}

QLabel* makeRichLabel(const std::vector<Run>& runs, const Text& options, bool setOffDashes)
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
    const Text options{.width = caption.width};
    QLabel* label = caption.runs.empty() ? makeLabel(new Label, caption.text, style, options)
                                         : makeRichLabel(caption.runs, options);
    b.name(label, caption.name);
    return label;
}

VerdictLabel* makeVerdict(Builder& b, const Verdict& verdict)
{
    const Look& look = b.look();
    // A label there from the start is read, not announced.
    auto* label = new VerdictLabel(verdict.right ? QStringLiteral("правильно") : QStringLiteral("неправильно"),
                                   verdict.visible);
    b.name(label, verdict.name);
    applyStyle(label, {look.verdict, verdict.colour.value_or(verdict.right ? look.right : look.wrong)});
    // A label shown before it stands on its page would open as a window of its own.
    if (verdict.visible)
        b.afterBuild([label = QPointer<QLabel>(label)] {
            if (label && label->parentWidget())
                label->show();
        });
    return label;
}

// Verdict labels on one spot: a single label stands alone, two make a pair.
QWidget* makeSpot(Builder& b, const std::vector<Verdict>& labels)
{
    if (labels.size() == 1)
        return makeVerdict(b, labels.front());
    VerdictStack* spot = labels.size() == 2 ? new VerdictPair : new VerdictStack;
    for (const Verdict& verdict : labels)
        spot->add(makeVerdict(b, verdict));
    return spot;
}

// A control followed by the widgets beside it, on one line.
QWidget* lineOf(std::initializer_list<QWidget*> widgets, int spacing)
{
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

QLineEdit* makeBox(Builder& b, const std::string& name, int width, const std::optional<Font>& font, int height)
{
    auto* box = new QLineEdit;
    b.name(box, name);
    box->setFont(toQFont(font.value_or(b.look().box)));
    box->setMaxLength(INT_MAX);
    box->setFixedWidth(px(width));
    if (height > 0)
        box->setFixedHeight(px(height));
    return box;
}

// The verdict pair of an item, or none where it has no labels of its own.
QWidget* pairOf(Builder& b, const std::string& right, const std::string& wrong,
                std::optional<Colour> rightColour, std::optional<Colour> wrongColour)
{
    std::vector<Verdict> labels;
    if (!right.empty())
        labels.push_back(yes(right, rightColour));
    if (!wrong.empty())
        labels.push_back(no(wrong, wrongColour));
    return labels.empty() ? nullptr : makeSpot(b, labels);
}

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

} // namespace page::parts
