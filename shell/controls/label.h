// The label of the textbook's screens, and the label of a fixed box.
#pragma once

#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

// A label of a screen: its text wraps inside the label's own box, so a label
// of a fixed width is as tall as its text needs at that width, whatever room
// its layout offers.
//
// Measuring a text lays it out anew each time, and a label is measured at
// several widths while a screen is laid out. Where it can, a Label shapes its
// text once, breaks it into lines for each width it is asked about, and
// paints it from the lines of its own width, exactly as QLabel would measure
// and paint it: a plain text, and a rich text of one paragraph; a rich text
// of several paragraphs is laid out on a document of its own, once for each
// width, and painted from it. A plain text that does not wrap is measured
// once for all the labels of a screen that show it in the same font (the
// verdict labels of a page), and they are painted from its one layout. What
// the text was laid out on is kept while its text, font, format and box stay
// the same, until the label lets go of it.
class QTextDocument;
class WrapMeasure;
class RichMeasure;

class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    ~Label() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

    // Shows a rich text of one paragraph whose text and formats are known
    // already: the label keeps the markup as its text, and lays out and paints
    // the paragraph without reading it back from the markup.
    void setParagraph(const QString& markup, const QString& text, const QList<QTextLayout::FormatRange>& formats);

    // The measures shared between labels hold for the screen being built.
    static void forgetSharedMeasures();
    // Lets go of a document that the label's text was laid out on to measure
    // it and is not painted from; the layouts that its text is painted from
    // stay, and so do a rich text's sizes.
    void releaseMeasuring();
    // Lets go of the layouts too, as a hidden screen's labels do: a rich
    // text's sizes stay, and the text is laid out again when it is next
    // measured or painted.
    void releaseLayouts();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What a label's measures depend on.
    struct Inputs {
        QString text;
        QFont font;
        Qt::TextFormat format = Qt::AutoText;
        Qt::Alignment alignment;
        bool wrap = false;
        int margin = 0;
        int indent = 0;
        int frame = 0;
        QMargins contents;
        QSize minimum;
        QSize maximum;
        QSizePolicy policy;
        bool shortcut = false;
        const QStyle* style = nullptr;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;
    // Forgets the measures where what they depend on has changed.
    void checkMeasures() const;
    // The size of a plain text that does not wrap: the same at every width.
    QSize unwrappedSize() const;
    // Whether the text is plain and does not wrap, and the label has no margin, indent, frame or shortcut.
    bool unwrappedPlainText() const;
    // Whether rich text is measured here, as QLabel would measure it: a text
    // of one paragraph on a layout of its own, shaped once for every width
    // and painted from, any other on a text document of the label's own
    // that is laid out once per width and painted from.
    bool measuresRichText() const;
    // The layout of a rich text of one paragraph, null for any other.
    RichMeasure* richMeasure() const;
    QSize richSizeForWidth(int width) const;
    QSizeF documentSize(int textWidth) const;
    QTextDocument* document() const;
    QTextOption textOption() const;
    // Whether a plain text that wraps is measured here, as QLabel would
    // measure it, on a layout of its text shaped once for every width.
    bool measuresWrappedText() const;
    QSize wrappedSizeForWidth(int width) const;
    void wrapMeasure() const;

    mutable Inputs m_inputs;
    // The rich text's document and its sizes by text width (-2: adjusted to its text).
    mutable std::unique_ptr<QTextDocument> m_document;
    // Whether the label paints its document (a rich text of several paragraphs).
    mutable bool m_paintsDocument = false;
    mutable std::vector<std::pair<int, QSizeF>> m_documentSizes;
    mutable std::shared_ptr<WrapMeasure> m_wrap;
    mutable std::shared_ptr<RichMeasure> m_rich;
    // The lines of a text that does not wrap, shared by the labels that show it.
    mutable std::shared_ptr<WrapMeasure> m_unwrapped;
    mutable bool m_richTried = false;
    struct Paragraph {
        QString markup;
        QString text;
        QList<QTextLayout::FormatRange> formats;
    };
    std::optional<Paragraph> m_paragraph;
};

// The text a label shows, as it reads aloud: plain, its blanks simplified.
QString spokenText(const QLabel* label);

// A label of a fixed box that shows only what of its text fits.
class FixedSizeLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;
};
