// Exercise blocks, verdicts, reward sayings and the exercise items.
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

// What a caption says, read aloud: its text, or the text of its runs.
QString textOf(const Caption& caption)
{
    // Runs, where there are any, take the place of the plain text, which is then not read at all.
    if (caption.runs.empty())
        return qs(caption.text).simplified();
    QString text;
    // A line break is read as a space, so that the words on either side of it do not run together;
    // simplified() then reduces doubled spaces to one.
    for (const Run& run : caption.runs)
        text += run.lineBreak ? QStringLiteral(" ") : qs(run.text);
    return text.simplified();
}

// Texts read one after another, each a sentence of its own.
QString spoken(const QStringList& texts)
{
    QString said;
    for (const QString& text : texts) {
        if (text.isEmpty())
            continue;
        // A text that already ends in a punctuation mark needs only a space after it. "Unit 1", an
        // empty text and "Listen." become "Unit 1. Listen.": the empty one is skipped and adds no
        // separator.
        if (!said.isEmpty())
            said += said.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(". ");
        said += text;
    }
    return said;
}

struct BlockNode {
    Block block;
    bool reading;

    QWidget* build(Builder& b) const
    {
        // Stands before the first use of b.look() and lives until build returns, so that the
        // caption styles below and the nodes of the body are taken while the block's look is in
        // scope.
        const LookScope scope(b, block.look);
        TitledBlock* host = reading ? static_cast<TitledBlock*>(new ReadingBlock) : new ExerciseBlock;
        QStringList heading{textOf(block.title)};
        for (const Caption& part : block.instruction)
            heading.append(textOf(part));
        host->setHeading(spoken(heading));
        auto* layout = bareLayout<QGridLayout>(host);
        layout->setHorizontalSpacing(px(120));
        layout->setVerticalSpacing(px(45));

        // The pencils, the title and the instruction; beside the picture, where
        // there is one, with the first nodes of the body under them.
        QGridLayout* head = layout;
        // From here on `head` is the grid that takes the title: the block's own grid or, beside a
        // picture, one nested in its column 1. The lines that follow can so use the same rows and
        // columns in both cases.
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
        // The pencils span the rows of the title and the instruction. The title sits at the bottom
        // of its row and the instruction at the top of the next, so the two meet beside the
        // pencils however tall the rows become.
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
        if (!takesLine)
            line->addStretch(1);
        head->addWidget(instruction, 1, 1, Qt::AlignTop);

        // bodyBeside is cut to the number of nodes there are, so that bodyOf does not index past
        // the end: with 5 asked for and 3 in the body, all 3 stand beside the picture and `rest`
        // is empty. Without a picture the whole body goes into `rest`.
        const std::size_t beside = block.picture ? std::min<std::size_t>(block.bodyBeside, block.body.size()) : 0;
        QWidget* body = beside > 0 ? bodyOf(b, 0, beside) : nullptr;
        if (body)
            head->addWidget(body, 2, 0, 1, 2);
        QWidget* rest = bodyOf(b, beside, block.body.size());
        // Under a picture the outer grid has used row 0 alone; without one, the title and the
        // instruction have taken rows 0 and 1 of this same grid, so the body starts in row 2.
        layout->addWidget(rest, block.picture ? 1 : 2, 0, 1, 2);
        host->setBody(body ? body : rest);
        layout->setColumnStretch(1, 1);
        return host;
    }

