// A label of the screens keeps its measures and takes them its own way: its
// sizes and heights are those QLabel gives the same text in the same box,
// and they follow the text, the font and the box when these change.
#include "controls.h"
#include "registry.h"
#include "screen.h"
#include "textbook.h"

#include <QPainter>
#include <QtTest>

namespace {

// One row of the table that asQLabelMeasures runs through. shape() puts all of it but the name on
// a Label and on a QLabel alike, so a new property of the labels needs a field here and a setter
// call there.
struct Case {
    const char* what;
    QString text;
    Qt::TextFormat format;
    bool wrap;
    Qt::Alignment alignment;
    // Only a value above 0 is applied; at 0 the label keeps the free width it was made with.
    int fixedWidth;       // 0: none
    QMargins margins;
};

// Two font sizes on one line and a line break inside the paragraph, so that the height depends on
// which words share a line: a line holding the 12pt word is taller than one of 9.75pt text alone.
const QString rich = QStringLiteral(
    "<p style=\"margin:0; white-space:pre-wrap\"><span style=\"font-family:'MS Sans Serif'; font-size:9.75pt;"
    " font-weight:400; font-style:normal; color:#000000\">Іменник - це частина мови, що означає </span>"
    "<span style=\"font-family:'MS Sans Serif'; font-size:12pt; font-weight:700; font-style:italic;"
    " color:#c00000\">предмет</span><br/><span style=\"font-family:'MS Sans Serif'; font-size:9.75pt;"
    " font-weight:400; font-style:normal; color:#000000\">і відповідає на питання хто? що?</span></p>");

// One paragraph without a line break of its own: where its lines end is decided by the width
// alone.
const QString longText = QStringLiteral(
    "Інші відмінки, крім кличного, називають непрямими. У місцевому відмінку іменники вживаються тільки з "
    "прийменниками, а в решті непрямих відмінків - і з прийменниками, і без них.");

// followsChanges takes cases[3] by its position as its wrapping paragraph, so new rows belong
// after it, best at the end.
const QList<Case> cases = {
    {"one word", QStringLiteral("правильно"), Qt::PlainText, false, Qt::AlignLeft, 0, {}},
    {"right-aligned line", QStringLiteral("назви істот і неістот"), Qt::PlainText, false, Qt::AlignRight, 0, {}},
    {"two lines by hand", QStringLiteral("перший рядок\nдругий рядок"), Qt::PlainText, false, Qt::AlignLeft, 0, {}},
    {"wrapping paragraph", longText, Qt::PlainText, true, Qt::AlignLeft, 0, {}},
    {"wrapping, centred", longText, Qt::PlainText, true, Qt::AlignHCenter, 0, {}},
    {"wrapping, right", longText, Qt::PlainText, true, Qt::AlignRight, 0, {}},
    {"wrapping with a line break", QStringLiteral("Рід іменників:\nчоловічий, жіночий, середній і спільний"),
     Qt::PlainText, true, Qt::AlignLeft, 0, {}},
    {"wrapping in a fixed width", longText, Qt::PlainText, true, Qt::AlignLeft, 190, {}},
    {"wrapping with margins", longText, Qt::PlainText, true, Qt::AlignLeft, 0, {3, 2, 5, 1}},
    {"short wrapping text", QStringLiteral("сім"), Qt::PlainText, true, Qt::AlignLeft, 0, {}},
    {"wrapping line of middle length", QStringLiteral("Іменник означає предмет і відповідає"), Qt::PlainText, true,
     Qt::AlignLeft, 0, {}},
    {"wrapping line of some length", QStringLiteral("Іменник означає предмет і відповідає на питання хто? що?"),
     Qt::PlainText, true, Qt::AlignLeft, 0, {}},
    {"line with margins", QStringLiteral("назви істот"), Qt::PlainText, false, Qt::AlignLeft, 0, {3, 2, 5, 1}},
    {"rich, wrapping", rich, Qt::RichText, true, Qt::AlignLeft, 0, {}},
    {"rich, in a fixed width", rich, Qt::RichText, true, Qt::AlignLeft, 230, {}},
    {"rich, one line", rich, Qt::RichText, false, Qt::AlignLeft, 0, {}},
    {"rich, with margins", rich, Qt::RichText, true, Qt::AlignHCenter, 0, {2, 4, 1, 3}},
    {"mnemonic", QStringLiteral("&Далі"), Qt::PlainText, false, Qt::AlignLeft, 0, {}},
};

// A template, since the setters of QLabel are not virtual: each call is made on the type the label
// really has. followsChanges makes its changes through QLabel pointers instead, so both ways of
// setting a label are measured.
template <typename L>
void shape(L* label, const Case& c, const QFont& font)
{
    label->setFont(font);
    label->setTextFormat(c.format);
    label->setText(c.text);
    label->setWordWrap(c.wrap);
    // The cases name only the horizontal side; the top is added here for both labels.
    label->setAlignment(c.alignment | Qt::AlignTop);
    label->setContentsMargins(c.margins);
    // This sets the minimum and the maximum width together. mismatch() relies on the maximum, and
    // whoever frees the width again has to reset both.
    if (c.fixedWidth > 0)
        label->setFixedWidth(c.fixedWidth);
}

// Where a Label and a QLabel of the same text in the same box measure apart.
QString mismatch(const Label& label, const QLabel& reference)
{
    // The checks stop at the first measure that differs and name it; an empty string means that
    // all agree.
    if (label.sizeHint() != reference.sizeHint())
        return QStringLiteral("size hint");
    if (label.minimumSizeHint() != reference.minimumSizeHint())
        return QStringLiteral("minimum size hint");
    if (label.hasHeightForWidth() != reference.hasHeightForWidth())
        return QStringLiteral("height for width");
    // Both labels give the same answer by now, so one is enough to ask. Without height for width
    // there is nothing more to compare.
    if (!label.hasHeightForWidth())
        return {};
    // From no room at all, through widths that break the texts in different places, to one far
    // wider than the longest line.
    for (int width : {0, 1, 40, 97, 150, 223, 301, 460, 800, 2000}) {
        // The Label has to keep to its maximum width by itself, while the QLabel is asked for the
        // width already cut. With a fixed width of 190, the Label asked for 301 must give the
        // height QLabel has at 190. A label without a limit has QWIDGETSIZE_MAX here, and the
        // width passes unchanged.
        if (label.heightForWidth(width) != reference.heightForWidth(qMin(width, reference.maximumWidth())))
            return QStringLiteral("height at %1").arg(width);
    }
    return {};
}

// What a widget paints of itself, on white.
QImage painted(QWidget* widget)
{
    // The widget must have a size: an empty one gives a null image, on which nothing can be
    // painted. The caller checks this first.
    QImage image(widget->size(), QImage::Format_RGB32);
    // A new QImage holds whatever was in its memory, so without the fill two equal labels could
    // compare as different.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The empty flags leave out the window background and the children, which render() paints by
    // default. A label inside a screen and a reference without a parent can then be compared by
    // their own painting alone.
    widget->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

// The tests compare by mismatch() against a real QLabel rather than by fixed numbers, so they hold
// whatever fonts the machine has. The cases cover single settings, followsChanges the changes from
// one to another, and the last test the labels as the screens set them.
class TestMeasures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(*qApp); }

