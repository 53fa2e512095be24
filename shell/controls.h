// The controls of the textbook's screens, where Qt's own need a little more.
#pragma once

#include <QCheckBox>

#include <array>
#include <memory>
#include <vector>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>

#include <optional>

// A label of a screen: its text wraps inside the label's own box, so a label
// of a fixed width is as tall as its text needs at that width, whatever room
// its layout offers.
//
// Measuring a text lays it out anew each time, and layouts ask a label for
// its sizes many times over while a screen is laid out; QLabel forgets its
// answers whenever it is touched (a buddy set, a style polished) though
// nothing it measures has changed. A Label keeps its sizes and its last few
// heights for as long as its text, font, format and box stay the same, and a
// text that does not wrap is measured once for all the labels of a screen
// that show it in the same font (the verdict labels of a page).
//
// Where it can, a Label shapes its text once, breaks it into lines for each
// width it is asked about, and paints it from the lines of its own width,
// exactly as QLabel would measure and paint it: a plain text, and a rich text
// of one paragraph.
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
    // Lets go of what the label's text was laid out on to measure it; its
    // measures stay, and so does the layout that its text is painted from.
    void releaseMeasuring();
    // Lets go of the layouts too, as a hidden screen's labels do: the
    // measures stay, and the text is laid out again when it is next painted.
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
    // The sizes of a plain text that does not wrap: the same at every width.
    bool measureUnwrapped() const;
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

    struct Measure {
        int width;
        int height;
    };
    mutable Inputs m_inputs;
    mutable bool m_hintsKnown = false;
    mutable QSize m_hint;
    mutable QSize m_minimumHint;
    mutable std::array<Measure, 4> m_measures{};
    mutable int m_measureCount = 0;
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

// A label of a fixed box that shows only what of its text fits.
class FixedSizeLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;
};

// A label that reports a click on it (word-pick words, link labels).
class ClickableLabel : public Label {
    Q_OBJECT
public:
    using Label::Label;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A clickable label in dark blue that shows another screen.
class LinkLabel : public ClickableLabel {
    Q_OBJECT
public:
    using ClickableLabel::ClickableLabel;
};

// A label with "правильно" or "неправильно". Hidden, it keeps its place, so
// that nothing on the page moves when a verdict appears.
class VerdictLabel : public Label {
    Q_OBJECT
public:
    explicit VerdictLabel(const QString& text, QWidget* parent = nullptr);
};

// A proverb or saying that a right answer reveals; it keeps its place too.
class RewardSaying : public Label {
    Q_OBJECT
public:
    explicit RewardSaying(const QString& text, QWidget* parent = nullptr);
};

// Verdict labels on one spot, one in front of another.
class VerdictStack : public QWidget {
    Q_OBJECT
public:
    explicit VerdictStack(QWidget* parent = nullptr);
    void add(VerdictLabel* label);
};

// The "правильно" and "неправильно" labels of one item on one spot.
class VerdictPair : public VerdictStack {
    Q_OBJECT
public:
    using VerdictStack::VerdictStack;
};

// A check box whose caption wraps within the box's width, the indicator at
// the left of its first line. A click anywhere on it, caption included, ticks it.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // Where the caption stands within a box of that width.
    QRect captionRect(int width) const;

    // The caption's heights by width, kept while its text, font and style stay.
    struct Measures {
        QString text;
        QFont font;
        const QStyle* style = nullptr;
        std::vector<std::pair<int, int>> heights;
        std::shared_ptr<WrapMeasure> wrap;
    };
    mutable Measures m_measures;
};

// An editable drop-down list whose choice is made from its list only.
//
// QComboBox also takes a typed text that equals an entry as a choice, when the
// pupil presses Enter or leaves the field; here typing never chooses anything.
// picked() comes when an entry is taken from the opened list, or the arrow
// keys move the choice.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent = nullptr);
    void setEntries(const QStringList& entries);

signals:
    void picked(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_fromTextField = false;
};

// An option button of a screen's one option group. The arrow keys move the
// dot to the neighbouring visible, enabled option in keyboard order.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A click anywhere in the option's box chooses it, not only on its caption.
    bool hitButton(const QPoint& pos) const override;

private:
    OptionButton* neighbour(bool forward) const;
};

// A navigation button. Enter presses it while it has the focus, as Space does.
// A graphical button is drawn flat in its own colour and marks the focus
// with a dotted outline in its text colour.
class NavigationButton : public QPushButton {
    Q_OBJECT
public:
    explicit NavigationButton(const QString& caption, QWidget* parent = nullptr);
    void setGraphicalFace(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_graphical = false;
};

// A picture stretched to the control's size.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(const QPixmap& pixmap, QWidget* parent = nullptr);
    const QPixmap& pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
};

// A straight black line one pixel wide from one corner of the control's box
// to the other (or along it, where the box is one pixel thin).
class Line : public QWidget {
    Q_OBJECT
public:
    enum class Slope { Along, Down, Up };
    explicit Line(Slope slope = Slope::Along, QWidget* parent = nullptr);

    // The line between two points, in pixels: its slope, and as its box the
    // box of the two ends, at least one pixel thick.
    static Line* between(QPoint from, QPoint to);
    // Where its box stands, by the coordinates its ends were given in.
    QRect span() const { return m_span; }
    // A rule of one pixel across the room of its row or column.
    void makeRule(Qt::Orientation orientation);

    QSize sizeHint() const override { return m_span.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Slope m_slope;
    QRect m_span{0, 0, 1, 1};
};
