// The vocabulary in which every screen of the textbook is written.
//
// A screen is plain data: its window, its content frame, its scroll bar and
// button bar, and its content as a tree of nodes. Nothing here knows Qt; the
// screen builder (builder.h) turns a definition into a window. Sizes and
// positions are in twips (1440 to the inch, 15 to a device-independent pixel),
// font sizes in points, colours as RGB.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace page {

class Builder;

// ---------------------------------------------------------------- measures

struct Size {
    int width = 0;
    int height = 0;
};

// ---------------------------------------------------------------- colours

struct Colour {
    enum class Kind : std::uint8_t { Rgb, ButtonFace, HighlightText, WindowText };
    Kind kind = Kind::WindowText;
    std::uint32_t rgb = 0;

    static constexpr Colour hex(std::uint32_t value) { return {Kind::Rgb, value}; }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

namespace colour {
inline constexpr Colour darkRed = Colour::hex(0xC00000);
inline constexpr Colour darkBlue = Colour::hex(0x0000C0);
inline constexpr Colour peach = Colour::hex(0xFFE0C0);
inline constexpr Colour brown = Colour::hex(0x804000);
inline constexpr Colour grey = Colour::hex(0xC0C0C0);
inline constexpr Colour lightGrey = Colour::hex(0xE0E0E0);
inline constexpr Colour paleYellow = Colour::hex(0xFFFFC0);
inline constexpr Colour lightOrange = Colour::hex(0xFFC080);
inline constexpr Colour white = Colour::hex(0xFFFFFF);
inline constexpr Colour black = Colour::hex(0x000000);
inline constexpr Colour red = Colour::hex(0xFF0000);
inline constexpr Colour blue = Colour::hex(0x0000FF);
inline constexpr Colour navy = Colour::hex(0x000080);
inline constexpr Colour maroon = Colour::hex(0x400000);
inline constexpr Colour darkOlive = Colour::hex(0x404000);
inline constexpr Colour darkPurple = Colour::hex(0x400040);
inline constexpr Colour lightCyan = Colour::hex(0xC0FFFF);
inline constexpr Colour pink = Colour::hex(0xFFC0C0);
// The window system's own colours.
inline constexpr Colour buttonFace{Colour::Kind::ButtonFace, 0};
inline constexpr Colour highlightText{Colour::Kind::HighlightText, 0};
inline constexpr Colour windowText{Colour::Kind::WindowText, 0};
} // namespace colour

// ---------------------------------------------------------------- fonts

enum class Family : std::uint8_t {
    SansSerif, // "MS Sans Serif"
    Corsiva,   // "Monotype Corsiva"
    Default,   // the toolkit's default font
};

struct Font {
    Family family = Family::SansSerif;
    double size = 9.75;
    bool bold = false;
    bool italic = false;

