// The lesson on common and proper names and its exercise page, driven as a
// pupil drives them: the ways to the lesson, its ruled table with the runs of
// blanks that end lines, the two blocks of check rows, the letters typed in
// block 2, the buttons, the keyboard order and what the page keeps.
#include "support.h"

#include "controls.h"

#include <QCheckBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace support;

using State = ScreenRegistry::State;

namespace {

// The names are the registry's keys for the two pages. cell() and rules() look in the lesson,
// item() in the exercise page. Both pages have controls called Command1, Command2, Frame1, Image1
// and VScroll1, so a control's name says which one is meant only together with its screen.
const QString lesson = QStringLiteral("vlasn_n");
const QString exercises = QStringLiteral("vlasn_n_vpr");

// Every verdict label of the exercise page.
const QStringList verdictNames{"n11", "p12", "p13", "n14", "p21", "n21", "p22", "n22", "p23", "n23", "p24", "n24",
                               "p25", "n25", "p26", "n26", "p27", "n27", "p31", "p32", "n33", "p34", "n35"};

// The lesson and its exercise page as they are; the screens they lead to, or
// that lead to them, as stand-ins (the spelling hub is the real one).
Catalogue testCatalogue() { return textbookWithStandIns({"rid_im", "zmist", "ist", "suf", "ski", "ne", "g"}); }

} // namespace

// Each test starts from a fresh registry made by init(), opens a page, works it through the
// helpers of Pages and support.h, and compares showing(), the verdict labels on view, or state(),
// what became of a screen. Tests share no answers, so they can run alone or in another order. A
// slot and its twin ending in _data belong together: QTest finds the rows by that name, and QFETCH
// finds a column by the name of its variable.
class TestNames : public Pages {
    Q_OBJECT

    template <typename T = QWidget>
    T* item(const QString& name) const { return get<T>(exercises, name); }

    // The one label of the lesson that shows exactly this text.
    QLabel* cell(const QString& text) const { return withText(lesson, text); }

    // The rules of the lesson's table, across and up and down.
    QList<QWidget*> rules(Qt::Orientation orientation) const
    {
        // A rule is told from its shape alone: one pixel thick and longer than one pixel the other
        // way, so a Line of 1 x 1 counts as neither kind. The result comes in the order of the
        // widget tree, not of position, which is why callers sort it or take a maximum.
        QList<QWidget*> found;
        for (Line* line : registry->live(lesson)->findChildren<Line*>()) {
            if (orientation == Qt::Horizontal ? line->height() == 1 && line->width() > 1
                                              : line->width() == 1 && line->height() > 1)
                found << line;
        }
        return found;
    }

public:
    // QTEST_MAIN builds the object from outside the class, so the constructor has to be public.
    // Pages is given the page whose verdicts are watched and their names. The lists compared with
    // showing() are written in the order of verdictNames, whatever the order of the clicks.
    TestNames() : Pages(exercises, verdictNames) {}

private slots:
    // QTest calls init() before each test function and before each row of its data, so an answer
    // given or a screen hidden in one row can't reach the next. The new registry is built before
    // the assignment lets go of the old one.
    void init() { registry = std::make_unique<ScreenRegistry>(testCatalogue()); }

    // ---------------------------------------------------------------- the windows

    void windows_data()
    {
        using enum WindowColumn;
        // The values of a row follow this order: the screen's name, the client size, the size of
        // the frame that scrolls, the scroll bar's maximum, the heading and the colour. A column
        // added here needs its value at the same place in both rows. The sizes drop the fraction:
        // 26480 / 15 is 1765.33 and stands as 1765.
        windowColumns({Name, Client, Frame, Max, Heading, Colours});
        // Twips over 15: 9390 x 6945, 9135 x 26480; 10350 x 7845, 10095 x 21480.
        QTest::newRow("lesson") << lesson << QSize(626, 463) << QSize(609, 1765) << 19400
                                << "іменник (власна та загальна назва)" << QColor(0xC0C0C0);
        QTest::newRow("exercises") << exercises << QSize(690, 523) << QSize(673, 1432) << 12767
                                   << "іменник (власні та загальні назви)" << QColor(0xFFE0C0);
    }

    // The check itself is shared and reads the current row. The slot exists so that QTest pairs it
    // with windows_data and runs it once for the lesson and once for the exercise page.
    void windows() { checkWindow(); }

    void pictures_data()
    {
        // The expected sizes are pixels, and the trailing comments give the same sizes in twips:
        // 1935 / 15 = 129 and 2295 / 15 = 153. The screen has to be part of the row, since the
        // professor and the first of the pencils are both called Image1.
        pictureColumns();
        QTest::newRow("professor") << lesson << "Image1" << QSize(129, 153);   // 1935 x 2295
        QTest::newRow("owl") << exercises << "Image5" << QSize(169, 185);      // 2535 x 2775
        // The counter goes into both the row's name and the control's, so the loop yields "pencils
        // 1" for Image1 up to "pencils 4" for Image4, each of 735 / 15 = 49 by 855 / 15 = 57
        // pixels. The owl, Image5, has a row of its own because its size differs.
        for (int i = 1; i <= 4; ++i)                                           // 735 x 855
            QTest::addRow("pencils %d", i) << exercises << QStringLiteral("Image%1").arg(i) << QSize(49, 57);
    }

    void pictures() { checkPicture(); }

    void tabOrder_data()
    {
        // The lists give the keyboard order, which is neither the order of the names nor that of
        // the rows on the page. Text5 comes before Text4, and Check3 before Check4 although Check4
        // stands higher, as theRowsStandInTheirOrder checks. Sorting a list by name or by place
        // would break its row.
        tabOrderColumns();
        QTest::newRow("lesson") << lesson << QStringList{"VScroll1", "Command1", "Command2", "Command3"};
        QTest::newRow("exercises") << exercises
                                   << QStringList{"Command1", "Command2", "VScroll1", "Check1", "Check2", "Check3",
                                                  "Check4",   "Text1",    "Text2",    "Text3",  "Text5",  "Text4",
                                                  "Text6",    "Text7",    "Check5",   "Check6", "Check7", "Check8",
                                                  "Check9"};
    }

