// The gender lesson "рід" and its exercise page, driven as a pupil drives
// them: the keys of the typed blocks, the two word-pick blocks with a pair
// each, the one list of the last block, the buttons, and what the page keeps.
#include "support.h"

#include "controls.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace support;

namespace {

// The names under which the registry finds the two screens. The rows of buttons_data write the
// same screens out as "rid_im" and "rid_im_vpr" in their lists, so a new name has to be changed
// there too.
const QString lesson = QStringLiteral("rid_im");
const QString exercises = QStringLiteral("rid_im_vpr");

// The list of every combo box of the last block, in order.
const QStringList nouns{"білоручка", "вереда", "самоук", "листоноша", "дока", "роззява", "базіка",
                        "неотеса", "нездара", "варивода", "зайдиголова", "сусіда", "пустомеля", "крутиголова"};

// The names of the page's 96 verdict labels: a pair for each word-pick block,
// a pair for each typed and each choice item.
QStringList verdictNames()
{
    // The two word-pick blocks share one pair over all their words, so their names end in the
    // block number alone. The other names are built from block number and item number: item 1 of
    // block 2 is "pr21", item 10 is "pr210". With 4 + 40 + 24 + 28 names the list comes to 96. The
    // expected lists in the tests follow this order, whatever the order of the clicks.
    QStringList names{"pr1", "npr1", "pr4", "npr4"};
    for (int i = 1; i <= 20; ++i)
        names << QStringLiteral("pr2%1").arg(i) << QStringLiteral("npr2%1").arg(i);
    for (int i = 1; i <= 12; ++i)
        names << QStringLiteral("pr3%1").arg(i) << QStringLiteral("npr3%1").arg(i);
    for (int i = 1; i <= 14; ++i)
        names << QStringLiteral("pr5%1").arg(i) << QStringLiteral("npr5%1").arg(i);
    return names;
}

// The lesson and its exercise page as they are; the screens they lead to as stand-ins.
Catalogue testCatalogue() { return textbookWithStandIns({"im_chus", "zmist"}); }

// The lines of the lesson text that holds `words`, as the label lays them out
// at its width, with the blanks at their ends left off; empty if no label holds them.
QStringList linesHolding(QWidget* screen, const QString& words)
{
    // The first label whose text holds the words decides the result, and later labels are not
    // looked at. The text is laid out again in a document of its own, since QLabel gives no access
    // to its line breaks. Margin, font and width must therefore match the label, or the lines
    // break at other words.
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        QTextDocument document;
        // A QTextDocument starts with a margin of its own, which would narrow the lines and move
        // the breaks.
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        // The search runs over the plain text, so tags inside the phrase do not matter. A phrase
        // that runs across a forced line break is not found, because toPlainText() puts a newline
        // there.
        if (!document.toPlainText().contains(words))
            continue;
        document.setTextWidth(label->contentsRect().width());
        document.size();   // lays the text out
        QStringList lines;
        // A block is a paragraph, and its layout holds the lines it was wrapped into. The start
        // and length of a line count from the beginning of its own block, so the piece is cut from
        // block.text() and not from the text of the whole document.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                QString text = block.text().mid(line.textStart(), line.textLength());
                // A forced break stays in the block's text as a line separator, and an inline
                // picture as an object replacement character. Both go before the trimming, so that
                // a blank next to one of them is trimmed as well and endsWith() and startsWith()
                // meet the words themselves.
                text.remove(QChar::LineSeparator).remove(QChar::ObjectReplacementCharacter);
                lines << text.trimmed();
            }
        }
        return lines;
    }
    return {};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with a twin ending in _data once for each
