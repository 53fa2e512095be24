// The lesson "морфологічні ознаки" and its exercise page: the lesson's texts
// and buttons, the word-pick passage, the check rows whose labels follow the
// rows, the counting task with its saying, and the scroll offset of 120 twips.
#include "support.h"

#include "controls.h"

#include <QCheckBox>
#include <QTextBlock>
#include <QTextDocument>

using namespace support;

using State = ScreenRegistry::State;

namespace {

// Names in the catalogue, used both to open the pages and to ask for their states.
const QString lesson = QStringLiteral("im");
const QString exercises = QStringLiteral("cast_im_vpr");

// The textbook, with plain pages in place of the screens these two lead to.
Catalogue testCatalogue() { return textbookWithStandIns({"zmist", "ist", "cast_im"}); }

// The words of the first block, line by line, and whether each is a noun.
struct Word {
    int line;
    // The object name by which a test finds the word on the page.
    const char* label;
    // Compared exactly with the label's text, so a blank at the end, as in "навіть ", has to be
    // there.
    const char* text;
    // Decides which label of the pair a click must show: pr1 for a noun, npr1 for any other word.
    bool noun;
};
// The words stand in reading order, from Label3 to Label31 without a gap.
// thePassageStandsInFiveLines compares each word with the one before it, so the order of the
// entries matters.
const Word passage[] = {
    {1, "Label3", "Найсильніші", false},  {1, "Label4", "тріскучі", false},     {1, "Label5", "морози", true},
    {1, "Label6", "бувають", false},      {1, "Label7", "посеред", false},      {1, "Label8", "зими.", true},
    {2, "Label9", "Великі", false},       {2, "Label10", "морози", true},       {2, "Label11", "тріскучими", false},
    {2, "Label12", "називають", false},   {2, "Label13", "тому, що", false},    {2, "Label14", "від", false},
    {3, "Label15", "них", false},         {3, "Label16", "інколи", false},      {3, "Label17", "розсідаються", false},
    {3, "Label18", "і тріщать", false},   {3, "Label19", "колоди", true},       {3, "Label20", "в", false},
    {3, "Label21", "стінах", true},       {4, "Label22", "будинків.", true},    {4, "Label23", "У таку", false},
    {4, "Label24", "холоднечу,", true},   {4, "Label25", "кажуть,", false},     {4, "Label26", "навіть ", false},
    {4, "Label27", "птахи", true},        {5, "Label28", "замерзають у", false}, {5, "Label29", "повітрі", true},
    {5, "Label30", "й падають на", false}, {5, "Label31", "землю.", true},
};

// The rows of the second block: row 8 is Check16, rows 9 to 16 Check8 to
// Check15, and each label carries its row's number.
struct CheckRow {
    // The place of the row on the page, not the number in the box's name: row 8 is Check16 and row
    // 9 is Check8. Rows up to 8 belong to the left column.
    int row;
    const char* box;
    // The word stands in a label of its own beside the box. The test looks that label up by this
    // text, so the text has to match in full.
    const char* word;
    const char* label;   // t...: ticking is right; nt...: wrong
};
// The order here is also the order in which verdictNames lists the row labels, after the four
// names of the other two blocks.
const CheckRow checkRows[] = {
    {1, "Check1", "зелений", "nt1"},        {2, "Check2", "зелень", "t2"},       {3, "Check3", "зелено", "nt3"},
    {4, "Check4", "трав'янистий", "nt4"},   {5, "Check5", "трава", "t5"},        {6, "Check6", "не жити", "nt6"},
    {7, "Check7", "нежить", "t7"},          {8, "Check16", "життєвий", "nt8"},   {9, "Check8", "злісний", "nt9"},
    {10, "Check9", "зло", "t10"},           {11, "Check10", "злість", "t11"},    {12, "Check11", "згуртувати", "nt12"},
    {13, "Check12", "гурт", "t13"},         {14, "Check13", "згуртований", "nt14"}, {15, "Check14", "тихо", "nt15"},
    {16, "Check15", "тиша", "t16"},
};

// Lists the verdict labels of all three blocks: the pair under the passage, the pair of the count
// and one label for each check row. The saying p31 is not among them, so the tests ask for it
// separately.
QStringList verdictNames()
{
    QStringList names{"pr1", "npr1", "L55", "La55"};
    for (const CheckRow& r : checkRows)
        names << QString::fromUtf8(r.label);
    return names;
}

} // namespace

