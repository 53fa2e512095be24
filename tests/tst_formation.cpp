// The lesson on ways of word formation and its exercise page: the window and
// scroll bar of each, the buttons between them, the derivation tree read as
// a tree (every arrow from its word to its bar), the styles of the lesson's
// terms, and the exercise items with their keys, stacks, colours and places,
// driven as a pupil drives them.
#include "support.h"

#include "controls.h"
#include "screen.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

using namespace support;

using State = ScreenRegistry::State;

namespace {

// The registry keys of the two pages under test; each press, state and screen call below names a
// page by such a key.
const QString lesson = QStringLiteral("sp_tv");
const QString exercises = QStringLiteral("sp_tv_vpr");

// The textbook, with a plain page in place of the lesson that comes next.
Catalogue testCatalogue() { return textbookWithStandIns({"s_r_sm"}); }

// The colour a button's face is drawn in, just inside its border.
QColor faceOf(QWidget* button) { return button->grab().toImage().pixelColor(4, 4); }
// Reads the palette and not the painted pixels, unlike faceOf, so it tells the colour a widget is
// set to and needs no grab.
QColor backgroundOf(QWidget* w) { return w->palette().color(QPalette::Window); }

// ---------------------------------------------------------------- the drawn lines of the tree

struct Segment {
    QPointF left;    // the end further left
    QPointF right;
    double length() const { return std::hypot(right.x() - left.x(), right.y() - left.y()); }
};

// The ink of one pixel: 0 for white or for full transparency, up to 765 (3 × 255) for opaque
// black. Opaque black at half alpha, 128, gives 128 × 765 / 255 = 384.
int darkness(const QImage& image, int x, int y)
{
    // A point outside the image counts as no ink, so a caller may step over the edge without a
    // check of its own.
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0;
    const QColor c = image.pixelColor(x, y);
    // The largest product is 255 × 765 = 195075, well inside an int, and dividing last keeps the
    // faint pixels from being rounded away early.
    return c.alpha() * (765 - c.red() - c.green() - c.blue()) / 255;
}

// A line's two ends in its container, read from its box and from which way
// it is drawn across that box.
Segment segmentOf(QWidget* line)
{
    // The geometry is in the parent's coordinates, so segments can be compared with each other and
    // with labels only when they share one parent. QRect's right() and bottom() are the last pixel
    // inside the box, not the one after it.
    const QRect g = line->geometry();
    // An upright line has no left or right end, so its top goes into left and its foot into right.
    // The tree test leans on this order when it reads left.y() as a bar's top and right.y() as its
    // bottom.
    if (g.width() == 1)
        return {QPointF(g.x(), g.top()), QPointF(g.x(), g.bottom())};
    // A level line needs no look at its ink: its box alone gives both ends.
    if (g.height() == 1)
        return {QPointF(g.left(), g.y()), QPointF(g.right(), g.y())};
    // Which way the ink runs: down to the right, or up.
    const QImage image = line->grab().toImage();
    // The centre in pixel indices: a width of 5 gives 2, the middle pixel, and a width of 4 gives
    // 1.5, between the two middle ones.
    const double cx = (image.width() - 1) / 2.0;
    const double cy = (image.height() - 1) / 2.0;
    // Each pixel adds its ink times its offsets from the centre. In a 3 × 3 picture inked at
    // (0,0), (1,1) and (2,2) the offsets multiply to 1, 0 and 1, so the sum is positive; inked
    // from (0,2) to (2,0) they give -1, 0 and -1. An even background adds nothing, as its opposite
    // quarters cancel out.
    double moment = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            moment += darkness(image, x, y) * (x - cx) * (y - cy);
    }
    // Positive means that x and y grow together, which on a screen is down to the right. A sum of
    // zero falls through to the rising case.
    if (moment > 0)
        return {QPointF(g.left(), g.top()), QPointF(g.right(), g.bottom())};
    return {QPointF(g.left(), g.bottom()), QPointF(g.right(), g.top())};
}

// The tolerance holds for each axis by itself, not for the distance: (10, 10) and (11.5, 8.5) are
// near with the default, though they lie more than two pixels apart.
bool near(const QPointF& a, const QPointF& b, double within = 1.5)
{
    return std::abs(a.x() - b.x()) <= within && std::abs(a.y() - b.y()) <= within;
}

// Walks along the segment and tests points instead of solving for the intersection, so a corner
// cut by less than a step can pass unnoticed.
bool crosses(const Segment& s, const QRectF& box)
{
    // Two steps a pixel: a segment 30 long is tested at 61 points, half a pixel apart. The floor
    // of 2 keeps the division below from meeting zero and still tests both ends and the middle of
    // a very short segment.
    const int steps = std::max(2, int(s.length() * 2));
    for (int i = 0; i <= steps; ++i) {
        // t runs from 0 to 1 inclusive, so both ends are among the points tested.
        const double t = double(i) / steps;
        const QPointF p = s.left + (s.right - s.left) * t;
        if (box.contains(p))
            return true;
    }
    return false;
}

// A line of a word label: where its text stands, in the label's container.
struct TextLine {
    QRectF box;
    QString word;
};

// The lines of a label, one word a line where it wraps.
QList<TextLine> linesOf(QLabel* label)
{
    // The number of lines is worked out from the label's height, as a QLabel does not tell how it
    // wrapped its text. This holds only for a label without margins whose text fills its height.
    const QFontMetrics metrics(label->font());
    const int lines = label->height() / metrics.lineSpacing();
    // With more than one line each blank is taken as a line break, so a wrapped label must hold
    // one word a line. "навік-віки навіки-віків" at two line spacings high gives two entries; a
    // label of one line keeps its whole text, blanks included.
    const QStringList words = lines > 1 ? label->text().split(QLatin1Char(' ')) : QStringList{label->text()};
    QList<TextLine> result;
    for (int i = 0; i < words.size(); ++i) {
        // The width is that of the word itself and not of the label, because the arrows are
        // measured from where the letters end. The box assumes text set at the label's left edge.
        result.append({QRectF(label->x(), label->y() + i * metrics.lineSpacing(), metrics.horizontalAdvance(words[i]),
                              metrics.lineSpacing()),
                       words[i]});
    }
    return result;
}

// The style of a run of a lesson paragraph, from the label's rich text.
struct RunStyle {
    // Tells a run that was not found from one that is neither bold nor italic; without it the two
    // would look alike.
    bool found = false;
    bool bold = false;
    bool italic = false;
    // As written in the style, a hash and six lower-case hex digits; empty when the style names no
    // such colour.
    QString colour;
};

