/*
 * Measures and paints a QLabel's text from layouts kept between calls, falling back to QLabel
 * where they do not apply. Size queries and painting first call checkMeasures(), which drops
 * whatever was taken from older inputs; the helpers then read m_inputs, not the live properties.
 * The text next goes one of three ways: rich, plain and wrapping, or plain on unbroken lines.
 * Layouts are built on demand and can be released and rebuilt, while rich text sizes last until
 * the inputs change. Unwrapped plain texts also share their measures through one static table.
 */
#include "label.h"

#include "textmeasure.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <cmath>

using namespace textmeasure;

void Label::forgetSharedMeasures()
{
    // Labels that already hold a shared layout keep it alive through their own pointer; only the
    // table is emptied.
    sharedMeasures().clear();
}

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
    // QLabel reads an ampersand as a shortcut mark only when there is a buddy, so without one the
    // text stays eligible for the layouts here.
    in.shortcut = buddy() && in.text.contains(QLatin1Char('&'));
    in.style = style();
    return in;
}

// Must run before any helper that reads m_inputs. It compares a full snapshot instead of relying
// on setters, so a change of font or style is noticed at the next measure or paint. m_paragraph is
// not dropped here; richMeasure() checks it against the text itself.
void Label::checkMeasures() const
{
    Inputs now = inputs();
    if (now == m_inputs)
        return;
    m_inputs = std::move(now);
    m_document.reset();
    m_documentSizes.clear();
    m_paintsDocument = false;
    m_wrap.reset();
    m_unwrapped.reset();
    m_rich.reset();
    m_richTried = false;
}

// Defined here because the header only declares QTextDocument, and the unique_ptr needs the
// complete type to delete it.
Label::~Label() = default;

bool Label::measuresWrappedText() const
{
    const Inputs& in = m_inputs;
    // Markdown counts neither as plain here nor as rich in measuresRichText(), so QLabel handles
    // it.
    const bool plain = in.format == Qt::PlainText || (in.format == Qt::AutoText && !Qt::mightBeRichText(in.text));
    // Centring moves the text but does not change its size, so it is left out for measuring;
    // paintEvent() passes the full alignment when drawing. wrapMeasure() must build with the same
    // flags that are tested here.
    const int flags = int(in.alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap | Qt::TextExpandTabs;
    return plain && in.wrap && in.margin == 0 && in.indent <= 0 && in.frame == 0 && !in.shortcut
           && WrapMeasure::serves(in.text, in.font, flags) && layoutDirection() == Qt::LeftToRight;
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
    // A minimum width also turns the "no width" value -1 into a real one: with a minimum of 120,
    // -1 becomes 120 and the search for a good width below is skipped.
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
    const bool rich = in.format == Qt::RichText || (in.format == Qt::AutoText && Qt::mightBeRichText(in.text));
    return rich && in.margin == 0 && in.indent <= 0 && in.frame == 0 && !in.shortcut;
}

// Built on first use and owned by the label; the pointer is good only until m_document is reset.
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
        // Done after the HTML is read, on the frame that holds it. With a margin left on the root
        // frame the sizes would be too large, and RichMeasure::serves() would turn the document
        // down.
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
    // Without wrapping, lines end only where the text itself breaks them.
    option.setWrapMode(m_inputs.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    return option;
}

void Label::setParagraph(const QString& markup, const QString& text, const QList<QTextLayout::FormatRange>& formats)
{
    // The markup is stored as a key: if setText() later gives the label another text, the
    // paragraph no longer matches and richMeasure() ignores it.
    m_paragraph = Paragraph{markup, text, formats};
    setTextFormat(Qt::RichText);
    setText(markup);
}

RichMeasure* Label::richMeasure() const
{
    // The attempt is made once per set of inputs, and a null result is remembered too, so a text
    // of several paragraphs is not examined again for each width.
    if (!m_richTried) {
        m_richTried = true;
        // A known paragraph skips the HTML parser altogether; otherwise the document is built to
        // find out whether it is simple enough.
        if (m_paragraph && m_paragraph->markup == m_inputs.text && RichMeasure::serves(m_paragraph->text)) {
            m_rich = std::make_shared<RichMeasure>(m_paragraph->text, m_paragraph->formats, textOption(), m_inputs.font);
        } else if (RichMeasure::serves(*document())) {
            m_rich = std::make_shared<RichMeasure>(*document(), m_inputs.font);
            // The measure has taken its own text, formats and options, so the document has served
            // its purpose. If it was turned down, it stays for documentSize() to lay out.
            m_document.reset();
        }
    }
    return m_rich.get();
}

// A width of 0 or more is a real text width, -1 means no width, and -2 means adjusted to the text.
// The lookup comes first so that a size already known needs no layout, even after
// releaseLayouts().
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
    const QSize contents(in.contents.left() + in.contents.right(), in.contents.top() + in.contents.bottom());
    QSizeF size;
    // Contents margins come off before the lookup: a width of 200 with 5 on either side asks for
    // 190. Text that does not wrap has one size, whatever width was passed.
    if (in.wrap)
        size = documentSize(width >= 0 ? qMax(width - contents.width(), 0) : -2);
    else
        size = documentSize(-1);
    // Rounded up so that a fraction of a pixel is not cut off: 41.2 becomes 42.
    const QSize box(int(std::ceil(size.width())), int(std::ceil(size.height())));
    return (box + contents).expandedTo(in.minimum);
}