    constexpr Font at(double points) const { return {family, points, bold, italic}; }
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

namespace font {
inline constexpr Font regular{};
inline constexpr Font bold{Family::SansSerif, 9.75, true, false};
inline constexpr Font italic{Family::SansSerif, 9.75, false, true};
inline constexpr Font boldItalic{Family::SansSerif, 9.75, true, true};
inline constexpr Font corsiva{Family::Corsiva, 12, true, true};
inline constexpr Font toolkit{Family::Default, 0, false, false};
} // namespace font

// A text style: a font and a colour.
struct Style {
    Font font = font::regular;
    Colour colour = colour::windowText;
};

// ---------------------------------------------------------------- pictures

enum class Picture : std::uint8_t {
    open_books,
    graduate_baby,
    embroidered_map,
    scroll_quill,
    professor,
    owl_teacher,
    pencils,
    reading_goose,
    books_apple,
};

// ---------------------------------------------------------------- navigation

// What a button, a link label or a contents entry does: show and hide screens
// by name, in order.
struct Action {
    enum class Op : std::uint8_t { Show, Hide };
    Op op;
    std::string screen;
};
using Actions = std::vector<Action>;

inline Action show(std::string screen) { return {Action::Op::Show, std::move(screen)}; }
inline Action hide(std::string screen) { return {Action::Op::Hide, std::move(screen)}; }

// A button's face: the window system's standard button, or a graphical one
// drawn flat in its colour.
struct Face {
    bool graphical = false;
    Colour colour = colour::buttonFace;
};

namespace face {
inline constexpr Face standard{};
inline constexpr Face lightOrange{true, colour::lightOrange};
inline constexpr Face lightGrey{true, colour::lightGrey};
inline constexpr Face paleYellow{true, colour::paleYellow};
inline constexpr Face lightCyan{true, colour::lightCyan};
inline constexpr Face white{true, colour::white};
} // namespace face

// ---------------------------------------------------------------- nodes

// One piece of a screen's content. The builder asks each node for its widget.
struct NodeBase {
    virtual ~NodeBase() = default;
    virtual QWidget* build(Builder& builder) const = 0;
};
using Node = std::shared_ptr<const NodeBase>;

enum class Align : std::uint8_t { Left, Centre, Right };
enum class VAlign : std::uint8_t { Top, Centre, Bottom };

struct Box {
    int spacing = 60;   // between children
    int indent = 0;     // before the first child (left in a row and a column)
    int top = 0;        // above the first child
    int pitch = 0;      // a column only: each child this tall, if given
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
};

// Children one under another.
Node column(std::vector<Node> children, Box box = {});
// Children side by side.
Node row(std::vector<Node> children, Box box = {});
// Fixed empty space, in the direction of its row or column.
Node gap(int twips);
// Takes up whatever room is left in its row or column.
Node stretch();

// A drawing area in which every child stands at a given position.
struct Placed {
    int x = 0;
    int y = 0;
    int width = 0;   // 0: the child's natural width
    int height = 0;  // 0: the child's natural height
    Node node;
};
Node canvas(Size size, std::vector<Placed> children);
Placed at(int x, int y, Node node);
Placed at(int x, int y, int width, int height, Node node);
// A black line one pixel wide. In a canvas its ends are taken from the point
// it is placed at (at(0, 0, line(...)): in the canvas's coordinates), and its
// box is the box of its ends, at least one pixel thick; in a row or a column
// it is a rule of one pixel across the room of its column or row.
Node line(int x1, int y1, int x2, int y2, std::string name = {});
// A rule across its column (or, in a row, from top to bottom).
Node rule(std::string name = {});

// A grid of cells; an empty Node leaves its cell empty.
struct Grid {
    std::vector<std::vector<Node>> rows;
    int hspacing = 120;
    int vspacing = 60;
    std::vector<int> columnWidths;   // twips; empty or 0: natural width
    VAlign valign = VAlign::Centre;
};
Node grid(Grid grid);
// Rows of cells in columns side by side, as the items of a block in two
// columns: the first rows fill the first column, top to bottom, the next the
// second, and the cells of every row line up. An empty cell parts the columns
// (give its width among the grid's column widths).
Node rowsInColumns(int columns, std::vector<std::vector<Node>> rows, Grid grid = {});

// A table ruled with lines: an outer border, a rule under the header row and a
// rule between neighbouring columns over the full height.
//
// Section rows hold one cell that spans all columns (a section's heading); a
// rule above each closes the section before it, and the bottom border closes
// the last. The lines are named, as far as names are given, in this order:
// the outer border (top, bottom, left, right), the rule under the header row,
// the column rules left to right (each in its pieces top to bottom, where
// they stop at section rows), then the rules between body rows top to bottom.
struct RuledTable {
    std::vector<std::vector<Node>> rows;   // rows[0] is the header row
    std::vector<int> columnWidths;         // twips, one per column
    int padding = 60;
    std::vector<std::string> lineNames;
    bool rowRules = false;                 // a rule between every two body rows
    std::vector<int> sections;             // the indexes in `rows` of the section rows
    bool rulesCrossSections = true;        // the column rules run through section rows, or stop at them
    // A node that lies along the rule under the header row, in the first
    // column, at the padding from its left (a thin label on the rule).
    Node alongHeadRule;
};
Node ruledTable(RuledTable table);

// ---------------------------------------------------------------- texts

struct Text {
    std::string name;        // the label's control name, if it has one
    int width = 0;           // twips; 0: as wide as its place allows
    bool wrap = true;
    Align align = Align::Left;
    bool opaque = false;     // an opaque label shows the button-face colour
    // A label of a fixed box, width x height, that shows only what of its
    // text fits: it clips on purpose.
    int height = 0;          // twips, with `clip`
    bool clip = false;
};

// One label with one style.
Node label(std::string text, Style style = {}, Text options = {});

// A run of text in one style, part of a paragraph.
struct Run {
    std::string text;
    Style style;
    bool lineBreak = false;
};
Run run(Style style, std::string text);
Run lineBreak();

// One label whose text runs on through several styles.
Node para(std::vector<Run> runs, Text options = {});

// A line of pieces that read as one line of text: side by side with no gap,
// but a piece that begins with "-" is set off from the one before it by the
// width of a blank ("(варен" "ик" "- варен" "ичок,").
Node pieces(std::vector<Run> runs, Text options = {});

Node picture(std::string name, Picture picture, Size size);

// A paragraph of a flowing text.
struct Paragraph {
    std::vector<Run> runs;
    int indent = 0;     // twips, the first line's, from where the line starts
    int above = 0;      // twips of room above it
};

// Paragraphs that run around a picture at their top left: beside it as long
// as it lasts, then on across the full width under it, each paragraph one
// text. The picture stays an image control of its own.
struct Flow {
    std::string picture;                 // the image control's name
    Picture which{};
    Size size;                           // twips
    std::vector<Paragraph> paragraphs;
    int gap = 150;                       // twips between the picture and the text beside it
    std::string name;                    // the text's control name, if it has one
};
Node flow(Flow text);

// A vertical scroll bar that moves nothing.
Node scrollBar(std::string name);

// ---------------------------------------------------------------- navigation controls

struct Button {
    Face face = face::standard;
    Font font = font::boldItalic.at(12);
    bool cancel = false;     // Esc presses it while its screen is active
    int width = 0;           // twips; 0: natural width
    int height = 0;
};
Node button(std::string name, std::string caption, Actions actions, Button options = {});

// A clickable label that shows another screen.
Node link(std::string name, std::string caption, Actions actions, Style style, Text options = {});

// An option button that navigates when chosen (the contents entries).
Node entry(std::string name, std::string caption, Actions actions, Style style, Colour background);

// ---------------------------------------------------------------- exercise pages

// How the exercise items of a page look.
struct Look {
    Font verdict = font::boldItalic;     // verdict labels, 9.75 or 12 bold italic
    Colour right = colour::darkBlue;     // "правильно"
    Colour wrong = colour::darkRed;      // "неправильно"
    Style word{font::regular};           // word-pick words and row prompts
    Font box = font::regular;            // text boxes
    Font list = font::regular;           // drop-down lists
    Font check = font::regular;          // check boxes with a caption
    Font option = font::regular;         // option buttons
    Colour controlBackground = colour::peach;   // check boxes and option buttons
    Style blockTitle{font::boldItalic, colour::brown};
    Style instruction{font::bold};
    Style saying{font::boldItalic.at(12), colour::maroon};
};

// A named text of a block (its title or its instruction): plain text in the
// look's style, or runs of text in styles of their own (with line breaks).
struct Caption {
    std::string text;
    std::string name;
    int width = 0;            // twips; 0: as wide as its place allows
    std::vector<Run> runs;    // where given, the text instead of `text`
};

struct Block {
    Caption title;
    std::string pencils;              // the control name of the pencils picture
    std::vector<Caption> instruction; // one label, or a few in a row
    std::vector<Node> body;           // text, column heads and items, top to bottom
    std::optional<Look> look;         // the block's own look, for its title, instruction and items
    // A picture at the block's left: the pencils, title, instruction and the
    // first `bodyBeside` nodes of the body stand right of it, the rest under it.
    Node picture;
    int bodyBeside = 0;
};
// An exercise block: the pencils, the title in brown, the instruction, the items.
Node exerciseBlock(Block block);
// A block with a text but no items.
Node readingBlock(Block block);

// A verdict label of a verdict pair or stack, or one of its own.
struct Verdict {
    std::string name;
    bool right = true;
    std::optional<Colour> colour;   // where the page's usual colour does not hold
    bool visible = false;           // only beside a worked example
};
Verdict yes(std::string name, std::optional<Colour> colour = {});
Verdict no(std::string name, std::optional<Colour> colour = {});

// Verdict labels on one spot: a verdict pair, a verdict stack or a single label.
Node verdicts(std::vector<Verdict> labels);

// A reward saying: hidden until its item's right answer shows it.
Node saying(std::string name, std::string text, Text options = {}, std::optional<Style> style = {});

// Word-pick items: a clickable word that judges itself.
struct SharedPair {
    std::string right;   // the block's "правильно" label
    std::string wrong;   // the block's "неправильно" label
};
enum class Pick : std::uint8_t { right, wrong };
// A word of a shared-pair block: a click shows the pair's label for the word.
Node word(std::string name, std::string text, Pick verdict, const SharedPair& pair);
// A word with a label of its own, which a click shows for good.
Node word(std::string name, std::string text, std::string ownLabel);
// A line of words standing like text.
Node words(std::vector<Node> words);

// A check box whose one label suits ticking it.
enum class CheckMode : std::uint8_t { Toggle, ShowOnce };
struct Check {
    std::string box;
    std::string caption;      // empty: a bare box beside a separate word label
    CheckMode mode = CheckMode::Toggle;
    Verdict label;
    bool labelBeside = true;  // false: the label stands elsewhere, as its own node
    std::optional<Font> font; // the caption's own font, where the look's does not hold
    // The caption wraps within the box's width (twips; 0: the room its place
    // allows); a click on the caption ticks the box.
    bool wrap = false;
    int width = 0;
    std::string reward;       // a reward half that the first tick shows for good
};
Node check(Check check);

// A text box compared with its key on every change.
struct Typed {
    std::string box;
    std::string key;
    std::string right;        // "правильно" label
    std::string wrong;        // "неправильно" label
    int width = 975;          // twips
    bool pairBeside = true;   // false: the pair stands elsewhere, as its own node
    std::optional<Font> font; // the box's own font, where the look's does not hold
    std::optional<Colour> rightColour;   // the pair's own colours, where the look's do not hold
    std::optional<Colour> wrongColour;
    int height = 0;           // twips; 0: the box's natural height
};
Node typed(Typed item);

// A typed item whose right answer also shows a reward saying, for good.
struct TypedReward {
    std::string box;
    std::string key;
    std::string saying;            // the reward saying's name
    std::string right = "L55";     // empty: no verdict pair
    std::string wrong = "La55";
    int width = 975;
    std::optional<Font> font;
};
Node typedReward(TypedReward item);

// A sample row: a box that starts with its answer, judged by nothing, and a
// "правильно" label that is there from the start.
struct Worked {
    std::string box;
    std::string text;
    std::string label;
    int width = 975;
};
Node worked(Worked item);

// A drop-down list judged by the position of the entry chosen.
struct Choice {
    std::string list;
    std::vector<std::string> entries;
    int key = 0;                // the right position, 0 for the first entry
    std::string right;
    std::string wrong;
    int width = 1695;
    bool pairBelow = false;     // the pair under the list rather than right of it
    std::optional<Font> font;   // the list's own font, where the look's does not hold
    bool pairBeside = true;     // false: the pair stands elsewhere, as its own node
};
Node choice(Choice item);

// A row (or column) of option buttons that drives a verdict stack.
//
// The stack may stand elsewhere as its own node (verdicts(...) with the same
// names), and so may the members: each an option(...) node of the array's
// name, bound by name; the members are then those of `indexes` (empty: one per
// label of the stack, 0, 1, 2, ...) and `captions` is not used. Where neither
// stands beside, the array itself takes no room.
struct OptionArray {
    std::string name;                    // the control array, "Option1"
    std::vector<std::string> captions;   // Index 0 first
    std::vector<int> indexes;            // the members' Index values; empty: 0, 1, 2, ...
    std::vector<Verdict> stack;          // one label per option, in option order
    bool vertical = false;
    int width = 0;                       // twips, each member; 0: its natural width
    std::optional<Font> font;            // the members' own font, where the look's does not hold
    // Hidden from the start and never shown: the members are in the toolkit's
    // font (unless given one), take no room and judge nothing.
    bool hidden = false;
    bool stackBeside = true;             // false: the stack stands elsewhere, as its own node
    bool stackBelow = false;             // the stack under the middle of the members
    bool membersBeside = true;           // false: each member stands elsewhere, as option(name, index, ...)
};
Node optionArray(OptionArray item);
// A member of an option array whose members stand elsewhere ("Option1", 3: `Option1(3)`), in the
// look's option font.
Node option(std::string array, int index, std::string caption, int width = 0);

// One option button that shows its own label.
struct StandaloneOption {
    std::string name;
    std::string caption;
    Verdict label;
    int width = 0;                       // twips; 0: its natural width
    std::optional<Font> font;
    bool labelBeside = true;             // false: the label stands elsewhere, as its own node
};
Node standaloneOption(StandaloneOption item);

// ---------------------------------------------------------------- screens

struct Frame {
    Size size;                      // twips
    std::string heading;            // the page heading on the top border; empty: none
    Colour colour = colour::buttonFace;
    Font headingFont = font::boldItalic;
    int left = 0;                   // where its left edge stands in the client area
    std::string name = "Frame1";
    int contentTop = 0;             // where the content starts below the frame's top edge; 0: under the heading
};

struct Scroll {
    int max = 0;
    int offset = 0;                 // Top = offset - Value
    std::string bar = "VScroll1";
    int width = 255;
};

struct Buttons {
    Colour colour = colour::buttonFace;
    std::vector<Node> buttons;      // left to right
    std::string name = "Frame2";
    int height = 630;
};

struct ScreenDefinition {
    std::string name;
    Size client;                                // the window's client area
    Colour background = colour::buttonFace;
    std::optional<Frame> frame;                 // the content frame; none on the title screen
    std::optional<Scroll> scroll;               // a scroll frame
    std::optional<Buttons> bar;
    Node content;                               // in the content frame, or on the window
    std::vector<std::string> tabOrder;          // control names; the focus starts on the first
    Look look;
    // Nodes at the content frame's own coordinates, behind its flowing content.
    std::vector<Placed> behind;
    // Controls on the window at its own coordinates, in front of everything,
    // even where that lies outside the client area and is never seen.
    std::vector<Placed> onWindow;
};

} // namespace page
