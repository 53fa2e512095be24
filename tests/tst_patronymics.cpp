// The lesson on patronymics and its exercise page: the windows, the lesson's
// texts, the buttons between the two screens and the spelling hub, and the
// 37 typed names of the exercise page, driven as a pupil drives them.
#include "support.h"

#include "controls.h"

using namespace support;

using State = ScreenRegistry::State;

namespace {

// Both strings are screen names as the registry knows them, so they are passed unchanged to
// open(), get(), state() and live(). They also appear spelled out in the visible lists of
// buttons_data(), which have to change together with them.
const QString lesson = QStringLiteral("g");
const QString exercises = QStringLiteral("g2_vpr");

// The verdict labels of the exercise page: a pair for each of its 37 boxes.
QStringList verdictNames()
{
    // The names come out block by block and row by row, p before n. The lists compared with
    // showing() follow this order, not the order in which a test types.
    QStringList names;
    // Rows in blocks 1 to 4. They add up to 37 and fix which box belongs to which label: block 1
    // takes Text1 to Text16, so block 2 starts at Text17 (p21), block 3 at Text27 (p31) and block
    // 4 at Text33 (p41).
    const int items[] = {16, 10, 6, 5};
    for (int block = 1; block <= 4; ++block) {
        // Block and row are joined without a separator: block 1, row 10 gives p110, and block 2,
        // row 10 gives p210. The names stay distinct because the block is a single digit.
        for (int i = 1; i <= items[block - 1]; ++i)
            names << QStringLiteral("p%1%2").arg(block).arg(i) << QStringLiteral("n%1%2").arg(block).arg(i);
    }
    return names;
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot named with _data first to fill the
// table for its partner, which then runs once per row. The checks and the driving of the screens
// lean on helpers from Pages and support.
class TestPatronymics : public Pages {
    Q_OBJECT

    // Whether a label's text is on the screen exactly as given.
    bool hasText(const QString& screen, const QString& text) const
    {
        // Looks at the live instance of the screen, so the caller has to open it first, as
        // lessonTexts() and blockTexts() do.
        return !labelsWith(registry->live(screen), text).isEmpty();
    }

public:
    // Hands Pages the exercise page and its verdict labels, which is why showing() can be called
    // without arguments in the tests below.
    TestPatronymics() : Pages(exercises, verdictNames()) {}

private slots:
    // Qt Test calls init() before each test function and before each data row, so a row starts
    // with a new registry and no screens left over from the row before. That is what lets
    // buttons() expect State::None and typedNames() expect a page without verdicts.
    void init() { registry = std::make_unique<ScreenRegistry>(textbookCatalogue()); }

    // ---------------------------------------------------------------- the windows

    void windows_data()
    {
        using enum WindowColumn;
        // The order given here has to match the order of the values streamed into the rows below.
        windowColumns({Name, Client, Place, Max});
        // Twips over 15: 9870 x 6975, the frame 9735 x 13215 from 120 left of
        // the client area; 9795 x 6735, the frame 9495 x 30480.
        QTest::newRow("lesson") << lesson << QSize(658, 465) << QRect(-8, 0, 649, 881) << 6000;
        // 9495 / 15 = 633 and 30480 / 15 = 2032, so the frame is more than four times as high as
        // the client area of 449. The last value is the Max column; the 10000 set in the hiding
        // test lies below it.
        QTest::newRow("exercises") << exercises << QSize(653, 449) << QRect(0, 0, 633, 2032) << 23767;
    }

    void windows() { checkWindow(); }

    void pictures_data()
    {
        pictureColumns();
        // The sizes are twips over 15 again: 3255 / 15 = 217 and 6015 / 15 = 401.
        QTest::newRow("scroll and quill") << lesson << "Image2" << QSize(217, 401);   // 3255 x 6015
        for (int i = 1; i <= 4; ++i)                                                // 735 x 855
            QTest::addRow("pencils %d", i) << exercises << QStringLiteral("Image%1").arg(i) << QSize(49, 57);
    }

    // The lesson has the one picture, the exercise page its four pencils.
    void pictures()
    {
        // A failed check inside a helper returns from the helper alone, not from this slot.
        // Without the question that follows, the test would run on and use a screen that may not
        // be there.
        checkPicture();
        if (QTest::currentTestFailed())
            return;
        QFETCH(QString, screen);
        // findChildren() searches at any depth, so a picture too many fails here even when the
        // listed ones are right.
        QCOMPARE(registry->live(screen)->findChildren<Image*>().size(), screen == lesson ? 1 : 4);
    }

    // ---------------------------------------------------------------- the lesson

    void lessonTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("-ович") << "Чоловічі імена по батькові утворюються за допомогою суфікса -ович";
        // The odd spelling belongs to the expected text. The comparison is exact, so correcting it
        // here alone makes the row fail.
        QTest::newRow("суфіукс as written")
            << "Жіночі імена по батькові утворюються за допомогою суфікса -івн(а), а від імен з основою на -й - за "
               "допомогою суфіукс -ївн(а)";
        QTest::newRow("heading") << "Відмінювання чоловічих та жіночих імен по батькові";
        // The numeral is two Cyrillic letters І. Latin capitals look the same but are other
        // characters and would not match.
        QTest::newRow("Cyrillic ІІ") << "Чоловічі імена по батькові відмінюються, як іменники ІІ відміни мішаної групи";
        QTest::newRow("Лев") << "Ім'я Лев за відмінювання має паралельні форми:";
        QTest::newRow("Лев's forms") << "Лева та Льва, Левові та Львові.";
        QTest::newRow("Cyrillic І, the comma as written")
            << "Жіночі імена по батькові, відмінюються, як іменники І відміни твердої групи";
        // The four leading blanks are part of the label's text and count in the comparison.
        QTest::newRow("four blanks")
            << "    У звертаннях, які складаються з імені та по батькові, обидва слова мають закінчення кличного "
               "відмінка";
        QTest::newRow("example, Cyrillic І") << "Ілліч, Савич, Лукич, Хомич, Кузьмич.";
        QTest::newRow("example of the vocative") << "Ганно Миколаївно, Марино Трохимівно, Григоре Дмитровичу.";
    }

    void lessonTexts()
    {
        QFETCH(QString, text);
        QVERIFY(open(lesson));
        QVERIFY(hasText(lesson, text));
    }

    void theExercisesButtonWaitsAtTheEnd()
    {
        Screen* screen = open(lesson);
        QVERIFY(screen);
        auto* exercisesButton = get<QAbstractButton>(lesson, "Command2");
        // The top edge of Frame2 serves as the lower limit of the visible part: a button at or
        // below it is out of the pupil's sight.
        const int barTop = get(lesson, "Frame2")->y();
        QVERIFY(boxIn(exercisesButton).top() >= barTop);
        // 6000 is the Max that windows_data() expects for the lesson, so this scrolls to the very
        // end. The button's box is asked for anew afterwards, because scrolling moves it.
        get<QScrollBar>(lesson, "VScroll1")->setValue(6000);
        QVERIFY(boxIn(exercisesButton).top() >= 0);
        // QRect::bottom() is the last row of pixels inside the box, so the strict comparison puts
        // the whole button above the bar.
        QVERIFY(boxIn(exercisesButton).bottom() < barTop);
        // It follows the last example.
        for (QLabel* label : screen->findChildren<QLabel*>())
            QVERIFY2(boxIn(label).bottom() < boxIn(exercisesButton).top(), qPrintable(label->text()));
    }

    // ---------------------------------------------------------------- the buttons

    void buttons_data()
    {
        QTest::addColumn<bool>("exercisesHidden");   // the exercises opened and hidden again before
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("graphical");
        QTest::addColumn<QStringList>("visible");   // of prav, g, g2_vpr; the others hidden
        // The exercise page stays in the list because buttons() has opened it beforehand, and
        // leaving the lesson hides the lesson alone.
        QTest::newRow("повернутися of the lesson")
            << false << lesson << "Command1" << "повернутися" << false << QStringList{"prav", "g2_vpr"};
        // Here the exercise page has been hidden first, so the row shows that the button brings it
        // back while the lesson stays visible beneath it.
        QTest::newRow("вправи") << true << lesson << "Command2" << "вправи" << false
                                << QStringList{"prav", "g", "g2_vpr"};
        QTest::newRow("повернутися of the exercises")
            << false << exercises << "Command1" << "повернутися" << true << QStringList{"prav", "g"};
    }

    void buttons()
    {
        QFETCH(bool, exercisesHidden);
        QFETCH(QString, screen);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(bool, graphical);
        QFETCH(QStringList, visible);

        // The pupil comes from the hub's link and opens the exercises.
        QVERIFY(open("prav"));
        // The link opens the lesson but not the exercises: their state is still None until
        // Command2 is pressed.
        click(get("prav", "Label2"));
        QCOMPARE(state(lesson), State::Visible);
        QCOMPARE(state(exercises), State::None);
        press(*registry, lesson, "Command2");
        if (exercisesHidden)
            press(*registry, exercises, "Command1");
        // The button under test is clicked on a screen that must be in view, whichever path the
        // row has taken so far.
        QVERIFY(onView(registry->live(screen)));

        auto* b = get<QAbstractButton>(screen, button);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->font().pointSizeF(), 12.0);
        QVERIFY(b->font().bold() && b->font().italic());
        // A graphical face in pale yellow, or the standard one.
        QCOMPARE(b->styleSheet().contains(QLatin1String("#ffffc0")), graphical);
        // Together with the line before, this asks for one of two cases: a style sheet holding the
        // pale yellow, or no style sheet at all.
        QCOMPARE(b->styleSheet().isEmpty(), !graphical);
        click(b);
        // offStates() is compared with an empty string, so a mismatch shows up in the failure
        // message as the text it returned.
        QCOMPARE(offStates({QStringLiteral("prav"), lesson, exercises}, visible), QString());
        // None of the three buttons may load this screen as a side effect.
        QCOMPARE(state("zmist"), State::None);
    }