void Label::releaseMeasuring()
{
    // A rich text of several paragraphs is painted from its document.
    if (!m_paintsDocument)
        m_document.reset();
}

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
            // Keeps releaseMeasuring() from dropping a document that the next paint needs.
            m_paintsDocument = true;
            // Measuring may have left the document at another width. Setting the width lays it out
            // again, so that is done only when it differs.
            if (text->textWidth() != box.width())
                text->setTextWidth(box.width());
        }
        qreal top = 0;
        if (m_inputs.alignment & (Qt::AlignVCenter | Qt::AlignBottom)) {
            const qreal height = rich ? rich->size(box.width()).height() : text->documentLayout()->documentSize().height();
            // In a box 100 high, a text 40 high starts at 30 when centred and at 60 when at the
            // bottom. A text taller than the box starts at 0, so its beginning stays in view.
            top = (m_inputs.alignment & Qt::AlignVCenter) ? qMax((box.height() - height) / 2, qreal(0))
                                                          : qMax(box.height() - height, qreal(0));
        }
        const QRect area = QRectF(box.x(), box.y() + top, box.width(), box.height()).toAlignedRect();
        QStyleOption option;
        option.initFrom(this);
        QPalette palette = option.palette;
        // The text is drawn in the Text colour, while a label's colour belongs to its foreground
        // role, so that colour is copied over. A disabled label keeps the palette's own Text
        // colour.
        if (foregroundRole() != QPalette::Text && isEnabled())
            palette.setColor(QPalette::Text, palette.color(foregroundRole()));
        QPainter painter(this);
        // Both ways of drawing below start from the painter's origin, so the origin is moved to
        // the text's corner.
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
    } else if (unwrappedPlainText()) {
        // Null if the text has not been measured since its layout was dropped, or if WrapMeasure
        // does not serve it; QLabel then paints it.
        lines = m_unwrapped.get();
    }
    // Disabled plain text is left to QLabel, which draws it through the style.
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

void Label::releaseLayouts()
{
    m_document.reset();
    m_wrap.reset();
    m_unwrapped.reset();
    m_rich.reset();
    // Cleared along with the layout; otherwise richMeasure() would return null for a text it can
    // serve.
    m_richTried = false;
}

bool Label::unwrappedPlainText() const
{
    const Inputs& in = m_inputs;
    const bool plain = in.format == Qt::PlainText || (in.format == Qt::AutoText && !Qt::mightBeRichText(in.text));
    return plain && !in.wrap && in.margin == 0 && in.indent <= 0 && in.frame == 0 && !in.shortcut;
}

QSize Label::unwrappedSize() const
{
    // As QLabel measures it: the text in a box 2000 pixels wide (its own
    // width when it cannot wrap), with neither margin nor indent here.
    const Inputs& in = m_inputs;
    // Neither the wrap flag nor the label's own margins and minimum size go into the key; the
    // margins and minimum are applied to the shared box at the end.
    const int flags = int(in.alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const TextKey key{in.font, flags, in.text};
    auto& shared = sharedMeasures();
    auto known = shared.constFind(key);
    if (known == shared.cend()) {
        const int width = 2000 - (in.contents.left() + in.contents.right());
        SharedMeasure measure;
        if (WrapMeasure::serves(in.text, in.font, flags) && layoutDirection() == Qt::LeftToRight) {
            // Kept, so that the labels of the text are painted from it too.
            measure.layout = std::make_shared<WrapMeasure>(in.text, in.font, flags);
            measure.box = measure.layout->boundingRect(width);
        } else {
            // Such a text still shares its box, but with a null layout, so its labels are painted
            // by QLabel.
            measure.box = fontMetrics().boundingRect(0, 0, width, 2000, flags, in.text);
        }
        known = shared.insert(key, measure);
    }
    // Taken on every call, which also restores the layout after releaseLayouts().
    m_unwrapped = known->layout;
    return (known->box.size() + QSize(in.contents.left() + in.contents.right(), in.contents.top() + in.contents.bottom()))
        .expandedTo(in.minimum);
}

QSize Label::minimumSizeHint() const
{
    // Polishing can change the font or margins, so it has to come before the inputs are compared.
    ensurePolished();
    checkMeasures();
    if (measuresRichText()) {
        // As QLabel has it: at least the width of its longest word and the
        // height of its text on one line, and no more than the size it takes.
        const QSize least(richSizeForWidth(0).width(), richSizeForWidth(QWIDGETSIZE_MAX).height());
        return {least.width(), qMin(least.height(), richSizeForWidth(-1).height())};
    }
    if (measuresWrappedText()) {
        // The same rule as for rich text, taken from the wrapped lines.
        const QSize least(wrappedSizeForWidth(0).width(), wrappedSizeForWidth(QWIDGETSIZE_MAX).height());
        return {least.width(), qMin(least.height(), wrappedSizeForWidth(-1).height())};
    }
    if (unwrappedPlainText())
        return unwrappedSize();
    return QLabel::minimumSizeHint();
}

QSize Label::sizeHint() const
{
    ensurePolished();
    checkMeasures();
    if (measuresRichText())
        return richSizeForWidth(-1);
    if (measuresWrappedText())
        return wrappedSizeForWidth(-1);
    if (unwrappedPlainText())
        return unwrappedSize();
    return QLabel::sizeHint();
}

int Label::heightForWidth(int width) const
{
    // A label never gets wider than its maximum, so a larger offer would give too small a height.
    width = qMin(width, maximumWidth());
    checkMeasures();
    if (measuresRichText())
        return richSizeForWidth(width).height();
    if (measuresWrappedText())
        return wrappedSizeForWidth(width).height();
    return QLabel::heightForWidth(width);
}

QString spokenText(const QLabel* label)
{
    // Text in plain format is read as written, tags included. Otherwise markup is stripped if the
    // text looks like any. Simplifying then trims the ends and joins runs of blanks and line
    // breaks into one space.
    const QString text = label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())
                             ? label->text()
                             : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return text.simplified();
}
