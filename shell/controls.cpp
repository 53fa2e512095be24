/*
 * Qt widgets for an interface, most of the code serving labels whose text is shaped once and then
 * only broken into lines anew for each width. A Label copies what its size depends on into
 * m_inputs, and its hint, height and paint entry points compare that copy first, dropping cached
 * sizes and layouts when it differs. Plain text then goes through WrapMeasure, a simple rich
 * paragraph through RichMeasure, other rich text through a QTextDocument, and the rest back to
 * QLabel; painting reuses the layout that measuring left. The check box borrows WrapMeasure for
 * its caption, while the remaining widgets adjust how Qt's buttons, lists and lines take clicks,
 * keys and focus.
 */
#include "controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <QtGui/private/qtextengine_p.h>

#include <cmath>

namespace {

// Verdicts and sayings reach assistive tools as notifications, so that a
// screen reader speaks one as it appears.
class AnnouncedLabel : public QAccessibleWidget {
public:
    explicit AnnouncedLabel(QWidget* label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    // The name is read from the label at each query, so a later setText() is spoken without any
    // update here. The cast holds because the factory below makes this object only for two classes
    // that derive from QLabel through Label.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Qt passes the class name that the meta-object reports, so the names are matched as strings and
// renaming either class means changing them here too. A null result leaves the object to Qt's
// other factories.
QAccessibleInterface* announcedLabels(const QString& className, QObject* object)
{
    if (object && object->isWidgetType()
        && (className == QLatin1String("VerdictLabel") || className == QLatin1String("RewardSaying")))
        return new AnnouncedLabel(static_cast<QWidget*>(object));
    return nullptr;
}

void announceWhenShown()
{
    // installFactory() returns nothing, so the comma expression supplies the value for a static
    // that is initialised once, however many labels are constructed.
    static const bool installed = (QAccessible::installFactory(announcedLabels), true);
    Q_UNUSED(installed);
}

void keepPlaceWhenHidden(QWidget* widget)
{
    // Starts from the widget's present policy, so that its other settings, such as the height for
    // width that word wrap brings, survive. With the size retained, showing the widget later does
    // not move its neighbours.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

// ---------------------------------------------------------------- Label

namespace {

// A text measured in a font with the given flags, as QFontMetrics::boundingRect gives it.
struct TextKey {
    QFont font;
    int flags;
    QString text;
    bool operator==(const TextKey&) const = default;
};

// Hashes the same three members that the equality compares; a member added to the key belongs in
// both, or equal keys could land in different buckets.
size_t qHash(const TextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.flags, key.text);
}

// A text's box, and the layout it was measured on where it is one that a
// WrapMeasure lays out (see below).
struct SharedMeasure {
    QRect box;
    // Null where WrapMeasure does not serve the text; then only the box is shared and the labels
    // paint through QLabel.
    std::shared_ptr<WrapMeasure> layout;
};

// One table for all labels, so that many labels with the same unwrapped text and font are measured
// once. Entries stay until Label::forgetSharedMeasures() clears the table.
QHash<TextKey, SharedMeasure>& sharedMeasures()
{
    static QHash<TextKey, SharedMeasure> measures;
    return measures;
}

// Starts breaking a layout's text into lines: the first time, the text is
// shaped; after that, its glyphs stay and only its lines go.
void beginLines(QTextLayout& layout, bool shaped)
{
    if (!shaped) {
        layout.beginLayout();
        return;
    }
    // beginLayout() would discard the shaped glyphs, so the private engine is put back by hand
    // into the state in which createLine() works. This needs layout data left from a finished
    // first pass, which is why both users turn the layout's cache on. The width totals go back to
    // 0 because they build up over the lines.
    QTextEngine* engine = layout.engine();
    engine->clearLineData();
    engine->minWidth = 0;
    engine->maxWidth = 0;
    engine->layoutData->layoutState = QTextEngine::InLayout;
}

} // namespace

// The box that QFontMetrics::boundingRect gives a plain text that wraps, in a
// box of a given width, for any number of widths: the text is shaped once,
// and only broken into lines anew for each width.
class WrapMeasure {
public:
    WrapMeasure(const QString& text, const QFont& font, int flags)
        : m_text(text)
        , m_flags(flags)
        , m_metrics(font)
        , m_layout(m_text, font)
    {
        // QTextLayout breaks at a line separator but not at a newline, so "a\nb" gives two lines
        // only after this. The layout was constructed with the unchanged text and has to be given
        // the new one.
        m_text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        m_layout.setText(m_text);
        QTextOption option;
        // Fixed to left to right; Label turns to this class only when its own layout direction is
        // that too.
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment((flags & Qt::AlignJustify) ? Qt::AlignJustify : Qt::AlignLeft);
        m_layout.setTextOption(option);
        // Without the cache endLayout() frees the shaped glyphs, and beginLines() would have
        // nothing to go back to for a second width.
        m_layout.setCacheEnabled(true);
    }

    // Whether the text is one that this measures as QFontMetrics would.
    static bool serves(const QString& text, int flags)
    {
        if (flags & (Qt::TextWrapAnywhere | Qt::TextJustificationForced | Qt::AlignJustify | Qt::TextSingleLine))
            return false;
        // A text holding one of these characters, or an empty one, is left to Qt's own measuring.
        // "R&D" is refused, for instance, and "R and D" is accepted; callers keep a QFontMetrics
        // or QLabel path for the refusals.
        for (const QChar c : text) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('&') || c == QLatin1Char('\r') || c == QChar(0x9c))
                return false;
        }
        return !text.isEmpty();
    }