    void asQLabelMeasures_data()
    {
        // The row carries only the position in cases; the test looks the case up again.
        QTest::addColumn<int>("index");
        QTest::addColumn<QFont>("font");
        QFont sans(QStringLiteral("MS Sans Serif"));
        sans.setPointSizeF(9.75);
        QFont corsiva(QStringLiteral("Monotype Corsiva"));
        corsiva.setPointSizeF(12);
        corsiva.setBold(true);
        corsiva.setItalic(true);
        // Each case runs in a plain font and in a bold italic one: 18 cases give 36 rows. The
        // font's name at the end keeps the row names apart.
        for (int i = 0; i < cases.size(); ++i) {
            QTest::addRow("%s, sans", cases[i].what) << i << sans;
            QTest::addRow("%s, corsiva", cases[i].what) << i << corsiva;
        }
    }

    void asQLabelMeasures()
    {
        QFETCH(int, index);
        QFETCH(QFont, font);
        const Case& c = cases[index];
        // The host owns both labels and the buddy and deletes them at the end. It is never shown,
        // so the measures must be right without a window or a layout.
        QWidget host;
        auto* label = new Label(&host);
        auto* reference = new QLabel(&host);
        shape(label, c, font);
        shape(reference, c, font);
        // QLabel reads "&" as the mark of a mnemonic only when it has a buddy; otherwise the
        // character is shown and takes up width. Both labels get the buddy before either is
        // measured.
        if (c.text.contains(QLatin1Char('&'))) {
            auto* buddy = new QWidget(&host);
            label->setBuddy(buddy);
            reference->setBuddy(buddy);
        }
        // Compared with an empty string rather than tested for truth, so that a failure prints
        // which measure was off.
        QCOMPARE(mismatch(*label, *reference), QString());
        // Measured twice, the same.
        QCOMPARE(mismatch(*label, *reference), QString());
    }

