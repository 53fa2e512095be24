// The lessons on the first and the second declension and their exercise
// pages: the ways onto and off the four pages, the texts kept as they stand,
// the words with labels of their own, the toggling boxes, the typed rows,
// the reward saying without a pair, the option rows of one group, the codes
// with their worked example and the pairs under their boxes.
#include "support.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

using namespace support;
using State = ScreenRegistry::State;

namespace {

// Expected text of the label p1 on II_v_vpr. It is compared character for character in
// theSayingWithoutAPair, so a change of wording or punctuation on the page has to be made here as
// well.
const QString saying = QStringLiteral("Людський розум не глек для рідини, а вогонь.");

// The text of a label as it reads, its runs joined.
QString reading(QLabel* label)
{
    // Only a label set explicitly to Qt::RichText is parsed. Others, those left on automatic
    // detection included, return their raw text, so double blanks and line feeds in it survive for
    // the exact comparisons further down.
    if (label->textFormat() != Qt::RichText)
        return label->text();
    // A round trip through a document strips the markup and joins the runs, so a phrase that is
    // half bold and half italic can still be searched as one string. Paragraph and line breaks
    // come out as line feeds, which theCipherInstruction relies on.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The label that reads so (a lesson text, plain or in runs), or none.
QLabel* labelReading(QWidget* screen, const QString& text)
{
    // The search covers hidden labels too, since findChildren ignores visibility. A match means
    // that the label contains the text, so callers that need the whole label to read so compare
    // text() again afterwards, as promptsOfI_v_vpr does. With no match the result is null, and
    // callers have to verify it before use.
    QLabel* found = nullptr;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (reading(label).contains(text))
            found = found ? nullptr : label;
    }
    return found;
}

// Gives the top left corner of a widget in the coordinates of another. mapTo needs the second
// widget to be an ancestor of the first, so pass the page or an enclosing frame, never a sibling.
QPoint where(QWidget* widget, QWidget* in) { return widget->mapTo(in, QPoint()); }
// Height is halved in whole pixels: a label 17 high at y 100 has its middle at 108. Controls of
// different heights on one row can therefore differ by a pixel or so, and most row comparisons
// below allow a difference under 4.
int middle(QWidget* widget, QWidget* in) { return where(widget, in).y() + widget->height() / 2; }

} // namespace

class TestFirstSecond : public Pages {
    Q_OBJECT

    // A page as the pupil reaches it: the sub-page from its link on the
    // declensions lesson, the exercise page from the sub-page's "вправи".
    QWidget* open(const QString& name)
    {
        // The underscore matters: "I_v" and "I_v_vpr" start with "I_", while "II_v" has a second
        // numeral in that place and falls to the other branch. Any name without the "I_" prefix is
        // treated as a page of the second declension.
        const bool first = name.startsWith(QLatin1String("I_"));
        registry->show(QStringLiteral("vidmina"));
        // The lesson screen must be shown before this click, because the link is pressed like any
        // other control. Label16 leads to I_v and Label17 to II_v.
        click(control(screen("vidmina"), first ? "Label16" : "Label17"));
        const QString lesson = first ? QStringLiteral("I_v") : QStringLiteral("II_v");
        // The two sub-pages name their buttons in opposite order, so the exercise page opens from
        // Command2 on I_v but from Command1 on II_v. Swapping them would press "повернутися" and
        // close the sub-page instead.
        if (name.endsWith(QLatin1String("_vpr")))
            click(control<QAbstractButton>(screen(lesson), first ? "Command2" : "Command1"));
        QWidget* page = screen(name);
        // A null result stands for every way of failing: no such page, a page not in the Visible
        // state, or one not on view. The QVERIFY macro cannot be used here because it returns
        // without a value, so each test verifies the returned pointer itself.
        if (!page || state(name) != State::Visible || !onView(page))
            return nullptr;
        return page;
    }

    // The labels of a page that read "правильно" or "неправильно" and are shown.
    QStringList verdictsShown(const QString& page)
    {
        // Collects object names, not texts, so a test can tell which verdict is shown and also
        // that no other one is. On II_v_vpr the worked example's Label21 reads "правильно" as well
        // and is part of every result there.
        QStringList names;
        for (QLabel* label : screen(page)->findChildren<QLabel*>()) {
            if ((label->text() == "правильно" || label->text() == "неправильно") && shown(label))
                names << label->objectName();
        }
        // The order is by character code, not by number: capitals come before small letters and
        // "n16" before "n2". Expected lists have to be written that way, for example Label21, n31,
        // p33.
        names.sort();
        return names;
    }

    // The font and colour of a run of a label in runs, or of a plain label.
    static Setting settingOf(QWidget* screen, const QString& text)
    {
        // Looks the text up in two ways. A plain label must equal it as a whole and answers with
        // its own font and palette; a label in runs is searched run by run and answers with the
        // format of the matching run. The first match wins, so a text that occurs twice on a page
        // is judged by the first label found.
        for (QLabel* label : screen->findChildren<QLabel*>()) {
            if (label->textFormat() != Qt::RichText) {
                if (label->text() == text)
                    return {true, label->font(), label->palette().color(QPalette::WindowText)};
                continue;
            }
            // The label's own font is not handed to this document, so the font reported for a run
            // is what the markup itself sets. A size or weight given only on the label would not
            // appear in the result.
            QTextDocument document;
            document.setHtml(label->text());
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                // A fragment is a stretch of text in one format, so a search text has to be the
                // whole run. Part of a run is not found, and neither is a phrase whose format
                // changes in the middle; such phrases are listed as separate rows in the data.
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    // A run may carry the blank that parts it from the next.
                    const QTextFragment fragment = it.fragment();
                    const QString f = fragment.text();
                    // Besides the exact text, one blank after it or one before it is accepted, but
                    // not both and not two. A run that sets no colour of its own reports black,
                    // the colour of a default brush, and so meets the rows that expect black.
                    if (f == text || f == text + QLatin1Char(' ') || f == QLatin1Char(' ') + text)
                        return {true, fragment.charFormat().font(), fragment.charFormat().foreground().color()};
                }
            }
        }
        // Callers look at found before they read the font or the colour, so that a missing text is
        // reported by its wording and not as a wrong font.
        return {};
    }