    // Answers from the boxes already known before breaking any lines. Layouts ask for the same few
    // widths again and again, so a short linear search is enough.
    QRect boundingRect(int boxWidth)
    {
        for (const auto& [width, box] : m_known) {
            if (width == boxWidth)
                return box;
        }
        const QRectF r(0, 0, boxWidth, 2000);
        breakLines(boxWidth);
        qreal xoff = 0;
        qreal yoff = 0;
        // These are the flags given at construction, from which Label has removed centring. Bottom
        // and right alignment move the box but leave its size alone.
        if (m_flags & Qt::AlignBottom)
            yoff = r.height() - m_height;
        if (m_flags & Qt::AlignRight)
            xoff = r.width() - m_width;
        // Rounded outwards to whole pixels: a text 50.4 wide and 15 high at the origin gives a box
        // of 51 by 15.
        const QRect box = QRectF(r.x() + xoff, r.y() + yoff, m_width, m_height).toAlignedRect();
        m_known.emplace_back(boxWidth, box);
        return box;
    }

    // Paints the text in the box as QPainter::drawText paints it there.
    void draw(QPainter* painter, const QRect& r, int flags)
    {
        // The last measure may have been for another width, or another label may share this
        // layout, so the lines are broken again unless they already fit this box.
        breakLines(r.width());
        QTextEngine* engine = m_layout.engine();
        const bool dontClip = flags & Qt::TextDontClip;
        // drawText lays out lines until they fill the box, and no more.
        int drawn = 0;
        qreal height = 0;
        qreal width = 0;
        while (drawn < m_layout.lineCount()) {
            const QTextLine line = m_layout.lineAt(drawn);
            height = line.y() + engine->lines[drawn].height().toReal();
            width = qMax(width, line.naturalTextWidth());
            ++drawn;
            if (!dontClip && height >= r.height())
                break;
        }
        qreal yoff = 0;
        qreal xoff = 0;
        if (flags & Qt::AlignBottom)
            yoff = r.height() - height;
        else if (flags & Qt::AlignVCenter)
            yoff = (r.height() - height) / 2;
        // This offset places the widest line and serves only the clip test below; the drawing loop
        // works out one for each line.
        if (flags & Qt::AlignRight)
            xoff = r.width() - width;
        else if (flags & Qt::AlignHCenter)
            xoff = (r.width() - width) / 2;
        // Clipping is set up only when the text sticks out of the box, and the painter's state is
        // saved and restored only then.
        const bool clip = !dontClip && !QRectF(r).contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
        if (clip) {
            painter->save();
            painter->setClipRect(r, Qt::IntersectClip);
        }
        for (int i = 0; i < drawn; ++i) {
            const QTextLine line = m_layout.lineAt(i);
            // Underlines and the like are gathered while the line is drawn and painted by
            // drawDecorations() afterwards, so the two calls have to stand around each draw.
            engine->enableDelayDecorations();
            const qreal advance = line.horizontalAdvance();
            xoff = 0;
            if (flags & Qt::AlignRight)
                xoff = r.width() - advance - engine->leadingSpaceWidth(engine->lines[line.lineNumber()]).toReal();
            else if (flags & Qt::AlignHCenter)
                xoff = (r.width() - advance) / 2;
            // The line adds its own position, set in breakLines(), to this point; only the offset
            // of the whole text goes in here.
            line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
            engine->drawDecorations(painter);
        }
        if (clip)
            painter->restore();
    }

private:
    // Breaks the text into lines for a box of that width, as QPainter does.
    void breakLines(int boxWidth)
    {
        // m_shaped is tested as well because m_linesWidth starts at 0, which is also a width that
        // can be asked for.
        if (m_shaped && m_linesWidth == boxWidth)
            return;
        beginLines(m_layout, m_shaped);
        m_shaped = true;
        // Without word wrap a line gets a width that no text is expected to fill, so it ends only
        // at a line separator. A negative box width counts as 0.
        const qreal lineWidth = (m_flags & Qt::TextWordWrap) ? qMax<qreal>(0, boxWidth) : qreal(0x01000000);
        const qreal leading = m_metrics.leading();
        qreal height = -leading;
        qreal width = 0;
        for (;;) {
            QTextLine line = m_layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            height += leading;
            height = qCeil(height);
            line.setPosition(QPointF(0., height));
            height += m_layout.engine()->lines[line.lineNumber()].height().toReal();
            width = qMax(width, line.naturalTextWidth());
        }
        m_layout.endLayout();
        m_linesWidth = boxWidth;
        m_width = width;
        m_height = height;
    }

    QString m_text;
    int m_flags;
    QFontMetricsF m_metrics;
    QTextLayout m_layout;
    bool m_shaped = false;
    // Means something only once m_shaped is set.
    int m_linesWidth = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    // Boxes by box width. They never go stale, since text, font and flags are fixed at
    // construction.
    std::vector<std::pair<int, QRect>> m_known;
};

// The sizes that a text document gives a rich text of one paragraph, laid
// out as a label lays out its text, for any number of widths: the paragraph
// is shaped once and only broken into lines anew for each width. A label
// paints its text from it too, so that its text is never laid out twice.
class RichMeasure {
public:
    // The text option is not handed to the layout here, because its wrap mode depends on the
    // width; layOut() does that.
    RichMeasure(const QString& text, const QList<QTextLayout::FormatRange>& formats, const QTextOption& option,
                const QFont& font)
        : m_font(font)
        , m_option(option)
    {
        m_layout.setText(text);
        m_layout.setFont(font);
        m_layout.setFormats(formats);
        m_option.setTextDirection(Qt::LeftToRight);
        m_layout.setCacheEnabled(true);
    }