    void followsChanges()
    {
        QWidget host;
        auto* label = new Label(&host);
        auto* reference = new QLabel(&host);
        const Case& c = cases[3];   // a wrapping paragraph
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(9.75);
        shape(label, c, font);
        shape(reference, c, font);
        // Asking here also makes the label measure once before the first change, so measures kept
        // too long would show up below.
        const QSize before = label->sizeHint();
        const int heightBefore = label->heightForWidth(200);

        // Measures once more after each change, as QLabel does.
        for (QLabel* l : {static_cast<QLabel*>(label), reference})
            l->setText(c.text + c.text);
        QCOMPARE(mismatch(*label, *reference), QString());
        // Twice the text must be taller at the same width; this makes sure that the change really
        // altered what is measured.
        QVERIFY(label->heightForWidth(200) > heightBefore);

        font.setPointSizeF(14);
        for (QLabel* l : {static_cast<QLabel*>(label), reference})
            l->setFont(font);
        QCOMPARE(mismatch(*label, *reference), QString());

        // The limit comes after the label has measured without one: the greater widths mismatch()
        // asks for must now count as 120.
        for (QLabel* l : {static_cast<QLabel*>(label), reference}) {
            l->setFixedWidth(120);
            l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        }
        QCOMPARE(mismatch(*label, *reference), QString());

        for (QLabel* l : {static_cast<QLabel*>(label), reference}) {
            // Undoes setFixedWidth(120), which set both limits; resetting only one would leave the
            // width bound on that side.
            l->setMinimumWidth(0);
            l->setMaximumWidth(QWIDGETSIZE_MAX);
            l->setWordWrap(false);
            l->setText(c.text);
            // The family alone: the point size is left unset and no longer the 14 of the step
            // before.
            l->setFont(QFont(QStringLiteral("MS Sans Serif")));
        }
        QCOMPARE(mismatch(*label, *reference), QString());
        // The text and the family are those of the start, but without wrapping the paragraph is
        // one long line, so the hint cannot be the old one.
        QVERIFY(label->sizeHint() != before);

        // Rich text in place of plain, and back.
        for (QLabel* l : {static_cast<QLabel*>(label), reference}) {
            l->setWordWrap(true);
            l->setTextFormat(Qt::RichText);
            l->setText(rich);
        }
        QCOMPARE(mismatch(*label, *reference), QString());
        // The format changes first, while the label still holds the marked-up text; what counts is
        // the state after both calls.
        for (QLabel* l : {static_cast<QLabel*>(label), reference}) {
            l->setTextFormat(Qt::PlainText);
            l->setText(longText);
        }
        QCOMPARE(mismatch(*label, *reference), QString());
    }