// Tests both pages through the helpers inherited from Pages. Tests that need several cases have a
// _data function of the same name, and Qt Test runs the function once for each of its rows. The
// columns declared there must agree in name, type and order with the values streamed in and with
// the QFETCH lines.
class TestFeatures : public Pages {
    Q_OBJECT

    void clickPart(QScrollBar* bar, QStyle::SubControl part)
    {
        // A real mouse click at the centre of the arrow, so the bar takes its own step instead of
        // having a value set from outside.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, scrollPart(bar, part).center());
    }

public:
    // Gives the base class the page under test and its verdict labels. That is why get, page and
    // showing are called below without naming a screen, while the lesson has to be opened and
    // searched explicitly.
    TestFeatures() : Pages(exercises, verdictNames()) {}

private slots:
    // Qt Test calls this before each test function and again before each data row. Every case
    // therefore starts with a new registry, with nothing shown, clicked or typed by the case
    // before it.
    void init() { registry = std::make_unique<ScreenRegistry>(testCatalogue()); }

    // ---------------------------------------------------------------- the windows

    // The lesson's frame lies over all of its window; the exercise page's
    // frame moves with an offset of its own (see below).
    void windows_data()
    {
        using enum WindowColumn;
        // The values in the rows below follow this order: name, client size, place of the frame,
        // range.
        windowColumns({Name, Client, Place, Range});
        // Twips over 15: 9600 x 6840; 11070 x 7905, the frame 10815 x 14895.
        QTest::newRow("lesson") << lesson << QSize(640, 456) << QRect(0, 0, 640, 456) << -1;
        // 11070 / 15 = 738 and 7905 / 15 = 527 for the window, 10815 / 15 = 721 and 14895 / 15 =
        // 993 for the frame. The frame is thus taller than the window it stands in, 993 against
        // 527 pixels.
        QTest::newRow("exercises") << exercises << QSize(738, 527) << QRect(0, 0, 721, 993) << 6300;
    }

    void windows() { checkWindow(); }

    void theExercisePageStandsOnWhite()
    {
        QVERIFY(open(exercises));
        QCOMPARE(page()->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void pictures_data()
    {
        pictureColumns();
        // 1815 / 15 = 121 and 2415 / 15 = 161. Both pages have an Image1, so each row names its
        // screen as well as its picture.
        QTest::newRow("lesson") << lesson << "Image1" << QSize(121, 161);   // 1815 x 2415
        // The three pictures share one size: 735 / 15 = 49 wide and 855 / 15 = 57 high.
        for (int i = 1; i <= 3; ++i)                                      // 735 x 855
            QTest::addRow("pencils %d", i) << exercises << QStringLiteral("Image%1").arg(i) << QSize(49, 57);
    }

    void pictures() { checkPicture(); }

    // ---------------------------------------------------------------- the lesson

    void lessonTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        // Bold and italic are separate columns because the lesson mixes them: the examples are
        // italic only, the names of the genders bold only, the lead both.
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        const QString sans = QStringLiteral("MS Sans Serif");
        const QString corsiva = QStringLiteral("Monotype Corsiva");
        const QColor red(0xC00000);
        const QColor black(Qt::black);
        QTest::newRow("lead") << "Іменник - " << corsiva << 15.75 << true << true << red;
        QTest::newRow("хто?") << "хто?" << corsiva << 14.25 << true << true << black;
        QTest::newRow("що?") << "що?" << corsiva << 14.25 << true << true << black;
        QTest::newRow("Наприклад:") << "Наприклад:" << sans << 9.75 << true << true << black;
        QTest::newRow("animate") << "пташеня, мама, людина, викладач, артистка, олень." << sans << 9.75 << false
                                 << true << black;
        QTest::newRow("inanimate") << "стіл, підручник, дерево, грім, відвага, ковдра." << sans << 9.75 << false
                                   << true << black;
        QTest::newRow("морз") << "душа, морз, мелодія, печиво, дотик, журналіст, відьма, комп'ютер." << sans << 9.75
                              << false << true << black;
        QTest::newRow("masculine") << "чоловічого" << sans << 9.75 << true << false << black;
        QTest::newRow("masculine examples") << "(папір, стенд, сад)," << sans << 9.75 << false << true << black;
        QTest::newRow("feminine") << "жіночого" << sans << 9.75 << true << false << black;
        QTest::newRow("feminine examples") << "(пшениця, земля, галявина), " << sans << 9.75 << false << true << black;
        QTest::newRow("neuter") << "середнього" << sans << 9.75 << true << false << black;
        QTest::newRow("neuter examples") << "(листя, серце, дитя)." << sans << 9.75 << false << true << black;
        QTest::newRow("number") << "Іменники мають форму числа" << sans << 9.75 << true << false << red;
        // The blank between this run and the one before it is written at the start of this text.
        // In the "case" rows it stands at the end of the first run instead. Either way the joined
        // line has one blank, which lessonLinesReadAsWritten checks.
        QTest::newRow("number examples") << " (робітник- робітники, земля - землі)." << sans << 9.75 << false << true
                                         << black;
        QTest::newRow("case") << "Іменники змінюються за відмінками " << sans << 9.75 << true << false << red;
        QTest::newRow("case examples") << "(рука - руки, руці, рукою, у руці)." << sans << 9.75 << false << true
                                       << black;
        QTest::newRow("declension") << "Іменники поділяються за відмінами. " << sans << 9.75 << true << false << red;
    }

    void lessonTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        Screen* screen = open(lesson);
        QVERIFY(screen);
        const Setting setting = settingOf(screen, text);
        // Checked before the font and colour, so that a text missing from the page fails under its
        // own name and not as a wrong family.
        QVERIFY2(setting.found, qPrintable(text));
        QCOMPARE(setting.font.family(), family);
        // pointSizeF, because sizes such as 9.75 and 14.25 would be lost in the whole number that
        // pointSize returns.
        QCOMPARE(setting.font.pointSizeF(), size);
        QCOMPARE(setting.font.bold(), bold);
        QCOMPARE(setting.font.italic(), italic);
        QCOMPARE(setting.colour, colour);
    }