    // Takes copies of the first block's text and formats, so the document can be deleted
    // afterwards. The document should have passed serves() first, as further blocks and block
    // formatting are not looked at.
    RichMeasure(const QTextDocument& document, const QFont& font)
        : RichMeasure(document.firstBlock().text(), document.firstBlock().textFormats(), document.defaultTextOption(),
                      font)
    {
    }

    // Whether a paragraph of that text is one that this lays out as a document would.
    static bool serves(const QString& text)
    {
        if (text.isEmpty())
            return false;
        // An object replacement character stands for an inline image or other object, which only a
        // document can lay out. A line separator, as a line break in HTML leaves in the text, is
        // accepted because the layout breaks there by itself.
        for (const QChar c : text) {
            if (c == QChar::ObjectReplacementCharacter || c == QLatin1Char('\t') || c == QLatin1Char('\n')
                || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator
                || c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
                return false;
        }
        return true;
    }

    // Whether the document is one that this lays out as the document itself would.
    static bool serves(const QTextDocument& document)
    {
        // The layout knows lines of text and nothing around them, so whatever adds room or drawing
        // of its own, such as a second paragraph, a table, a margin or a list marker, keeps the
        // text with the document.
        if (document.blockCount() != 1 || !document.rootFrame()->childFrames().isEmpty())
            return false;
        const QTextFrameFormat frame = document.rootFrame()->frameFormat();
        if (frame.topMargin() != 0 || frame.bottomMargin() != 0 || frame.leftMargin() != 0 || frame.rightMargin() != 0
            || frame.border() != 0 || frame.padding() != 0)
            return false;
        const QTextBlock block = document.firstBlock();
        const QTextBlockFormat format = block.blockFormat();
        // Even an alignment set on the paragraph is refused, since the layout takes the alignment
        // of the whole label from the default text option.
        if (block.textList() || block.textDirection() != Qt::LeftToRight || format.topMargin() != 0
            || format.bottomMargin() != 0 || format.leftMargin() != 0 || format.rightMargin() != 0
            || format.textIndent() != 0 || format.indent() != 0 || format.nonBreakableLines()
            || format.hasProperty(QTextFormat::BlockAlignment) || format.hasProperty(QTextFormat::LineHeightType)
            || format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)
            || format.hasProperty(QTextFormat::BackgroundBrush) || !format.tabPositions().isEmpty())
            return false;
        if (!serves(block.text()))
            return false;
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            if (range.format.isAnchor() || range.format.hasProperty(QTextFormat::BackgroundBrush))
                return false;
        }
        return true;
    }

    // The document's size with its text width set (below 0: no width, the
    // lines only as written).
    QSizeF size(qreal textWidth)
    {
        // A word wider than the given width widens the result: with a width of 100 and a word of
        // 130, the size is 130 wide. Without a width it is the widest line.
        layOut(textWidth);
        return {textWidth < 0 ? m_contents : qMax(textWidth, m_contents), m_height};
    }

    // The document's size as adjusting it to its text leaves it.
    QSizeF adjustedSize()
    {
        // Looks for a pleasing shape. With an "x" of 7 the limit is 560; a text 15 high there
        // gives the root of 5 * 15 * 560 / 3 = 14000, so it is tried at 118. If that comes out too
        // tall, 3 times the width being under 5 times the height, a wider guess follows.
        const int most = QFontMetrics(m_font).horizontalAdvance(QLatin1Char('x')) * 80;
        int width = most;
        QSizeF s = size(width);
        if (s.width() != 0) {
            width = squareRoot(unsigned(5 * s.height() * s.width() / 3));
            s = size(qMin(width, most));
            if (width * 3 < 5 * s.height()) {
                width = squareRoot(unsigned(2 * s.height() * s.width()));
                s = size(qMin(width, most));
            }
        }
        // m_contents is now the widest line of the last try, so this final pass shrinks the width
        // to the text.
        return size(m_contents);
    }

    // The text laid out at that width, painted from the painter's origin.
    void draw(QPainter* painter, qreal textWidth)
    {
        layOut(textWidth);
        m_layout.draw(painter, QPointF());
    }

private:
    static int squareRoot(unsigned n)
    {
        // The floating-point root may be off by one after the cast, so the loops settle on the
        // largest whole number whose square does not exceed n: 14000 gives 118, as 119 * 119 is
        // 14161.
        auto root = unsigned(std::sqrt(double(n)));
        while (root * root > n)
            --root;
        while ((root + 1) * (root + 1) <= n)
            ++root;
        return int(root);
    }