// Looks through the screen's labels and answers for the first one that holds the text as the whole
// content of one span. Part of a span does not match, nor does a text spread over two spans, so
// the leading blanks of a heading have to be given too.
RunStyle styleOf(QWidget* screen, const QString& text)
{
    // The order of the two escapes matters: first the text is turned into what the rich text
    // holds, then its dots and brackets are made literal for the pattern. The other way round, the
    // HTML escape would work on the pattern's backslashed text.
    const QRegularExpression span(QStringLiteral("<span style=\"([^\"]*)\">") + QRegularExpression::escape(text.toHtmlEscaped())
                                  + QStringLiteral("</span>"));
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        const auto m = span.match(label->text());
        if (!m.hasMatch())
            continue;
        const QString style = m.captured(1);
        // The style is searched as plain text, so it must be spelt just so, with no blank after
        // the colon: "font-weight: 700" would read as not bold.
        return {true, style.contains(QLatin1String("font-weight:700")), style.contains(QLatin1String("font-style:italic")),
                QRegularExpression(QStringLiteral("color:(#[0-9a-f]{6})")).match(style).captured(1)};
    }
    return {};
}

} // namespace

// Drives both pages through one registry. Tests share no state, so what is meant to survive
// between two visits to a page has to be typed, left and read again within a single test.
class TestFormation : public Pages {
    Q_OBJECT

    // The exercise page as the pupil reaches it: from the lesson's "вправи".
    Screen* page() { return reachedBy(lesson, "Command4", exercises); }

    // Fetches a control of the exercise page by name, going through page() each time. It hides the
    // base's get, which is why the call inside is qualified. T defaults to QWidget, enough for
    // places and sizes; ask for the real class to read text or state.
    template <typename T = QWidget>
    T* get(const QString& name) { return Pages::get<T>(page(), name); }

    // The verdict labels of the exercise page that can be seen, by name.
    QStringList showing() { return verdictsShown(page()); }

private slots:
    // Qt Test runs this before each test function and before each row of a data-driven one, so all
    // of them start with a new registry and no answers given.
    void init() { registry = std::make_unique<ScreenRegistry>(testCatalogue()); }

    // ------------------------------------------------------------ the lesson's window and buttons

    void theLessonScrollsByItsOwnBar()
    {
        QCOMPARE(problemsOpening(lesson), QString());
        Screen* s = this->screen(lesson);
        QCOMPARE(s->size(), QSize(628, 455));
        QWidget* frame = control(s, "Frame1");
        QVERIFY(frame);
        // Its left border lies outside the window.
        QCOMPARE(frame->x(), -8);
        // Three times the window's 455, which leaves 910 pixels to scroll through.
        QCOMPARE(frame->height(), 1365);
        // The lesson's bar goes by VScroll2, while that of the exercise page goes by VScroll1; the
        // name without the number must not be carried over from one test to the other.
        QVERIFY(!control(s, "VScroll1"));
        auto* bar = control<QScrollBar>(s, "VScroll2");
        QVERIFY(bar);
        QCOMPARE(bar->maximum(), 13767);
        QCOMPARE(bar->singleStep(), 5000);
        QCOMPARE(bar->pageStep(), 5000);
        // With the focus on the bar from the start, the arrow and page keys scroll the lesson
        // before anything is clicked.
        QCOMPARE(s->focusWidget(), bar);
        // One click on the lower arrow is one single step. The step of 5000 moves the frame up by
        // 333 pixels, about 15 units a pixel; at that rate the maximum of 13767 stands for some
        // 917 pixels, enough to bring the frame's foot into the window.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, scrollPart(bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(bar->value(), 5000);
        QCOMPARE(frame->y(), -333);
        QCOMPARE(frame->x(), -8);

        // "зміст" and "далі" in the bar; "вправи" scrolls with the lesson.
        QWidget* buttonBar = control(s, "Frame2");
        // The bar must be there before isAncestorOf is called on it below.
        QVERIFY(buttonBar);
        for (const char* name : {"Command2", "Command3"})
            QVERIFY2(buttonBar->isAncestorOf(control(s, name)), name);
        // Being inside the frame is what makes this button move with the text; the two above hang
        // on the other frame, which the scroll bar does not move.
        QVERIFY(frame->isAncestorOf(control(s, "Command4")));
        const QList<std::pair<QString, QString>> captions{
            {"Command2", "зміст"}, {"Command3", "далі"}, {"Command4", "вправи"}};
        // QColor built from a plain number ignores the alpha bits and is opaque, so six hex digits
        // are enough here and in the other colour checks.
        QCOMPARE(backgroundOf(frame), QColor(0xC0C0C0));
        QCOMPARE(backgroundOf(buttonBar), QColor(0xC0C0C0));
        for (const auto& [name, caption] : captions) {
            auto* button = control<QAbstractButton>(s, name);
            QCOMPARE(button->text(), caption);
            // Compares a painted pixel, so it also covers the style that draws the button, not
            // only the palette it was given.
            QCOMPARE(faceOf(button), QColor(0xE0E0E0));
            QCOMPARE(button->font().pointSizeF(), 12.0);
            QVERIFY(button->font().bold() && button->font().italic());
        }
    }