    // The focus starts on the first control of the order, and Tab walks it round.
    void tabOrder() { checkTabOrder(); }

    // ---------------------------------------------------------------- the ways to the lesson and off both pages

    void theContentsEntryOpensTheLesson()
    {
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
        QVERIFY(open("zmist"));
        auto* entry = get<QAbstractButton>("zmist", "Option1(2)");
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("загальна і власна назва"));
        click(entry);
        // The lesson opens over the contents and doesn't replace them, so both are visible. The
        // exercise page was not asked for and must not have been built on the way: None stands for
        // a screen with no live instance, which is not the same as Hidden.
        QCOMPARE(state(lesson), State::Visible);
        QCOMPARE(state("zmist"), State::Visible);
        QCOMPARE(state(exercises), State::None);
    }

    // The spelling hub's link opens the lesson over the hub; the lesson's
    // "зміст" then hides the lesson alone and shows the contents.
    void theSpellingLinkOpensTheLessonOverTheHub()
    {
        QVERIFY(open("prav"));
        auto* link = get<QLabel>("prav", "Label5");
        QVERIFY(link);
        // The caption ends in a blank, and the comparison is exact, so a definition that trims it
        // fails here.
        QCOMPARE(link->text(), QStringLiteral("правопис власних і загальних назв "));
        click(link);
        QCOMPARE(state(lesson), State::Visible);
        QCOMPARE(state("prav"), State::Visible);
        QVERIFY(onView(registry->live(lesson)));
        // The contents page has not been opened before in this test, so this click both builds it
        // and hides the lesson. The hub below is left as it was: after the click two screens are
        // visible and the lesson is live but hidden.
        click(get(lesson, "Command2"));
        QCOMPARE(state(lesson), State::Hidden);
        QCOMPARE(state("zmist"), State::Visible);
        QCOMPARE(state("prav"), State::Visible);
    }

    void buttons_data()
    {
        // One of four ways, set up at the top of buttons(): "lesson" opens the lesson alone,
        // "exercises" the exercise page alone, "both" the lesson and then the exercises, and
        // "lesson hidden" the contents, the lesson and the exercises, after which the lesson is
        // hidden.
        QTest::addColumn<QString>("before");   // how the pupil came to the button
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        // A screen that is live but hidden belongs in neither list. In the row "зміст", for
        // example, vlasn_n is missing from both, since the button hides the lesson and keeps it
        // live.
        QTest::addColumn<QStringList>("visible");   // of vlasn_n, vlasn_n_vpr, rid_im, zmist
        QTest::addColumn<QStringList>("absent");    // no live screen
        QTest::newRow("вправи") << "lesson" << lesson << "Command1" << "вправи"
                                << QStringList{"vlasn_n", "vlasn_n_vpr"} << QStringList{"rid_im", "zmist"};
        QTest::newRow("зміст") << "lesson" << lesson << "Command2" << "зміст" << QStringList{"zmist"}
                               << QStringList{"vlasn_n_vpr", "rid_im"};
        QTest::newRow("далі of the lesson") << "lesson" << lesson << "Command3" << "далі" << QStringList{"rid_im"}
                                            << QStringList{"vlasn_n_vpr", "zmist"};
        QTest::newRow("повернутися over the lesson") << "both" << exercises << "Command1" << "повернутися"
                                                     << QStringList{"vlasn_n"} << QStringList{"rid_im", "zmist"};
        QTest::newRow("повернутися, the lesson hidden, shows it") << "lesson hidden" << exercises << "Command1"
                                                                  << "повернутися" << QStringList{"vlasn_n", "zmist"}
                                                                  << QStringList{"rid_im"};
        QTest::newRow("повернутися, the lesson never opened, opens it")
            << "exercises" << exercises << "Command1" << "повернутися" << QStringList{"vlasn_n"}
            << QStringList{"rid_im", "zmist"};
        QTest::newRow("далі over the lesson leaves it") << "both" << exercises << "Command2" << "далі"
                                                        << QStringList{"vlasn_n", "rid_im"} << QStringList{"zmist"};
        // Nothing is absent here, because the way to this button has already opened the contents,
        // the lesson and the exercises, and the click opens rid_im. The contents are still on view
        // from the start, hence zmist among the visible.
        QTest::newRow("далі, the lesson hidden") << "lesson hidden" << exercises << "Command2" << "далі"
                                                 << QStringList{"rid_im", "zmist"} << QStringList{};
        QTest::newRow("далі, the lesson never opened") << "exercises" << exercises << "Command2" << "далі"
                                                       << QStringList{"rid_im"} << QStringList{"vlasn_n", "zmist"};
    }

    void buttons()
    {
        QFETCH(QString, before);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, absent);

        // The steps run in the order a pupil would take them, the lesson before its exercises. In
        // the "lesson hidden" case the contents come first, which is why its rows expect zmist to
        // be visible although neither button leads there. Any other value of the column falls
        // through both branches and opens the exercise page alone.
        if (before == "lesson" || before == "both") {
            registry->show(lesson);
        } else if (before == "lesson hidden") {
            registry->show("zmist");
            registry->show(lesson);
        }
        if (before != "lesson")
            registry->show(exercises);
        if (before == "lesson hidden")
            registry->hide(lesson);   // as another contents entry does
        // The click comes after the window is on view, so that the states compared below are the
        // work of the button and not of an opening still under way.
        QVERIFY(onView(registry->live(screen)));

        auto* b = get<QAbstractButton>(screen, button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        click(b);
        // Comparing a text with the empty string, instead of testing a bool, makes a failed row
        // print what offStates found. All four screens are passed each time, so a button that
        // opens one screen too many fails as surely as one that opens none.
        QCOMPARE(offStates({lesson, exercises, QStringLiteral("rid_im"), QStringLiteral("zmist")}, visible, absent), QString());
    }

    void buttonFaces_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");
        const QColor lightGrey(0xE0E0E0);
        const QColor paleYellow(0xFFFFC0);
        QTest::newRow("вправи") << lesson << "Command1" << lightGrey;
        QTest::newRow("зміст") << lesson << "Command2" << lightGrey;
        QTest::newRow("далі of the lesson") << lesson << "Command3" << lightGrey;
        QTest::newRow("повернутися") << exercises << "Command1" << paleYellow;
        QTest::newRow("далі of the exercises") << exercises << "Command2" << paleYellow;
    }

    void buttonFaces()
    {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QColor, face);
        QVERIFY(open(screen));
        auto* b = get<QAbstractButton>(screen, button);
        QVERIFY(b);
        // The face is read from the palette's Button role, so the test depends on the colour the
        // button was given and not on how a style shades it when painting.
        QCOMPARE(b->palette().color(QPalette::Button), face);
        // Qt reports -1 here for a font whose size was set in pixels, so this also holds the
        // caption to a size in points.
        QCOMPARE(b->font().pointSizeF(), 12.0);
        QVERIFY(b->font().bold() && b->font().italic());
    }

    // "зміст" and "далі" stay in the bar; "вправи" waits at the left under
    // the table and scrolls with the page.
    void theExercisesButtonStandsUnderTheTable()
    {
        QVERIFY(open(lesson));
        QWidget* frame = get(lesson, "Frame1");
        QWidget* exercisesButton = get(lesson, "Command1");
        // What lies inside Frame1 moves with the scroll bar, and what lies inside Frame2 stays
        // put. Being an ancestor is therefore the whole difference between a button that scrolls
        // away and one that stays within reach.
        QVERIFY(frame->isAncestorOf(exercisesButton));
        QVERIFY(get(lesson, "Frame2")->isAncestorOf(get(lesson, "Command2")));
        QVERIFY(get(lesson, "Frame2")->isAncestorOf(get(lesson, "Command3")));
        QVERIFY(leftOf(get(lesson, "Command2")) < leftOf(get(lesson, "Command3")));
        QLabel* lastExample = cell("авгієві стайні, прокрустове ложе.");
        QVERIFY(lastExample);
        // rules() returns the rules unsorted, so the bottom of the table is the largest bottom
        // among them. The button has to start below that, and within 30 pixels of the frame's left
        // edge.
        int tableBottom = 0;
        for (QWidget* rule : rules(Qt::Horizontal))
            tableBottom = std::max(tableBottom, bottomOf(rule));
        QVERIFY(topOf(exercisesButton) > tableBottom);
        QVERIFY(leftOf(exercisesButton) - leftOf(frame) < 30);
    }

    // ---------------------------------------------------------------- the lesson's texts

    void lessonTexts_data()
    {
        // Each row is a piece of text and how it is set; the size of 9.75 points is common to the
        // rows and checked in the test. Rows called "as written" hold the lesson's own spelling,
        // and the runs of blanks inside a text are part of it, so a row changes only together with
        // the page.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        const QColor black(0, 0, 0);
        const QColor darkRed(0xC0, 0, 0);
        QTest::newRow("common nouns") << "Загальні іменники -" << true << false << darkRed;
        QTest::newRow("common examples") << "поет, журналіст, творчість, птах, мрія, цибуля, столиця." << false
                                         << true << black;
        QTest::newRow("small letter") << "Загальні іменники, найчастіше вживані в мові, пишуться з малої літери."
                                      << true << false << black;
        QTest::newRow("proper nouns, the blank after") << "Власні іменники - " << true << false << darkRed;
        QTest::newRow("capital letter") << "Власні назви завжди пишемо з великої літери." << true << false << black;
        QTest::newRow("proper examples") << "Ярослав, Перун, Зевс, Київ, Карпати, Дніпро, Багряний." << false << true
                                         << black;
        QTest::newRow("Наприклад:") << "Наприклад:" << true << true << black;
        QTest::newRow("table title") << "Велика літера у власних назвах" << true << false << darkRed;
        QTest::newRow("head, rule") << "Правило" << true << false << black;
        QTest::newRow("head, example") << "Приклад" << true << false << black;
        QTest::newRow("section 1") << "з великої літери пишеться перше слово" << true << false << darkRed;
        QTest::newRow("section 2") << "з малої літери пишуться" << true << false << darkRed;
        QTest::newRow("певдоніми, as written") << "1. Імена, імена по батькові, прізвища, певдоніми, прізвиська"
                                               << false << false << black;
        QTest::newRow("дійові, as written") << "2. Індивідуальні назви міфологічних істот, божеств, дійові особи у "
                                               "казках, байках, драматичних творах"
                                            << false << false << black;
        QTest::newRow("Коти- горошко") << "Венера, Перун, Мавка, Щука, Коти- горошко, Будяк." << false << true
                                       << black;
        QTest::newRow("Зір- ка .") << "собака Рябко, кінь Нічка, корова Зір- ка ." << false << true << black;
        QTest::newRow("the blank after назви") << "5. Астрономічні й географічні назви " << false << false << black;
        QTest::newRow("але") << "                     але                               Верховна Рада України, "
                                "Кабінет Міністрів України, Конституційний суд України."
                             << true << true << black;
        QTest::newRow("незалежності in the table")
            << "День незалежності України, День знань, Семирічна війна." << false << true << black;
        QTest::newRow("quotes") << "завод \"Арсенал\", газета \"Слово\", картина \"Перед грозою\", цукерки "
                                   "\"Пташине молоко\", автобус \"Турист\", літак \"Антей\", медаль \"За бойові "
                                   "заслуги\"."
                                << false << true << black;
        QTest::newRow("лютей, as written") << "1. Слова, що походять від власних назв, котрі вживаються як загальні "
                                              "назви лютей, терміни, назви речей"
                                           << false << false << black;
        QTest::newRow("last example") << "авгієві стайні, прокрустове ложе." << false << true << black;
    }

    void lessonTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QVERIFY(open(lesson));
        // The text looked for may be just the beginning of a label. "Загальні іменники -" opens a
        // longer rich text, as theDefinitionsBeginAfterTheirTerms shows, so cell(), which wants a
        // label with exactly this text, wouldn't do here.
        const Setting setting = settingOf(registry->live(lesson), text);
        QVERIFY2(setting.found, qPrintable(text));
        QCOMPARE(setting.font.pointSizeF(), 9.75);
        QCOMPARE(setting.font.bold(), bold);
        QCOMPARE(setting.font.italic(), italic);
        QCOMPARE(setting.colour, colour);
    }

    // The two definitions begin as the lesson words them, after their key terms.
    void theDefinitionsBeginAfterTheirTerms_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("start");
        // The blank between the term and the definition changes sides. In the first row it opens
        // the definition, in the second it ends the term, and the joined text reads "- це" both
        // times. The split matches the terms in lessonTexts, where the blank belongs to the
        // coloured run or doesn't.
        QTest::newRow("common") << "Загальні іменники -" << " це узагальнене найменування ряду";
        QTest::newRow("proper") << "Власні іменники - " << "це індивідуальні назви окремої особи чи одиничного предмета,";
    }

    void theDefinitionsBeginAfterTheirTerms()
    {
        QFETCH(QString, term);
        QFETCH(QString, start);
        QVERIFY(open(lesson));
        bool found = false;
        for (QLabel* label : registry->live(lesson)->findChildren<QLabel*>()) {
            // A rich label's text() is its markup, with tags in the middle of the sentence.
            // Passing it through a document gives the plain words, so that term and definition can
            // be compared as one string. Only the beginning is compared; the rest of the
            // definition may change freely.
            QTextDocument document;
            document.setHtml(label->text());
            if (label->textFormat() == Qt::RichText && document.toPlainText().startsWith(term + start))
                found = true;
        }
        QVERIFY(found);
    }

    // The two rules of the capital and the small letter keep to one line each.
    void theRulesKeepToOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("small letter") << "Загальні іменники, найчастіше вживані в мові, пишуться з малої літери.";
        QTest::newRow("capital letter") << "Власні назви завжди пишемо з великої літери.";
    }

    void theRulesKeepToOneLine()
    {
        QFETCH(QString, text);
        QVERIFY(open(lesson));
        const QList<QLabel*> labels = registry->live(lesson)->findChildren<QLabel*>();
        // The list has to be a named variable: two calls of findChildren would give two lists, and
        // a begin from one with an end from the other is no range. An exact match keeps out longer
        // labels that merely contain the rule.
        const auto rule = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == text; });
        QVERIFY2(rule != labels.end(), qPrintable(text));
        QCOMPARE(linesOf(*rule).size(), 1);
    }

    // The list in the narrow rule column: every dashed name starts a line of
    // its own, "-кав'ярень," with no blank after its dash among them.
    void eachNameOfTheListStartsALine()
    {
        QVERIFY(open(lesson));
        QLabel* list = cell("- назви художніх творів,  - газет,                                     - журналів,      "
                            "                        - заводів,                                 - виробничих "
                            "об'єднань, - наукових закладів,         - театрів,                                 - "
                            "літаків,                                     - машин,                                 "
                            "     -кав'ярень,                            - медалей, а також орден \"Мати героїня\"");
        QVERIFY(list);
        QVERIFY(!list->font().bold() && !list->font().italic());
        QStringList starts;
        // linesOf gives the lines as laid out in the column. Lines without a dash in front are the
        // tails of wrapped names and are skipped. Of the others the part before the first comma is
        // kept: "- медалей, а також орден" gives "- медалей". Two names sharing one line would
        // leave the second out of the list, and the comparison would fail.
        for (const QString& line : linesOf(list)) {
            if (line.startsWith('-'))
                starts << line.section(',', 0, 0);
        }
        // The extra parentheses are needed because the preprocessor doesn't see braces as
        // grouping: without them the commas inside the list would split it into further arguments
        // of the macro. The same holds for the other lists of several items compared in this file.
        QCOMPARE(starts, (QStringList{"- назви художніх творів", "- газет", "- журналів", "- заводів",
                                      "- виробничих об'єднань", "- наукових закладів", "- театрів", "- літаків",
                                      "- машин", "-кав'ярень", "- медалей"}));
        QLabel* rule = cell("3. У назвах, що беруться у лапки:");
        QVERIFY(rule);
        QVERIFY(topOf(list) >= bottomOf(rule));
    }

    void aleStandsOnALineOfItsOwn()
    {
        QVERIFY(open(lesson));
        QLabel* ale = cell("                     але                               Верховна Рада України, Кабінет "
                           "Міністрів України, Конституційний суд України.");
        QVERIFY(ale);
        // The runs of blanks around the word do the line breaking. The blanks before it indent the
        // first line, hence trimmed(); those after it must be used up at the end of that line, so
        // the second is required to begin with "Верховна Рада" and no blank. The size is checked
        // before lines[1] is read.
        const QStringList lines = linesOf(ale);
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines[0].trimmed(), QStringLiteral("але"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("Верховна Рада")), qPrintable(lines.join('|')));
        QLabel* above = cell("Міністерство освіти України, Демо- кратична партія України,");
        QVERIFY(above);
        QVERIFY(topOf(ale) >= bottomOf(above));
    }

    // A word broken with a hyphen and a blank is broken at the end of a line.
    void brokenWordsEndTheirLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("end");
        QTest::newRow("культо-") << "3. Назви релігійних свят, понять, культо- вих книг" << "культо-";
        QTest::newRow("Коти-") << "Венера, Перун, Мавка, Щука, Коти- горошко, Будяк." << "Коти-";
        QTest::newRow("Зір-") << "собака Рябко, кінь Нічка, корова Зір- ка ." << "Зір-";
        QTest::newRow("Прези-") << "Генеральний секретар ООН, Прези- дент України." << "Прези-";
        QTest::newRow("Демо-") << "Міністерство освіти України, Демо- кратична партія України," << "Демо-";
        QTest::newRow("фразеоло-") << "3. Якщо власний іменник входить до стійкого словосполучення (фразеоло- гізма)"
                                   << "фразеоло-";
    }

    void brokenWordsEndTheirLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, end);
        QVERIFY(open(lesson));
        QLabel* label = cell(text);
        QVERIFY(label);
        const QStringList lines = linesOf(label);
        // The blank after the hyphen stays at the end of the line it closes, so the line sought
        // ends in "культо- ", blank included, and the next starts with "вих". Had the column been
        // wide enough for both halves, a line would hold "культо- вих" and none would end that
        // way.
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.endsWith(end + ' '); }),
                 qPrintable(lines.join('|')));
    }

    // An outer border, the rule under the header row and a rule closing each
    // section; the rule between the columns runs from top to bottom, through
    // the section headings, which stand across both columns.
    void theTableIsRuledInSections()
    {
        QVERIFY(open(lesson));
        const QList<QWidget*> across = rules(Qt::Horizontal);
        const QList<QWidget*> upright = rules(Qt::Vertical);
        // Sorted from top to bottom, the five are the top border, the rule under the header, the
        // one above the first section heading, the one above the second, and the bottom border.
        // The three uprights are the left border, the divider and the right border. The indexes
        // below rely on these counts.
        QCOMPARE(across.size(), 5);
        QCOMPARE(upright.size(), 3);
        QList<int> tops;
        for (QWidget* rule : across)
            tops << topOf(rule);
        std::sort(tops.begin(), tops.end());
        for (QWidget* rule : upright) {
            QCOMPARE(topOf(rule), tops.first());
            // The rules are one pixel thick, so an upright that reaches through the bottom border
            // ends one pixel below that border's top. With the border at 1500, for instance, the
            // upright's bottom has to be 1501: 1500 would leave a gap in the corner, 1502 would
            // stick out.
            QCOMPARE(bottomOf(rule) - 1, tops.last());
        }
        QList<int> xs;
        for (QWidget* rule : upright)
            xs << leftOf(rule);
        std::sort(xs.begin(), xs.end());
        const int divider = xs[1];

        QLabel* header = cell("Приклад");
        QLabel* firstSection = cell("з великої літери пишеться перше слово");
        QLabel* secondSection = cell("з малої літери пишуться");
        QVERIFY(header && firstSection && secondSection);
        // The second rule has to fall between the header and the first row of the table, touching
        // the header's bottom at the closest.
        QVERIFY(tops[1] >= bottomOf(header) && tops[1] < topOf(cell("1. Імена, імена по батькові, прізвища, "
                                                                        "певдоніми, прізвиська")));
        // The rule closing a section lies right above the next section's heading.
        QVERIFY(tops[2] < topOf(firstSection) && topOf(firstSection) - tops[2] < 10);
        QVERIFY(tops[2] > bottomOf(cell("9. Назви сортів рослин у спеціальній літературі")));
        QVERIFY(tops[3] < topOf(secondSection) && topOf(secondSection) - tops[3] < 10);
        QVERIFY(tops[3] > bottomOf(cell("3. У назвах, що беруться у лапки:")));
        for (QLabel* heading : {firstSection, secondSection}) {
            // A heading that starts left of the divider and ends right of it spans both columns.
            // The next check asks for more, that it reaches to within 20 pixels of the right
            // border, so a heading a little wider than the first column isn't enough.
            QVERIFY(leftOf(heading) < divider && rightOf(heading) > divider);
            QVERIFY(rightOf(heading) > xs[2] - 20);
        }
    }

    // ---------------------------------------------------------------- the exercise page at the start

    void startsWithNothingAnswered()
    {
        QVERIFY(open(exercises));
        // The count and the search by name work together. The names in the list are distinct and
        // each is looked up below, so an equal count means that the page has no verdict label
        // outside the list, one that the other tests would not be watching.
        QCOMPARE(registry->live(exercises)->findChildren<VerdictLabel*>().size(), verdictNames.size());
        for (const QString& name : verdictNames) {
            auto* label = item<QLabel>(name);
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(!shown(label), qPrintable(name));
            // The first letter of a name settles both wording and colour: p is "правильно" in
            // blue, n is "неправильно" in dark red. checkRows and letters build on the same rule.
            const bool right = name.startsWith('p');
            QCOMPARE(label->text(), right ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(right ? 0x0000C0 : 0xC00000));
            QCOMPARE(label->font().pointSizeF(), 9.75);
            QVERIFY(label->font().bold() && label->font().italic());
        }
        for (QCheckBox* box : registry->live(exercises)->findChildren<QCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        // The page's own focusWidget() is the child that has, or would get, the focus in that
        // window, so the check holds even while the window isn't the active one. Command1 is the
        // first name in the page's tab order.
        QCOMPARE(registry->live(exercises)->focusWidget(), item("Command1"));
    }

    void blockTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("title");
        QTest::newRow("title 1") << "Label1" << "Мовознай" << true;
        QTest::newRow("instruction 1") << "Label2"
                                       << "   Вкажіть рядок, у якому всі іменники є власни- ми назвами і можуть "
                                          "вживатися  як загальні назви."
                                       << false;
        QTest::newRow("title 2") << "Label3" << "Правописний тоталізатор" << true;
        QTest::newRow("instruction 2") << "Label4" << "Запишіть правильно власні та загальні іменники." << false;
        QTest::newRow("title 3") << "Label19" << "Самодиктант" << true;
        QTest::newRow("instruction 3, the blank after")
            << "Label20" << "Знайдіть і поясніть орфограму у наведених словах. " << false;
        QTest::newRow("title 4") << "Label22" << "Пастка" << true;
        QTest::newRow("instruction 4, as written") << "Label23" << "Знайдітіть рядок, у якому допущено помилку."
                                                   << false;
    }

    void blockTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, title);
        QVERIFY(open(exercises));
        auto* label = item<QLabel>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold());
        // One flag tells the two kinds of text apart: a title is bold, italic and brown, an
        // instruction bold, upright and black.
        QCOMPARE(label->font().italic(), title);
        QCOMPARE(label->palette().color(QPalette::WindowText), title ? QColor(0x804000) : QColor(0, 0, 0));
    }

    // The word that the first instruction breaks with a hyphen is broken where
    // its first line ends.
    void theBrokenWordEndsTheFirstLine()
    {
        QVERIFY(open(exercises));
        auto* instruction = item<QLabel>("Label2");
        QVERIFY(instruction);
        const QStringList lines = linesOf(instruction);
        QVERIFY(lines.size() >= 2);
        // The expected line keeps the three blanks that indent it and the one after the hyphen.
        // The rest of the word, "ми", must open the second line, so a change of the label's width
        // or font shows up here.
        QCOMPARE(lines.first(), QStringLiteral("   Вкажіть рядок, у якому всі іменники є власни- "));
    }

    // The reading block's text judges nothing: a click on it shows no label.
    void theReadingBlockIsTextAlone()
    {
        QVERIFY(open(exercises));
        auto* text = item<QLabel>("Label21");
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("Верховна Рада України, сільська рада, Леся Українка, співуча "
                                              "українка, село Українка, розділ із Біблії, біблійне оповідання, пес "
                                              "Дружок, вірний друг, ахіллесова п'ята, п'ята Ахіллеса, мічурінець, "
                                              "Мічурін, вірш з \"Кобзаря\", кобзар на майдані."));
        QVERIFY(!text->font().bold() && !text->font().italic());
        QVERIFY(linesOf(text).size() >= 2 && linesOf(text).size() <= 4);
        click(text);
        QCOMPARE(showing(), QStringList{});
    }

    // ---------------------------------------------------------------- blocks 1 and 4: check rows

    void checkRows_data()
    {
        // Each row ties a box to the single label it can show. Block 1 has only labels of the form
        // 1x, but the boxes of block 4 answer with the labels 3x, as in 4.1 with p31; the first
        // digit is therefore not the block's number.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("isRight");
        QTest::addColumn<bool>("under");   // the label under its row, not right of it
        QTest::newRow("1.1") << "Check1" << "Рентген, Рим, Бостон, Макінтош" << "n11" << false << false;
        QTest::newRow("1.2") << "Check2" << "Маузер, Браунінг, Фіакр, Дизель" << "p12" << true << false;
        QTest::newRow("1.3 is Check4") << "Check4" << "Коалін, Галіфе, Бордо, Панама" << "p13" << true << false;
        QTest::newRow("1.4 is Check3") << "Check3" << "Альфонс, Манчестер, Форд, Кулон" << "n14" << false << false;
        QTest::newRow("4.1") << "Check5"
                             << "Карпати, родина Коцюбинських, Устим Кармалюк, Марічка Падалко, Річка Случ" << "p31"
                             << true << true;
        QTest::newRow("4.2") << "Check6"
                             << "Дністер, хрестові походи, Лос-Анджелес, Конгрес, русалка, народний артист України"
                             << "p32" << true << true;
        QTest::newRow("4.3, Незалежності kept") << "Check7"
                                                << "День Незалежності України, картина Іллі Рєпіна \"Козаки пишуть "
                                                   "листа до турецького султана\", Австралія, сузір'я Водолія"
                                                << "n33" << false << true;
        QTest::newRow("4.4") << "Check8"
                             << "штучний супутник Землі, день Матері, заповідник \"Хутір Надія\", курінний атаман"
                             << "p34" << true << true;
        QTest::newRow("4.5, the blank after") << "Check9"
                                              << "Ахіллес, Дід Мороз, базедова хвороба, шевченківський стиль, "
                                                 "холодний сніг "
                                              << "n35" << false << true;
    }

    // A tick shows the row's one label and no other; unticking hides it, Space ticks again.
    void checkRows()
    {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(bool, isRight);
        QFETCH(bool, under);
        QVERIFY(open(exercises));
        auto* check = item<QCheckBox>(box);
        auto* verdict = item<QLabel>(label);
        QVERIFY(check && verdict);
        QCOMPARE(check->text(), caption);
        QCOMPARE(check->font().pointSizeF(), 9.75);
        QVERIFY(!check->font().bold() && !check->font().italic());
        // This is the background that windows_data expects of the exercise page, so the box blends
        // with the page around it.
        QCOMPARE(check->palette().color(QPalette::Button), QColor(0xFFE0C0));
        QCOMPARE(verdict->text(), isRight ? QStringLiteral("правильно") : QStringLiteral("неправильно"));
        // Two layouts are in use. The short captions of block 1 leave room for the verdict on the
        // same line, while in block 4 it stands less than 10 pixels below the row. Positions are
        // taken while the labels are still hidden, so they must be in place before an answer is
        // given.
        if (under) {
            QVERIFY(topOf(verdict) >= bottomOf(check) && topOf(verdict) - bottomOf(check) < 10);
        } else {
            QVERIFY(sameLine(check, verdict));
            QVERIFY(leftOf(verdict) > rightOf(check));
        }

        // The comparison is with the whole of showing(), not just with this row's label, so a tick
        // that also lit a neighbour's verdict would fail. Unticking has to clear the label again,
        // unlike emptying a letter box, which counts as a wrong answer.
        click(check);
        QVERIFY(check->isChecked());
        QCOMPARE(showing(), QStringList{label});
        click(check);
        QVERIFY(!check->isChecked());
        QCOMPARE(showing(), QStringList{});
        check->setFocus();
        key(check, Qt::Key_Space);
        QVERIFY(check->isChecked());
        QCOMPARE(showing(), QStringList{label});
    }

    // Top to bottom the rows stand in their order, whatever their boxes' names.
    void theRowsStandInTheirOrder()
    {
        QVERIFY(open(exercises));
        const QStringList order{"Check1", "Check2", "Check4", "Check3", "Check5", "Check6", "Check7", "Check8",
                                "Check9"};
        // Comparing neighbours is enough: if each row stands lower than the one before it, the
        // whole list is in order. The loop starts at 1 because the first row has none before it.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(topOf(item(order[i])) > topOf(item(order[i - 1])), qPrintable(order[i]));
    }

    // Two rows of block 1 are right, though it asks for one: both show "правильно".
    void bothRightRowsOfBlockOneSayRight()
    {
        QVERIFY(open(exercises));
        // The rows work independently, as no tick takes back another. Check2 and Check4 give p12
        // and p13, the second click on Check2 removes p12 alone, and Check1 then adds n11 beside
        // the p13 still there. n11 is listed first although it came last, following verdictNames.
        click(item("Check2"));
        click(item("Check4"));
        QCOMPARE(showing(), (QStringList{"p12", "p13"}));
        click(item("Check2"));
        QCOMPARE(showing(), QStringList{"p13"});
        click(item("Check1"));
        QCOMPARE(showing(), (QStringList{"n11", "p13"}));
    }

    // Row 3 of block 4 is wider than the page: it wraps to two lines inside
    // the frame, and a click on its second line ticks the box.
    void aLongCaptionWrapsAndAClickOnItTicks()
    {
        QVERIFY(open(exercises));
        auto* check = item<QCheckBox>("Check7");
        QWidget* frame = item("Frame1");
        QVERIFY(check);
        const int line = QFontMetrics(check->font()).height();
        // At least two line heights and less than three means exactly two lines of caption with
        // some margin. With a line of 15 pixels the box would be 30 to 44 pixels high.
        QVERIFY(check->height() >= 2 * line && check->height() < 3 * line);
        QVERIFY(rightOf(check) <= rightOf(frame));
        // The point is given because a click without one goes to the middle of the widget, between
        // the two lines. Three pixels above the bottom is well inside the second: in a box 32 high
        // with lines of 15, y is 29.
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(check->width() / 3, check->height() - 3));
        QVERIFY(check->isChecked());
        QCOMPARE(showing(), QStringList{"n33"});
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(check->width() / 3, check->height() - 3));
        QVERIFY(!check->isChecked());
        QCOMPARE(showing(), QStringList{});
    }

    // ---------------------------------------------------------------- block 2: letters

    void letters_data()
    {
        QTest::addColumn<QString>("offeredLabel");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("restLabel");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("key");
        // The item's number completes the names of both verdicts: "21" stands for p21 and n21. The
        // letter offered doesn't tell the answer, since Text6 and Text7 offer the same pair and
        // want different cases, "г" and "Г".
        QTest::addColumn<QString>("item");
        QTest::newRow("Київські") << "Label5" << "(К, к)" << "Text1" << "Label6" << "иївські вулиці," << "к" << "21";
        QTest::newRow("Західне, the full stop kept")
            << "Label7" << "(З. з)" << "Text2" << "Label8" << "ахідне Полісся," << "З" << "22";
        QTest::newRow("сирена") << "Label9" << "(С,с)" << "Text3" << "Label10" << "ирена," << "с" << "23";
        QTest::newRow("Пресвята, the blank after")
            << "Label11" << "(П,п)" << "Text4" << "Label12" << "ресвята " << "П" << "24";
        QTest::newRow("Богородиця") << "Label13" << "(Б,б)" << "Text5" << "Label14" << "огородиця," << "Б" << "25";
        QTest::newRow("гордіїв") << "Label15" << "(Г,г)" << "Text6" << "Label16" << "ордіїв вузол," << "г" << "26";
        QTest::newRow("Гуцульщина") << "Label17" << "(Г,г)" << "Text7" << "Label18" << "уцульщина." << "Г" << "27";
    }

    // The letters, the box and the rest of the word on one line, the pair
    // just under it; the key shows "правильно", the letter twice or an
    // empty box "неправильно".
    void letters()
    {
        QFETCH(QString, offeredLabel);
        QFETCH(QString, offered);
        QFETCH(QString, box);
        QFETCH(QString, restLabel);
        QFETCH(QString, rest);
        QFETCH(QString, key);
        QFETCH(QString, item);
        QVERIFY(open(exercises));
        // The column called "item" gives this function a local string of that name, which hides
        // the member function, so the member is reached through this->. The string "key" hides the
        // helper key() in the same way, hence support::key further down.
        auto* letters = this->item<QLabel>(offeredLabel);
        auto* edit = this->item<QLineEdit>(box);
        auto* word = this->item<QLabel>(restLabel);
        QVERIFY(letters && edit && word);
        QCOMPARE(letters->text(), offered);
        QCOMPARE(word->text(), rest);
        QVERIFY(edit->font().bold() && !edit->font().italic());
        QCOMPARE(edit->font().pointSizeF(), 9.75);
        QVERIFY(edit->width() < 3 * QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("Ж")));
        QVERIFY(sameLine(letters, edit) && sameLine(edit, word));
        QVERIFY(rightOf(letters) <= leftOf(edit) && rightOf(edit) <= leftOf(word));
        for (const QString& name : {"p" + item, "n" + item}) {
            QWidget* verdict = this->item(name);
            QVERIFY2(topOf(verdict) >= bottomOf(edit) && topOf(verdict) - bottomOf(edit) < 10, qPrintable(name));
            // The verdict needn't line up with the box. It is enough that it overlaps the stretch
            // from the offered letters to the end of the word, which keeps it under its own gap
            // and not under a neighbour's.
            QVERIFY2(leftOf(verdict) < rightOf(word) && rightOf(verdict) > leftOf(letters), qPrintable(name));
        }

        // The steps follow one box through its states. For Text1, "к" shows p21; typing adds to
        // what is there, so the second "к" makes "кк" and shows n21; Backspace brings back "к" and
        // p21; emptying the box shows n21. The verdict follows each change at once, and one label
        // of the pair gives way to the other.
        type(edit, key);
        QCOMPARE(showing(), QStringList{"p" + item});
        type(edit, key);
        QCOMPARE(showing(), QStringList{"n" + item});
        // Focus given without a reason leaves the text unselected, so Backspace takes off one
        // letter. Focus that comes by Tab selects the whole text of a line edit, and the same key
        // would then empty the box.
        edit->setFocus();
        support::key(edit, Qt::Key_Backspace);
        QCOMPARE(showing(), QStringList{"p" + item});
        // An emptied box isn't the same as one not yet touched: the untouched one shows no
        // verdict, as startsWithNothingAnswered checks, while this one is judged wrong.
        erase(edit);
        QCOMPARE(showing(), QStringList{"n" + item});
    }

    void lettersOfTheOtherCaseOrScript_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("item");
        // Near misses, to show that the answer is compared character by character: the other case
        // is wrong, a blank after the right letter is wrong, and so is the Latin c, which looks
        // like the Cyrillic letter but is a different character.
        QTest::newRow("К for к") << "Text1" << "К" << "21";
        QTest::newRow("з for З") << "Text2" << "з" << "22";
        QTest::newRow("Latin c for с") << "Text3" << "c" << "23";
        QTest::newRow("С for с") << "Text3" << "С" << "23";
        QTest::newRow("п for П") << "Text4" << "п" << "24";
        QTest::newRow("a blank after П") << "Text4" << "П " << "24";
        QTest::newRow("б for Б") << "Text5" << "б" << "25";
        QTest::newRow("Г for г, as in Text7") << "Text6" << "Г" << "26";
        QTest::newRow("г for Г, as in Text6") << "Text7" << "г" << "27";
    }

    void lettersOfTheOtherCaseOrScript()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, item);
        QVERIFY(open(exercises));
        type(this->item(box), text);
        QCOMPARE(showing(), QStringList{"n" + item});
    }

    // ---------------------------------------------------------------- what the page keeps

    void answersStayWhileHiddenAndGoWithTheCloseBox()
    {
        QVERIFY(open(lesson));
        press(*registry, lesson, "Command1");   // "вправи"
        Screen* first = registry->live(exercises);
        QVERIFY(onView(first));
        type(item("Text2"), "З");
        type(item("Text6"), "Г");
        click(item("Check4"));
        click(item("Check7"));
        // The scroll bar counts in twips, fifteen to a pixel: 5000 / 15 = 333.33, so the frame
        // stands at -333 when it is checked below. The value has to stay under the page's maximum
        // of 12767, or the bar would cut it down.
        item<QScrollBar>("VScroll1")->setValue(5000);
        // Two right answers and two wrong ones, from the three blocks that judge: Check4 gives
        // p13, "З" in Text2 gives p22, "Г" in Text6 gives n26 and Check7 gives n33.
        const QStringList answered{"p13", "p22", "n26", "n33"};
        QCOMPARE(showing(), answered);

        press(*registry, exercises, "Command1");   // "повернутися"
        QCOMPARE(state(exercises), State::Hidden);
        press(*registry, lesson, "Command1");
        // The same pointer means that the page was hidden and shown again, not rebuilt. That is
        // what keeps the text, the ticks, the verdicts and the scroll position checked next.
        QCOMPARE(registry->live(exercises), first);
        QCOMPARE(item<QLineEdit>("Text2")->text(), QStringLiteral("З"));
        QVERIFY(item<QCheckBox>("Check7")->isChecked());
        QCOMPARE(showing(), answered);
        QCOMPARE(item("Frame1")->y(), -333);

        // The close box does more than hide: no live page is left, and the next opening builds a
        // new one with empty boxes and the bar at 0. Pointers taken before, such as first, must
        // not be used from here on, so the controls are looked up again through item().
        closeBox(registry->live(exercises));
        QCOMPARE(state(exercises), State::None);
        QCOMPARE(state(lesson), State::Visible);
        press(*registry, lesson, "Command1");
        QVERIFY(onView(registry->live(exercises)));
        QCOMPARE(item<QLineEdit>("Text2")->text(), QString());
        QVERIFY(!item<QCheckBox>("Check7")->isChecked());
        QCOMPARE(showing(), QStringList{});
        QCOMPARE(item<QScrollBar>("VScroll1")->value(), 0);
    }
};

// The class is declared in a source file, so the meta-object code that moc generates for it has to
// be included here, after the class. Without it the slots couldn't be found by name and the
// program wouldn't link.
QTEST_MAIN(TestNames)
#include "tst_names.moc"