    // Breaks the paragraph into lines as the document's layout does.
    void layOut(qreal textWidth)
    {
        // m_laidOut tells a real layout at width 0 from the initial value of m_width.
        if (m_laidOut && m_width == textWidth)
            return;
        QTextOption option = m_option;
        // With no width, lines end only where the text itself breaks them.
        if (textWidth < 0)
            option.setWrapMode(QTextOption::ManualWrap);
        if (m_laidOut)
            m_layout.engine()->option = option;   // the glyphs it was shaped to stay
        else
            m_layout.setTextOption(option);
        beginLines(m_layout, m_laidOut);
        const QFixed lineWidth = textWidth < 0 ? QFIXED_MAX : QFixed::fromReal(textWidth);
        QFixed y = 0;
        QFixed contents = 0;
        for (;;) {
            QTextLine line = m_layout.createLine();
            if (!line.isValid())
                break;
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth.toReal());
            // A word wider than the line takes the width it needs.
            if (QFixed::fromReal(line.naturalTextWidth()) > lineWidth)
                line.setLineWidth(qMax<qreal>(line.naturalTextWidth(), lineWidth.toReal()));
            line.setPosition(QPointF(0, y.toReal()));
            // Each line is rounded up on its own: an ascent of 12.3 and a descent of 3.4 without
            // leading take 16, so three such lines take 48 and not 47.1 rounded.
            y += QFixed::fromReal(qCeil(line.ascent() + line.descent() + line.leading()));
            // Keeps the right edge of the widest line, from which size() and adjustedSize() take
            // their widths.
            contents = qMax(contents, QFixed::fromReal(line.x() + line.naturalTextWidth()));
        }
        m_layout.endLayout();
        m_laidOut = true;
        m_width = textWidth;
        m_contents = contents.toReal();
        m_height = y.toReal();
    }

    QFont m_font;
    QTextLayout m_layout;
    QTextOption m_option;
    bool m_laidOut = false;
    qreal m_width = 0;
    qreal m_contents = 0;
    qreal m_height = 0;
};

// Labels already measured hold their layout through a shared pointer and keep it, along with their
// hints; only later measuring starts afresh.
void Label::forgetSharedMeasures()
{
    sharedMeasures().clear();
}

// Gathers what the cached measures depend on. A property that comes to affect them has to be added
// here, or a change to it would leave old sizes in use.
Label::Inputs Label::inputs() const
{
    Inputs in;
    in.text = text();
    in.font = font();
    in.format = textFormat();
    in.alignment = alignment();
    in.wrap = wordWrap();
    in.margin = margin();
    in.indent = indent();
    in.frame = frameWidth();
    in.contents = contentsMargins();
    in.minimum = minimumSize();
    in.maximum = maximumSize();
    in.policy = sizePolicy();
    // An ampersand matters only with a buddy, when QLabel turns it into a shortcut. The measuring
    // paths here then decline and QLabel does the work.
    in.shortcut = buddy() && in.text.contains(QLatin1Char('&'));
    in.style = style();
    return in;
}

// Has to run before the helpers below, which read m_inputs and take it to be current. m_paragraph
// is left alone, since richMeasure() compares its markup with the text before using it.
void Label::checkMeasures() const
{
    Inputs now = inputs();
    if (now == m_inputs)
        return;
    m_inputs = std::move(now);
    m_hintsKnown = false;
    // A count of 0 makes all slots of m_measures void without clearing them.
    m_measureCount = 0;
    m_document.reset();
    m_documentSizes.clear();
    m_paintsDocument = false;
    m_wrap.reset();
    m_unwrapped.reset();
    m_rich.reset();
    m_richTried = false;
}

// Defined where QTextDocument is a complete type, as deleting the document needs.
Label::~Label() = default;