    // Where runs meet, the blanks are the ones written: one after the
    // feminine examples' comma, none before "середнього".
    void lessonLinesReadAsWritten()
    {
        Screen* screen = open(lesson);
        QVERIFY(screen);
        // A line passes only if it equals one whole entry of this list. A piece of a longer
        // reading, or a doubled blank between two runs, would not match.
        const QStringList texts = readings(screen);
        for (const QString& line : {
                 QStringLiteral("жіночого (пшениця, земля, галявина), середнього (листя, серце, дитя)."),
                 QStringLiteral("Іменники мають форму числа (робітник- робітники, земля - землі)."),
                 QStringLiteral("Іменники змінюються за відмінками (рука - руки, руці, рукою, у руці)."),
                 QStringLiteral("Наприклад: душа, морз, мелодія, печиво, дотик, журналіст, відьма, комп'ютер."),
             })
            QVERIFY2(texts.contains(line), qPrintable(line));
    }

    void theLessonsButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // Each row gives the screens that must be visible after the click and those that must be
        // hidden. "зміст" and "далі" replace the lesson with another page.
        QTest::newRow("зміст") << "Command1" << "зміст" << QStringList{"zmist"} << QStringList{"im"};
        // The exercises open over the lesson, which stays visible; so nothing is expected to be
        // hidden here.
        QTest::newRow("вправи") << "Command2" << "вправи" << QStringList{"im", "cast_im_vpr"} << QStringList{};
        QTest::newRow("далі") << "Command3" << "далі" << QStringList{"ist"} << QStringList{"im"};
    }

    void theLessonsButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        Screen* screen = open(lesson);
        QVERIFY(screen);
        auto* b = control<QAbstractButton>(screen, button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->font().pointSizeF(), 12.0);
        QVERIFY(b->font().bold() && b->font().italic());
        click(b);
        for (const QString& name : visible)
            QCOMPARE(state(name), State::Visible);
        // Hidden, not None: None is the state of a screen that has not been shown, as the checks
        // on "ist" further down expect.
        for (const QString& name : hidden)
            QCOMPARE(state(name), State::Hidden);
    }

    // The focus starts on "далі", so Enter goes on; Esc presses "зміст".
    void theLessonsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shows");
        // The column is declared as int, so the enum value is converted here and turned back into
        // Qt::Key when the key is sent.
        QTest::newRow("Enter") << int(Qt::Key_Return) << "ist";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "zmist";
    }

    void theLessonsKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, shows);
        Screen* screen = open(lesson);
        QVERIFY(screen);
        // The window has to be active first. Without an active window focusWidget returns null,
        // and the next line would dereference it.
        QVERIFY(activated(screen));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command3"));
        // Both keys go to the widget with the focus, Command3. For Enter that is the button to be
        // pressed; Esc has to reach Command1 although the focus is elsewhere.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(state(shows), State::Visible);
        QCOMPARE(state(lesson), State::Hidden);
    }

    void theLessonsTabOrder()
    {
        QVERIFY(activated(open(lesson)));
        // Three buttons but four entries: the last one shows that the walk comes round to Command3
        // again. The order runs against the numbers in the names.
        QCOMPARE(tabWalk(4), (QStringList{"Command3", "Command2", "Command1", "Command3"}));
    }

    // ---------------------------------------------------------------- the exercise page at the start

    void startsWithNothingAnswered()
    {
        QVERIFY(open(exercises));
        for (const QString& name : verdictNames()) {
            auto* label = get<QLabel>(name);
            // The type is checked as well as the name; a plain QLabel with the same text would
            // fail.
            QVERIFY2(qobject_cast<VerdictLabel*>(label), qPrintable(name));
            QVERIFY2(!shown(label), qPrintable(name));
            // Tells right from wrong by the name. "npr1" and "nt1" begin with n and so miss both
            // prefixes, while "L55" is compared whole, because "La55" is the wrong label of that
            // pair.
            const bool right = name.startsWith("pr") || name.startsWith("t") || name == "L55";
            QCOMPARE(label->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(right ? 0x0000C0 : 0xC00000));
            // 12 pt in the first block, 9.75 pt in the other two.
            QCOMPARE(label->font().pointSizeF(), name.endsWith("pr1") ? 12.0 : 9.75);
            QVERIFY(label->font().bold() && label->font().italic());
        }
        auto* saying = get<QLabel>("p31");
        // The saying has a type of its own. Unlike the verdicts it stays once it has been shown,
        // as theCount expects.
        QVERIFY(qobject_cast<RewardSaying*>(saying));
        QVERIFY(!shown(saying));
        QCOMPARE(saying->text(), QStringLiteral("Більше думай, а менше говори."));
        QCOMPARE(saying->palette().color(QPalette::WindowText), QColor(0x400000));
        QCOMPARE(saying->font().pointSizeF(), 12.0);
        QVERIFY(saying->font().bold() && saying->font().italic());

        auto* box = get<QLineEdit>("Text1");
        QVERIFY(box);
        QCOMPARE(box->text(), QString());
        // 855 / 15 = 57.
        QCOMPARE(box->width(), 57);   // 855 twips
        QCOMPARE(box->font().pointSizeF(), 9.75);
        QVERIFY(box->font().bold());
    }

    // The texts are compared exactly, so the two blanks in "Знайдіть  іменники" and the four at
    // the start of the third instruction are part of what is tested.
    void blockTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("title 1") << "Label1" << "Впіймай слово";
        QTest::newRow("instruction 1") << "Label2" << "Знайдіть іменники у поданих реченнях.";
        QTest::newRow("title 2") << "Label33" << "Знайди іменник";
        QTest::newRow("instruction 2") << "Label34" << "Знайдіть  іменники серед наведених слів.";
        QTest::newRow("title 3") << "Label51" << "Мовний обрахунок";
        QTest::newRow("instruction 3") << "Label52"
                                       << "    Вкажіть кількість іменників у поданому тексті. Якщо дасте правильну "
                                          "відповідь, прочитаєте народе прислів'я.";
    }

    void blockTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QVERIFY(open(exercises));
        auto* label = get<QLabel>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    // ---------------------------------------------------------------- block 1: the passage

    void eachWordJudgesItself_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("noun");
        for (const Word& w : passage)
            QTest::newRow(w.label) << w.label << QString::fromUtf8(w.text) << w.noun;
    }

    void eachWordJudgesItself()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(bool, noun);
        QVERIFY(open(exercises));
        auto* word = get<QLabel>(label);
        QVERIFY(word);
        QCOMPARE(word->text(), text);
        // The page is new for each row, so the verdict can only come from this one click.
        click(word);
        // Comparing the whole list also proves that the other label of the pair and the verdicts
        // of the other two blocks stay hidden.
        QCOMPARE(showing(), QStringList{noun ? "pr1" : "npr1"});
    }

    // The pair shows the verdict of the last word clicked.
    void thePairFollowsTheLastWord()
    {
        // The clicks alternate between nouns and other words, so the pair has to switch in both
        // directions: right, wrong, right, wrong. Each list holds one name, so the earlier label
        // must have gone when the new one appears.
        QVERIFY(open(exercises));
        click(get("Label10"));   // морози
        QCOMPARE(showing(), QStringList{"pr1"});
        click(get("Label4"));    // тріскучі
        QCOMPARE(showing(), QStringList{"npr1"});
        click(get("Label8"));    // зими.
        QCOMPARE(showing(), QStringList{"pr1"});
        click(get("Label20"));   // в
        QCOMPARE(showing(), QStringList{"npr1"});
    }

    void thePassageStandsInFiveLines()
    {
        QVERIFY(open(exercises));
        QWidget* owl = get("Image4");
        // Lower than any top on the page, so the first word, which has no previous one, passes as
        // the start of a line.
        int lastTop = -1;
        QWidget* previous = nullptr;
        for (const Word& w : passage) {
            QWidget* word = get(w.label);
            QVERIFY(word);
            QVERIFY2(boxIn(word).left() >= boxIn(owl).right(), w.label);   // right of the picture
            // Walks the words in the order of the table. A word level with the previous one must
            // begin to the right of it; any other word begins a new line. "великі" after "зими.",
            // for example, is not level with it, so its top is compared with the top kept from
            // Label3.
            if (previous && sameLine(previous, word)) {
                QVERIFY2(boxIn(word).left() > boxIn(previous).right(), w.label);
            } else {
                // lastTop changes only here, so it holds the top of the first word of the current
                // line and not that of the previous word.
                QVERIFY2(boxIn(word).top() > lastTop, w.label);   // a new line, under the one before
                lastTop = boxIn(word).top();
            }
            previous = word;
        }
        // The lines begin where the table says.
        for (const char* first : {"Label3", "Label9", "Label15", "Label22", "Label28"})
            QCOMPARE(boxIn(get(first)).left(), boxIn(get("Label3")).left());
        // The pair under the passage.
        QVERIFY(boxIn(get("pr1")).top() > boxIn(get("Label31")).bottom());
    }

    // ---------------------------------------------------------------- block 2: the check rows

    void eachBoxShowsItsRowsLabelForGood_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("label");
        for (const CheckRow& r : checkRows)
            QTest::addRow("row %d", r.row) << r.row << r.box << QString::fromUtf8(r.word) << r.label;
    }

    // Checks the layout of one row, then clicks its box three times. The side is judged by
    // comparing the box with Check8, which begins the right column: for row 9 that is Check8
    // itself, it is not left of itself, and false is what row <= 8 gives for 9.
    void eachBoxShowsItsRowsLabelForGood()
    {
        QFETCH(int, row);
        QFETCH(QString, box);
        QFETCH(QString, word);
        QFETCH(QString, label);
        QVERIFY(open(exercises));
        auto* check = get<QCheckBox>(box);
        QVERIFY(check);
        QCOMPARE(check->size(), QSize(17, 17));   // 255 twips square
        QCOMPARE(check->text(), QString());
        // Labels whose names begin with t must say "правильно", the nt ones "неправильно"; the
        // text is the same whether the box is ticked or not.
        QCOMPARE(get<QLabel>(label)->text(),
                 label.startsWith("t") ? QStringLiteral("правильно") : QStringLiteral("неправильно"));

        // The box, right of it the word, right of the word the row's label.
        QLabel* wordLabel = nullptr;
        // The table has no object name for the word's label, so it is found by its text among all
        // labels of the page. The comparison is for equality, so a longer text that merely
        // contains the word is passed over.
        for (QLabel* l : page()->findChildren<QLabel*>()) {
            if (l->text() == word)
                wordLabel = l;
        }
        // Stops here if no label has the word, before the pointer is used for the positions.
        QVERIFY(wordLabel);
        QVERIFY(sameLine(check, wordLabel) && sameLine(wordLabel, get(label)));
        QVERIFY(boxIn(check).right() < boxIn(wordLabel).left());
        QVERIFY(boxIn(wordLabel).right() < boxIn(get(label)).left());
        // Rows 1 to 8 on the left, 9 to 16 on the right.
        QCOMPARE(boxIn(check).left() < boxIn(get("Check8")).left(), row <= 8);

        click(check);
        QVERIFY(check->isChecked());
        // Only the label of this row may show; ticking one box must not bring up the verdict of
        // another.
        QCOMPARE(showing(), QStringList{label});
        // Taking the tick away does not take the verdict away, and the third click, which sets the
        // tick again, changes nothing either. The label tells about the row, not about the present
        // state of the box.
        click(check);
        QVERIFY(!check->isChecked());
        QCOMPARE(showing(), QStringList{label});
        click(check);
        QCOMPARE(showing(), QStringList{label});
    }

    void theRowsStandTopToBottom()
    {
        QVERIFY(open(exercises));
        // Each string lists one column from top to bottom. Check16 ends the left column because it
        // is row 8, so the names cannot simply be counted up.
        for (const char* column : {"Check1 Check2 Check3 Check4 Check5 Check6 Check7 Check16",
                                   "Check8 Check9 Check10 Check11 Check12 Check13 Check14 Check15"}) {
            const QStringList boxes = QString::fromLatin1(column).split(' ');
            for (int i = 1; i < boxes.size(); ++i) {
                // Each box must lie wholly below the one before it, and its left edge must equal
                // that of the first box in the column.
                QVERIFY2(boxIn(get(boxes[i])).top() > boxIn(get(boxes[i - 1])).bottom(), qPrintable(boxes[i]));
                QCOMPARE(boxIn(get(boxes[i])).left(), boxIn(get(boxes[0])).left());
            }
        }
        // Rows 1 and 9, 8 and 16 stand level.
        QVERIFY(sameLine(get("Check1"), get("Check8")));
        // The last rows are compared as well as the first, so a difference in row height that adds
        // up down one column would show here.
        QVERIFY(sameLine(get("Check16"), get("Check15")));
    }

    // ---------------------------------------------------------------- block 3: the count

    void theCount_data()
    {
        // Each row types a text, takes back some characters and then gives the verdict and the
        // saying expected at the end. They are separate columns because the verdict follows the
        // present text, while the saying stays after "13" has once stood in the box.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("erased");   // characters taken back with Backspace
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("saying");
        QTest::newRow("13") << "13" << 0 << true << true;
        // A first "1" is already judged, and judged wrong, before the second digit can be typed.
        QTest::newRow("on the way") << "1" << 0 << false << false;
        QTest::newRow("trailing blank") << "13 " << 0 << false << true;   // "13" showed it on the way
        // The box passes through "0", "01" and "013" and never holds "13", so the saying does not
        // appear. The answer is compared as text; as a number 013 would be right.
        QTest::newRow("leading zero") << "013" << 0 << false << false;
        QTest::newRow("in letters") << "тринадцять" << 0 << false << false;
        // After one Backspace the box holds "1": the verdict turns to La55, but the saying that
        // "13" brought up remains.
        QTest::newRow("3 deleted") << "13" << 1 << false << true;
        QTest::newRow("12") << "12" << 0 << false << false;
    }

    void theCount()
    {
        QFETCH(QString, typed);
        QFETCH(int, erased);
        QFETCH(bool, right);
        QFETCH(bool, saying);
        QVERIFY(open(exercises));
        auto* box = get<QLineEdit>("Text1");
        box->setFocus();
        // The text goes in key by key, which the "trailing blank" row depends on: set in one step,
        // "13 " would never pass through "13" and the saying would stay hidden.
        type(box, typed);
        for (int i = 0; i < erased; ++i)
            key(box, Qt::Key_Backspace);
        // One name only, so L55 and La55 never show together. The saying is asked for on the next
        // line because it is not in verdictNames.
        QCOMPARE(showing(), QStringList{right ? "L55" : "La55"});
        QCOMPARE(shown(get("p31")), saying);
    }

    void theCountStandsUnderItsPassage()
    {
        QVERIFY(open(exercises));
        QWidget* box = get("Text1");
        QVERIFY(sameLine(box, get("L55")) && sameLine(box, get("p31")));
        // From left to right: the box, the wrong verdict, the saying. The instruction Label52 lies
        // above them all.
        QVERIFY(boxIn(box).right() < boxIn(get("La55")).left());
        QVERIFY(boxIn(get("La55")).right() < boxIn(get("p31")).left());
        QVERIFY(boxIn(get("Label52")).bottom() < boxIn(box).top());
    }

    // ---------------------------------------------------------------- scrolling and the buttons

    void theFrameTakesItsOffsetAtTheFirstChange()
    {
        // The bar's value is in twips and the frame's place in pixels. The place is worked out as
        // (120 - value) / 15, but only when the value changes, so the 120 twips are not yet
        // applied when the page opens.
        QVERIFY(open(exercises));
        auto* bar = get<QScrollBar>("VScroll1");
        QWidget* frame = get("Frame1");
        QCOMPARE(frame->y(), 0);
        clickPart(bar, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(bar->value(), 5000);
        // -4880 / 15 is -325.33, which gives -325.
        QCOMPARE(frame->y(), -325);   // (120 - 5000) / 15
        clickPart(bar, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(bar->value(), 0);
        // The value is 0 as at the start, yet the frame stands at (120 - 0) / 15 = 8 and not at 0,
        // because this time a change led to it.
        QCOMPARE(frame->y(), 8);      // 120 twips lower than at first
    }

    void backHidesTheExercisesAlone()
    {
        QVERIFY(open(lesson));
        // Presses the lesson's "вправи", so the exercises open as a reader would open them, over a
        // lesson that is still visible.
        press(*registry, lesson, "Command2");
        // The lesson's buttons do not lead to this screen, so the test shows it itself, to see
        // that "повернутися" leaves it alone.
        registry->show("cast_im");
        auto* back = get<QAbstractButton>("Command1");
        QCOMPARE(back->text(), QStringLiteral("повернутися"));
        click(back);
        QCOMPARE(state(exercises), State::Hidden);
        QCOMPARE(state(lesson), State::Visible);
        QCOMPARE(state("cast_im"), State::Visible);
        // The next topic has not been shown at all, so its state is None and not Hidden.
        QCOMPARE(state("ist"), State::None);
    }

    // "далі" hides the greeting too, and leaves the lesson under the next topic.
    void nextHidesTheGreetingAndLeavesTheLesson()
    {
        QVERIFY(open(lesson));
        press(*registry, lesson, "Command2");
        registry->show("cast_im");
        // The lesson has a Command2 too; get looks on the exercise page, so this is that page's
        // "далі".
        auto* next = get<QAbstractButton>("Command2");
        QCOMPARE(next->text(), QStringLiteral("далі"));
        click(next);
        QCOMPARE(state(exercises), State::Hidden);
        QCOMPARE(state("cast_im"), State::Hidden);
        QCOMPARE(state("ist"), State::Visible);
        // Only the exercises and cast_im go. The lesson was visible before the click and no action
        // of this button touches it.
        QCOMPARE(state(lesson), State::Visible);
    }

    void theExercisesKeepWhatWasDone()
    {
        // Leaves one trace in each block and moves the scroll bar, then hides the page with its
        // own button and opens it again from the same registry. Everything must be as it was left,
        // so hiding may not discard the page's state.
        QVERIFY(open(exercises));
        click(get("Label5"));
        click(get("Check1"));
        type(get("Text1"), "13");
        clickPart(get<QScrollBar>("VScroll1"), QStyle::SC_ScrollBarAddLine);
        press(*registry, exercises, "Command1");
        QVERIFY(open(exercises));
        // The names come in the order of verdictNames, not in the order of the clicks: nt1 is last
        // although Check1 was clicked before the count was typed.
        QCOMPARE(showing(), (QStringList{"pr1", "L55", "nt1"}));
        QVERIFY(shown(get("p31")));
        QCOMPARE(get<QScrollBar>("VScroll1")->value(), 5000);
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots as tests.
// The include after it is needed because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestFeatures)
#include "tst_features.moc"