    // The body's nodes from `from` up to `to`, one under another.
    QWidget* bodyOf(Builder& b, std::size_t from, std::size_t to) const
    {
        // An empty range gives an empty widget and not null, so the caller can add the result to
        // its grid unchecked.
        auto* body = new QWidget;
        auto* column = bareLayout<QVBoxLayout>(body);
        column->setSpacing(px(90));
        for (std::size_t i = from; i < to; ++i) {
            if (!block.body[i])
                continue;
            QWidget* widget = block.body[i]->build(b);
            // A line built on its own does not know its direction; in a column it has to run
            // across.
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
        // Hidden explicitly, so that it stays hidden when the widgets around it are shown.
        // TypedRewardNode looks it up later by the name given here.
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
    std::string hidden;

    QWidget* build(Builder& b) const
    {
        auto* word = static_cast<ClickableLabel*>(makeLabel(new ClickableLabel, text, b.look().word, {.wrap = false}));
        b.name(word, name);
        // The labels may stand after this word and not be built yet, so the lookup waits until the
        // build is over. The callback holds plain pointers to the node, the word and the builder:
        // all three have to be alive when it runs. The other nodes here defer their items in the
        // same way.
        b.afterBuild([&b, word, this] {
            // With OwnLabel there is no second label: `hidden` is not looked up and the item gets
            // null.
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
        // QCheckBox does not break its caption into lines by itself, so a caption that must wrap
        // needs the other class.
        QCheckBox* box = item.wrap ? new WrappingCheckBox(qs(item.caption)) : new QCheckBox(qs(item.caption));
        b.name(box, item.box);
        if (item.caption.empty()) {
            box->setFixedSize(px(255), px(255));
        } else {
            box->setFont(toQFont(item.font.value_or(b.look().check)));
            applyBackground(box, b.look().controlBackground);
        }
        // A wrapping box either keeps the given width or expands into the room there is; a box
        // that does not wrap ignores item.width.
        if (item.wrap && item.width > 0)
            box->setFixedWidth(px(item.width));
        else if (item.wrap)
            box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Built here only when it belongs beside the box. Either way the callback below finds the
        // label by its name, so a label that is not beside the box has to be placed by another
        // node.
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
        // With a fixed width the box gets no stretch, and the spacer after the label takes what is
        // left, which keeps the label next to the box. Without one the box alone has a stretch
        // factor.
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
        QWidget* spot = pairOf(b, item.right, item.wrong);
        b.afterBuild([&b, box, this] {
            new TypedRewardItem(box, qs(item.key), b.label(item.saying, "reward saying"),
                                b.label(item.right, "reward label"), b.label(item.wrong, "reward label"));
        });
        return spot ? lineOf({box, spot}) : box;
    }
};

// An example already solved. It registers no item after the build, so nothing here checks what its
// box holds.
struct WorkedNode {
    Worked item;

    QWidget* build(Builder& b) const
    {
        QLineEdit* box = makeBox(b, item.box, item.width, {});
        box->setText(qs(item.text));
        // setText leaves the cursor at the end, which would scroll a text longer than the box to
        // its last letters; this shows its beginning.
        box->setCursorPosition(0);
        Verdict label = yes(item.label);
        // No item is there to reveal this label later, so it has to be visible from the start.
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

// The name a member of an option array is registered under: ("Option", 2) gives "Option(2)".
// Building and finding members both go through here, so a change to the form reaches both.
std::string memberName(const std::string& array, int index)
{
    return array + "(" + std::to_string(index) + ")";
}

struct OptionArrayNode {
    OptionArray item;

    QWidget* build(Builder& b) const
    {
        // Shared with the callback, because the list has to outlive this call: it is filled here
        // by buildMembers or later by findMembers, and read in the callback.
        auto members = std::make_shared<QList<OptionButton*>>();
        // A hidden array stands where it is given, whatever it says of its members.
        QWidget* options = item.membersBeside || item.hidden ? buildMembers(b, *members) : nullptr;
        // Returns before afterBuild is reached, so a hidden array has its named buttons but no
        // item bound to them.
        if (item.hidden) {
            options->setHidden(true);
            return options;
        }
        QWidget* spot = item.stackBeside ? makeSpot(b, item.stack) : nullptr;
        b.afterBuild([&b, members, this] {
            if (!item.membersBeside)
                findMembers(b, *members);
            QList<QLabel*> stack;
            for (const Verdict& verdict : item.stack)
                stack.append(b.label(verdict.name, "option label"));
            new OptionArrayItem(*members, stack);
        });
        // An empty widget is returned in place of null, since rows and columns use what build
        // returns without a check.
        if (!options && !spot) {
            // Nothing of it stands here: it only binds its members to its labels.
            auto* binding = new QWidget;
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
            // Fixed, so that the host stays as wide as its contents and the label stays centred
            // under the options, not under the whole column.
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
        const Font font = item.font.value_or(item.hidden ? font::toolkit : b.look().option);
        for (std::size_t i = 0; i < item.captions.size(); ++i) {
            // Members without an entry in `indexes` are numbered by position: three captions with
            // indexes {5} become members 5, 1 and 2.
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
        // With no indexes, the number of labels tells how many members to look for: four labels
        // mean members 0 to 3.
        const std::size_t count = item.indexes.empty() ? item.stack.size() : item.indexes.size();
        for (std::size_t i = 0; i < count; ++i) {
            const int index = item.indexes.empty() ? static_cast<int>(i) : item.indexes[i];
            auto* option = qobject_cast<OptionButton*>(b.control(memberName(item.name, index), "option member"));
            // A control that is not an option button is passed over, so the list can be shorter
            // than the count.
            if (option)
                members.append(option);
        }
    }
};

// One member of an array, placed apart from the others. It binds nothing itself: the
// OptionArrayNode with the same array name finds it through memberName.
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
        b.afterBuild([&b, option, this] { new StandaloneOptionItem(option, b.label(item.label.name, "option label")); });
        return label ? lineOf({option, label}) : option;
    }
};

} // namespace

Node exerciseBlock(Block block) { return make<BlockNode>(std::move(block), false); }
Node readingBlock(Block block) { return make<BlockNode>(std::move(block), true); }

Verdict yes(std::string name, std::optional<Colour> colour) { return {std::move(name), true, colour, false}; }
Verdict no(std::string name, std::optional<Colour> colour) { return {std::move(name), false, colour, false}; }
Node verdicts(std::vector<Verdict> labels) { return make<VerdictsNode>(std::move(labels)); }

Node saying(std::string name, std::string text, Text options, std::optional<Style> style)
{
    return make<SayingNode>(std::move(name), std::move(text), std::move(options), style);
}

Node word(std::string name, std::string text, Pick verdict, const SharedPair& pair)
{
    // Both labels of the pair are passed on, in the order the verdict asks for: a right word has
    // pair.right as `shown` and pair.wrong as `hidden`, a wrong word the reverse.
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
