// What the kinds of content share as they become widgets: alignments, the
// making of labels, verdicts, boxes and option buttons, and the wrapping of a
// node's data into a node of the vocabulary.
#pragma once

#include "builder.h"
#include "controls.h"
#include "page.h"

#include <QLayout>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QLayoutItem;

namespace page::parts {

// Marks the empty widget of a stretch.
constexpr const char* stretchMark = "textbookStretch";

Qt::Alignment horizontal(Align align);
Qt::Alignment vertical(VAlign align);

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
bool heightForWidth(QLayoutItem* item);

// A label's box and background, as its options give them.
void shapeLabel(QLabel* label, const Text& options);
// A plain label as the screens use it: the text exactly as written, wrapped
// at word boundaries inside its box.
QLabel* makeLabel(QLabel* label, const std::string& text, const Style& style, const Text& options);
// A new label of the kind its options ask for.
Label* newLabel(const Text& options);
QString cssColour(const Colour& colour);

// The runs as one paragraph: the styled spans of its markup, and the text and
// formats that the markup makes.
struct ParagraphText {
    QString spans;
    QString text;
    QList<QTextLayout::FormatRange> formats;
};

ParagraphText paragraphOf(const std::vector<Run>& runs, bool setOffDashes = false);
// The runs as styled spans of rich text.
QString spans(const std::vector<Run>& runs);
QString html(const QString& spans);
QLabel* makeRichLabel(const std::vector<Run>& runs, const Text& options, bool setOffDashes = false);

// A block's title or instruction: plain text in its style, or runs of their own.
QLabel* makeCaption(Builder& b, const Caption& caption, const Style& style);
VerdictLabel* makeVerdict(Builder& b, const Verdict& verdict);
// Verdict labels on one spot: a single label stands alone, two make a pair.
QWidget* makeSpot(Builder& b, const std::vector<Verdict>& labels);
// A control followed by the widgets beside it, on one line.
QWidget* lineOf(std::initializer_list<QWidget*> widgets, int spacing = 90);
QLineEdit* makeBox(Builder& b, const std::string& name, int width, const std::optional<Font>& font, int height = 0);
// The verdict pair of an item, or none where it has no labels of its own.
QWidget* pairOf(Builder& b, const std::string& right, const std::string& wrong,
                std::optional<Colour> rightColour = {}, std::optional<Colour> wrongColour = {});
OptionButton* makeOption(Builder& b, const std::string& name, const std::string& caption, const Font& font,
                         const Colour& background);

// A node of the vocabulary: its data, and how it builds.
template <typename T>
struct Wrapped final : NodeBase {
    T data;
    explicit Wrapped(T d) : data(std::move(d)) {}
    QWidget* build(Builder& b) const override { return data.build(b); }
};

template <typename T, typename... Args>
Node make(Args&&... args)
{
    return std::make_shared<const Wrapped<T>>(T{std::forward<Args>(args)...});
}

} // namespace page::parts