bool Label::measuresWrappedText() const
{
    const Inputs& in = m_inputs;
    const bool plain = in.format == Qt::PlainText || (in.format == Qt::AutoText && !Qt::mightBeRichText(in.text));
    // Centring is dropped because it does not change a size, and paintEvent() passes the full
    // alignment when it draws. wrapMeasure() has to build the same flags, so that serves() is
    // asked about the ones really used.
    const int flags = int(in.alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap | Qt::TextExpandTabs;
    // An indent below 0 is QLabel's automatic one, which comes to nothing without a frame; so both
    // are tested together.
    return plain && in.wrap && in.margin == 0 && in.indent <= 0 && in.frame == 0 && !in.shortcut
           && WrapMeasure::serves(in.text, flags) && layoutDirection() == Qt::LeftToRight;
}

void Label::wrapMeasure() const
{
    if (!m_wrap) {
        const int flags = int(m_inputs.alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap
                          | Qt::TextExpandTabs;
        m_wrap = std::make_shared<WrapMeasure>(m_inputs.text, m_inputs.font, flags);
    }
}

QSize Label::wrappedSizeForWidth(int width) const
{
    // QLabel's measure of a plain text that wraps, without a margin or an indent.
    const Inputs& in = m_inputs;
    wrapMeasure();
    // A minimum width above 0 also replaces the -1 of a size hint, so the hint is then measured at
    // the minimum and no width is tried below.
    if (in.minimum.width() > 0)
        width = qMax(width, in.minimum.width());
    const QSize contents(in.contents.left() + in.contents.right(), in.contents.top() + in.contents.bottom());
    const QFontMetrics metrics = fontMetrics();
    const bool tryWidth = width < 0;
    if (tryWidth)
        width = qMin(metrics.averageCharWidth() * 80, in.maximum.width());
    width -= contents.width();
    QRect box = m_wrap->boundingRect(width);
    if (tryWidth && box.height() < 4 * metrics.lineSpacing() && box.width() > width / 2)
        box = m_wrap->boundingRect(width / 2);
    if (tryWidth && box.height() < 2 * metrics.lineSpacing() && box.width() > width / 4)
        box = m_wrap->boundingRect(width / 4);
    return (box.size() + contents).expandedTo(in.minimum);
}

bool Label::measuresRichText() const
{
    const Inputs& in = m_inputs;
    // Markdown counts neither as rich here nor as plain in the other tests, so it goes to QLabel.
    const bool rich = in.format == Qt::RichText || (in.format == Qt::AutoText && Qt::mightBeRichText(in.text));
    return rich && in.margin == 0 && in.indent <= 0 && in.frame == 0 && !in.shortcut;
}

QTextDocument* Label::document() const
{
    if (!m_document) {
        // As QLabel sets up the document of its text.
        m_document = std::make_unique<QTextDocument>();
        m_document->setUndoRedoEnabled(false);
        m_document->setDefaultFont(m_inputs.font);
        m_document->setHtml(m_inputs.text);
        m_document->setUndoRedoEnabled(false);
        m_document->setDefaultTextOption(textOption());
        // A document has a margin of its own that would add to each size. It is removed after
        // setHtml(), which builds the content and its root frame anew.
        QTextFrameFormat format = m_document->rootFrame()->frameFormat();
        format.setMargin(0);
        m_document->rootFrame()->setFrameFormat(format);
    }
    return m_document.get();
}

QTextOption Label::textOption() const
{
    // As QLabel sets up the document of its text.
    static const QTextOption base = QTextDocument().defaultTextOption();
    QTextOption option = base;
    option.setAlignment(
        Qt::Alignment(int(m_inputs.alignment) | Qt::TextExpandTabs | (m_inputs.wrap ? Qt::TextWordWrap : 0)));
    option.setWrapMode(m_inputs.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    return option;
}

// Lets a caller that already has the paragraph's text and formats spare the label the parsing of
// the markup. They must be what the markup would yield: apart from the characters in the text,
// nothing compares or checks them.
void Label::setParagraph(const QString& markup, const QString& text, const QList<QTextLayout::FormatRange>& formats)
{
    m_paragraph = Paragraph{markup, text, formats};
    setTextFormat(Qt::RichText);
    setText(markup);
}

RichMeasure* Label::richMeasure() const
{
    // A refusal is remembered too, so the document is examined once for each set of inputs. A null
    // result tells the caller to use document(). The label owns the pointer, which lasts until the
    // layouts are dropped.
    if (!m_richTried) {
        m_richTried = true;
        // The stored paragraph counts only while its markup is still the label's text; after
        // another setText() the new text is parsed.
        if (m_paragraph && m_paragraph->markup == m_inputs.text && RichMeasure::serves(m_paragraph->text)) {
            m_rich = std::make_shared<RichMeasure>(m_paragraph->text, m_paragraph->formats, textOption(), m_inputs.font);
        } else if (RichMeasure::serves(*document())) {
            m_rich = std::make_shared<RichMeasure>(*document(), m_inputs.font);
            // The measure has copied what it needs, so the parsed document can go.
            m_document.reset();
        }
    }
    return m_rich.get();
}

// The width has two special values: -1 lays the text out without a width, and -2 adjusts it to a
// good shape. Sizes are kept by that number and outlive the layout or document they came from.
QSizeF Label::documentSize(int textWidth) const
{
    for (const auto& [width, size] : m_documentSizes) {
        if (width == textWidth)
            return size;
    }
    QSizeF size;
    if (RichMeasure* rich = richMeasure()) {
        size = textWidth == -2 ? rich->adjustedSize() : rich->size(textWidth);
    } else {
        QTextDocument* text = document();
        if (textWidth == -2)
            text->adjustSize();
        else
            text->setTextWidth(textWidth);
        size = text->size();
    }
    m_documentSizes.emplace_back(textWidth, size);
    return size;
}

QSize Label::richSizeForWidth(int width) const
{
    // QLabel's measure of rich text, without a margin or an indent.
    const Inputs& in = m_inputs;
    if (in.minimum.width() > 0)
        width = qMax(width, in.minimum.width());
    // With wrapping, a width of 200 and contents margins of 10 in all give a text width of 190,
    // never less than 0, and a negative width asks for the adjusted size. Without wrapping the
    // given width has no effect on the text.
    const QSize contents(in.contents.left() + in.contents.right(), in.contents.top() + in.contents.bottom());
    QSizeF size;
    if (in.wrap)
        size = documentSize(width >= 0 ? qMax(width - contents.width(), 0) : -2);
    else
        size = documentSize(-1);
    const QSize box(int(std::ceil(size.width())), int(std::ceil(size.height())));
    return (box + contents).expandedTo(in.minimum);
}

// The kept sizes and line layouts stay; document() builds the document again from m_inputs if it
// is needed.
void Label::releaseMeasuring()
{
    // A rich text of several paragraphs is painted from its document.
    if (!m_paintsDocument)
        m_document.reset();
}

// Takes one of three ways: rich text from its paragraph or document, plain text from its measured
// lines, and anything else through QLabel.
void Label::paintEvent(QPaintEvent* event)
{
    checkMeasures();
    if (measuresRichText()) {
        // As QLabel paints its rich text, from what it was measured on: the
        // layout of a paragraph, or the document of several.
        RichMeasure* rich = richMeasure();
        QTextDocument* text = rich ? nullptr : document();
        const QRect box = contentsRect();
        if (text) {
            // Marks the document as needed for painting, so that releaseMeasuring() keeps it.
            m_paintsDocument = true;
            // Measuring may have left the document at another width.
            if (text->textWidth() != box.width())
                text->setTextWidth(box.width());
        }
        qreal top = 0;
        if (m_inputs.alignment & (Qt::AlignVCenter | Qt::AlignBottom)) {
            // Asking for the size at the paint width also breaks the lines for it, so draw() below
            // finds them ready. A text 40 high in a box of 100 starts at 30 when centred and at 60
            // at the bottom; one taller than the box starts at 0, so its beginning shows.
            const qreal height = rich ? rich->size(box.width()).height() : text->documentLayout()->documentSize().height();
            top = (m_inputs.alignment & Qt::AlignVCenter) ? qMax((box.height() - height) / 2, qreal(0))
                                                          : qMax(box.height() - height, qreal(0));
        }
        const QRect area = QRectF(box.x(), box.y() + top, box.width(), box.height()).toAlignedRect();
        QStyleOption option;
        option.initFrom(this);
        QPalette palette = option.palette;
        // The document draws in the palette's Text colour, so the label's own foreground colour is
        // put there. A disabled label keeps the palette's Text colour.
        if (foregroundRole() != QPalette::Text && isEnabled())
            palette.setColor(QPalette::Text, palette.color(foregroundRole()));
        QPainter painter(this);
        // Moves the origin first, because both draw calls start at it and the clip below is given
        // in the moved coordinates.
        painter.translate(area.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), area.size()));
        if (rich) {
            painter.setPen(palette.color(QPalette::Text));
            rich->draw(&painter, box.width());
        } else {
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette = palette;
            text->documentLayout()->draw(&painter, context);
        }
        return;
    }
    // As QLabel paints a plain text, from the lines it was measured on.
    WrapMeasure* lines = nullptr;
    int flags = int(m_inputs.alignment) | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
    if (measuresWrappedText()) {
        wrapMeasure();
        lines = m_wrap.get();
        flags |= Qt::TextWordWrap;
    } else if (unwrappedPlainText() && m_hintsKnown) {
        // Only measureUnwrapped() fills this, while the hints are worked out. It is null if the
        // text was not served or the layouts were released, and QLabel then paints.
        lines = m_unwrapped.get();
    }
    // A disabled label is left to QLabel and its style, which decide how disabled text looks.
    if (lines && isEnabled()) {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        lines->draw(&painter, contentsRect(), flags);
        return;
    }
    // Once painted, the label is laid out: its measures are kept, what they were taken on goes.
    releaseMeasuring();
    QLabel::paintEvent(event);
}

// Frees the layouts but keeps the hints, heights and document sizes, so the label need not be
// measured again. Wrapped and rich text rebuild theirs at the next paint; a label without wrapping
// is painted by QLabel until its inputs change.
void Label::releaseLayouts()
{
    m_document.reset();
    m_wrap.reset();
    m_unwrapped.reset();
    m_rich.reset();
    m_richTried = false;
}

// Does not ask WrapMeasure::serves(), since measureUnwrapped() has its own path for texts that are
// refused.
bool Label::unwrappedPlainText() const
{
    const Inputs& in = m_inputs;
    const bool plain = in.format == Qt::PlainText || (in.format == Qt::AutoText && !Qt::mightBeRichText(in.text));
    return plain && !in.wrap && in.margin == 0 && in.indent <= 0 && in.frame == 0 && !in.shortcut;
}

bool Label::measureUnwrapped() const
{
    // As QLabel measures it: the text in a box 2000 pixels wide (its own
    // width when it cannot wrap), with neither margin nor indent here.
    if (!unwrappedPlainText())
        return false;
    const Inputs& in = m_inputs;
    const int flags = int(in.alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    // The contents margins are left out of the key: a text that does not wrap has the same size in
    // a box of any width, and the margins are added per label below.
    const TextKey key{in.font, flags, in.text};
    auto& shared = sharedMeasures();
    auto known = shared.constFind(key);
    if (known == shared.cend()) {
        const int width = 2000 - (in.contents.left() + in.contents.right());
        SharedMeasure measure;
        if (WrapMeasure::serves(in.text, flags) && layoutDirection() == Qt::LeftToRight) {
            // Kept, so that the labels of the text are painted from it too.
            measure.layout = std::make_shared<WrapMeasure>(in.text, in.font, flags);
            measure.box = measure.layout->boundingRect(width);
        } else {
            // Only the box is known on this path, so measure.layout stays null.
            measure.box = fontMetrics().boundingRect(0, 0, width, 2000, flags, in.text);
        }
        known = shared.insert(key, measure);
    }
    m_unwrapped = known->layout;
    const QSize size = (known->box.size() + QSize(in.contents.left() + in.contents.right(), in.contents.top() + in.contents.bottom()))
                           .expandedTo(in.minimum);
    m_hint = size;
    m_minimumHint = size;
    return true;
}

QSize Label::minimumSizeHint() const
{
    // Polishing can change the font through the style or a style sheet, so it comes before the
    // inputs are compared.
    ensurePolished();
    checkMeasures();
    if (!m_hintsKnown) {
        if (measuresRichText()) {
            // As QLabel has them: the size it takes, and at least the width
            // of its longest word and the height of its text on one line.
            m_hint = richSizeForWidth(-1);
            // At width 0 a wrapped text breaks wherever it can, which leaves the longest word as
            // the width; at the greatest width it breaks only where written, which gives the least
            // height.
            m_minimumHint = QSize(richSizeForWidth(0).width(), richSizeForWidth(QWIDGETSIZE_MAX).height());
            if (m_hint.height() < m_minimumHint.height())
                m_minimumHint.setHeight(m_hint.height());
        } else if (measuresWrappedText()) {
            m_hint = wrappedSizeForWidth(-1);
            m_minimumHint = QSize(wrappedSizeForWidth(0).width(), wrappedSizeForWidth(QWIDGETSIZE_MAX).height());
            if (m_hint.height() < m_minimumHint.height())
                m_minimumHint.setHeight(m_hint.height());
        } else if (!measureUnwrapped()) {
            // QLabel answers for what the three paths above decline, such as text with a frame, a
            // margin or a shortcut.
            m_minimumHint = QLabel::minimumSizeHint();
            m_hint = QLabel::sizeHint();
        }
        m_hintsKnown = true;
    }
    return m_minimumHint;
}

QSize Label::sizeHint() const
{
    // Called for its effect: it fills m_hint together with the minimum hint.
    minimumSizeHint();
    return m_hint;
}

// Widths beyond the maximum are cut to it, so they share one cached height.
int Label::heightForWidth(int width) const
{
    width = qMin(width, maximumWidth());
    checkMeasures();
    const int known = qMin(m_measureCount, int(m_measures.size()));
    for (int i = 0; i < known; ++i) {
        if (m_measures[i].width == width)
            return m_measures[i].height;
    }
    const int height = measuresRichText()      ? richSizeForWidth(width).height()
                       : measuresWrappedText() ? wrappedSizeForWidth(width).height()
                                               : QLabel::heightForWidth(width);
    // The slots are used in a ring: once all are full, the next height overwrites the oldest.
    // m_measureCount keeps growing, which is why the search above is limited to the array's size.
    m_measures[m_measureCount % m_measures.size()] = {width, height};
    ++m_measureCount;
    return height;
}

// ---------------------------------------------------------------- ClickableLabel

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button clears the flag, so a click needs a left press followed by a left
    // release. The press is accepted so that it does not travel on to the parent.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the label cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Emitted last, when the flag is cleared and the event accepted, so that a slot finds the
    // label at rest.
    if (click)
        emit clicked();
}

// ---------------------------------------------------------------- verdicts and sayings

VerdictLabel::VerdictLabel(const QString& text, QWidget* parent)
    : Label(text, parent)
{
    announceWhenShown();
    setTextFormat(Qt::PlainText);
    keepPlaceWhenHidden(this);
    // Hidden explicitly, so showing the parent does not show the verdict; until it is shown it
    // only holds its place.
    setVisible(false);
}

RewardSaying::RewardSaying(const QString& text, QWidget* parent)
    : Label(text, parent)
{
    announceWhenShown();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    keepPlaceWhenHidden(this);
    setVisible(false);
}

VerdictStack::VerdictStack(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stack keeps to the size its layout asks for. As hidden verdicts retain their size, that
    // is room for the largest one, whichever is shown.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VerdictStack::add(VerdictLabel* label)
{
    // All labels share one cell and would overlap if shown together; choosing the visible one is
    // left to the caller. The layout makes the stack the label's parent, and the cast relies on
    // the constructor's grid.
    static_cast<QGridLayout*>(layout())->addWidget(label, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

// ---------------------------------------------------------------- WrappingCheckBox

QRect WrappingCheckBox::captionRect(int width) const
{
    // Only the left edge comes from the style; the caption runs from there to the right edge and
    // is at least 1 wide. A width of 200 with contents at 20 gives 180. The height is 0, and the
    // callers stretch it to what they need.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height());
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    return QRect(contents.left(), 0, qMax(1, width - contents.left()), 0);
}

int WrappingCheckBox::heightForWidth(int width) const
{
    width = qMin(width, maximumWidth());
    Measures& m = m_measures;
    // Known heights hold for one text, font and style; when one of these differs, all of them go,
    // and so does the layout.
    if (m.text != text() || m.font != font() || m.style != style()) {
        m.text = text();
        m.font = font();
        m.style = style();
        m.heights.clear();
        m.wrap.reset();
    }
    for (const auto& [known, height] : m.heights) {
        if (known == width)
            return height;
    }
    const QRect caption = captionRect(width);
    int textHeight = 0;
    if (WrapMeasure::serves(m.text, Qt::TextWordWrap)) {
        if (!m.wrap)
            m.wrap = std::make_shared<WrapMeasure>(m.text, m.font, Qt::TextWordWrap);
        textHeight = m.wrap->boundingRect(caption.width()).height();
    } else {
        textHeight = fontMetrics().boundingRect(caption.adjusted(0, 0, 0, 100000), Qt::TextWordWrap, m.text).height();
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    // The extra 2 is one pixel above and one below, matching the caption's place in paintEvent().
    // A caption of 32 beside an indicator of 13 gives 34.
    const int height = qMax(indicator, textHeight) + 2;
    // Keeps eight widths at most and drops the one added first.
    if (m.heights.size() >= 8)
        m.heights.erase(m.heights.begin());
    m.heights.emplace_back(width, height);
    return height;
}

QSize WrappingCheckBox::sizeHint() const
{
    // Unless its width is given, it asks for the room of a short line and
    // takes what its place offers.
    const int width = minimumWidth() == maximumWidth()
                          ? minimumWidth()
                          : qMin(QCheckBox::sizeHint().width(), 40 * fontMetrics().averageCharWidth());
    return {width, heightForWidth(width)};
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout make the box as narrow as it likes; the height is that of
    // the width it has now.
    return {0, heightForWidth(width())};
}

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With its text removed, the style draws the indicator alone, since it would not wrap the
    // caption; the caption is painted separately below.
    option.text.clear();
    // The indicator level with the first line of the caption.
    option.rect.setHeight(fontMetrics().height() + 2);
    painter.drawControl(QStyle::CE_CheckBox, option);
    // Starts one pixel down and ends one pixel short of the bottom, the 2 that heightForWidth()
    // adds.
    const QRect textRect = captionRect(width()).adjusted(0, 1, 0, height() - 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(textRect, Qt::TextWordWrap, caption).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The whole widget takes the click, so each line of a wrapped caption works and not only the area
// the style would allow.
bool WrappingCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

// ---------------------------------------------------------------- ChoiceBox

ChoiceBox::ChoiceBox(QWidget* parent)
    : QComboBox(parent)
{
    // Has to come before setCompleter(), which works on the line edit that an editable box
    // creates.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the pupil's typing stays as typed
    setMaxVisibleItems(16);
    // Passes on only choices made from the list; those that arise from typed text come while
    // m_fromTextField is set and are held back.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_fromTextField)
            emit picked(index);
    });
}

void ChoiceBox::setEntries(const QStringList& entries)
{
    clear();
    addItems(entries);
    // Adding entries to an empty box selects the first one, so the selection and the text are
    // emptied afterwards.
    setCurrentIndex(-1);
    lineEdit()->clear();
}

void ChoiceBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !view()->isVisible()) {
        // Enter in the text field: QComboBox would choose an entry equal to
        // the typed text. Nothing is chosen by typing.
        m_fromTextField = true;
        // The flag is up only for the length of this call, since activated() is emitted directly
        // within it.
        QComboBox::keyPressEvent(event);
        m_fromTextField = false;
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ChoiceBox::focusOutEvent(QFocusEvent* event)
{
    // Leaving the field: QComboBox would choose an entry equal to the typed text.
    m_fromTextField = true;
    QComboBox::focusOutEvent(event);
    m_fromTextField = false;
}

// Ignored rather than swallowed, so the event goes on to the parent and a scrolling area around
// the box can still scroll.
void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    // The wheel over a closed list chooses nothing.
    event->ignore();
}

// ---------------------------------------------------------------- OptionButton

OptionButton* OptionButton::neighbour(bool forward) const
{
    // The focus chain is a ring, so the walk wraps round and ends with null when it comes back to
    // this button. With A, a disabled B and C, forward from A gives C, and from C gives A. Options
    // without a group count as sharing one.
    QWidget* widget = const_cast<OptionButton*>(this);
    for (;;) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (!widget || widget == this)
            return nullptr;
        auto* option = qobject_cast<OptionButton*>(widget);
        if (option && option->group() == group() && option->window() == window()
            && option->isVisibleTo(window()) && option->isEnabled())
            return option;
    }
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    bool forward;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        forward = true;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        forward = false;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    // Accepted even when there is no neighbour, so that an arrow key does not travel on to the
    // parent.
    event->accept();
    if (OptionButton* next = neighbour(forward)) {
        next->setFocus(Qt::TabFocusReason);
        // Moving also chooses: click() checks the option and emits its signals just as a mouse
        // click would.
        next->click();
    }
}

// ---------------------------------------------------------------- NavigationButton

NavigationButton::NavigationButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // In a dialog, Enter then presses this button while it has the focus.
    setAutoDefault(true);
}

void NavigationButton::setGraphicalFace(const QColor& colour)
{
    // The style sheet takes over the drawing of the button, so paintEvent() adds a focus frame of
    // its own when this is set.
    m_graphical = true;
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                 " border: 2px outset %2; padding: 2px 12px; }"
                                 "QPushButton:pressed { border-style: inset; }")
                      .arg(colour.name(), colour.darker(130).name()));
}

void NavigationButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!m_graphical || !hasFocus())
        return;
    QPainter painter(this);
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    // An outline reaches one pixel beyond its rectangle at the right and bottom, hence 5 there and
    // 4 on the other sides. On a button 100 wide it runs from 4 to 95 and leaves 4 pixels free on
    // both sides.
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
}

// ---------------------------------------------------------------- Image

Image::Image(const QPixmap& pixmap, QWidget* parent)
    : QWidget(parent)
    , m_pixmap(pixmap)
{
}

void Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the widget's whole area without keeping its proportions; whoever
    // sizes the widget has to see to those.
    painter.drawPixmap(rect(), m_pixmap);
}

// ---------------------------------------------------------------- Line

Line::Line(Slope slope, QWidget* parent)
    : QWidget(parent)
    , m_slope(slope)
{
    // A line can lie across other widgets without catching their clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The line has no parent, so the caller has to give it one or delete it. Its place is only
// recorded in m_span; the widget is not moved here.
Line* Line::between(QPoint from, QPoint to)
{
    Slope slope = Slope::Along;
    // The order of the two points does not matter, as swapping them flips both signs. From (10,
    // 50) to (40, 20) the product is 30 * -30, below 0, so the line goes up, as it does the other
    // way round.
    if (from.x() != to.x() && from.y() != to.y())
        slope = (to.x() - from.x()) * (to.y() - from.y()) > 0 ? Slope::Down : Slope::Up;
    auto* line = new Line(slope);
    // A level or upright line still gets a thickness of 1, since an empty rectangle would show
    // nothing.
    line->m_span = QRect(qMin(from.x(), to.x()), qMin(from.y(), to.y()), qMax(1, qAbs(to.x() - from.x())),
                         qMax(1, qAbs(to.y() - from.y())));
    return line;
}

void Line::makeRule(Qt::Orientation orientation)
{
    // A rule is straight whatever slope the line was made with, and the drawing tells its
    // direction from the longer side.
    m_slope = Slope::Along;
    // Its row or column gives it the room across; it asks for none.
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    const QRect r = rect();
    switch (m_slope) {
    case Slope::Along:
        // A filled strip one pixel thick rather than a drawn line: at a
        // fractional scale factor a line of a one-pixel box can fall between
        // the screen's pixels, a strip always covers at least one row of them.
        if (r.width() >= r.height())
            painter.fillRect(QRectF(0, 0, r.width(), 1), Qt::black);
        else
            painter.fillRect(QRectF(0, 0, 1, r.height()), Qt::black);
        break;
    case Slope::Down:
        painter.setRenderHint(QPainter::Antialiasing);
        // The corners of a QRect are its outermost pixels, so the slanted line ends inside the
        // widget.
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
    case Slope::Up:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawLine(r.bottomLeft(), r.topRight());
        break;
    }
}