private slots:
    // QtTest calls this before every test function and again before every data row. Each row
    // therefore starts with fresh pages: empty boxes, no verdicts and no page left open by the row
    // before. Tests can count on that and need no clean-up.
    void init() { registry = std::make_unique<ScreenRegistry>(textbookCatalogue()); }

    // ------------------------------------------------------------ the ways on and off

    void buttons_data()
    {
        // The two lists together name the screens whose state is compared after the click: those
        // in visible must be shown and those in hidden must not.
        QTest::addColumn<QString>("page");      // opened as the pupil opens it
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // Going back closes just the page that held the button, and the declensions lesson beneath
        // it is still visible.
        QTest::newRow("I_v повернутися") << "I_v" << "Command1" << "повернутися" << QStringList{"vidmina"}
                                         << QStringList{"I_v"};
        // Going on to the exercises hides nothing: the sub-page stays visible behind its exercise
        // page, which is why the hidden list is empty.
        QTest::newRow("I_v вправи") << "I_v" << "Command2" << "вправи" << QStringList{"vidmina", "I_v", "I_v_vpr"}
                                    << QStringList{};
        QTest::newRow("I_v_vpr повернутися") << "I_v_vpr" << "Command1" << "повернутися"
                                             << QStringList{"vidmina", "I_v"} << QStringList{"I_v_vpr"};
        QTest::newRow("II_v вправи") << "II_v" << "Command1" << "вправи"
                                     << QStringList{"vidmina", "II_v", "II_v_vpr"} << QStringList{};
        QTest::newRow("II_v повернутися") << "II_v" << "Command2" << "повернутися" << QStringList{"vidmina"}
                                          << QStringList{"II_v"};
        QTest::newRow("II_v_vpr повернутися") << "II_v_vpr" << "Command1" << "повернутися"
                                              << QStringList{"vidmina", "II_v"} << QStringList{"II_v_vpr"};
    }

    void buttons()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        // The caption is compared before the click, so a row that names the wrong one of the two
        // swapped buttons fails on its text and not on the states that follow.
        QWidget* s = open(page);
        QVERIFY(s);
        auto* b = control<QAbstractButton>(s, button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        // The first argument lists every screen to look at, the second those among them that must
        // be visible. An empty string means that none is off; otherwise the string shows up in the
        // failure message.
        QCOMPARE(offStates(visible + hidden, visible), QString());
    }

    // No button of these pages answers Esc.
    void escapeDoesNothing()
    {
        // Gets all five screens visible at once. After the second declension's pages are open, I_v
        // is shown straight from the registry and its "вправи" pressed, which adds the other two
        // without closing any.
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        registry->show(QStringLiteral("I_v"));
        click(control(screen("I_v"), "Command2"));
        for (const QString& name : {"I_v", "I_v_vpr", "II_v", "II_v_vpr"}) {
            QWidget* s = screen(name);
            QVERIFY(activated(s));
            // Esc goes to the widget with the focus, as a real key press would, and to the page
            // itself if nothing has the focus. Each page is activated first, so that a shortcut or
            // default handling tied to the active window would have its chance to act.
            key(QApplication::focusWidget() ? QApplication::focusWidget() : s, Qt::Key_Escape);
        }
        // The states are compared only after all four pages have had their Esc, so a key press on
        // one page that closed another would be caught too.
        for (const QString& name : {"vidmina", "I_v", "I_v_vpr", "II_v", "II_v_vpr"})
            QCOMPARE(state(name), State::Visible);
    }

    // The sub-pages' buttons are standard ones; only the exercise pages'
    // are pale yellow. The "вправи" of I_v alone is not italic, and the two
    // sub-pages name their two buttons the other way round.
    void buttonFaces_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("graphical");
        // The inside column names a frame that must enclose the button at some depth. It tells the
        // two sub-pages apart: on I_v both buttons share Frame1, while on II_v "повернутися" lies
        // in Frame2.
        QTest::newRow("I_v вправи") << "I_v" << "Command2" << "Frame1" << false << false;
        QTest::newRow("I_v повернутися") << "I_v" << "Command1" << "Frame1" << true << false;
        QTest::newRow("II_v вправи") << "II_v" << "Command1" << "Frame1" << true << false;
        QTest::newRow("II_v повернутися") << "II_v" << "Command2" << "Frame2" << true << false;
        QTest::newRow("I_v_vpr") << "I_v_vpr" << "Command1" << "Frame2" << true << true;
        QTest::newRow("II_v_vpr") << "II_v_vpr" << "Command1" << "Frame2" << true << true;
    }

    void buttonFaces()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, inside);
        QFETCH(bool, italic);
        QFETCH(bool, graphical);
        QWidget* s = open(page);
        QVERIFY(s);
        auto* b = control<QPushButton>(s, button);
        QVERIFY(b);
        QVERIFY(control(s, inside)->isAncestorOf(b));
        QCOMPARE(b->font().pointSizeF(), 12.0);
        QVERIFY(b->font().bold());
        QCOMPARE(b->font().italic(), italic);
        // These two lines work as a pair. A graphical button must carry the pale yellow in its
        // style sheet, and a standard one must have no style sheet at all, so styling a standard
        // button in another colour fails as well.
        QCOMPARE(b->styleSheet().contains(QLatin1String("#ffffc0")), graphical);
        QCOMPARE(b->styleSheet().isEmpty(), !graphical);
    }

    void pageFrames_data()
    {
        using enum WindowColumn;
        windowColumns({Name, Heading, Client, Max});
        // A maximum of -1 marks a page without a scroll bar to move; pageFrames stops before it
        // touches VScroll1 for such a row.
        QTest::newRow("I_v") << "I_v" << "іменник (І відміна)" << QSize(645, 446) << -1;
        // The heading has two blanks before the bracket, while its exercise page below has one.
        // Both are compared as they stand, so evening them out breaks one of the rows.
        QTest::newRow("II_v: two blanks") << "II_v" << "іменник  (ІІ відміна)" << QSize(649, 462) << 11200;
        QTest::newRow("I_v_vpr") << "I_v_vpr" << "іменник (І відміна)" << QSize(738, 464) << 8500;
        QTest::newRow("II_v_vpr: one blank") << "II_v_vpr" << "іменник (ІІ відміна)" << QSize(706, 463) << 15200;
    }

    // Each heading in its own Cyrillic numerals and blanks; a scrolling page
    // moves its frame by minus the bar's value.
    void pageFrames()
    {
        // A failed comparison inside a helper returns only from the helper. Without the question
        // after it, this test would carry on with a window already known to be wrong and add
        // misleading failures.
        checkWindow();
        if (QTest::currentTestFailed())
            return;
        QFETCH(QString, name);
        QFETCH(int, max);
        if (max < 0)
            return;
        // 5000 lies below the three maxima in the data, 8500, 11200 and 15200, so one expected
        // offset serves every scrolling page. A page whose maximum is under 5000 would clamp the
        // value and stop short of -333.
        get<QScrollBar>(name, "VScroll1")->setValue(5000);
        QCOMPARE(get(name, "Frame1")->y(), -333);
    }

    // ------------------------------------------------------------ the sub-pages

    void lessonTexts_data()
    {
        // The text column must hold a complete label or a complete run, as settingOf compares
        // whole texts. Trailing blanks, missing blanks and odd punctuation in the rows are part of
        // what is tested and must not be tidied.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("size");
        const QColor black(0, 0, 0);
        const QColor darkRed(0xC0, 0, 0);
        // The sizes are points held as doubles. QCOMPARE compares doubles with a small tolerance,
        // so 9.75 does not have to come back bit for bit.
        QTest::newRow("Наприклад") << "I_v" << "Наприклад:" << true << true << black << 9.75;
        QTest::newRow("I examples") << "I_v"
                                    << "ластівка, вежа, миша, Олекса, Микита, вишня, роззява, плакса, красуня, "
                                       "головище, бабище."
                                    << false << true << black << 9.75;
        QTest::newRow("явір twice") << "II_v" << "явір, кінь, зуб, снігур, ключ, явір, степ;" << false << true
                                    << black << 9.75;
        // The blank stands after the initial and none before it, so the label reads "Петро,І
        // ванченко". The row pins this spelling.
        QTest::newRow("blank after І") << "II_v" << "батько, дядько, Петро,І ванченко;" << false << true << black
                                       << 9.75;
        QTest::newRow("neuter") << "II_v" << "слово, серце, марево, листя, життя." << false << true << black << 9.75;
        QTest::newRow("features, trailing blank") << "II_v" << "Особливості відмінювання " << true << true
                                                  << darkRed << 9.75;
        QTest::newRow("-а (-я)") << "II_v" << "-а (-я)" << true << true << darkRed << 12.0;
        QTest::newRow("-у (-ю)") << "II_v" << "-у (-ю)" << true << true << darkRed << 12.0;
        QTest::newRow("row 1") << "II_v" << "1. У назвах чітко окреслених, конкретних обчислювальних предметів"
                               << false << false << black << 9.75;
        QTest::newRow("row 1 runs on") << "II_v" << "олівця, трактора)." << false << true << black << 9.75;
        QTest::newRow("row 3") << "II_v" << "(котика,студента, керівника лісовика, півня, водія). " << false
                               << true << black << 9.75;
        QTest::newRow("row 5 in italic") << "II_v" << "5. У назвах населених пунктів (Дрогобича, Катеринослава, "
                                                      "Львова, "
                                         << false << true << black << 9.75;
        // This row and the next share one format but are looked up separately, because the line
        // breaks between them: the second line of the fifth row starts with "Рогу", as
        // rowsOverTwoLines expects.
        QTest::newRow("але Кривого") << "II_v" << "але Кривого" << true << true << black << 9.75;
        QTest::newRow("Рогу") << "II_v" << "Рогу, Зеленого Гаю" << true << true << black << 9.75;
        QTest::newRow("row 12") << "II_v" << "(гопака, козачка) " << false << true << black << 9.75;
        QTest::newRow("row 6 of -у") << "II_v" << "( Донбасу, Алтаю, Кавказу)." << false << true << black << 9.75;
        QTest::newRow("10 without a full stop") << "II_v" << "10 У деяких назвах будівель та споруд" << false
                                                << false << black << 9.75;
    }

    void lessonTexts()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QFETCH(double, size);
        QWidget* s = open(page);
        QVERIFY(s);
        // The page is searched by text and not by object name, so a label may be renamed or its
        // runs regrouped into another label without touching the data, as long as the run itself
        // stays whole.
        const Setting setting = settingOf(s, text);
        QVERIFY2(setting.found, qPrintable(text));
        // QFont::family() gives the family that was asked for, not the one the system substitutes,
        // so this holds on a machine without the font too.
        QCOMPARE(setting.font.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(setting.font.pointSizeF(), size);
        QCOMPARE(setting.font.bold(), bold);
        QCOMPARE(setting.font.italic(), italic);
        QCOMPARE(setting.colour, colour);
    }

    // Rows that run over two lines break where the page breaks them.
    void rowsOverTwoLines_data()
    {
        // The first column is any piece that picks out one label; the second is the whole second
        // line without its outer blanks. In the first row the piece itself runs across the break,
        // which shows that the search ignores where lines end.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("row 1") << "обчислювальних предметів (автобуса, " << "олівця, трактора).";
        QTest::newRow("row 5") << "Львова, але Кривого" << "Рогу, Зеленого Гаю).";
        QTest::newRow("row 13") << "13. У назвах деяких назвах будівель, споруд та їх складових"
                                << "(з наголосом на закінченні) (млина, гаража, хліва).";
    }

    void rowsOverTwoLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, secondLine);
        QWidget* s = open(QStringLiteral("II_v"));
        QVERIFY(s);
        QLabel* label = labelReading(s, text);
        QVERIFY2(label, qPrintable(text));
        const QString all = reading(label);
        // The text as its lines lay it out.
        QTextDocument document;
        // The document must measure with the label's own font, or text without a font in its
        // markup would wrap at widths other than those on the page.
        document.setDefaultFont(label->font());
        if (label->textFormat() == Qt::RichText)
            document.setHtml(label->text());
        else
            document.setPlainText(label->text());
        // A document has a margin by default. Left in place it would narrow every line, and a row
        // that just fits the label could wrap a word too early.
        document.setDocumentMargin(0);
        document.setTextWidth(label->contentsRect().width());
        // The size is asked for its side effect. Layout is done on demand, and without this call
        // the blocks below could still report no lines.
        document.documentLayout()->documentSize();
        QStringList lines;
        // Counts lines from both sources: a hard break that starts a new block and a wrap inside a
        // block each add one. The test thus holds whether the page breaks the row by markup or by
        // width.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // textStart() counts from the beginning of the block, so the piece is cut from the
                // block's text and not from the whole document.
                lines << block.text().mid(line.textStart(), line.textLength());
            }
        }
        QCOMPARE(lines.size(), 2);
        // A line can carry the blank at which it was broken, hence the trimming before the
        // comparison.
        QCOMPARE(lines[1].trimmed(), secondLine);
        QVERIFY(all.contains(text));
    }

    // Both copies of the picture stand at the frame's own coordinates and
    // share their right edge, the second a little lower and to the right.
    void twoPicturesOnII_v()
    {
        QWidget* s = open(QStringLiteral("II_v"));
        QVERIFY(s);
        QWidget* frame = control(s, "Frame1");
        QWidget* first = control(s, "Image1");
        QWidget* second = control(s, "Image2");
        QVERIFY(first && second);
        // With the positions below, the right edges work out as 0 + 233 and 8 + 225, both 233.
        // Changing the width or the x of one picture means changing the other to match.
        QCOMPARE(first->size(), QSize(233, 393));
        QCOMPARE(second->size(), QSize(225, 401));
        QCOMPARE(where(first, frame), QPoint(0, 16));
        QCOMPARE(where(second, frame), QPoint(8, 24));
        QCOMPARE(where(first, frame).x() + first->width(), where(second, frame).x() + second->width());
    }

    // ------------------------------------------------------------ I_v_vpr block 1

    void ownLabels_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("right");
        // The verdict label's number is the word's place in the list, from 1 to 16, and its first
        // letter tells the verdict: p for right, n for wrong. The names of the word labels are not
        // continuous, as they jump from Label12 to Label23 and then go up in twos.
        const struct {
            const char* word;
            const char* text;
            const char* label;
        } words[] = {
            {"Label3", "Відлига", "p1"},     {"Label4", "Студенти", "n2"},       {"Label5", "Дубище", "n3"},
            {"Label6", "Душа", "p4"},        {"Label7", "Ворота", "n5"},         {"Label8", "Староста", "p6"},
            {"Label9", "Зніяковілість", "n7"}, {"Label10", "Галка", "p8"},       {"Label11", "Гість", "n9"},
            {"Label12", "Сажа", "p10"},      {"Label23", "Головище", "p11"},     {"Label25", "Обслуга", "p12"},
            {"Label27", "Розмай", "n13"},    {"Label29", "Комерція", "p14"},     {"Label31", "Фіаско", "n15"},
            {"Label33", "Автомобіль", "n16"},
        };
        // The expected verdict is taken from the label's name, so "p4" gives true and "n5" gives
        // false. The table therefore needs no separate column, but a label that breaks the naming
        // would be judged wrongly.
        for (const auto& w : words)
            QTest::newRow(w.word) << QString(w.word) << QString::fromUtf8(w.text) << QString(w.label)
                                  << (w.label[0] == 'p');
    }

    // Each word shows its own label, right of it on its row, and nothing else.
    void ownLabels()
    {
        QFETCH(QString, word);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(bool, right);
        QWidget* page = open(QStringLiteral("I_v_vpr"));
        QVERIFY(page);
        auto* w = control<QLabel>(page, word);
        auto* l = control<QLabel>(page, label);
        QVERIFY(w && l);
        QCOMPARE(w->text(), text);
        QCOMPARE(l->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        // Both positions are read while the verdict is still hidden; a hidden widget keeps its
        // geometry, so no click is needed first.
        QVERIFY(where(l, page).x() > where(w, page).x() + w->width());
        QVERIFY(qAbs(middle(l, page) - middle(w, page)) < 4);
        click(w);
        QCOMPARE(verdictsShown("I_v_vpr"), QStringList{label});
        // A second click must leave the verdict in place. This is where the words differ from the
        // boxes of the second block, whose second click hides it again.
        click(w);
        QCOMPARE(verdictsShown("I_v_vpr"), QStringList{label});
    }

    // The sixteen words stand in two columns of eight, counted down the left.
    void wordColumns()
    {
        QWidget* page = open(QStringLiteral("I_v_vpr"));
        QVERIFY(page);
        const QStringList left{"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10"};
        const QStringList right{"Label11", "Label12", "Label23", "Label25",
                                "Label27", "Label29", "Label31", "Label33"};
        // Compares row by row. Both x positions are held against the first word of their column,
        // and the middles of the two words of a row must be equal to the pixel, without the
        // tolerance used elsewhere.
        for (int i = 0; i < 8; ++i) {
            QWidget* l = control(page, left[i]);
            QWidget* r = control(page, right[i]);
            QVERIFY(l && r);
            QCOMPARE(where(l, page).x(), where(control(page, left[0]), page).x());
            QCOMPARE(where(r, page).x(), where(control(page, right[0]), page).x());
            QVERIFY(where(r, page).x() > where(l, page).x() + 150);
            QCOMPARE(middle(l, page), middle(r, page));
            // Only the left column is tested for going down. The right one follows, since each of
            // its words is level with its neighbour on the left. The first row has no word above
            // it and is left out.
            if (i > 0)
                QVERIFY(where(l, page).y() > where(control(page, left[i - 1]), page).y());
        }
    }

    void labelsOfWordsStay()
    {
        QWidget* page = open(QStringLiteral("I_v_vpr"));
        QVERIFY(page);
        click(control(page, "Label4"));   // "Студенти"
        QCOMPARE(verdictsShown("I_v_vpr"), QStringList{"n2"});
        click(control(page, "Label3"));   // "Відлига"
        QCOMPARE(verdictsShown("I_v_vpr"), (QStringList{"n2", "p1"}));
        click(control(page, "Label33"));  // "Автомобіль"
        // The list follows the sorting of verdictsShown, not the order of the clicks: "n16" comes
        // first although its word was pressed last.
        QCOMPARE(verdictsShown("I_v_vpr"), (QStringList{"n16", "n2", "p1"}));
        // Leaving the page and coming back keeps them.
        click(control(page, "Command1"));
        // The sub-page is still visible behind the closed exercise page, so its button can be
        // pressed directly. The page returns with its verdicts, which shows that closing it does
        // not reset its labels.
        click(control(screen("I_v"), "Command2"));
        QCOMPARE(verdictsShown("I_v_vpr"), (QStringList{"n16", "n2", "p1"}));
    }

    // ------------------------------------------------------------ I_v_vpr block 2

    void checks_data()
    {
        // Each label's name is the letter of the verdict, a 2 for the block and the number of the
        // box: Check1 has n21 and Check16 has n216. The letter again decides the expected text.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        const struct {
            const char* box;
            const char* caption;
            const char* label;
        } rows[] = {
            {"Check1", "села", "n21"},       {"Check2", "нечупара", "p22"}, {"Check3", "Карпати", "n23"},
            {"Check4", "конфеті", "n24"},    {"Check5", "кашне", "n25"},    {"Check6", "суддя", "p26"},
            {"Check7", "поштар", "n27"},     {"Check8", "Лука", "p28"},     {"Check9", "Мар'яна", "p29"},
            {"Check10", "Ярема", "p210"},    {"Check11", "доля", "p211"},   {"Check12", "левиця", "p212"},
            {"Check13", "мамалига", "p213"}, {"Check14", "ківі", "n214"},   {"Check15", "нездара", "p215"},
            {"Check16", "характер", "n216"},
        };
        for (const auto& r : rows)
            QTest::newRow(r.box) << QString(r.box) << QString::fromUtf8(r.caption) << QString(r.label);
    }

    // A tick shows the box's one label right of it, an untick hides it again.
    void checks()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QWidget* page = open(QStringLiteral("I_v_vpr"));
        QVERIFY(page);
        auto* b = control<QCheckBox>(page, box);
        auto* l = control<QLabel>(page, label);
        QVERIFY(b && l);
        QCOMPARE(b->text(), caption);
        QCOMPARE(l->text(), label.startsWith('p') ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        // The box may overlap its verdict by one pixel. With a box at x 10 and 80 wide, the label
        // has to start at 89 or later.
        QVERIFY(where(l, page).x() > where(b, page).x() + b->width() - 2);
        QVERIFY(qAbs(middle(l, page) - middle(b, page)) < 4);
        // Three toggles in a row: ticked by mouse, unticked by mouse, ticked again from the
        // keyboard. The last one shows that the verdict follows the state of the box and not the
        // mouse click.
        click(b);
        QVERIFY(b->isChecked());
        QCOMPARE(verdictsShown("I_v_vpr"), QStringList{label});
        click(b);
        QVERIFY(verdictsShown("I_v_vpr").isEmpty());
        key(b, Qt::Key_Space);
        QCOMPARE(verdictsShown("I_v_vpr"), QStringList{label});
    }

    void checkColumns()
    {
        QWidget* page = open(QStringLiteral("I_v_vpr"));
        QVERIFY(page);
        // The columns run downwards, so the neighbour of a box is eight numbers on: Check1 stands
        // beside Check9 and Check8 beside Check16. Tops can be compared directly because both are
        // controls of the same kind.
        for (int i = 1; i <= 8; ++i) {
            QWidget* l = control(page, QStringLiteral("Check%1").arg(i));
            QWidget* r = control(page, QStringLiteral("Check%1").arg(i + 8));
            QCOMPARE(where(l, page).y(), where(r, page).y());
            QVERIFY(where(r, page).x() > where(l, page).x() + l->width());
        }
    }

    // ------------------------------------------------------------ I_v_vpr block 3, II_v_vpr blocks 3 and 4

    void typedRows_data()
    {
        // Each box has one accepted answer, compared exactly. The rows marked false vary it by
        // case, dash, blank or separator, or put a plausible other word in its place, and must all
        // end in the wrong verdict.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("isRight");
        const QString one = QStringLiteral("I_v_vpr");
        const QString two = QStringLiteral("II_v_vpr");
        QTest::newRow("Військо: армія") << one << "Text1" << "армія" << "p31" << "n31" << true;
        QTest::newRow("Військо: capital") << one << "Text1" << "Армія" << "p31" << "n31" << false;
        QTest::newRow("Військо: with the dash") << one << "Text1" << "- армія" << "p31" << "n31" << false;
        QTest::newRow("Військо: trailing blank") << one << "Text1" << "армія " << "p31" << "n31" << false;
        QTest::newRow("Ледар") << one << "Text2" << "нероба" << "p32" << "n32" << true;
        QTest::newRow("Фальш") << one << "Text3" << "підробка" << "p33" << "n33" << true;
        QTest::newRow("Дощ") << one << "Text4" << "злива" << "p34" << "n34" << true;
        QTest::newRow("Бій") << one << "Text5" << "битва" << "p35" << "n35" << true;
        QTest::newRow("Життєпис") << one << "Text6" << "біографія" << "p36" << "n36" << true;
        QTest::newRow("Відчай") << one << "Text7" << "безнадія" << "p37" << "n37" << true;
        QTest::newRow("Центр") << one << "Text8" << "середина" << "p38" << "n38" << true;
        QTest::newRow("Бруд") << one << "Text9" << "нечистота" << "p39" << "n39" << true;
        QTest::newRow("Стіг") << one << "Text10" << "копиця" << "p310" << "n310" << true;
        QTest::newRow("Стіг: another synonym") << one << "Text10" << "скирта" << "p310" << "n310" << false;
        QTest::newRow("code 1") << two << "Text3" << "121-211-211" << "p31" << "n31" << true;
        QTest::newRow("code 1 with commas") << two << "Text3" << "121,211,211" << "p31" << "n31" << false;
        QTest::newRow("code 1 with blanks") << two << "Text3" << "121 - 211 - 211" << "p31" << "n31" << false;
        // The sample's code is well formed but belongs to the sample's words, so the first box
        // must refuse it. This catches a page that judges only the shape of a code.
        QTest::newRow("code 1: the sample's code") << two << "Text3" << "121-221-212" << "p31" << "n31" << false;
        QTest::newRow("code 2") << two << "Text4" << "122-211-221" << "p32" << "n32" << true;
        QTest::newRow("code 3") << two << "Text5" << "212-221-122" << "p33" << "n33" << true;
        QTest::newRow("code 3 unparted") << two << "Text5" << "212221122" << "p33" << "n33" << false;
        QTest::newRow("Удача") << two << "Text6" << "везіння" << "p41" << "n41" << true;
        QTest::newRow("Лице") << two << "Text7" << "обличчя" << "p42" << "n42" << true;
        QTest::newRow("Дорога") << two << "Text8" << "шлях" << "p43" << "n43" << true;
        QTest::newRow("Доказ") << two << "Text9" << "аргумент" << "p44" << "n44" << true;
        QTest::newRow("Зодчий") << two << "Text10" << "будівничий" << "p45" << "n45" << true;
        QTest::newRow("Угода") << two << "Text11" << "договір" << "p46" << "n46" << true;
        // The three literals join into one word whose fourth letter is the Latin o. It looks the
        // same as the right answer but differs in one character, so it must be judged wrong.
        QTest::newRow("Угода: Latin o") << two << "Text11" << "дог" "o" "вір" << "p46" << "n46" << false;
    }

    // Each box judges only itself, and drives only its own pair.
    void typedRows()
    {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, isRight);
        QWidget* s = open(page);
        QVERIFY(s);
        auto* edit = control<QLineEdit>(s, box);
        QVERIFY(edit);
        QVERIFY(edit->font().bold());
        // Beside the codes the worked example's label is there throughout.
        const QStringList sample = page == "II_v_vpr" ? QStringList{"Label21"} : QStringList{};
        // The box starts empty, and the answer goes in key by key. Whatever was shown for the
        // half-typed word must be gone at the end, since the comparison below allows just one
        // label of the pair.
        type(edit, answer);
        QCOMPARE(edit->text(), answer);
        // Label21 can simply be put in front, because its capital sorts before the small n and p.
        // On I_v_vpr that part of the list is empty.
        QCOMPARE(verdictsShown(page), sample + QStringList{isRight ? right : wrong});
        erase(edit);
        // An emptied box counts as a wrong answer: the pair stays in use and shows its n label,
        // even where the answer had been right.
        QCOMPARE(verdictsShown(page), sample + QStringList{wrong});
    }

    void promptsOfI_v_vpr_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("box");
        QTest::newRow("left, row 1") << "Військо -" << "Text1";
        QTest::newRow("left, row 5") << "Бій -" << "Text5";
        QTest::newRow("right, row 1") << "Життєпис -" << "Text6";
        QTest::newRow("right, row 5") << "Стіг -" << "Text10";
    }

    // The prompt stands left of its box on its row; the right column right of the left one.
    void promptsOfI_v_vpr()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, box);
        QWidget* page = open(QStringLiteral("I_v_vpr"));
        QVERIFY(page);
        QLabel* label = labelReading(page, prompt);
        QWidget* edit = control(page, box);
        QVERIFY(label && edit);
        // The search accepts a label that merely contains the prompt, so this line pins the full
        // text, dash included.
        QCOMPARE(label->text(), prompt);
        QVERIFY(where(label, page).x() + label->width() <= where(edit, page).x());
        QVERIFY(qAbs(middle(label, page) - middle(edit, page)) < 4);
        // These two comparisons do not depend on the data row. They tie the first and the last
        // rows of the two columns to the same height.
        QCOMPARE(middle(control(page, "Text1"), page), middle(control(page, "Text6"), page));
        QCOMPARE(middle(control(page, "Text5"), page), middle(control(page, "Text10"), page));
    }

    // In "Дуель слів" each pair stands under its own box; the boxes go
    // left, right, left, right.
    void pairsUnderTheirBoxes()
    {
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        const struct {
            const char* box;
            const char* word;
            const char* right;
            const char* wrong;
            bool leftColumn;
        } items[] = {
            {"Text6", "Удача", "p41", "n41", true},    {"Text7", "Лице", "p42", "n42", false},
            {"Text8", "Дорога", "p43", "n43", true},   {"Text9", "Доказ", "p44", "n44", false},
            {"Text10", "Зодчий", "p45", "n45", true},  {"Text11", "Угода", "p46", "n46", false},
        };
        const int leftX = where(control(page, "Text6"), page).x();
        for (const auto& item : items) {
            QWidget* box = control(page, item.box);
            QLabel* word = labelReading(page, QString::fromUtf8(item.word));
            QVERIFY2(box && word, item.box);
            QCOMPARE(word->text(), QString::fromUtf8(item.word));
            QVERIFY(where(word, page).x() + word->width() <= where(box, page).x());
            // A box of the left column must share its x with Text6 exactly. For the others it is
            // only required that their x differs.
            QCOMPARE(where(box, page).x() == leftX, item.leftColumn);
            for (const char* name : {item.right, item.wrong}) {
                QWidget* label = control(page, name);
                // The label's top must fall within the 16 pixels below the box. For a box at y 100
                // and 20 high that means 120 to 135, and at 136 the test fails. Both labels of a
                // pair are measured, although neither is shown yet.
                QVERIFY(where(label, page).y() >= where(box, page).y() + box->height());
                QVERIFY(where(label, page).y() < where(box, page).y() + box->height() + 16);
                QVERIFY(qAbs(where(label, page).x() - where(box, page).x()) < 8);
            }
        }
    }

    // The third code box judges itself whatever the first holds.
    void codeBoxesJudgeThemselves()
    {
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        // The first box gets the answer that belongs to the second one and must be wrong, while
        // the third gets its own and must be right. Text4 is left alone, so neither of its labels
        // may appear.
        type(control<QLineEdit>(page, "Text3"), "122-211-221");
        type(control<QLineEdit>(page, "Text5"), "212-221-122");
        QCOMPARE(verdictsShown("II_v_vpr"), (QStringList{"Label21", "n31", "p33"}));
    }

    void theWorkedExampleStaysRight()
    {
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        auto* box = control<QLineEdit>(page, "Text2");
        auto* label = control<QLabel>(page, "Label21");
        QVERIFY(box && label);
        QCOMPARE(box->text(), QStringLiteral("121-221-212"));
        QCOMPARE(label->text(), QStringLiteral("правильно"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
        QVERIFY(label->font().bold() && label->font().italic());
        QVERIFY(where(label, page).x() > where(box, page).x() + box->width());
        QCOMPARE(verdictsShown("II_v_vpr"), QStringList{"Label21"});
        box->setFocus();
        // Puts the cursor after the last character with nothing selected. Backspace then takes off
        // only the final 2, and typing 1 turns 121-221-212 into 121-221-211.
        box->end(false);
        key(box, Qt::Key_Backspace);
        type(box, "1");
        QCOMPARE(box->text(), QStringLiteral("121-221-211"));
        erase(box);
        // Unlike the boxes to be filled in, this one is not judged: after a changed code and then
        // an empty box, its label still reads right and no other verdict has appeared.
        QCOMPARE(verdictsShown("II_v_vpr"), QStringList{"Label21"});
    }

    // ------------------------------------------------------------ II_v_vpr block 1

    void theSayingWithoutAPair()
    {
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        auto* box = control<QLineEdit>(page, "Text1");
        auto* p1 = control<QLabel>(page, "p1");
        QVERIFY(box && p1);
        QCOMPARE(p1->text(), saying);
        QCOMPARE(p1->palette().color(QPalette::WindowText), QColor(0x40, 0x40, 0));
        QCOMPARE(p1->font().pointSizeF(), 12.0);
        QVERIFY(p1->font().bold() && p1->font().italic());
        QVERIFY(!shown(p1));
        // The same as requiring the saying to start at or below the bottom edge of the box;
        // touching it is allowed.
        QVERIFY(where(p1, page).y() > where(box, page).y() + box->height() - 1);

        type(box, "4");
        QVERIFY(!shown(p1));
        // Typing adds to what the box holds, so it has to be emptied first. Otherwise the next
        // digit would make "45".
        erase(box);
        type(box, "5");
        QVERIFY(shown(p1));
        QVERIFY(verdictsShown("II_v_vpr") == QStringList{"Label21"});
        erase(box);
        // Once shown, the saying stays: neither a wrong number nor an empty box hides it. The
        // answer 5 brings no verdict either, so the list holds only the worked example's label.
        type(box, "6");
        QVERIFY(shown(p1));
        erase(box);
        QVERIFY(shown(p1));
        QVERIFY(verdictsShown("II_v_vpr") == QStringList{"Label21"});
    }

    void nearMissesShowNoSaying_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("inFront");
        QTest::addColumn<QString>("answer");
        // The blank goes in first, then Home moves the cursor in front of it and the 5 follows,
        // which gives "5 ". Typed in reading order the box would pass through "5" and the saying,
        // once shown, would stay.
        QTest::newRow("5 with a blank after") << " " << "5" << true << "5 ";
        QTest::newRow("5 with a blank before") << " " << "5" << false << " 5";
        QTest::newRow("05") << "0" << "5" << false << "05";
        // An empty second part types nothing, so the answer is the first part alone.
        QTest::newRow("four") << "4" << "" << false << "4";
        QTest::newRow("Latin S") << "S" << "" << false << "S";
    }

    // Typed so that the box never holds "5" on the way: the blank or the
    // nought first, then the digit in front of it or after it.
    void nearMissesShowNoSaying()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(bool, inFront);
        QFETCH(QString, answer);
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        auto* box = control<QLineEdit>(page, "Text1");
        type(box, first);
        if (inFront)
            key(box, Qt::Key_Home);
        type(box, then);
        // Makes sure that the detour through the cursor keys produced the intended text, as the
        // two comparisons after it would also hold for an empty box.
        QCOMPARE(box->text(), answer);
        QVERIFY(!labelShown("II_v_vpr", "p1"));
        QCOMPARE(verdictsShown("II_v_vpr"), QStringList{"Label21"});
    }

    // The excerpt's nouns of the second declension are five, as the key says.
    void theExcerptHoldsFiveNouns()
    {
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        QLabel* excerpt = labelReading(page, QStringLiteral("вітер"));
        QVERIFY(excerpt);
        const QString text = excerpt->text();
        // Four line feeds make five lines of verse. The raw text of the label is used here, so the
        // breaks must be line feeds in the text itself and not markup.
        QCOMPARE(text.count(QLatin1Char('\n')), 4);
        for (const char* noun : {"село", "сад", "тину", "вітер", "листя"})
            QVERIFY2(text.contains(QString::fromUtf8(noun)), noun);
        QVERIFY(!excerpt->font().bold() && !excerpt->font().italic());
        // Only the presence of the question is tested. The two blanks after its first word and the
        // blank at its end are part of the text to find.
        QVERIFY(labelReading(page, QStringLiteral("Скільки  іменників ІІ відміни у поданому тексті? Якщо дасте "
                                                  "правильну відповідь, прочитаєте вислів ")));
    }

    // The instruction of "Мовний обрахунок" stands in three lines under the
    // title, from the title's left edge, right of the goose.
    void theCountingInstruction()
    {
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        QLabel* instruction = labelReading(page, QStringLiteral("Скільки  іменників"));
        QLabel* title = labelReading(page, QStringLiteral("Мовний обрахунок"));
        QWidget* goose = control(page, "Image1");
        QVERIFY(instruction && title && goose);
        QCOMPARE(where(instruction, page).x(), where(title, page).x());
        QVERIFY(where(title, page).x() > where(goose, page).x() + goose->width());
        QVERIFY(where(instruction, page).y() > where(title, page).y());
        const int lineHeight = instruction->fontMetrics().lineSpacing();
        // Whole division: the label must be at least three line spacings high and less than four.
        // With a spacing of 13 pixels, heights from 39 to 51 pass.
        QCOMPARE(instruction->height() / lineHeight, 3);
    }

    // ------------------------------------------------------------ II_v_vpr block 2

    void groups_data()
    {
        // The index counts the options from the left: 0 "тверда", 1 "м'яка", 2 "мішана". Right
        // choices use a p label. For wrong ones the ending a belongs to the first wrong option of
        // the row and b to the second, so a row whose right index is 1 has a at 0 and b at 2.
        QTest::addColumn<QString>("array");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("right");
        QTest::newRow("Спориш: мішана") << "Option1" << "Спориш" << 2 << "p21" << true;
        QTest::newRow("Спориш: тверда") << "Option1" << "Спориш" << 0 << "n21a" << false;
        QTest::newRow("Каменяр: м'яка") << "Option2" << "Каменяр" << 1 << "p22" << true;
        QTest::newRow("Каменяр: мішана") << "Option2" << "Каменяр" << 2 << "n22b" << false;
        QTest::newRow("Сухар: м'яка") << "Option3" << "Сухар" << 1 << "p23" << true;
        QTest::newRow("Сухар: тверда") << "Option3" << "Сухар" << 0 << "n23a" << false;
        QTest::newRow("Архітектор: тверда") << "Option4" << "Архітектор" << 0 << "p24" << true;
        QTest::newRow("Архітектор: мішана") << "Option4" << "Архітектор" << 2 << "n24b" << false;
        QTest::newRow("Тесляр: мішана") << "Option5" << "Тесляр" << 2 << "p25" << true;
        QTest::newRow("Тесляр: м'яка") << "Option5" << "Тесляр" << 1 << "n25b" << false;
        QTest::newRow("Книгар: м'яка") << "Option6" << "Книгар" << 1 << "p26" << true;
        QTest::newRow("Столяр: мішана") << "Option7" << "Столяр" << 2 << "p27" << true;
        QTest::newRow("Столяр: тверда") << "Option7" << "Столяр" << 0 << "n27a" << false;
    }

    // The word, its three options in the same order, the stack ending the row.
    void groups()
    {
        QFETCH(QString, array);
        QFETCH(QString, word);
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(bool, right);
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        const QStringList captions{"тверда", "м'яка", "мішана"};
        QLabel* w = labelReading(page, word);
        QVERIFY(w);
        int x = where(w, page).x() + w->width();
        for (int i = 0; i < 3; ++i) {
            // Builds names such as Option1(2), where the brackets are part of the object name.
            auto* option = control<QRadioButton>(page, QStringLiteral("%1(%2)").arg(array).arg(i));
            QVERIFY(option);
            QCOMPARE(option->text(), captions[i]);
            QVERIFY(option->font().bold());
            QVERIFY(where(option, page).x() >= x);
            QVERIFY(qAbs(middle(option, page) - middle(w, page)) < 4);
            // x moves on to the right edge of the option just seen, so the next one may touch it
            // but not overlap. After the loop it marks the end of the third option, which is where
            // the verdict must begin or lie beyond.
            x = where(option, page).x() + option->width();
        }
        auto* chosen = control<QRadioButton>(page, QStringLiteral("%1(%2)").arg(array).arg(index));
        click(chosen);
        QVERIFY(chosen->isChecked());
        QCOMPARE(verdictsShown("II_v_vpr"), (QStringList{"Label21", label}));
        QLabel* l = control<QLabel>(page, label);
        QCOMPARE(l->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        QVERIFY(where(l, page).x() >= x);
    }

    // All 21 options form one group: a choice in one row clears the dot in
    // another, and the verdict shown there stays.
    void oneOptionGroup()
    {
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        auto* spory = control<QRadioButton>(page, "Option1(2)");
        auto* architect = control<QRadioButton>(page, "Option4(0)");
        click(spory);
        QVERIFY(spory->isChecked());
        click(architect);
        QVERIFY(architect->isChecked());
        QVERIFY(!spory->isChecked());
        // The first row's verdict remains although its dot has gone, so verdicts record what was
        // clicked and do not follow the checked state of the buttons.
        QCOMPARE(verdictsShown("II_v_vpr"), (QStringList{"Label21", "p21", "p24"}));
        click(control(page, "Option1(0)"));
        QVERIFY(!architect->isChecked());
        // Back in the first row a wrong option replaces p21 with n21a, because a row shows one
        // verdict at a time. The other row keeps p24 even though its dot is now cleared.
        QCOMPARE(verdictsShown("II_v_vpr"), (QStringList{"Label21", "n21a", "p24"}));
    }

    // ------------------------------------------------------------ the exercise pages' texts

    void exerciseTexts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        const QColor black(0, 0, 0);
        const QColor brown(0x80, 0x40, 0);
        QTest::newRow("I 1 title") << "I_v_vpr" << "Визбирувач слів" << true << true << brown;
        QTest::newRow("I 2 title, trailing blank") << "I_v_vpr" << "Пастка " << true << true << brown;
        QTest::newRow("I 3 title") << "I_v_vpr" << "Мовна дуель" << true << true << brown;
        QTest::newRow("I 3 instruction") << "I_v_vpr" << "До поданих слів доберіть іменники-синоніми І відміни."
                                         << true << false << black;
        QTest::newRow("II 1 title") << "II_v_vpr" << "Мовний обрахунок" << true << true << brown;
        // The same title as on I_v_vpr, but upright here. The page column keeps the two apart, so
        // neither may be changed to match the other.
        QTest::newRow("II 2 title, upright") << "II_v_vpr" << "Визбирувач слів" << true << false << brown;
        QTest::newRow("II 2 instruction") << "II_v_vpr" << "Визначіть групу  іменників ІІ відміни." << true << false
                                          << black;
        QTest::newRow("II 3 title") << "II_v_vpr" << "Шифрувальник" << true << true << brown;
        // The last piece of the italic note, found on its own because it begins a new line. The
        // lines before it are covered in theCipherInstruction.
        QTest::newRow("II 3 note") << "II_v_vpr" << "ставте тире)." << false << true << black;
        QTest::newRow("legend") << "II_v_vpr" << "Умовні позначення:" << false << true << black;
        QTest::newRow("legend's codes") << "II_v_vpr" << "-у(-ю) - 1; -а(-я) - 2." << true << false << black;
        QTest::newRow("Зразок") << "II_v_vpr" << "Зразок:" << true << true << black;
        QTest::newRow("sample words") << "II_v_vpr"
                                      << "Фтор, терем, покіс; сич, пиріг, чемпіонат; кавун, агрус, активіст."
                                      << false << true << black;
        QTest::newRow("line 3 of words") << "II_v_vpr"
                                         << "Якутськ, шампунь, центнер; мерідіан, Ашгабат, атлас; альманах, майстер, "
                                            "грудень."
                                         << false << false << black;
        QTest::newRow("II 4 title") << "II_v_vpr" << "Дуель слів" << true << true << brown;
    }

    void exerciseTexts()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QWidget* s = open(page);
        QVERIFY(s);
        const Setting setting = settingOf(s, text);
        QVERIFY2(setting.found, qPrintable(text));
        // Every text in this table has the same size, so it is a constant here and not a column as
        // in lessonTexts. The font family is not compared.
        QCOMPARE(setting.font.pointSizeF(), 9.75);
        QCOMPARE(setting.font.bold(), bold);
        QCOMPARE(setting.font.italic(), italic);
        QCOMPARE(setting.colour, colour);
    }

    // The instruction of "Шифрувальник" keeps its "уродовому", and its
    // italic note runs on from its second line onto a third.
    void theCipherInstruction()
    {
        QWidget* page = open(QStringLiteral("II_v_vpr"));
        QVERIFY(page);
        QLabel* label = labelReading(page, QStringLiteral("З'ясуйте, яке закінчення матимуть ці іменники уродовому "
                                                          "відмінку однини. Відповідь зашифруйте."));
        QVERIFY(label);
        // The joined text is needed because the instruction changes from bold to italic within one
        // label. A blank stands before the line feed, and both are part of the string sought.
        const QString text = reading(label);
        QVERIFY(text.contains(QStringLiteral("(Записуючи відповідь, коми опускайте, замість крапки з комою \n"
                                             "ставте тире).")));
        // Here the bold run must match as a whole, with its closing blank, which shows that the
        // bold ends exactly where the bracketed note begins.
        const Setting bold = settingOf(page, QStringLiteral("З'ясуйте, яке закінчення матимуть ці іменники "
                                                            "уродовому відмінку однини. Відповідь зашифруйте. "));
        QVERIFY(bold.found);
        QVERIFY(bold.font.bold() && !bold.font.italic());
    }
};

// Supplies the main function with a QApplication, which the widgets need. The moc output is
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestFirstSecond)
#include "tst_first_second.moc"