    void theExercisesKeepTheirAnswersWhileHidden()
    {
        QVERIFY(open("prav"));
        click(get("prav", "Label2"));
        press(*registry, lesson, "Command2");
        QVERIFY(onView(registry->live(exercises)));
        // Kept to compare with the instance found after the return; the same pointer means the
        // page was hidden and shown, not built again.
        Screen* first = registry->live(exercises);
        type(get(exercises, "Text1"), "Васильович");
        // A wrong answer on purpose, so that one verdict of either kind, p11 and n22, has to
        // survive the hiding.
        type(get(exercises, "Text18"), "Максим Ильич");
        get<QScrollBar>(exercises, "VScroll1")->setValue(10000);
        press(*registry, exercises, "Command1");
        press(*registry, lesson, "Command1");
        // Hidden, not None: both screens are still loaded, which is what keeps the answers.
        QCOMPARE(state(lesson), State::Hidden);
        QCOMPARE(state(exercises), State::Hidden);

        click(get("prav", "Label2"));
        QVERIFY(onView(registry->live(lesson)));
        press(*registry, lesson, "Command2");
        QCOMPARE(state(exercises), State::Visible);
        QCOMPARE(registry->live(exercises), first);
        QCOMPARE(get<QLineEdit>(exercises, "Text1")->text(), QStringLiteral("Васильович"));
        QCOMPARE(showing(), (QStringList{"p11", "n22"}));
        QCOMPARE(get<QScrollBar>(exercises, "VScroll1")->value(), 10000);
    }