    void theLessonsButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shows");
        QTest::newRow("зміст") << "Command2" << "zmist";
        QTest::newRow("далі") << "Command3" << "s_r_sm";
    }

    void theLessonsButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, shows);
        // Both pages are brought up first, the exercise page over a lesson that stays open. Only
        // then does pressing a button of the lesson show that it closes the lesson alone.
        QVERIFY(open(lesson));
        press(*registry, lesson, "Command4");
        QCOMPARE(state(exercises), State::Visible);
        press(*registry, lesson, button);
        QCOMPARE(state(lesson), State::Hidden);
        QCOMPARE(state(shows), State::Visible);
        // The exercise page is left as it is.
        QCOMPARE(state(exercises), State::Visible);
    }

    void theContentsEntryOpensTheLessonAndItsOneExercisePage()
    {
        Screen* contents = open("zmist");
        QVERIFY(contents);
        // The number in brackets is the index within a set of controls of one name; the brackets
        // are part of the name looked up.
        auto* entry = control<QAbstractButton>(contents, "Option1(8)");
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("способи творення"));
        click(entry);
        QCOMPARE(state(lesson), State::Visible);

        press(*registry, lesson, "Command4");
        QCOMPARE(state(exercises), State::Visible);
        QCOMPARE(state(lesson), State::Visible);
        // Kept to be compared by address after the page has been closed and opened again: an equal
        // pointer means the page was hidden and shown, not built anew.
        Screen* first = screen(exercises);
        // Leaves two marks on the page, one typed and one clicked, whose verdicts p41 and p11 are
        // looked for after the second visit.
        type(get<QLineEdit>("Text1"), "міць");
        click(get("Option1(3)"));

        auto* back = get<QAbstractButton>("Command1");
        QCOMPARE(back->text(), QStringLiteral("повернутися"));
        QVERIFY(control(page(), "Frame3")->isAncestorOf(back));
        QCOMPARE(faceOf(back), QColor(0xFFFFC0));
        QCOMPARE(backgroundOf(control(page(), "Frame3")), QColor(0xFFE0C0));
        QCOMPARE(backgroundOf(control(page(), "Frame1")), QColor(0xFFE0C0));
        // The bar of buttons is Frame3 here and Frame2 on the lesson, so a name taken from the
        // lesson's tests finds nothing.
        QVERIFY(!control(page(), "Frame2"));
        // Closes the exercise page alone; the lesson and the contents beneath it were left open
        // all along and need no reopening.
        click(back);
        QCOMPARE(state(exercises), State::Hidden);
        QCOMPARE(state(lesson), State::Visible);
        QCOMPARE(state("zmist"), State::Visible);

        // Reached again by the next chain's way in, the same page as it was left.
        press(*registry, lesson, "Command2");
        // The same button as before: the contents page was never closed, so the pointer taken at
        // the top still stands.
        click(entry);
        press(*registry, lesson, "Command4");
        QCOMPARE(screen(exercises), first);
        QCOMPARE(get<QLineEdit>("Text1")->text(), QStringLiteral("міць"));
        QCOMPARE(showing(), (QStringList{"p11", "p41"}));
    }

    void theNextButtonsOfTheDeclensionPagesLeadHere()
    {
        QVERIFY(open("vidmina"));
        press(*registry, "vidmina", "Command3");
        QCOMPARE(state("vidmina"), State::Hidden);
        QCOMPARE(state(lesson), State::Visible);
        press(*registry, lesson, "Command4");
        Screen* first = page();
        QVERIFY(first);
        // The right answer for this box, so that its verdict p46 can serve as the mark to be found
        // again at the end.
        type(get<QLineEdit>("Text6"), "даль");
        press(*registry, exercises, "Command1");
        QCOMPARE(state(exercises), State::Hidden);

        QVERIFY(open("vidmina_vpr"));
        // The lesson is closed first; otherwise finding it visible after the next press would
        // prove nothing about that button.
        press(*registry, lesson, "Command2");
        QCOMPARE(state(lesson), State::Hidden);
        press(*registry, "vidmina_vpr", "Command2");
        QCOMPARE(state("vidmina_vpr"), State::Hidden);
        QCOMPARE(state(lesson), State::Visible);
        press(*registry, lesson, "Command4");
        // The way in differs from the first one, through another page's button, yet it must lead
        // to the same object with its answer still judged.
        QCOMPARE(screen(exercises), first);
        QCOMPARE(state(exercises), State::Visible);
        QCOMPARE(showing(), QStringList{"p46"});
    }

    // ------------------------------------------------------------ the derivation tree

    // Every arrow starts just after its word, on the word's line, and ends
    // just before the bar of the group it leads to, level with the line of
    // the word it points at; nothing drawn crosses a word.
    void theTreeReadsAsATree()
    {
        Screen* s = open(lesson);
        QVERIFY(s);
        QWidget* first = control(s, "Line1");
        QVERIFY(first);
        // The widget the lines stand in is taken from the first of them, and each further line
        // must have the same parent. Without that the coordinates compared below would not belong
        // to one system.
        QWidget* canvas = first->parentWidget();
        QList<Segment> bars;
        QList<Segment> slanted;
        // The 43 lines are 7 bars and 12 arrows of 3 strokes each: 7 + 36 = 43.
        for (int i = 1; i <= 43; ++i) {
            QWidget* line = control(s, QStringLiteral("Line%1").arg(i));
            QVERIFY2(line && line->parentWidget() == canvas, qPrintable(QString::number(i)));
            const Segment segment = segmentOf(line);
            // A box one pixel wide is a bar. All the rest go into the other list, level shafts
            // included, whatever its name says.
            if (line->width() == 1)
                bars.append(segment);
            else
                slanted.append(segment);
        }
        // Closes the count from above: a further line added to the tree would otherwise go
        // unchecked.
        QVERIFY(!control(s, "Line44"));
        QCOMPARE(bars.size(), 7);

        // Twelve arrows: a shaft and the two strokes of its head, all ending at its tip.
        struct Arrow {
            Segment shaft;
            // Set once a derivation has claimed the arrow. As the table has twelve rows and there
            // are twelve arrows, each row finding an unclaimed one means that no arrow is left
            // over.
            bool used = false;
        };
        QList<Arrow> arrows;
        QList<Segment> strokes;
        for (const Segment& segment : slanted) {
            // Only the length tells a shaft from a stroke of a head; the two counts after the loop
            // check that the limit of 20 pixels parts them rightly.
            if (segment.length() > 20)
                arrows.append({segment});
            else
                strokes.append(segment);
        }
        QCOMPARE(arrows.size(), 12);
        QCOMPARE(strokes.size(), 24);
        for (const Arrow& arrow : arrows) {
            QList<Segment> head;
            for (const Segment& stroke : strokes) {
                // segmentOf puts the end further right into right, so for an arrow pointing right
                // that is the tip, for the shaft and for both strokes.
                if (near(stroke.right, arrow.shaft.right))
                    head.append(stroke);
            }
            // Must come before head is indexed: a failed comparison leaves the test at once, so
            // head[0] and head[1] exist below.
            QCOMPARE(head.size(), 2);
            // One above the shaft and one below, pointing back to the left.
            const double y = arrow.shaft.right.y();
            // The product is negative only when the two ends lie on opposite sides of the tip.
            // With the tip at 50 and the ends at 47 and 53 it is -3 × 3 = -9; two ends on one side
            // give a positive number, and a stroke level with the shaft gives 0.
            QVERIFY((head[0].left.y() - y) * (head[1].left.y() - y) < 0);
            for (const Segment& stroke : head)
                QVERIFY(stroke.left.x() < arrow.shaft.right.x() - 4);
        }

        // Direct children only, so that each label's position is in the same coordinates as the
        // lines.
        QList<QLabel*> words = canvas->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QList<TextLine> texts;
        for (QLabel* word : words)
            texts.append(linesOf(word));

        // The long bar spans the whole second column.
        std::sort(bars.begin(), bars.end(), [](const Segment& a, const Segment& b) { return a.length() > b.length(); });
        // From here on bars[0] is the longest bar, which the rest of the test takes for the long
        // one. The bars must not be reordered after this point.
        QLabel* top = labelWith(canvas, QStringLiteral("віковий"));
        QLabel* foot = labelWith(canvas, QStringLiteral("зроду-віку вікопомний віковічний вікодавній"));
        QVERIFY(top && foot);
        // The last pixel row of a label is y + height - 1: a label at 100 and 60 high ends at 159,
        // and a bar whose foot is at 159 still covers it.
        QVERIFY(bars[0].left.y() <= top->y() && bars[0].right.y() >= foot->y() + foot->height() - 1);
        QVERIFY(top->x() - bars[0].left.x() >= 1 && top->x() - bars[0].left.x() <= 6);
        QCOMPARE(linesOf(foot).size(), 4);

        struct Derivation {
            const char* from;       // the label, its line and the word on it
            int fromLine;
            const char* to;         // the label and its line; none: the long bar
            // Counted from 0, and without meaning when there is no target label.
            int toLine;
        };
        static constexpr Derivation tree[] = {
            {"вік", 0, nullptr, 0},
            {"вічний", 0, "вічно", 0},
            {"вічний", 0, "вічність", 0},
            {"довічний", 0, "довічно", 0},
            {"довічний", 0, "довічність", 0},
            {"навіки", 0, "навічно", 0},
            {"навіки", 0, "навіки-віків", 0},
            {"навік", 0, "навік-віки навіки-віків", 0},
            {"навік", 0, "навік-віки навіки-віків", 1},
            {"вікувати", 0, "вікування звікувати", 0},
            {"вікувати", 0, "вікування звікувати", 1},
            {"зроду-віку вікопомний віковічний вікодавній", 2, "віковічність", 0},
        };
        // For each row the arrow is looked up by where it starts and where it points, then the bar
        // by where the arrow ends, then the word by where the bar stands. No line is named by its
        // number, so the lines may be renumbered freely.
        for (const Derivation& d : tree) {
            const QString what = QStringLiteral("%1 (%2) -> %3 (%4)").arg(d.from).arg(d.fromLine).arg(d.to).arg(d.toLine);
            QLabel* from = labelWith(canvas, QString::fromUtf8(d.from));
            QVERIFY2(from, qPrintable(what));
            // value() gives an empty entry for a line the label does not have, so a label that
            // wraps otherwise than the table expects fails with the row's name instead of reading
            // past the list.
            const TextLine source = linesOf(from).value(d.fromLine);
            QVERIFY2(!source.word.isEmpty(), qPrintable(what));
            // The arrow that starts after this word's text, on its line, and ends at the target.
            QRectF target;
            QLabel* to = d.to ? labelWith(canvas, QString::fromUtf8(d.to)) : nullptr;
            if (d.to) {
                QVERIFY2(to, qPrintable(what));
                target = linesOf(to).value(d.toLine).box;
                QVERIFY2(!target.isEmpty(), qPrintable(what));
            }
            // Points into arrows, so the list must not grow while this is in use.
            Arrow* found = nullptr;
            // Does not stop at the first fit. Two arrows may leave one word, as from "вічний" to
            // "вічно" and to "вічність"; both pass the test of the start, and the height of the
            // tip parts them.
            for (Arrow& arrow : arrows) {
                const QPointF start = arrow.shaft.left;
                const QPointF tip = arrow.shaft.right;
                const double after = start.x() - source.box.right();
                // The start must lie 1 to 6 pixels after the word and at least 3 pixels inside its
                // line, top and bottom. For a word that ends at 80, a shaft starting anywhere from
                // 81 to 86 will do.
                if (after < 1 || after > 6 || start.y() < source.box.top() + 3 || start.y() > source.box.bottom() - 3)
                    continue;
                // Only the height of the tip is compared with the target; how far across it
                // reaches is left to the search for the bar.
                if (d.to && (tip.y() < target.top() + 3 || tip.y() > target.bottom() - 3))
                    continue;
                // The arrow to the long bar has no word to be level with, so it has to run level
                // itself. The tip's own x is put into both points, which leaves only the heights
                // to differ, by at most half a pixel.
                if (!d.to && !near(tip, QPointF(tip.x(), start.y()), 0.5))
                    continue;
                // Checked for each arrow that fits, so one that an earlier row has claimed fails
                // the test here.
                QVERIFY2(!arrow.used, qPrintable(what));
                found = &arrow;
            }
            QVERIFY2(found, qPrintable(what + " has no arrow"));
            found->used = true;
            // It ends just before a bar that stands at the left of the word it points at.
            const QPointF tip = found->shaft.right;
            const Segment* bar = nullptr;
            // The bar must stand 1 to 6 pixels beyond the tip, and the tip's height must lie
            // between the bar's two ends. Several bars can share a height, and the gap picks the
            // right one out.
            for (const Segment& b : bars) {
                if (b.left.x() - tip.x() >= 1 && b.left.x() - tip.x() <= 6 && tip.y() >= b.left.y()
                    && tip.y() <= b.right.y())
                    bar = &b;
            }
            QVERIFY2(bar, qPrintable(what + " ends at no bar"));
            if (d.to) {
                QVERIFY2(to->x() - bar->left.x() >= 1 && to->x() - bar->left.x() <= 6, qPrintable(what));
                // The bar has to reach past the whole line of the word, with one pixel allowed at
                // either end for rounding.
                QVERIFY2(bar->left.y() <= target.top() + 1 && bar->right.y() >= target.bottom() - 1, qPrintable(what));
            } else {
                // With no word to check against, the bar is known by its length, that of the
                // longest one.
                QCOMPARE(bar->length(), bars[0].length());
            }
        }

        // Nothing drawn crosses a word.
        for (const Segment& segment : std::as_const(slanted) + bars) {
            // Each box is cut by 2 pixels at top and bottom, since the line spacing leaves some
            // room around the letters; a stroke that only grazes that room is not counted as
            // crossing the word.
            for (const TextLine& text : texts) {
                QVERIFY2(!crosses(segment, text.box.adjusted(0, 2, 0, -2)),
                         qPrintable(QStringLiteral("a line crosses «%1»").arg(text.word)));
            }
        }
        // "навіки-віків" stands twice.
        int twice = 0;
        // Once as a label of its own and once as the second line of "навік-віки навіки-віків". The
        // comparison finds the latter only because linesOf has split that label into words.
        for (const TextLine& text : texts)
            twice += text.word == QStringLiteral("навіки-віків");
        QCOMPARE(twice, 2);
    }

    // ------------------------------------------------------------ the lesson's terms

    void theLessonsRunsKeepTheirStyles_data()
    {
        // Each row's text has to be the full content of one span, as styleOf matches nothing less;
        // this is why the headings keep their five leading blanks.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("colour");
        QTest::newRow("твірною.") << "твірною." << true << false << "#c00000";
        QTest::newRow("наприклад:") << "наприклад:" << true << true << "#000000";
        QTest::newRow("Морфологічний") << "Морфологічний" << true << true << "#c00000";
        QTest::newRow("Неморфологічний") << "Неморфологічний" << true << false << "#c00000";
        QTest::newRow("спосіб творення:") << "спосіб творення:" << false << false << "#000000";
        QTest::newRow("heading 1") << "     1. Префіксальний" << true << false << "#000000";
        QTest::newRow("heading 3") << "     3. Суфіксально-префіксальний" << true << false << "#000000";
        QTest::newRow("heading 5") << "     5. Основоскладання" << true << false << "#000000";
        QTest::newRow("examples 1") << "порядок - безпорядок, дід - прадід, щастя - нещастя." << false << true
                                    << "#000000";
        QTest::newRow("examples 3, as written") << "свічка- підсвічник, дорога - подорожник." << false << true
                                                << "#000000";
        QTest::newRow("examples 5")
            << "заробітна і плата - зарплата, ощадна і каса - ощадкаса, зоря і падати - зорепад." << false << true
            << "#000000";
        QTest::newRow("абревіатури:") << "абревіатури:" << true << true << "#000000";
        QTest::newRow("ООН") << "ООН, ГЕС, вуз, КПІ." << false << true << "#000000";
        QTest::newRow("kind 1") << "     1. Утворення нового слова через набуття ним нового значення" << true << false
                                << "#000000";
        // The examples of kind 1 in their three lines; the next test reads them as one text.
        QTest::newRow("kind 1 examples, line 1")
            << "супутник (людина) і супутник (літальний апарат), корінь (у росли- " << false << true << "#000000";
        QTest::newRow("kind 1 examples, line 2")
            << "ни) і корінь (у математиці, мовознавстві), пісок (речовина) і цукор- " << false << true << "#000000";
        QTest::newRow("kind 1 examples, line 3") << "пісок (продукт харчування)." << false << true << "#000000";
        QTest::newRow("kind 2") << "     2. Утворення нового слова шляхом переходу однієї частини мови в іншу" << true
                                << false << "#000000";
        QTest::newRow("kind 2 examples") << "командуючий, вчений, відпочиваючий, солодке." << false << true
                                         << "#000000";
    }

    void theLessonsRunsKeepTheirStyles()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, colour);
        Screen* s = open(lesson);
        QVERIFY(s);
        const RunStyle style = styleOf(s, text);
        // Before the style is compared: the defaults of a run not found would pass for one that is
        // neither bold nor italic.
        QVERIFY2(style.found, qPrintable(text));
        QCOMPARE(style.bold, bold);
        QCOMPARE(style.italic, italic);
        QCOMPARE(style.colour, colour);
    }

    // The examples of kind 1 read as written, and each word broken by a
    // hyphen is broken where a line ends, as the label shows it.
    void theBrokenWordsOfKindOneEndTheirLines()
    {
        Screen* s = open(lesson);
        QVERIFY(s);
        // Found by a piece of its text with the blank after the hyphen, which has to be in the
        // label for the word to break there.
        QLabel* examples = nullptr;
        for (QLabel* label : s->findChildren<QLabel*>()) {
            if (label->text().contains(QStringLiteral("цукор- ")))
                examples = label;
        }
        QVERIFY(examples);
        // Repeats the label's layout in a document that can be asked for its lines. The font, the
        // margin and the width must all be the label's: the default margin of a document would
        // narrow the text and could move the line ends.
        QTextDocument document;
        document.setDefaultFont(examples->font());
        document.setDocumentMargin(0);
        document.setHtml(examples->text());
        // Line breaks are taken out and nothing is put in their place, so the words are parted
        // only by the blanks in the text. That is how "росли- " and "ни" come to read "росли- ни".
        QString reading = document.toPlainText();
        reading.remove(QLatin1Char('\n')).remove(QChar::LineSeparator);
        QCOMPARE(reading, QStringLiteral("наприклад: супутник (людина) і супутник (літальний апарат), корінь (у росли- ни) "
                                         "і корінь (у математиці, мовознавстві), пісок (речовина) і цукор- пісок "
                                         "(продукт харчування)."));
        document.setTextWidth(examples->contentsRect().width());
        document.size();   // lays the text out at that width
        QStringList lines;
        // Only the first block is read, so the three lines must belong to one paragraph, parted by
        // line breaks and not by paragraph ends.
        const QTextBlock block = document.begin();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // Start and length count within the block's text. The separator and the trailing blank
            // are dropped so that the line ends in its hyphen for the checks below.
            lines << block.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
        }
        // Guards the indexing after it as well as counting the lines.
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].endsWith(QStringLiteral("(у росли-")), qPrintable(lines[0]));
        QVERIFY2(lines[1].endsWith(QStringLiteral("і цукор-")), qPrintable(lines[1]));
    }

    // ------------------------------------------------------------ the exercise page as it starts

    void theExercisePageStartsBlank()
    {
        Screen* s = page();
        QVERIFY(s);
        QVERIFY2(s->problems().isEmpty(), qPrintable(s->problems().join("; ")));
        QCOMPARE(s->size(), QSize(649, 447));
        QCOMPARE(control(s, "Frame1")->height(), 1965);
        auto* bar = get<QScrollBar>("VScroll1");
        QCOMPARE(bar->maximum(), 22000);
        QCOMPARE(s->focusWidget(), bar);
        // The verdict labels all exist from the start and are merely hidden, as the count that
        // follows shows.
        QVERIFY(showing().isEmpty());
        // Block 1 has 3 items with 6 labels each, 18; block 2 has 6 lists with a pair each, 12;
        // block 3 has 4 rows with one each; block 4 has 6 boxes with a pair each, 12; block 5 has
        // 4 lists with a pair each, 8. Together 54.
        QCOMPARE(s->findChildren<VerdictLabel*>().size(), 54);
        QCOMPARE(s->findChildren<QRadioButton*>().size(), 18);
        for (VerdictLabel* label : s->findChildren<VerdictLabel*>()) {
            const QString name = label->objectName();
            // The first letter of the name decides the text and the colour: p for right, anything
            // else for wrong.
            const bool right = name.startsWith(QLatin1Char('p'));
            QCOMPARE(label->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
            // Two of the wrong labels, both of the third item, are in a brighter red than the
            // others.
            const QColor colour = right ? QColor(0x0000C0)
                                        : (name == "n13b" || name == "n13c" ? QColor(0xFF0000) : QColor(0xC00000));
            QCOMPARE(label->palette().color(QPalette::WindowText), colour);
            QVERIFY(label->font().bold() && label->font().italic());
        }
        for (QRadioButton* option : s->findChildren<QRadioButton*>()) {
            QVERIFY(option->font().bold());
            QVERIFY(!option->isChecked());
        }
        for (QLineEdit* box : s->findChildren<QLineEdit*>()) {
            // An editable list holds a line edit of its own, which findChildren returns too. It is
            // passed over here, because the lists are checked below and some of them are bold.
            if (!qobject_cast<QComboBox*>(box->parentWidget())) {
                QVERIFY(!box->font().bold());
                QVERIFY(box->text().isEmpty());
            }
        }
        // The lists of block 2 bold, those of block 5 not.
        for (int i = 1; i <= 10; ++i) {
            auto* list = get<QComboBox>(QStringLiteral("Combo%1").arg(i));
            QVERIFY(list);
            QCOMPARE(list->font().bold(), i <= 6);
            // An index of -1 means that nothing is picked yet, so even the first entry of a list
            // can be picked as an answer.
            QCOMPARE(list->currentIndex(), -1);
        }
    }

    void theTextsStandAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("title 1") << "Пошук правильної відповіді";
        QTest::newRow("instruction 1 and 5") << "Визначте спосіб творення іменників.";
        QTest::newRow("Райвно") << "Райвно";
        QTest::newRow("Ріст") << "Ріст";
        QTest::newRow("Переросток") << "Переросток";
        QTest::newRow("title 2") << "Знак рівності";
        QTest::newRow("instruction 2")
            << "Розгляньте наведені сполучення, виберіть складноскорочені слова, які їм відповідають.";
        QTest::newRow("phrase 1") << "Засоби масової інформації";
        QTest::newRow("phrase 6") << "Виконавчий комітет";
        QTest::newRow("title 3") << "Сейф помилок";
        QTest::newRow("instruction 3, two blanks")
            << "Знайдіть рядки, у яких всі слова утворені  і записані відповідно до орфографічних вимог.";
        QTest::newRow("title 4") << "Творення слова";
        QTest::newRow("instruction 4") << "Утворіть нові іменники безафіксним способом.";
        QTest::newRow("title 5") << "Пошук істини";
        QTest::newRow("row 5.3") << "Підпис, розквіт, обхід, обкат, задум, провесна, переїзд.";
        QTest::newRow("row 5.4") << "Закрилок, безрибний, затінок, наперсток, нарукавник.";
    }

    void theTextsStandAsWritten()
    {
        // The whole text of a label has to match, so doubled blanks count, as in the third
        // instruction, and a phrase that is only part of a longer label is not found.
        QFETCH(QString, text);
        QVERIFY(page());
        bool found = false;
        for (QLabel* label : page()->findChildren<QLabel*>())
            found = found || label->text() == text;
        QVERIFY(found);
    }

    void theBlockTitlesAreBrown()
    {
        QVERIFY(page());
        for (const char* title : {"Пошук правильної відповіді", "Знак рівності", "Сейф помилок", "Творення слова",
                                  "Пошук істини"}) {
            QLabel* label = labelWith(page(), QString::fromUtf8(title));
            QVERIFY2(label, title);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x804000));
            QVERIFY(label->font().bold() && label->font().italic());
        }
    }

    // ------------------------------------------------------------ block 1

    void eachOptionShowsItsOwnLabelOfTheStack_data()
    {
        // The letters of the wrong labels run over the wrong options in order, stepping over the
        // right one, and the sixth option has q. In Option3 the right one is index 2, so index 1
        // gives b, index 3 gives c and index 4 gives d; in Option1 it is index 3, and index 4
        // again gives d.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        const QColor darkRed(0xC00000), red(0xFF0000), darkBlue(0x0000C0);
        QTest::newRow("Райвно: складання основ") << "Option1(3)" << "складання основ" << "p11" << darkBlue;
        QTest::newRow("Райвно: безафіксний") << "Option1(4)" << "безафіксний" << "n11d" << darkRed;
        QTest::newRow("Райвно: префіксальний") << "Option1(0)" << "префіксальний" << "n11a" << darkRed;
        QTest::newRow("Райвно: the sixth") << "Option1(5)" << "перехід однієї частини мови в іншу" << "n11q"
                                           << darkRed;
        QTest::newRow("Ріст: безафіксний") << "Option2(3)" << "безафіксний" << "p12" << darkBlue;
        QTest::newRow("Ріст: складання основ") << "Option2(4)" << "складання основ" << "n12d" << darkRed;
        QTest::newRow("Ріст: the third") << "Option2(2)" << "префіксально-суфіксальний" << "n12c" << darkRed;
        QTest::newRow("Переросток: префіксально-суфіксальний") << "Option3(2)" << "префіксально-суфіксальний"
                                                               << "p13" << darkBlue;
        QTest::newRow("Переросток: суфіксальний, red") << "Option3(1)" << "суфіксальний" << "n13b" << red;
        QTest::newRow("Переросток: безафіксний, red") << "Option3(3)" << "безафіксний" << "n13c" << red;
        QTest::newRow("Переросток: префіксальний") << "Option3(0)" << "префіксальний" << "n13a" << darkRed;
        QTest::newRow("Переросток: складання основ") << "Option3(4)" << "складання основ" << "n13d" << darkRed;
        QTest::newRow("Переросток: the sixth") << "Option3(5)" << "перехід однієї частини мови в іншу" << "n13q"
                                               << darkRed;
    }

    void eachOptionShowsItsOwnLabelOfTheStack()
    {
        QFETCH(QString, option);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        QVERIFY(page());
        auto* button = get<QAbstractButton>(option);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // Another option of the same array first: its label gives way.
        const QString other = option.left(8) + (option.endsWith("(5)") ? "0)" : "5)");
        // The first 8 characters are the name up to the bracket, so "Option1(3)" is preceded by
        // "Option1(5)", and "Option1(5)" by "Option1(0)". The other option is thus always a
        // different one of the same item.
        click(get(other));
        click(button);
        QVERIFY(button->isChecked());
        // Exactly one name: the label of the option clicked first must be gone, not merely covered
        // by the new one.
        QCOMPARE(showing(), QStringList{label});
        QCOMPARE(get<QLabel>(label)->palette().color(QPalette::WindowText), colour);
    }

    void theOptionsStandInTwoColumnsWithTheStackBetween()
    {
        QVERIFY(page());
        for (const char* array : {"Option1", "Option2", "Option3"}) {
            QList<QWidget*> members;
            for (int i = 0; i < 6; ++i)
                members.append(get(QStringLiteral("%1(%2)").arg(array).arg(i)));
            // Each option against the one above it in its column. 0 and 3 are left out as the
            // heads of the two columns.
            for (int i : {1, 2, 4, 5}) {
                QCOMPARE(leftOf(members[i]), leftOf(members[i - 1]));
                QVERIFY(topOf(members[i]) > topOf(members[i - 1]));
            }
            // Options 0 to 2 and 3 to 5 stand side by side: 0 beside 3, 1 beside 4, 2 beside 5.
            for (int i : {0, 1, 2})
                QCOMPARE(middleOf(members[i]), middleOf(members[i + 3]));
            // Character 6 of "Option1" is its digit, which gives "p11", the right label of that
            // item.
            const QString key = QStringLiteral("p1") + QChar(array[6]);
            QWidget* stack = get(key)->parentWidget();
            QVERIFY(leftOf(stack) > leftOf(members[0]) + members[0]->width());
            QVERIFY(leftOf(stack) + stack->width() < leftOf(members[3]));
            // The label is centred on the middle row of the three, give or take 2 pixels.
            QVERIFY(qAbs(middleOf(get(key)) - middleOf(members[1])) <= 2);
        }
        // The rules between the items.
        for (const char* name : {"Line2", "Line1"})
            QCOMPARE(get(name)->height(), 1);
        // The two lines are numbered against their order on the page: Line2 parts the first item
        // from the second, Line1 the second from the third.
        QVERIFY(topOf(get("Option1(2)")) < topOf(get("Line2")));
        QVERIFY(topOf(get("Line2")) < topOf(get("Option2(0)")));
        QVERIFY(topOf(get("Option2(2)")) < topOf(get("Line1")));
        QVERIFY(topOf(get("Line1")) < topOf(get("Option3(0)")));
    }

    void theEighteenOptionsAreOneGroup()
    {
        QVERIFY(page());
        // Radio buttons of one group let go of each other, even across items. The verdicts do not
        // follow the buttons: each item's stack changes only when an option of that item is
        // clicked.
        click(get("Option1(3)"));
        click(get("Option2(0)"));
        QVERIFY(!get<QAbstractButton>("Option1(3)")->isChecked());
        QVERIFY(get<QAbstractButton>("Option2(0)")->isChecked());
        // The verdict already shown for "Райвно" stays.
        QCOMPARE(showing(), (QStringList{"n12a", "p11"}));
    }

    // ------------------------------------------------------------ blocks 2 and 5

    void aListIsJudgedByThePositionPicked_data()
    {
        // The entry's text goes with its position so that a row says what stands there; the
        // verdict hangs on the position. "перехід слів " keeps its trailing blank, which the
        // comparison counts.
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::newRow("ЗМІ") << "Combo1" << 1 << "ЗМІ" << "p21";
        QTest::newRow("ЗМІн") << "Combo1" << 0 << "ЗМІн" << "n21";
        QTest::newRow("змі") << "Combo1" << 2 << "змі" << "n21";
        QTest::newRow("Укртелеком") << "Combo2" << 0 << "Укртелеком" << "p22";
        QTest::newRow("УТК") << "Combo2" << 1 << "УТК" << "n22";
        QTest::newRow("ЄС") << "Combo3" << 2 << "ЄС" << "p23";
        QTest::newRow("ЄСД") << "Combo3" << 1 << "ЄСД" << "n23";
        QTest::newRow("ТСН") << "Combo4" << 1 << "ТСН" << "p24";
        QTest::newRow("ТЮГ") << "Combo5" << 1 << "ТЮГ" << "p25";
        QTest::newRow("тюг") << "Combo5" << 0 << "тюг" << "n25";
        QTest::newRow("виконком") << "Combo6" << 0 << "виконком" << "p26";
        QTest::newRow("викком") << "Combo6" << 2 << "викком" << "n26";
        QTest::newRow("суфіксальний") << "Combo7" << 1 << "суфіксальний" << "p51";
        QTest::newRow("Combo7 перехід слів") << "Combo7" << 5 << "перехід слів " << "n51";
        QTest::newRow("основоскладання") << "Combo8" << 3 << "основоскладання" << "p52";
        QTest::newRow("Combo8 перехід слів") << "Combo8" << 5 << "перехід слів " << "n52";
        QTest::newRow("Combo8 безафіксний") << "Combo8" << 4 << "безафіксний" << "n52";
        QTest::newRow("префіксальний, as kept") << "Combo9" << 0 << "префіксальний" << "p53";
        QTest::newRow("Combo9 безафіксний") << "Combo9" << 4 << "безафіксний" << "n53";
        QTest::newRow("Combo9 перехід слів") << "Combo9" << 5 << "перехід слів " << "n53";
        QTest::newRow("префіксально-суфіксальний") << "Combo10" << 2 << "префіксально-суфіксальний" << "p54";
        QTest::newRow("Combo10 суфіксальний") << "Combo10" << 1 << "суфіксальний" << "n54";
        QTest::newRow("Combo10 перехід слів") << "Combo10" << 5 << "перехід слів " << "n54";
    }

    void aListIsJudgedByThePositionPicked()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QVERIFY(page());
        auto* box = get<QComboBox>(list);
        QVERIFY(box);
        // Comes before the pick, so that entries in another order fail here by name and not later
        // as a wrong verdict.
        QCOMPARE(box->itemText(index), entry);
        QVERIFY(pick(box, index));
        QCOMPARE(box->currentIndex(), index);
        QCOMPARE(showing(), QStringList{label});
    }

    void theListsOfBlockFiveHoldTheSameSixWays()
    {
        QVERIFY(page());
        // Compared as lists, order included, because an answer is judged by its position: the same
        // six words in another order would make other answers right.
        const QStringList ways{"префіксальний", "суфіксальний", "префіксально-суфіксальний", "основоскладання",
                               "безафіксний", "перехід слів "};
        for (int i = 7; i <= 10; ++i) {
            auto* box = get<QComboBox>(QStringLiteral("Combo%1").arg(i));
            QStringList entries;
            for (int j = 0; j < box->count(); ++j)
                entries << box->itemText(j);
            QCOMPARE(entries, ways);
        }
    }

    void typingIntoAListJudgesNothing()
    {
        QVERIFY(page());
        auto* box = get<QComboBox>("Combo1");
        box->setFocus();
        // The right answer of this list, typed out in full. It still brings up no verdict, unlike
        // the boxes of block 4, where typing is what gets judged.
        type(box->lineEdit(), "ЗМІ");
        // Shows that the keys did arrive; without this, a list that took no typing at all would
        // pass the next check too.
        QCOMPARE(box->lineEdit()->text(), QStringLiteral("ЗМІ"));
        QVERIFY(showing().isEmpty());
    }

    void aPhraseStandsLeftOfItsListAndThePairRightOfIt()
    {
        QVERIFY(page());
        QLabel* phrase = labelWith(page(), "Українська телефонна компанія");
        QLabel* words = labelWith(page(), "Градусник, гуморист, каменяр, голубка, медалістка, літній.");
        QVERIFY(phrase && words);
        for (auto [text, list, right] : {std::tuple<QLabel*, const char*, const char*>{phrase, "Combo2", "p22"},
                                         {words, "Combo7", "p51"}}) {
            QWidget* box = get(list);
            QVERIFY(leftOf(text) + text->width() < leftOf(box));
            // Middles are compared instead of tops, since a text of two lines is taller than the
            // list beside it.
            QVERIFY(qAbs(middleOf(text) - middleOf(box)) <= 4);
            QVERIFY(leftOf(get(right)) > leftOf(box) + box->width());
            QVERIFY(qAbs(middleOf(get(right)) - middleOf(box)) <= 4);
        }
        // The words of block 5 wrap to two lines.
        QCOMPARE(words->height(), 2 * QFontMetrics(words->font()).lineSpacing());
    }

    // ------------------------------------------------------------ block 3

    void aTickedRowShowsItsLabelUnderIt_data()
    {
        // Each row has a single label, either a right or a wrong one, so ticking a row tells at
        // once whether it belonged to the answer.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::newRow("Донбас") << "Check1" << "Донбас, Миколайович, прибудова, Універмаг, Донеччина." << "n31";
        QTest::newRow("Студенцький") << "Check2" << "Студенцький, віддаль, завгосп, водо-провід, барабанщик."
                                     << "n32";
        QTest::newRow("Праліс, two blanks, the apostrophe")
            << "Check3" << "Праліс,  оргвідділ, зелень, ручка, чайник, надвечір'я." << "p33";
        QTest::newRow("Вечірка") << "Check4" << "Вечірка, витвір, присмерк, розклад, голіруч, молодь, зріст."
                                 << "p34";
    }

    void aTickedRowShowsItsLabelUnderIt()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QVERIFY(page());
        auto* check = get<QCheckBox>(box);
        QVERIFY(check);
        QCOMPARE(check->text(), caption);
        QVERIFY(!check->font().bold());
        QLabel* verdict = get<QLabel>(label);
        // The label may overlap the row's last pixel line but no more than that.
        QVERIFY(topOf(verdict) >= topOf(check) + check->height() - 1);
        click(check);
        QCOMPARE(showing(), QStringList{label});
        // The label follows the tick both ways; the third click makes sure that it comes back and
        // was not shown just once.
        click(check);
        QVERIFY(showing().isEmpty());
        click(check);
        QCOMPARE(showing(), QStringList{label});
    }

    // ------------------------------------------------------------ block 4

    void aBoxStandsInItsPlaceOfTheZigZag_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // The numbers run left, right, then right, left, then left, right, so the rows hold boxes
        // 1 and 2, 4 and 3, 5 and 6.
        QTest::newRow("Text1") << "Text1" << "Міцний" << 0 << 0;
        QTest::newRow("Text2") << "Text2" << "Доповідати" << 1 << 0;
        QTest::newRow("Text3") << "Text3" << "Наказувати" << 1 << 1;
        QTest::newRow("Text4") << "Text4" << "Зелений" << 0 << 1;
        QTest::newRow("Text5") << "Text5" << "Блакитний" << 0 << 2;
        QTest::newRow("Text6") << "Text6" << "Далекий" << 1 << 2;
    }

    void aBoxStandsInItsPlaceOfTheZigZag()
    {
        QFETCH(QString, box);
        QFETCH(QString, word);
        QFETCH(int, column);
        QFETCH(int, row);
        QVERIFY(page());
        // Its place among the six, by the boxes of the first row and the first column.
        QWidget* edit = get(box);
        // The columns are measured from the two boxes of the first row, and the rows from the
        // three of the left column. For those boxes the comparison is with themselves, so the
        // order of the edges is checked apart.
        const int left = leftOf(get("Text1"));
        const int right = leftOf(get("Text2"));
        QVERIFY(right > left + edit->width());
        QCOMPARE(leftOf(edit), column == 0 ? left : right);
        const int tops[] = {topOf(get("Text1")), topOf(get("Text4")), topOf(get("Text5"))};
        QVERIFY(tops[0] < tops[1] && tops[1] < tops[2]);
        QCOMPARE(topOf(edit), tops[row]);
        // Its word at its left, its pair straight under it.
        QLabel* label = labelWith(page(), word);
        QVERIFY(label);
        QVERIFY(leftOf(label) + label->width() < leftOf(edit));
        // A word of the right column has to start beyond the left column's box, or it would be
        // read as belonging to that one.
        QVERIFY(leftOf(label) > (column == 0 ? 0 : left + edit->width()));
        QVERIFY(qAbs(middleOf(label) - middleOf(edit)) <= 3);
        // What follows "Text" is the item's number: "Text3" gives 3, and so the pair p43 and n43.
        const QString item = box.mid(4);
        for (const QString& name : {QStringLiteral("p4") + item, QStringLiteral("n4") + item}) {
            QWidget* verdict = get(name);
            QCOMPARE(leftOf(verdict), leftOf(edit));
            QVERIFY(topOf(verdict) >= topOf(edit) + edit->height());
            // The verdict starts within one box height under its box: for a box at 100 and 20
            // high, from 120 up to 139.
            QVERIFY(topOf(verdict) < topOf(edit) + 2 * edit->height());
        }
    }

    void typedAnswersAreComparedExactly_data()
    {
        // A capital letter, a missing letter and a trailing blank each make an answer wrong, and
        // each box has its own key: "зелень" is right in Text4 and wrong in Text5.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("isRight");
        QTest::newRow("міць") << "Text1" << "міць" << true;
        QTest::newRow("Міць") << "Text1" << "Міць" << false;
        QTest::newRow("міц") << "Text1" << "міц" << false;
        QTest::newRow("доповідь") << "Text2" << "доповідь" << true;
        QTest::newRow("наказ") << "Text3" << "наказ" << true;
        QTest::newRow("наказ with a blank") << "Text3" << "наказ " << false;
        QTest::newRow("зелень") << "Text4" << "зелень" << true;
        QTest::newRow("зелень in Text5") << "Text5" << "зелень" << false;
        QTest::newRow("блакить") << "Text5" << "блакить" << true;
        QTest::newRow("даль") << "Text6" << "даль" << true;
        QTest::newRow("далечінь") << "Text6" << "далечінь" << false;
    }

    void typedAnswersAreComparedExactly()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(bool, isRight);
        QVERIFY(page());
        auto* edit = get<QLineEdit>(box);
        type(edit, answer);
        QCOMPARE(edit->text(), answer);
        const QString item = box.mid(4);
        // One name only, so the other label of the pair must be hidden once the answer is
        // complete.
        QCOMPARE(showing(), QStringList{(isRight ? QStringLiteral("p4") : QStringLiteral("n4")) + item});
    }

    void anEmptiedBoxIsWrong()
    {
        QVERIFY(page());
        auto* edit = get<QLineEdit>("Text1");
        type(edit, "міць");
        QCOMPARE(showing(), QStringList{"p41"});
        // An empty box after an answer is not the same as one not yet touched: the page starts
        // with neither label shown, but clearing the text brings up the wrong one.
        erase(edit);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(showing(), QStringList{"n41"});
    }

    // ------------------------------------------------------------ the keyboard

    void tabLeadsFromTheBarThroughTheItemsToTheBackButton()
    {
        Screen* s = page();
        QVERIFY(s);
        QCOMPARE(s->focusWidget(), get("VScroll1"));
        const QStringList order = focusChain(get("VScroll1"), s);
        // All the names are checked to be there before their order is. indexOf gives -1 for a
        // missing one, which is less than any position, and the comparisons below could then hold
        // for a control that Tab does not reach.
        for (const char* name : {"Option1(0)", "Option3(5)", "Combo1", "Combo6", "Check1", "Check4", "Text1", "Text6",
                                 "Combo7", "Combo10", "Command1"})
            QVERIFY2(order.contains(name), name);
        const int first = order.indexOf("Option1(0)");
        QVERIFY(first > 0);
        // The last control of a block is compared with the first of the next, which fixes the
        // order of the blocks but not that within each.
        QVERIFY(order.indexOf("Option3(5)") < order.indexOf("Combo1"));
        QVERIFY(order.indexOf("Combo6") < order.indexOf("Check1"));
        QVERIFY(order.indexOf("Check4") < order.indexOf("Text1"));
        QVERIFY(order.indexOf("Text6") < order.indexOf("Combo7"));
        QVERIFY(order.indexOf("Combo10") < order.indexOf("Command1"));
    }
};

// Supplies main with the application object that widgets need. The include after it brings in the
// meta-object code, which a Q_OBJECT class declared in a source file has to take in itself.
QTEST_MAIN(TestFormation)
#include "tst_formation.moc"