// row the twin adds. The base class is given the exercise page and its verdict names, so page(),
// get() and showing() speak of that page. Tests of the lesson open it themselves and search the
// screen they get back.
class TestGender : public Pages {
    Q_OBJECT

public:
    TestGender() : Pages(exercises, verdictNames()) {}

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and again before each data row, so no
        // answer carries over from one row to the next. The new registry is built before the
        // assignment lets go of the old one. If the page does not open, Qt Test passes over the
        // test that was to follow.
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        QVERIFY(open(exercises));
    }

    // ---------------------------------------------------------------- the windows

    void windows_data()
    {
        using enum WindowColumn;
        windowColumns({Name, Client, Frame, Max});
        // Twips over 15: 9600 x 6765, 9375 x 9735; 11070 x 6975, 10815 x 26480.
        QTest::newRow("lesson") << lesson << QSize(640, 451) << QSize(625, 649) << 2500;
        // A pixel is 15 twips at 96 dots per inch. The last height does not divide evenly: 26480 /
        // 15 is 1765.33, and the fraction is dropped to give 1765.
        QTest::newRow("exercises") << exercises << QSize(738, 465) << QSize(721, 1765) << 18100;
    }

    void windows() { checkWindow(); }

    void pictures_data()
    {
        pictureColumns();
        // "Image1" is the professor on the lesson and one of the pencils on the exercise page, so
        // a picture is known by its screen and its name together. The sizes are twips over 15
        // again: 1935 / 15 = 129 and 2175 / 15 = 145.
        QTest::newRow("professor") << lesson << "Image1" << QSize(129, 145);   // 1935 x 2175
        QTest::newRow("owl") << exercises << "Image6" << QSize(169, 185);      // 2535 x 2775
        for (int i = 1; i <= 5; ++i)                                           // 735 x 855
            QTest::addRow("pencils %d", i) << exercises << QStringLiteral("Image%1").arg(i) << QSize(49, 57);
    }

    void pictures() { checkPicture(); }

    void blockOneStandsRightOfTheOwl()
    {
        QWidget* owl = get("Image6");
        // The title, the instruction, the first and the last word of the block and its verdict
        // stand for the whole block. An edge that just touches the owl still passes, since the
        // comparison allows equal values.
        for (const char* name : {"Label1", "Label2", "Label3", "Label22", "pr1"}) {
            QVERIFY2(leftOf(get(name)) >= rightOf(owl), name);
        }
        QVERIFY(sameLine(owl, get("Label1")));
    }

    // Where the lesson's sentences run on through their examples, the lines
    // end and begin with the words at which the lesson breaks them.
    void lessonLineEnds_data()
    {
        QTest::addColumn<QString>("end");     // the words that end a line
        QTest::addColumn<QString>("next");    // the words that begin the line after it
        QTest::newRow("common gender") << "Це іменники спільного роду." << "Вони називають";
        QTest::newRow("плакса") << "плакса," << "сирота, базіка, непосида. каліка, п'яниця, розмазня. Рід";
        QTest::newRow("інженер") << "чоловічого роду: інженер," << "професор, дипломат, юрист, посол, директор, суддя, доцент.";
        QTest::newRow("proper names") << "Екзюпері (письменник)," << "Жорж Санд (письменниця), Юманіте (газета).";
        // The second part of this row is the first part of the next one, so the two rows together
        // pin three lines in a row.
        QTest::newRow("borrowed words") << "бюро, журі, рагу," << "кашне, пенсне, меню, кіно.";
        // The two blanks after "істот" belong to the expected text. linesHolding() trims the ends
        // of a line but leaves blanks inside it alone, so a single blank here would not match.
        QTest::newRow("living beings") << "кашне, пенсне, меню, кіно." << "Назви істот  мають рід відповідно до статі:";
    }

    void lessonLineEnds()
    {
        QFETCH(QString, end);
        QFETCH(QString, next);
        Screen* screen = open(lesson);
        QVERIFY(screen);
        // The three checks that follow tell three failures apart: no label holds the words, the
        // words do not end a line, or the line after them begins differently. The last two print
        // the lines as they were laid out, parted by bars, which shows where the text broke
        // instead.
        const QStringList lines = linesHolding(screen, end);
        QVERIFY2(!lines.isEmpty(), qPrintable(end));
        // The first line with this ending is the one judged. An ending too short to be unique
        // could pick an earlier line, so a new row needs enough words to mark its place.
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(end); });
        QVERIFY2(at != lines.end(), qPrintable(lines.join(" | ")));
        // The test for a following line comes first, because at + 1 may be the end of the list and
        // must not be read then.
        QVERIFY2(at + 1 != lines.end() && (at + 1)->startsWith(next), qPrintable(lines.join(" | ")));
    }

    // The rules on the gender of nouns that do not change begin as written,
    // with their numbers, nothing before them.
    void lessonRulesBeginAsWritten_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::newRow("1") << "1. Власні назви мають рід відповідно до загальної назви:";
        QTest::newRow("2") << "2. Абревіатури мають рід основного слова:";
        QTest::newRow("3") << "3. Серед іншомовних слів назви неістот мають переважно середній рід:";
    }

    void lessonRulesBeginAsWritten()
    {
        QFETCH(QString, rule);
        Screen* screen = open(lesson);
        QVERIFY(screen);
        bool found = false;
        // One label that begins with the rule is enough. The comparison uses the rendered text, so
        // markup around the number does not count, while a rule standing in the middle of a label
        // does not pass.
        for (const QLabel* label : screen->findChildren<QLabel*>()) {
            QTextDocument document;
            document.setHtml(label->text());
            found = found || document.toPlainText().startsWith(rule);
        }
        QVERIFY2(found, qPrintable(rule));
    }

    void tabOrder_data()
    {
        tabOrderColumns();
        QTest::newRow("lesson") << lesson << QStringList{"VScroll1", "Command4", "Command5", "Command1"};
        // The order runs through all the typed boxes, then all the lists, then the scroll bar and
        // buttons, and last the two word-pick blocks: 32 + 14 + 3 + 2 = 51 stops. It does not
        // follow the blocks down the page, where the words of block 1 come first.
        QStringList order;
        for (int i = 1; i <= 32; ++i)
            order << QStringLiteral("Text%1").arg(i);
        for (int i = 1; i <= 14; ++i)
            order << QStringLiteral("Combo%1").arg(i);
        order << "VScroll1" << "Command1" << "Command2";
        order << "Label3" << "Label61";   // the clickable words of two blocks, a stop each
        QTest::newRow("exercises") << exercises << order;
    }

    void tabOrder() { checkTabOrder(); }

    // ---------------------------------------------------------------- the start

    void startsWithNothingAnswered()
    {
        // The count and the loop work together: the loop finds a label for each listed name, and
        // the count shows that the page has no verdict label beyond the list. A label left off the
        // list would otherwise escape the tests that compare showing().
        QCOMPARE(page()->findChildren<VerdictLabel*>().size(), 96);
        for (const QString& name : verdictNames()) {
            auto* label = get<QLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(!shown(label), qPrintable(name));
            // "npr1" begins with an n, so the prefix "pr" is enough to part the right labels from
            // the wrong ones.
            const bool right = name.startsWith("pr");
            QCOMPARE(label->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
            // The numbers are red, green and blue bytes: 0x0000C0 is a dark blue for "правильно",
            // 0xC00000 a dark red for "неправильно".
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(right ? 0x0000C0 : 0xC00000));
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QVERIFY(label->font().bold() && label->font().italic());
        }
        for (int i = 1; i <= 32; ++i) {
            auto* box = get<QLineEdit>(QStringLiteral("Text%1").arg(i));
            QVERIFY(box);
            QCOMPARE(box->text(), QString());
            QCOMPARE(box->font().pointSizeF(), 9.75);
            QVERIFY(!box->font().bold() && !box->font().italic());
        }
        for (int i = 1; i <= 14; ++i) {
            auto* list = get<QComboBox>(QStringLiteral("Combo%1").arg(i));
            QVERIFY(list);
            // A QComboBox normally makes its first entry current when it is filled. Index -1 and
            // an empty text show that the page leaves the choice open, so "білоручка", entry 0 and
            // the right answer of the fifth row, is not given away.
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->currentText(), QString());
            QCOMPARE(list->font().pointSizeF(), 9.75);
        }
        // The pupil can type at once: the focus starts in the first box, which is also the first
        // stop of the tab order.
        QCOMPARE(page()->focusWidget(), get("Text1"));
    }

    void blockTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("title 1") << "Label1" << "Впіймай слово";
        QTest::newRow("instruction 1") << "Label2" << "Вкажіть іменники спільного роду.";
        QTest::newRow("title 2") << "Label23" << "Дослідження-пошук";
        QTest::newRow("instruction 2")
            << "Label24" << "Визначіть рід іменників (жіночий - ж., чоловічий - ч., середній - с., спільний - сп.).";
        QTest::newRow("title 3") << "Label45" << "Словотворча пастка";
        // The blank before "Утворіть" is part of the expected text, as the comparison is exact.
        QTest::newRow("instruction 3") << "Label46"
                                       << " Утворіть іменники жіночого роду (де це неможливо - постав \"-\").";
        QTest::newRow("title 4") << "Label59" << "Злови слово";
        QTest::newRow("instruction 4")
            << "Label60" << "Вкажіть на іменники, які можуть позначати осіб чоловічої та жіночої статі.";
        QTest::newRow("title 5") << "Label77" << "Одним словом";
        QTest::newRow("instruction 5")
            << "Label78" << "Виберіть зі списку іменник спільного роду, який замінює словосполучення.";
    }

    void blockTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto* label = get<QLabel>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    // ---------------------------------------------------------------- blocks 2 and 3: typed

    void typedRows_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        // The item is the block number followed by the place in the block, and both verdict names
        // are built from it. Text10 is the tenth box of block 2, so its item is "210" and its
        // labels are "pr210" and "npr210".
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("width");   // of the box, in pixels
        QTest::newRow("Директор") << "Label25" << "Директор" << "Text1" << "ч" << "21" << 65;
        QTest::newRow("Цеце") << "Label26" << "Цеце" << "Text2" << "ж" << "22" << 65;
        QTest::newRow("Сват") << "Label27" << "Сват" << "Text3" << "ч" << "23" << 65;
        QTest::newRow("Дзюдо") << "Label28" << "Дзюдо" << "Text4" << "с" << "24" << 65;
        QTest::newRow("Вуаль") << "Label29" << "Вуаль" << "Text5" << "ж" << "25" << 65;
        QTest::newRow("Біль") << "Label30" << "Біль" << "Text6" << "ч" << "26" << 65;
        QTest::newRow("Райвно") << "Label31" << "Райвно" << "Text7" << "ч" << "27" << 65;
        QTest::newRow("Доцент") << "Label32" << "Доцент" << "Text8" << "ч" << "28" << 65;
        QTest::newRow("Спаржа") << "Label33" << "Спаржа" << "Text9" << "ж" << "29" << 65;
        QTest::newRow("Чистьоха") << "Label34" << "Чистьоха" << "Text10" << "сп" << "210" << 65;
        QTest::newRow("Причепа") << "Label35" << "Причепа" << "Text11" << "сп" << "211" << 65;
        QTest::newRow("УНР") << "Label36" << "УНР" << "Text12" << "ж" << "212" << 65;
        QTest::newRow("Математик") << "Label37" << "Математик" << "Text13" << "ч" << "213" << 65;
        QTest::newRow("Жаднюга") << "Label38" << "Жаднюга" << "Text14" << "сп" << "214" << 65;
        QTest::newRow("Дріб") << "Label39" << "Дріб" << "Text15" << "ч" << "215" << 65;
        QTest::newRow("Ралі") << "Label40" << "Ралі" << "Text16" << "с" << "216" << 65;
        QTest::newRow("Депо") << "Label41" << "Депо" << "Text17" << "с" << "217" << 65;
        QTest::newRow("Онтаріо") << "Label42" << "Онтаріо" << "Text18" << "с" << "218" << 65;
        QTest::newRow("Інженер") << "Label43" << "Інженер" << "Text19" << "ч" << "219" << 65;
        QTest::newRow("Кошеня") << "Label44" << "Кошеня" << "Text20" << "с" << "220" << 65;
        // Block 3 starts here. The boxes are numbered on from block 2 while the items start again,
        // so Text21 has item "31". The labels skip Label45 and Label46, the block's title and
        // instruction: Text20 goes with Label44, Text21 with Label47.
        QTest::newRow("Курсист") << "Label47" << "Курсист" << "Text21" << "курсистка" << "31" << 121;
        QTest::newRow("Оратор") << "Label48" << "Оратор" << "Text22" << "ораторка" << "32" << 121;
        QTest::newRow("Секретар") << "Label49" << "Секретар" << "Text23" << "секретарка" << "33" << 121;
        // A hyphen is the key where the block's instruction says that no feminine noun can be
        // formed.
        QTest::newRow("Шофер") << "Label50" << "Шофер" << "Text24" << "-" << "34" << 121;
        QTest::newRow("Суддя") << "Label51" << "Суддя" << "Text25" << "-" << "35" << 121;
        QTest::newRow("Артист") << "Label52" << "Артист" << "Text26" << "артистка" << "36" << 121;
        QTest::newRow("Міхоноша") << "Label53" << "Міхоноша" << "Text27" << "-" << "37" << 121;
        QTest::newRow("Піаніст") << "Label54" << "Піаніст" << "Text28" << "піаністка" << "38" << 121;
        QTest::newRow("Бульдозерист") << "Label55" << "Бульдозерист" << "Text29" << "-" << "39" << 121;
        QTest::newRow("Скрипаль") << "Label56" << "Скрипаль" << "Text30" << "скрипачка" << "310" << 121;
        QTest::newRow("Турист") << "Label57" << "Турист" << "Text31" << "туристка" << "311" << 121;
        QTest::newRow("Архітектор") << "Label58" << "Архітектор" << "Text32" << "-" << "312" << 121;
    }

    // The word, its box and the pair right of the box stand on one line; the
    // key shows "правильно", a letter more or an empty box "неправильно", and
    // no other label on the page moves.
    void typedRows()
    {
        QFETCH(QString, label);
        QFETCH(QString, word);
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, item);
        QFETCH(int, width);
        const QString right = "pr" + item;
        const QString wrong = "npr" + item;

        // The row is checked before anything is typed: the right word beside the right box, then
        // both labels of the pair, although at most one of them shows at a time.
        auto* words = get<QLabel>(label);
        auto* edit = get<QLineEdit>(box);
        QVERIFY(words && edit);
        QCOMPARE(words->text(), word);
        QCOMPARE(edit->width(), width);
        QVERIFY(sameLine(words, edit) && rightOf(words) <= leftOf(edit));
        for (const QString& name : {right, wrong})
            QVERIFY2(sameLine(edit, get(name)) && rightOf(edit) <= leftOf(get(name)), qPrintable(name));

        // The verdict follows each change of the text, with no Return and no leaving of the box.
        // For "Директор" the box goes from "ч" to "ча", back to "ч" and then to nothing, and the
        // verdict from right to wrong, right and wrong. Comparing the whole of showing() also
        // proves that the other label of the pair went away and that no other item reacted.
        type(edit, answer);
        QCOMPARE(showing(), QStringList{right});
        type(edit, "а");
        QCOMPARE(showing(), QStringList{wrong});
        edit->setFocus();
        key(edit, Qt::Key_Backspace);
        QCOMPARE(showing(), QStringList{right});
        // An emptied box is not the same as an untouched one. At the start an empty box shows no
        // verdict, but once its text has been deleted it counts as a wrong answer.
        erase(edit);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(showing(), QStringList{wrong});
    }

    void nearMisses_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("item");
        QTest::newRow("Ч for ч") << "Text1" << "Ч" << "21";
        QTest::newRow("ч with a full stop") << "Text1" << "ч." << "21";
        QTest::newRow("a blank before ч") << "Text1" << " ч" << "21";
        QTest::newRow("a blank after ч") << "Text1" << "ч " << "21";
        QTest::newRow("two letters ч") << "Text1" << "чч" << "21";
        // The Latin c and the Cyrillic с look alike but are different characters, U+0063 and
        // U+0441. Take care not to retype this row or the last one with the wrong keyboard layout,
        // since the rows would then hold the right answer and fail.
        QTest::newRow("Latin c for с") << "Text4" << "c" << "24";
        // The same letter is the right answer in Text4, so this row also shows that a box is
        // judged by its own key and that the beginning of a key is not enough.
        QTest::newRow("с alone for сп") << "Text10" << "с" << "210";
        QTest::newRow("сп. for сп") << "Text10" << "сп." << "210";
        QTest::newRow("en dash for -") << "Text24" << "–" << "34";
        QTest::newRow("two hyphens") << "Text24" << "--" << "34";
        QTest::newRow("a hyphen and a blank") << "Text24" << "- " << "34";
        QTest::newRow("Курсистка capitalised") << "Text21" << "Курсистка" << "31";
        QTest::newRow("курсистка with a Latin c") << "Text21" << "курcистка" << "31";
    }

    void nearMisses()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, item);
        type(get(box), text);
        // The box must keep the text just as typed. If it trimmed blanks, changed case or refused
        // a character, the verdict below would be about some other text than the row names.
        QCOMPARE(get<QLineEdit>(box)->text(), text);
        QCOMPARE(showing(), QStringList{"npr" + item});
    }

    void wrongUntilTheLastLetter()
    {
        QWidget* box = get("Text23");
        // This local string hides the helper key() inside the function, so a key press cannot be
        // sent by that name here.
        const QString key = QStringLiteral("секретарка");
        // The word has ten letters, and the loop types the first nine one at a time. On the way
        // the box holds "секретар", a whole word after eight letters, which must still be wrong.
        // The tenth letter is typed below and turns the verdict.
        for (int i = 1; i < key.size(); ++i) {
            type(box, key.mid(i - 1, 1));
            QCOMPARE(showing(), QStringList{"npr33"});
        }
        type(box, key.right(1));
        QCOMPARE(showing(), QStringList{"pr33"});
    }

    // ---------------------------------------------------------------- blocks 1 and 4: word picks

    void wordPicks_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("Валя,") << "Label3" << "Валя," << "pr1";
        QTest::newRow("шлях,") << "Label4" << "шлях," << "npr1";
        QTest::newRow("листоноша,") << "Label5" << "листоноша," << "pr1";
        QTest::newRow("нероба,") << "Label6" << "нероба," << "pr1";
        QTest::newRow("зайчиха,") << "Label7" << "зайчиха," << "npr1";
        QTest::newRow("базіка,") << "Label8" << "базіка," << "pr1";
        QTest::newRow("зморшка,") << "Label9" << "зморшка," << "npr1";
        QTest::newRow("роззява,") << "Label10" << "роззява," << "pr1";
        QTest::newRow("каліка,") << "Label11" << "каліка," << "pr1";
        QTest::newRow("дівчинка,") << "Label12" << "дівчинка," << "npr1";
        QTest::newRow("пороша,") << "Label13" << "пороша," << "npr1";
        // "нікчема," and "кривляка," stand in both word-pick blocks, so their rows carry the block
        // number to keep the row names apart.
        QTest::newRow("нікчема, (1)") << "Label14" << "нікчема," << "pr1";
        QTest::newRow("соня,") << "Label15" << "соня," << "pr1";
        QTest::newRow("мужність,") << "Label16" << "мужність," << "npr1";
        QTest::newRow("пустомеля,") << "Label17" << "пустомеля," << "pr1";
        QTest::newRow("зануда,") << "Label18" << "зануда," << "pr1";
        QTest::newRow("кривляка, (1)") << "Label19" << "кривляка," << "pr1";
        QTest::newRow("сойка,") << "Label20" << "сойка," << "npr1";
        QTest::newRow("черепаха,") << "Label21" << "черепаха," << "npr1";
        // "Соня." is wrong while "соня," in Label15 is right. The two differ by the capital and
        // the punctuation mark, so a comparison that ignores them could not tell the name from the
        // common noun.
        QTest::newRow("Соня.") << "Label22" << "Соня." << "npr1";
        QTest::newRow("Ініціатор,") << "Label61" << "Ініціатор," << "npr4";
        QTest::newRow("староста,") << "Label62" << "староста," << "pr4";
        QTest::newRow("видавець,") << "Label63" << "видавець," << "pr4";
        QTest::newRow("прем'єр,") << "Label64" << "прем'єр," << "npr4";
        QTest::newRow("студент,") << "Label65" << "студент," << "npr4";
        QTest::newRow("єхида,") << "Label66" << "єхида," << "pr4";
        QTest::newRow("учитель,") << "Label67" << "учитель," << "npr4";
        QTest::newRow("філолог,") << "Label68" << "філолог," << "pr4";
        QTest::newRow("декан,") << "Label69" << "декан," << "pr4";
        QTest::newRow("академік,") << "Label70" << "академік," << "pr4";
        QTest::newRow("співак,") << "Label71" << "співак," << "npr4";
        QTest::newRow("кривляка, (4)") << "Label72" << "кривляка," << "pr4";
        QTest::newRow("нікчема, (4)") << "Label73" << "нікчема," << "pr4";
        QTest::newRow("геолог,") << "Label74" << "геолог," << "pr4";
        QTest::newRow("біолог,") << "Label75" << "біолог," << "pr4";
        QTest::newRow("зазнайка.") << "Label76" << "зазнайка." << "pr4";
    }

    void wordPicks()
    {
        QFETCH(QString, label);
        QFETCH(QString, word);
        QFETCH(QString, verdict);
        auto* w = get<QLabel>(label);
        QVERIFY(w);
        QCOMPARE(w->text(), word);
        click(w);
        QCOMPARE(showing(), QStringList{verdict});
        // A second click on the same word must leave the verdict standing and not switch it off.
        click(w);
        QCOMPARE(showing(), QStringList{verdict});
    }

    void theLastWordClickedWins()
    {
        click(get("Label15"));   // "соня,"
        QCOMPARE(showing(), QStringList{"pr1"});
        click(get("Label22"));   // "Соня."
        QCOMPARE(showing(), QStringList{"npr1"});
        click(get("Label19"));   // "кривляка,"
        QCOMPARE(showing(), QStringList{"pr1"});
        // This click belongs to block 4 and the next one replaces its verdict, while the "pr1" of
        // block 1 stays. So the list at the end holds one label from each block.
        click(get("Label76"));   // "зазнайка."
        click(get("Label71"));   // "співак,"
        QCOMPARE(showing(), (QStringList{"pr1", "npr4"}));
    }

    void eachWordPickBlockKeepsItsOwnPair()
    {
        // Block 4 is set to "неправильно" first, so that a click in block 1 that cleared or
        // changed the other pair would be seen. Checking after each word also names the label that
        // did it.
        click(get("Label61"));   // block 4: "Ініціатор," shows "неправильно"
        for (int i = 3; i <= 22; ++i) {
            click(get(QStringLiteral("Label%1").arg(i)));
            QVERIFY2(shown(get("npr4")) && !shown(get("pr4")), qPrintable(QStringLiteral("Label%1").arg(i)));
        }
        QCOMPARE(showing(), (QStringList{"npr1", "npr4"}));   // "Соня." was the last
        // The same check the other way round. It relies on the first loop having ended on a wrong
        // word: "npr1" is showing, as the line above has just confirmed, and must stay through all
        // sixteen clicks.
        for (int i = 61; i <= 76; ++i) {
            click(get(QStringLiteral("Label%1").arg(i)));
            QVERIFY2(shown(get("npr1")) && !shown(get("pr1")), qPrintable(QStringLiteral("Label%1").arg(i)));
        }
        QCOMPARE(showing(), (QStringList{"npr1", "pr4"}));   // "зазнайка." was the last
    }

    // ---------------------------------------------------------------- block 5: one list

    void choices_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("list");
        // The key is the position of the right noun in the list, counted from 0: 5 is "роззява", 0
        // is "білоручка". Over the fourteen rows each position from 0 to 13 is used once, so a
        // change in the order of the nouns moves the keys with it.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("item");
        QTest::newRow("1") << "Label79" << "1. Неуважна людина" << "Combo1" << 5 << "51";
        QTest::newRow("2") << "Label80" << "2. Службовець пошти, який розносить кореспонденцію адресатам" << "Combo2"
                           << 3 << "52";
        QTest::newRow("3") << "Label81" << "3. Той, хто мешкає поруч, поблизу кого-небудь" << "Combo3" << 11 << "53";
        QTest::newRow("4") << "Label82" << "4. Людина, яка багато і беззмістовно говорить" << "Combo4" << 12 << "54";
        QTest::newRow("5") << "Label83" << "5. Той, хто цурається фізичної, чорної роботи" << "Combo5" << 0 << "55";
        QTest::newRow("6") << "Label84" << "6. Знавець своєї справи" << "Combo6" << 4 << "56";
        QTest::newRow("7") << "Label85"
                           << "7. Неврівноважена людина, вчинки якої позбавлені розсудливості, здорового глузду"
                           << "Combo7" << 10 << "57";
        QTest::newRow("8") << "Label86" << "8. Неслухняна дитина" << "Combo8" << 1 << "58";
        QTest::newRow("9") << "Label87" << "9. Людина, яка багато говорить" << "Combo9" << 6 << "59";
        QTest::newRow("10") << "Label88" << "10. Вередлива людина" << "Combo10" << 9 << "510";
        QTest::newRow("11") << "Label89" << "11. Той, хто крутить іншим голови, морочить інших" << "Combo11" << 13
                            << "511";
        // The phrase ends in a blank, which the exact comparison of the label's text needs.
        QTest::newRow("12") << "Label90" << "12. Людина, яка самостійно чогось навчилася " << "Combo12" << 2 << "512";
        QTest::newRow("13") << "Label91" << "13. Той, хто нічого не може зробити" << "Combo13" << 8 << "513";
        QTest::newRow("14") << "Label92" << "14. Некультурна, невихована людина" << "Combo14" << 7 << "514";
    }

    // Every row holds the one list; only its own position is right there: the
    // right entry of the first row ("роззява") is wrong in every other row.
    void choices()
    {
        QFETCH(QString, label);
        QFETCH(QString, phrase);
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(QString, item);
        auto* words = get<QLabel>(label);
        auto* combo = get<QComboBox>(list);
        QVERIFY(words && combo);
        QCOMPARE(words->text(), phrase);
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        QCOMPARE(entries, nouns);
        // The list stands right after the end of the phrase, the pair right of the list.
        QVERIFY(sameLine(words, combo));
        // The list may touch the phrase but not overlap it, and may stand at most 20 pixels away.
        // This ties its place to the length of the phrase, so the lists do not share one column.
        QVERIFY(leftOf(combo) >= rightOf(words) && leftOf(combo) - rightOf(words) <= 20);
        QVERIFY(sameLine(combo, get("pr" + item)) && leftOf(get("pr" + item)) >= rightOf(combo));

        // In the first row 5 is the right entry, so "pr51" is expected here and the pick below
        // repeats the same entry, which must leave the verdict as it is.
        QVERIFY(pick(combo, 5));
        QCOMPARE(showing(), QStringList{(key == 5 ? "pr" : "npr") + item});
        QVERIFY(pick(combo, key));
        QCOMPARE(combo->currentIndex(), key);
        QCOMPARE(showing(), QStringList{"pr" + item});
        // The next entry of the list is always a wrong one. The remainder wraps the last position
        // round: for key 13 it gives 0, where 14 would lie outside the list.
        QVERIFY(pick(combo, (key + 1) % 14));
        QCOMPARE(showing(), QStringList{"npr" + item});
    }

    void aChoiceJudgesItsOwnRowAlone()
    {
        QVERIFY(pick(get<QComboBox>("Combo1"), 5));    // "роззява", right
        QVERIFY(pick(get<QComboBox>("Combo2"), 5));    // "роззява", wrong there
        QCOMPARE(showing(), (QStringList{"pr51", "npr52"}));
        QVERIFY(pick(get<QComboBox>("Combo2"), 3));    // "листоноша", right
        // This turns the first row from right to wrong after the second went from wrong to right.
        // Neither change may touch the other row, and "листоноша" is judged differently in each.
        QVERIFY(pick(get<QComboBox>("Combo1"), 3));    // "листоноша", wrong there
        QCOMPARE(showing(), (QStringList{"npr51", "pr52"}));
    }

    void typingIntoAListJudgesNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("picked");    // -1: nothing picked first
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("verdict");
        QTest::newRow("the right word, nothing picked") << "Combo8" << -1 << "вереда" << QStringList{};
        QTest::newRow("the right word after a wrong pick") << "Combo1" << 0 << "роззява" << QStringList{"npr51"};
        QTest::newRow("a wrong word after the right pick") << "Combo14" << 7 << "дока" << QStringList{"pr514"};
    }

    void typingIntoAListJudgesNothing()
    {
        QFETCH(QString, list);
        QFETCH(int, picked);
        QFETCH(QString, typed);
        QFETCH(QStringList, verdict);
        auto* combo = get<QComboBox>(list);
        if (picked >= 0)
            QVERIFY(pick(combo, picked));
        // The verdict is compared before the typing as well as after it, so a row shows that the
        // typing changed nothing and not merely that the end state fits.
        QCOMPARE(showing(), verdict);
        combo->setFocus();
        // With the old entry selected the typed word replaces it. Without this the letters would
        // join the picked word, and the comparison of the current text below would fail.
        combo->lineEdit()->selectAll();
        type(combo, typed);
        QCOMPARE(combo->currentText(), typed);
        // Return is the hard case: an editable QComboBox by default makes a matching entry
        // current, or adds the text as a new one. Here the three typed words are all in the list,
        // and still no verdict may come of it.
        key(combo, Qt::Key_Return);
        get("Text1")->setFocus();   // leaving the field
        // Lets events still waiting after the change of focus be handled, so that a late verdict
        // would be seen by the check below.
        QApplication::processEvents();
        QCOMPARE(showing(), verdict);
        // The list has kept its length, so the typed word was not added as an entry.
        QCOMPARE(combo->count(), 14);
    }

    // ---------------------------------------------------------------- the buttons

    void buttons_data()
    {
        // "lesson" opens the lesson alone, "both" the lesson and then the exercises, "contents"
        // the contents before these two, "lesson hidden" the same and then hides the lesson, and
        // "exercises" opens the exercise page alone.
        QTest::addColumn<QString>("before");   // how the pupil came to the button
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        // A screen may stand in neither list, when it is live but no longer on view. After
        // "повернутися" over the lesson this is the exercise page itself, which is hidden and
        // keeps its answers.
        QTest::addColumn<QStringList>("visible");   // of rid_im, rid_im_vpr, im_chus, zmist
        QTest::addColumn<QStringList>("absent");    // no live screen
        QTest::newRow("вправи") << "lesson" << lesson << "Command1" << "вправи"
                                << QStringList{"rid_im", "rid_im_vpr"} << QStringList{"im_chus", "zmist"};
        QTest::newRow("зміст") << "lesson" << lesson << "Command4" << "зміст" << QStringList{"zmist"}
                               << QStringList{"rid_im_vpr", "im_chus"};
        QTest::newRow("далі of the lesson") << "lesson" << lesson << "Command5" << "далі" << QStringList{"im_chus"}
                                            << QStringList{"rid_im_vpr", "zmist"};
        QTest::newRow("повернутися over the lesson") << "both" << exercises << "Command1" << "повернутися"
                                                     << QStringList{"rid_im"} << QStringList{"im_chus", "zmist"};
        // With the lesson hidden, "повернутися" does not bring it back: the contents are what
        // stays on view.
        QTest::newRow("повернутися, the lesson hidden") << "lesson hidden" << exercises << "Command1" << "повернутися"
                                                        << QStringList{"zmist"} << QStringList{"im_chus"};
        QTest::newRow("далі over the lesson") << "both" << exercises << "Command2" << "далі"
                                              << QStringList{"im_chus"} << QStringList{"zmist"};
        QTest::newRow("далі over the contents") << "contents" << exercises << "Command2" << "далі"
                                                << QStringList{"im_chus", "zmist"} << QStringList{};
        QTest::newRow("далі, the lesson hidden") << "lesson hidden" << exercises << "Command2" << "далі"
                                                 << QStringList{"im_chus", "zmist"} << QStringList{};
        QTest::newRow("далі, the lesson never opened") << "exercises" << exercises << "Command2" << "далі"
                                                       << QStringList{"im_chus"} << QStringList{"zmist"};
    }

    void buttons()
    {
        QFETCH(QString, before);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, absent);

        // init() has already opened the exercise page in its registry. The rows need to start
        // without it, or a screen expected to be absent would be live before the button is
        // pressed.
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        if (before == "lesson" || before == "both") {
            registry->show(lesson);
        } else if (before == "contents" || before == "lesson hidden") {
            registry->show("zmist");
            registry->show(lesson);
        }
        if (before != "lesson")
            registry->show(exercises);
        if (before == "lesson hidden")
            registry->hide(lesson);   // as another contents entry does
        QVERIFY(onView(registry->live(screen)));

        // The button is looked up on the screen the row names, because get() searches the exercise
        // page, and in the rows of the lesson that page is not open. "Command1" exists on both
        // screens, with a different caption on each.
        auto* b = control<QAbstractButton>(registry->live(screen), button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        QCOMPARE(offStates({lesson, exercises, QStringLiteral("im_chus"), QStringLiteral("zmist")}, visible, absent), QString());
    }

    // ---------------------------------------------------------------- what the page keeps

    void answersStayWhileHiddenAndGoWithTheCloseBox()
    {
        // A new registry again, so that the exercise page is first opened by the lesson's own
        // button, as a pupil opens it.
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        QVERIFY(open(lesson));
        press(*registry, lesson, "Command1");   // "вправи"
        QVERIFY(onView(page()));
        // Kept to show below that hiding and reopening gives back the same object and not a new
        // page filled in alike. The pointer must not be used after the close box, when the page is
        // gone.
        Screen* first = page();
        type(get("Text1"), "ч");
        // An en dash is a wrong answer here, so wrong answers are shown to be kept as well as
        // right ones.
        type(get("Text24"), "–");
        QVERIFY(pick(get<QComboBox>("Combo1"), 5));
        click(get("Label3"));
        click(get("Label71"));
        auto* bar = get<QScrollBar>("VScroll1");
        bar->setValue(5000);
        // Five answers, one in each block, listed in the order of verdictNames() and not in the
        // order in which they were given.
        const QStringList answered{"pr1", "npr4", "pr21", "npr34", "pr51"};
        QCOMPARE(showing(), answered);

        press(*registry, exercises, "Command1");   // "повернутися"
        QCOMPARE(registry->state(exercises), ScreenRegistry::State::Hidden);
        press(*registry, lesson, "Command1");
        QCOMPARE(registry->state(exercises), ScreenRegistry::State::Visible);
        QCOMPARE(page(), first);
        QCOMPARE(get<QLineEdit>("Text1")->text(), QStringLiteral("ч"));
        QCOMPARE(get<QLineEdit>("Text24")->text(), QStringLiteral("–"));
        QCOMPARE(get<QComboBox>("Combo1")->currentIndex(), 5);
        QCOMPARE(showing(), answered);
        QCOMPARE(get<QScrollBar>("VScroll1")->value(), 5000);
        // The scroll bar counts in twips and the frame moves in pixels: 5000 / 15 is 333.33, so
        // the frame stands 333 pixels above its start.
        QCOMPARE(get("Frame1")->y(), -333);

        // Closing differs from "повернутися": the page ends in state None instead of Hidden, and
        // its answers go with it. The lesson under it stays visible, so its button can open a new
        // page.
        closeBox(page());
        QCOMPARE(registry->state(exercises), ScreenRegistry::State::None);
        QCOMPARE(registry->state(lesson), ScreenRegistry::State::Visible);
        press(*registry, lesson, "Command1");
        // The new page is told by its empty state and not by its address, since a new object may
        // be given the memory of the old one.
        QVERIFY(onView(page()));
        QCOMPARE(get<QLineEdit>("Text1")->text(), QString());
        QCOMPARE(get<QLineEdit>("Text24")->text(), QString());
        QCOMPARE(get<QComboBox>("Combo1")->currentIndex(), -1);
        QCOMPARE(showing(), QStringList{});
        QCOMPARE(get<QScrollBar>("VScroll1")->value(), 0);
        QCOMPARE(get("Frame1")->y(), 0);
    }
};

// Makes the main function, which sets up the application object and runs the tests. The class has
// Q_OBJECT in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestGender)
#include "tst_gender.moc"