    // ---------------------------------------------------------------- the typed names

    void typedNames_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<bool>("accepted");
        // Every key as the page holds it.
        const char* const keys[][4] = {
            {"Text1", "Васильович", "p11", "n11"},
            {"Text2", "Василівна", "p12", "n12"},
            {"Text3", "Євгенович", "p13", "n13"},
            {"Text4", "Євгенівна", "p14", "n14"},
            {"Text5", "Лукич", "p15", "n15"},
            {"Text6", "Луківна", "p16", "n16"},
            {"Text7", "Миронович", "p17", "n17"},
            {"Text8", "Миронівна", "p18", "n18"},
            {"Text9", "Костянтинович", "p19", "n19"},
            {"Text10", "Костянтинівна", "p110", "n110"},
            {"Text11", "Костьович", "p111", "n111"},
            {"Text12", "Костівна", "p112", "n112"},
            {"Text13", "Валентинович", "p113", "n113"},
            {"Text14", "Валентинівна", "p114", "n114"},
            {"Text15", "Тимофійович", "p115", "n115"},
            {"Text16", "Тимофіївна", "p116", "n116"},
            {"Text17", "Михайло Юрійович", "p21", "n21"},
            {"Text18", "Максим Ілліч", "p22", "n22"},
            {"Text19", "Антоніна Матвіївна", "p23", "n23"},
            {"Text20", "Олександр Олексійович", "p24", "n24"},
            {"Text21", "Вікторія Наумівна", "p25", "n25"},
            {"Text22", "Емма Геннадіївна", "p26", "n26"},
            {"Text23", "Алла Савелівна", "p27", "n27"},
            {"Text24", "Федір Серафимович", "p28", "n28"},
            {"Text25", "Зінаїда Антонівна", "p29", "n29"},
            {"Text26", "Яків Фомич", "p210", "n210"},
            {"Text27", "Галині Іванівні Пилипчук", "p31", "n31"},
            {"Text28", "Станіславу Гавриловичу Голубцю", "p32", "n32"},
            {"Text29", "Євдокії Тарасівні Забудько", "p33", "n33"},
            {"Text30", "Фомі Тадейовичу Перекотиполю", "p34", "n34"},
            {"Text31", "Ізольді Тихонівні Ненашій", "p35", "n35"},
            {"Text32", "Марії Сергіївні Федорчук", "p36", "n36"},
            {"Text33", "Лілії Сигизмундівни та Бориса Леонтійовича", "p41", "n41"},
            {"Text34", "Мирославі Себастіянівні та Ользі Мар'янівні", "p42", "n42"},
            {"Text35", "Зореславу Вадимівну та Зою Гордіївну", "p43", "n43"},
            {"Text36", "Ларису Ігорівну та Єлизавету Прохорівну", "p44", "n44"},
            {"Text37", "Віктора Валерійовича та Світозара Пантелеймоновича", "p45", "n45"},
        };
        // The box name and the key make up the row's name, for example "Text5 Лукич", so a failure
        // names the box at once. The key is read as UTF-8 explicitly.
        for (const auto& k : keys)
            QTest::addRow("%s %s", k[0], k[1]) << k[0] << QString::fromUtf8(k[1]) << k[2] << k[3] << true;

