// How a label measures and paints its text: a text shaped once, broken into
// lines for every width it is measured at, and painted from those lines.
// Breaking a shaped text into lines again is the one step below Qt's public
// API (qtinternals.h); everything else here is QTextLayout's own.
#pragma once

#include "qtinternals.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

class WrapMeasure;

namespace textmeasure {

// A text measured in a font with the given flags, as QFontMetrics::boundingRect gives it.
struct TextKey {
    QFont font;
    int flags;
    QString text;
    bool operator==(const TextKey&) const = default;
};

inline size_t qHash(const TextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.flags, key.text);
}

// A text's box, and the layout it was measured on where it is one that a
// WrapMeasure lays out (see below).
struct SharedMeasure {
    QRect box;
    std::shared_ptr<WrapMeasure> layout;
};

inline QHash<TextKey, SharedMeasure>& sharedMeasures()
{
    static QHash<TextKey, SharedMeasure> measures;
    return measures;
}

} // namespace textmeasure

// The box that QFontMetrics::boundingRect gives a plain text, in a box of a
// given width, for any number of widths: the text is shaped once, and a text
// that wraps is only broken into lines anew for each width (one that does not
// wrap has the same lines at every width).
class WrapMeasure {
public:
    WrapMeasure(const QString& text, const QFont& font, int flags)
        : m_text(text)
        , m_flags(flags)
        , m_metrics(font)
        , m_layout(m_text, font)
    {
        m_text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        m_layout.setText(m_text);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment((flags & Qt::AlignJustify) ? Qt::AlignJustify : Qt::AlignLeft);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
    }

    // Whether the text is one that this measures and paints as QFontMetrics
    // and QPainter would: left to right (a right-aligned line then has no
    // spaces to leave out at its left), in a font drawn without lines
    // (QPainter draws a line's underline, overline and strike-out after its text).
    static bool serves(const QString& text, const QFont& font, int flags)
    {
        if (font.underline() || font.overline() || font.strikeOut())
            return false;
        if (flags & (Qt::TextWrapAnywhere | Qt::TextJustificationForced | Qt::AlignJustify | Qt::TextSingleLine))
            return false;
        for (const QChar c : text) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('&') || c == QLatin1Char('\r') || c == QChar(0x9c))
                return false;
        }
        return !text.isEmpty();
    }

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
        if (m_flags & Qt::AlignBottom)
            yoff = r.height() - m_height;
        if (m_flags & Qt::AlignRight)
            xoff = r.width() - m_width;
        const QRect box = QRectF(r.x() + xoff, r.y() + yoff, m_width, m_height).toAlignedRect();
        m_known.emplace_back(boxWidth, box);
        return box;
    }

    // Paints the text in the box as QPainter::drawText paints it there.
    void draw(QPainter* painter, const QRect& r, int flags)
    {
        breakLines(r.width());
        const bool dontClip = flags & Qt::TextDontClip;
        // drawText lays out lines until they fill the box, and no more.
        int drawn = 0;
        qreal height = 0;
        qreal width = 0;
        while (drawn < m_layout.lineCount()) {
            const QTextLine line = m_layout.lineAt(drawn);
            height = line.y() + line.ascent() + line.descent();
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
        if (flags & Qt::AlignRight)
            xoff = r.width() - width;
        else if (flags & Qt::AlignHCenter)
            xoff = (r.width() - width) / 2;
        const bool clip = !dontClip && !QRectF(r).contains(QRectF(r.x() + xoff, r.y() + yoff, width, height));
        if (clip) {
            painter->save();
            painter->setClipRect(r, Qt::IntersectClip);
        }
        for (int i = 0; i < drawn; ++i) {
            const QTextLine line = m_layout.lineAt(i);
            const qreal advance = line.horizontalAdvance();
            xoff = 0;
            if (flags & Qt::AlignRight)
                xoff = r.width() - advance;
            else if (flags & Qt::AlignHCenter)
                xoff = (r.width() - advance) / 2;
            line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
        }
        if (clip)
            painter->restore();
    }

private:
    // Breaks the text into lines for a box of that width, as QPainter does.
    void breakLines(int boxWidth)
    {
        if (m_shaped && (m_linesWidth == boxWidth || !(m_flags & Qt::TextWordWrap)))
            return;
        beginLines(m_layout, m_shaped);
        m_shaped = true;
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
            height += line.ascent() + line.descent();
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
    int m_linesWidth = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    std::vector<std::pair<int, QRect>> m_known;
};

// The sizes that a text document gives a rich text of one paragraph, laid
// out as a label lays out its text, for any number of widths: the paragraph
// is shaped once and only broken into lines anew for each width. A label
// paints its text from it too, so that its text is never laid out twice.
class RichMeasure {
public:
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
        if (document.blockCount() != 1 || !document.rootFrame()->childFrames().isEmpty())
            return false;
        const QTextFrameFormat frame = document.rootFrame()->frameFormat();
        if (frame.topMargin() != 0 || frame.bottomMargin() != 0 || frame.leftMargin() != 0 || frame.rightMargin() != 0
            || frame.border() != 0 || frame.padding() != 0)
            return false;
        const QTextBlock block = document.firstBlock();
        const QTextBlockFormat format = block.blockFormat();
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
        layOut(textWidth);
        return {textWidth < 0 ? m_contents : qMax(textWidth, m_contents), m_height};
    }

    // The document's size as adjusting it to its text leaves it.
    QSizeF adjustedSize()
    {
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
        if (m_laidOut && m_width == textWidth)
            return;
        QTextOption option = m_option;
        if (textWidth < 0)
            option.setWrapMode(QTextOption::ManualWrap);
        m_layout.setTextOption(option);
        beginLines(m_layout, m_laidOut);
        // Without a width, the widest line a layout takes.
        const qreal lineWidth = textWidth < 0 ? qreal(INT_MAX / 256) : textWidth;
        qreal y = 0;
        qreal contents = 0;
        for (;;) {
            QTextLine line = m_layout.createLine();
            if (!line.isValid())
                break;
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            // A word wider than the line takes the width it needs.
            if (line.naturalTextWidth() > lineWidth)
                line.setLineWidth(line.naturalTextWidth());
            line.setPosition(QPointF(0, y));
            y += qCeil(line.ascent() + line.descent() + line.leading());
            contents = qMax(contents, line.x() + line.naturalTextWidth());
        }
        m_layout.endLayout();
        m_laidOut = true;
        m_width = textWidth;
        m_contents = contents;
        m_height = y;
    }

    QFont m_font;
    QTextLayout m_layout;
    QTextOption m_option;
    bool m_laidOut = false;
    qreal m_width = 0;
    qreal m_contents = 0;
    qreal m_height = 0;
};