    void sharedTextsMeasureAlike()
    {
        // Labels of one text and font measure alike, those of another font apart.
        QWidget host;
        QFont small(QStringLiteral("MS Sans Serif"));
        small.setPointSizeF(9.75);
        QFont large = small;
        large.setPointSizeF(12);
        large.setBold(true);
        // Done before the labels are made, so that measures shared by labels of earlier tests play
        // no part.
        Label::forgetSharedMeasures();
        auto* first = new Label(QStringLiteral("неправильно"), &host);
        auto* second = new Label(QStringLiteral("неправильно"), &host);
        auto* third = new Label(QStringLiteral("неправильно"), &host);
        auto* reference = new QLabel(QStringLiteral("неправильно"), &host);
        first->setFont(small);
        second->setFont(small);
        third->setFont(large);
        reference->setFont(large);
        // The small labels are measured before the large one on purpose: if the text alone decided
        // which measures are shared, the third label would now get theirs.
        QCOMPARE(first->sizeHint(), second->sizeHint());
        QCOMPARE(mismatch(*third, *reference), QString());
        // Makes sure the two fonts really differ in width here; otherwise the checks above would
        // pass without telling them apart.
        QVERIFY(third->sizeHint().width() > first->sizeHint().width());
    }

    void screensLabelsMeasureAndPaintAsQLabel()
    {
        // Every label of every screen against a QLabel set up as it is: the
        // same sizes, and the same pixels painted.
        ScreenRegistry registry(textbookCatalogue());
        for (const QString& name : registry.catalogue().names()) {
            registry.show(name);
            Screen* screen = registry.live(name);
            QVERIFY2(screen, qPrintable(name));
            // A screen has to be exposed and laid out before its labels have their final sizes,
            // which the painting below uses.
            QVERIFY2(QTest::qWaitForWindowExposed(screen) && QTest::qWaitFor([screen] { return screen->isLaidOut(); }),
                     qPrintable(name));
            for (Label* label : screen->findChildren<Label*>()) {
                // The reference has no parent to inherit from, so everything that bears on its
                // size or its look is copied by hand. A property the screens begin to use on their
                // labels has to be added to this list.
                QLabel reference;
                reference.setFont(label->font());
                reference.setPalette(label->palette());
                reference.setForegroundRole(label->foregroundRole());
                reference.setBackgroundRole(label->backgroundRole());
                reference.setAutoFillBackground(label->autoFillBackground());
                reference.setTextFormat(label->textFormat());
                reference.setText(label->text());
                reference.setWordWrap(label->wordWrap());
                reference.setAlignment(label->alignment());
                reference.setMargin(label->margin());
                reference.setIndent(label->indent());
                reference.setContentsMargins(label->contentsMargins());
                reference.setMinimumSize(label->minimumSize());
                // mismatch() reads this maximum, so it has to be copied before the comparison.
                reference.setMaximumSize(label->maximumSize());
                // After the text, as in asQLabelMeasures; a text with "&" measures differently
                // with a buddy and without.
                reference.setBuddy(label->buddy());
                const QString where = name + QLatin1Char('/') + label->objectName() + QLatin1Char(' ')
                                      + label->text().left(60);
                QVERIFY2(mismatch(*label, reference).isEmpty(), qPrintable(where + QLatin1String(": ") + mismatch(*label, reference)));
                // An empty label has no pixels to compare, and painted() needs a size.
                if (!label->size().isEmpty()) {
                    reference.resize(label->size());
                    QVERIFY2(painted(label) == painted(&reference), qPrintable(where + QLatin1String(": pixels")));
                }
            }
            registry.hide(name);
        }
    }
};

// Makes the main function with its QApplication. The moc file is included below because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMeasures)
#include "tst_measures.moc"