        // Near misses.
        QTest::newRow("small first letter") << "Text1" << "васильович" << "p11" << "n11" << false;
        QTest::newRow("Лука with -ович") << "Text5" << "Лукович" << "p15" << "n15" << false;
        QTest::newRow("Кость without the soft sign") << "Text11" << "Костович" << "p111" << "n111" << false;
        // Blanks are neither trimmed nor merged: a doubled, a trailing and a leading one each lead
        // to the wrong verdict in this and the next two rows.
        QTest::newRow("two blanks") << "Text17" << "Михайло  Юрійович" << "p21" << "n21" << false;
        QTest::newRow("a blank at the end") << "Text17" << "Михайло Юрійович " << "p21" << "n21" << false;
        QTest::newRow("a blank in front") << "Text26" << " Яків Фомич" << "p210" << "n210" << false;
        QTest::newRow("Latin capital I") << "Text18" << "Максим Iлліч" << "p22" << "n22" << false;
        QTest::newRow("Russian form left") << "Text18" << "Максим Ильич" << "p22" << "n22" << false;
        // The key has the straight apostrophe; U+2019 in its place is refused.
        QTest::newRow("typographic apostrophe")
            << "Text34" << "Мирославі Себастіянівні та Ользі Мар\u2019янівні" << "p42" << "n42" << false;
        QTest::newRow("Latin I in Ізольді") << "Text31" << "Iзольді Тихонівні Ненашій" << "p35" << "n35" << false;
        QTest::newRow("Ненаші") << "Text31" << "Ізольді Тихонівні Ненаші" << "p35" << "n35" << false;
        QTest::newRow("Latin I in Іванівні") << "Text27" << "Галині Iванівні Пилипчук" << "p31" << "n31" << false;
        QTest::newRow("Latin I in Ігорівну")
            << "Text36" << "Ларису Iгорівну та Єлизавету Прохорівну" << "p44" << "n44" << false;
        QTest::newRow("surname left") << "Text30" << "Фомі Тадейовичу Перекотиполе" << "p34" << "n34" << false;
        QTest::newRow("nominative left") << "Text35" << "Зореслава Вадимівна та Зоя Гордіївна" << "p43" << "n43"
                                         << false;
    }

    void typedNames()
    {
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        QFETCH(bool, accepted);
        QVERIFY(open(exercises));
        auto* edit = get<QLineEdit>(exercises, box);
        QVERIFY(edit);
        // An untouched page shows no verdict. This also makes sure that the label found below
        // comes from the typing.
        QCOMPARE(showing(), QStringList{});
        type(edit, answer);
        // The box has to keep the text as typed, blanks included; otherwise a near miss could be
        // judged on something else than the row says.
        QCOMPARE(edit->text(), answer);
        // A list of exactly one name, so the other label of the pair must stay hidden: "Лукович"
        // in Text5 has to give n15 without p15.
        QCOMPARE(showing(), QStringList{accepted ? right : wrong});
        QCOMPARE(get<QLabel>(exercises, right)->text(), QStringLiteral("правильно"));
        QCOMPARE(get<QLabel>(exercises, wrong)->text(), QStringLiteral("неправильно"));
    }

    void eachBoxJudgesItsOwnRowAlone()
    {
        QVERIFY(open(exercises));
        type(get(exercises, "Text1"), "Васильович");
        type(get(exercises, "Text2"), "Васильовна");
        QCOMPARE(showing(), (QStringList{"p11", "n12"}));
        // Box 34 is filled before box 33, yet the list below has p41 before n42, since it follows
        // the page and not the typing.
        type(get(exercises, "Text34"), "Мирославі");
        type(get(exercises, "Text33"), "Лілії Сигизмундівни та Бориса Леонтійовича");
        QCOMPARE(showing(), (QStringList{"p11", "n12", "p41", "n42"}));
        // Emptying a box turns its own pair to "неправильно" and nothing else.
        erase(get<QLineEdit>(exercises, "Text1"));
        // An emptied box counts as a wrong answer, so p11 gives way to n11. It does not go back to
        // the state without a verdict that an untouched box has.
        QCOMPARE(showing(), (QStringList{"n11", "n12", "p41", "n42"}));
    }

    void pairsStandWhereTheirRowsSay_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("under");   // under the box, or right of it
        QTest::newRow("men's column") << "Text1" << "n11" << true;
        QTest::newRow("women's column") << "Text2" << "p12" << true;
        QTest::newRow("last row of block 1") << "Text16" << "n116" << true;
        QTest::newRow("block 2") << "Text18" << "p22" << false;
        QTest::newRow("block 3") << "Text31" << "n35" << false;
        // Blocks 1 and 4 carry the verdict under the box, blocks 2 and 3 to the right of it.
        QTest::newRow("block 4") << "Text37" << "p45" << true;
    }

    void pairsStandWhereTheirRowsSay()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(bool, under);
        QVERIFY(open(exercises));
        const QRect b = boxIn(get(exercises, box));
        const QRect l = boxIn(get(exercises, label));
        if (under) {
            QVERIFY(l.top() >= b.bottom());
            // The gap has to be smaller than the box is high. A box with top 100 and height 20 has
            // bottom 119, so the label's top may lie from 119 to 138.
            QVERIFY(l.top() - b.bottom() < b.height());
            QVERIFY(l.left() >= b.left() && l.left() < b.right());
        } else {
            QVERIFY(l.left() > b.right());
            // The two boxes have to overlap in height, which puts the label in the same row
            // without asking for equal tops.
            QVERIFY(l.top() < b.bottom() && b.top() < l.bottom());
        }
    }

    void verdictColours_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("colour");
        // p22 and p35 have a brighter blue than the other right verdicts listed here, while n22
        // and n35 share the red of n45.
        QTest::newRow("p22 blue") << "p22" << QColor(0x0000FF);
        QTest::newRow("p35 blue") << "p35" << QColor(0x0000FF);
        QTest::newRow("n22") << "n22" << QColor(0xC00000);
        QTest::newRow("n35") << "n35" << QColor(0xC00000);
        QTest::newRow("p21") << "p21" << QColor(0x0000C0);
        QTest::newRow("p12") << "p12" << QColor(0x0000C0);
        QTest::newRow("p36") << "p36" << QColor(0x0000C0);
        QTest::newRow("n45") << "n45" << QColor(0xC00000);
    }

    void verdictColours()
    {
        QFETCH(QString, label);
        QFETCH(QColor, colour);
        QVERIFY(open(exercises));
        auto* l = get<QLabel>(exercises, label);
        // Colour and font are read from the label itself, so no answer has to be typed to bring
        // the verdict up first.
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
        QVERIFY(l->font().bold() && l->font().italic());
        QCOMPARE(l->font().pointSizeF(), 9.75);
    }

    void blockTexts()
    {
        QVERIFY(open(exercises));
        int titles = 0;
        for (QLabel* label : registry->live(exercises)->findChildren<QLabel*>())
            titles += label->text() == QStringLiteral("Моделювання слів");
        QCOMPARE(titles, 2);   // blocks 1 and 4
        for (const char* text : {"Перекладач", "Лінгвістичне експериментування",
                                 "Поставте у відповідний відмінок подані в дужках імена та побатькові.",
                                 "чоловічі імена по батькові", "жіночі імена по батькові",
                                 "Передати (Мирослава Себастіянівна та Ольга Мар'янівна)."})
            QVERIFY2(hasText(exercises, QString::fromUtf8(text)), text);
        // The full names of block 3 wrap over two lines.
        for (const char* text : {"Галина Іванівна Пилипчук", "Станіслав Гаврилович Голубець",
                                 "Марія Сергіївна Федорчук"}) {
            // Stays null when no label has the text, and the check after the loop then fails with
            // the name before the pointer is used.
            QLabel* prompt = nullptr;
            for (QLabel* label : registry->live(exercises)->findChildren<QLabel*>()) {
                if (label->text() == QString::fromUtf8(text))
                    prompt = label;
            }
            QVERIFY2(prompt, text);
            // The height is measured in lines of the label's own font: with a spacing of 15, a
            // height from 30 to 44 counts as two lines.
            const int line = prompt->fontMetrics().lineSpacing();
            QVERIFY2(prompt->height() >= 2 * line && prompt->height() < 3 * line, text);
        }
        // The boxes are in bold.
        QVERIFY(get<QLineEdit>(exercises, "Text20")->font().bold());
    }
};

// The moc file is included after the class because Q_OBJECT stands in a source file, and the
// generated code needs the full class definition.
QTEST_MAIN(TestPatronymics)
#include "tst_patronymics.moc"
