// The ways a page may differ from the usual one, each on a small page of its
// own: a block's own look, an item's own font and colours, hidden options;
// lines that lay themselves out; items whose parts stand apart, bound by name.
#include "support.h"

#include "controls.h"
#include "look.h"

#include <QCheckBox>

using namespace support;

namespace {

const char* const looks = "vocab_look";

page::ScreenDefinition blockLooks()
{
    using namespace page;
    const Look pageLook{.box = font::bold, .list = font::bold};
    Look second = pageLook;
    second.verdict = font::boldItalic.at(12);
    second.blockTitle = {font::bold, colour::brown};
    second.instruction = {font::boldItalic};
    second.box = font::regular;
    return {
        .name = looks,
        .client = {11070, 6975},
        .frame = Frame{.size = {11070, 6975}, .heading = "іменник (проба)", .colour = colour::peach},
        .content = column({
            exerciseBlock({
                .title = {"Латка на латці", "Label1"},
                .pencils = "Image1",
                .instruction = {{"Допишіть закінчення.", "Label2"}},
                .body = {
                    row({label("Тополя"), typed({.box = "Text1", .key = "ж", .right = "p11", .wrong = "n11"}),
                         label("Поле"), typed({.box = "Text2", .key = "с", .right = "p12", .wrong = "n12",
                                               .font = font::regular, .rightColour = colour::blue,
                                               .wrongColour = colour::red})}),
                    row({choice({.list = "Combo1", .entries = {"I", "II"}, .right = "p13", .wrong = "n13"}),
                         choice({.list = "Combo2", .entries = {"I", "II"}, .right = "p14", .wrong = "n14",
                                 .font = font::italic})}),
                },
            }),
            exerciseBlock({
                .title = {"Обери правильну відповідь", "Label3"},
                .pencils = "Image2",
                .instruction = {{"Позначте іменники.", "Label4"}},
                .body = {
                    row({label("Степ"), typed({.box = "Text3", .key = "ч", .right = "p21", .wrong = "n21"})}),
                    check({.box = "Check1", .caption = "книга", .label = yes("p22"), .font = font::bold}),
                },
                .look = second,
            }),
            exerciseBlock({
                .title = {"Естафета знань", "Label5"},
                .pencils = "Image3",
                .instruction = {{"Оберіть відповідь.", "Label6"}},
                .body = {
                    optionArray({.name = "Option1", .captions = {"істота", "неістота", "обидва"},
                                 .stack = {no("n31a"), yes("p31"), no("n31b")}}),
                    optionArray({.name = "Option3", .captions = {"Option3", "Option3"}, .hidden = true}),
                    optionArray({.name = "Option2", .captions = {"так", "ні"}, .stack = {yes("p32"), no("n32")},
                                 .font = font::bold}),
                    optionArray({.name = "Option4", .captions = {"Option4", "Option4"}, .indexes = {0, 1},
                                 .hidden = true}),
                },
            }),
        }, {.spacing = 120}),
        .tabOrder = {"Text1", "Text2", "Combo1", "Combo2", "Text3", "Check1"},
        .look = pageLook,
    };
}

const char* const lines = "vocab_lines";

page::ScreenDefinition drawnLines()
{
    using namespace page;
    return {
        .name = lines,
        .client = {9600, 6765},
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник (лінії)", .colour = colour::grey},
        .content = column({
            canvas({4500, 1500}, {
                at(0, 0, line(0, 150, 1500, 150, "Line1")),
                at(0, 0, line(300, 0, 300, 900, "Line2")),
                at(0, 0, line(1500, 0, 3000, 750, "Line3")),
                at(0, 0, line(3000, 1500, 4500, 750, "Line4")),
                at(0, 0, line(1500, 1200, 0, 1200, "Line5")),
                at(600, 300, line(0, 0, 300, 300, "Line6")),
                at(1800, 1050, label("корінь", {}, {.name = "Label1"})),
            }),
            label("Похідні слова", {}, {.name = "Label2"}),
            line(0, 0, 0, 0, "Line7"),
            row({label("вік", {}, {.name = "Label3"}), rule("Line8"), label("віковий", {}, {.name = "Label4"})}),
        }),
    };
}

const char* const apart = "vocab_apart";

page::ScreenDefinition standingApart()
{
    using namespace page;
    const std::vector<Verdict> stack{no("n11a"), no("n11b"), no("n11c"), yes("p11"), no("n11d"), no("n11q")};
    const std::vector<std::string> groups{"тверда", "м'яка", "мішана"};
    return {
        .name = apart,
        .client = {11070, 6975},
        .frame = Frame{.size = {11070, 6975}, .heading = "іменник (проба)", .colour = colour::peach},
        .content = column({
            exerciseBlock({
                .title = {"Пошук правильної відповіді", "Label1"},
                .pencils = "Image1",
                .instruction = {{"Виберіть слово.", "Label2"}},
                .body = {
                    optionArray({.name = "Option1", .stack = stack, .stackBeside = false, .membersBeside = false}),
                    grid({.rows = {{option("Option1", 0, "мама"), nullptr, option("Option1", 3, "ООН")},
                                   {option("Option1", 1, "вуз"), verdicts(stack), option("Option1", 4, "хата")},
                                   {option("Option1", 2, "ліс"), nullptr, option("Option1", 5, "рука")}},
                          .hspacing = 360}),
                    optionArray({.name = "Option2", .captions = {"підмета", "присудка", "додатка"},
                                 .stack = {yes("p21"), no("n21a"), no("n21b")}, .stackBelow = true}),
                    row({standaloneOption({.name = "Option3", .caption = "додатка", .label = yes("p13")}),
                         column({standaloneOption({.name = "Option5", .caption = "обставини", .label = yes("p15"),
                                                   .labelBeside = false}),
                                 verdicts({yes("p15")})})}, {.spacing = 360}),
                    row({label("Не одяг красить людину, а", {}, {.wrap = false}),
                         choice({.list = "Combo1", .entries = {"добрі діла", "гроші"}, .key = 0, .right = "p31",
                                 .wrong = "n31", .pairBeside = false}),
                         label(".", {}, {.wrap = false}), verdicts({yes("p31"), no("n31")})}),
                },
            }),
        }),
    };
}

const char* const broken = "vocab_broken";

// Items whose parts stand apart, but not on this page.
page::ScreenDefinition partsMissing()
{
    using namespace page;
    return {
        .name = broken,
        .client = {9600, 6765},
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник", .colour = colour::peach},
        .content = column({
            optionArray({.name = "Option1", .stack = {yes("p1"), no("n1")}, .stackBeside = false, .membersBeside = false}),
            option("Option1", 0, "так"),
            choice({.list = "Combo1", .entries = {"а", "б"}, .right = "p2", .wrong = "n2", .pairBeside = false}),
            standaloneOption({.name = "Option2", .caption = "ні", .label = yes("p3"), .labelBeside = false}),
            typed({.box = "Text1", .key = "а", .right = "p4", .wrong = "n4", .pairBeside = false}),
            verdicts({yes("p4")}),
        }),
    };
}

QFont fontOf(const page::Font& font) { return toQFont(font); }

// Saves a picture of the screen where SHOTS_DIR names a folder, for looking at it.
void keepShot(QWidget* screen)
{
    const QString dir = qEnvironmentVariable("SHOTS_DIR");
    if (dir.isEmpty() || !screen)
        return;
    screen->grab().save(dir + "/" + screen->objectName() + ".png");
    QList<QLabel*> hidden;
    for (auto* label : screen->findChildren<VerdictLabel*>()) {
        if (label->isHidden()) {
            label->show();
            hidden.append(label);
        }
    }
    screen->grab().save(dir + "/" + screen->objectName() + "-verdicts.png");
    for (QLabel* label : hidden)
        label->hide();
}

bool darkNear(const QImage& image, QPoint at)
{
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && qGray(image.pixel(p)) < 128)
                return true;
        }
    }
    return false;
}

} // namespace

class TestVocabulary : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenRegistry> registry;

    Screen* open(const char* name, Catalogue::Definition definition)
    {
        Catalogue catalogue;
        catalogue.add(name, std::move(definition));
        registry = std::make_unique<ScreenRegistry>(catalogue);
        registry->show(name);
        Screen* screen = registry->live(name);
        return screen && QTest::qWaitForWindowActive(screen) ? screen : nullptr;
    }

    static QColor colourOf(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
    }

    void cleanup() { registry.reset(); }

    // ------------------------------------------------------------ looks and fonts

    void aBlockHasItsOwnLook_data()
    {
        using namespace page;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QFont>("font");
        QTest::newRow("page title") << "Label1" << fontOf(font::boldItalic);
        QTest::newRow("page instruction") << "Label2" << fontOf(font::bold);
        QTest::newRow("page verdict") << "p11" << fontOf(font::boldItalic);
        QTest::newRow("page box") << "Text1" << fontOf(font::bold);
        QTest::newRow("page list") << "Combo1" << fontOf(font::bold);
        QTest::newRow("block title") << "Label3" << fontOf(font::bold);
        QTest::newRow("block instruction") << "Label4" << fontOf(font::boldItalic);
        QTest::newRow("block verdict") << "n21" << fontOf(font::boldItalic.at(12));
        QTest::newRow("block box") << "Text3" << fontOf(font::regular);
        QTest::newRow("block after block") << "Label5" << fontOf(font::boldItalic);
        QTest::newRow("verdict after block") << "p31" << fontOf(font::boldItalic);
        QTest::newRow("own box font") << "Text2" << fontOf(font::regular);
        QTest::newRow("own list font") << "Combo2" << fontOf(font::italic);
        QTest::newRow("own check font") << "Check1" << fontOf(font::bold);
        QTest::newRow("own option font") << "Option2(1)" << fontOf(font::bold);
        QTest::newRow("hidden option") << "Option3(0)" << QApplication::font();
    }

    void aBlockHasItsOwnLook()
    {
        QFETCH(QString, name);
        QFETCH(QFont, font);
        Screen* screen = open(looks, blockLooks);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        QWidget* widget = control(screen, name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->font().family(), font.family());
        QCOMPARE(widget->font().pointSizeF(), font.pointSizeF());
        QCOMPARE(widget->font().bold(), font.bold());
        QCOMPARE(widget->font().italic(), font.italic());
    }

    void aTypedPairHasItsOwnColours()
    {
        Screen* screen = open(looks, blockLooks);
        QCOMPARE(colourOf(control(screen, "p12")), QColor(0x0000FF));
        QCOMPARE(colourOf(control(screen, "n12")), QColor(0xFF0000));
        QCOMPARE(colourOf(control(screen, "p11")), QColor(0x0000C0));
        QCOMPARE(colourOf(control(screen, "n11")), QColor(0xC00000));
        // Its own colours change nothing of how it judges.
        type(control(screen, "Text2"), "с");
        QVERIFY(shown(control(screen, "p12")));
        QVERIFY(!shown(control(screen, "n12")));
        QCOMPARE(colourOf(control(screen, "Label3")), QColor(0x804000));
    }

    // ------------------------------------------------------------ hidden options and the arrow keys

    void theArrowKeysSkipHiddenOptions_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("down across a hidden array")
            << "Option1(1)" << int(Qt::Key_Down) << QStringList{"Option1(2)", "Option2(0)", "Option2(1)", "Option1(0)"};
        QTest::newRow("right round to the first")
            << "Option2(0)" << int(Qt::Key_Right) << QStringList{"Option2(1)", "Option1(0)", "Option1(1)"};
        QTest::newRow("up across a hidden array")
            << "Option2(1)" << int(Qt::Key_Up) << QStringList{"Option2(0)", "Option1(2)", "Option1(1)"};
        QTest::newRow("left round to the last")
            << "Option1(0)" << int(Qt::Key_Left) << QStringList{"Option2(1)", "Option2(0)"};
    }

    void theArrowKeysSkipHiddenOptions()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QStringList, checked);
        Screen* screen = open(looks, blockLooks);
        auto* from = control<QAbstractButton>(screen, start);
        click(from);
        QVERIFY(from->hasFocus());
        for (const QString& next : checked) {
            support::key(screen->focusWidget(), Qt::Key(key));
            auto* option = control<QAbstractButton>(screen, next);
            QVERIFY2(option->isChecked() && option->hasFocus(), qPrintable(next));
            for (const char* hidden : {"Option3(0)", "Option3(1)", "Option4(0)", "Option4(1)"})
                QVERIFY2(!control<QAbstractButton>(screen, hidden)->isChecked(), hidden);
        }
    }

    // ------------------------------------------------------------ lines

    void aLineLaysItselfOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("rising");
        // In pixels of the canvas: the box of the two ends, at least one pixel thick.
        QTest::newRow("horizontal") << "Line1" << QRect(0, 10, 100, 1) << false;
        QTest::newRow("vertical") << "Line2" << QRect(20, 0, 1, 60) << false;
        QTest::newRow("falling") << "Line3" << QRect(100, 0, 100, 50) << false;
        QTest::newRow("rising") << "Line4" << QRect(200, 50, 100, 50) << true;
        QTest::newRow("right to left") << "Line5" << QRect(0, 80, 100, 1) << false;
        QTest::newRow("placed at a point") << "Line6" << QRect(40, 20, 20, 20) << false;
    }

    void aLineLaysItselfOut()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(bool, rising);
        Screen* screen = open(lines, drawnLines);
        keepShot(screen);
        QVERIFY(screen->problems().isEmpty());
        QWidget* line = control(screen, name);
        QVERIFY(line);
        QCOMPARE(line->geometry(), box);
        // It is drawn from end to end, the way it slopes.
        const QImage image = line->grab().toImage();
        const int w = box.width() - 1;
        const int h = box.height() - 1;
        for (double t : {0.25, 0.5, 0.75}) {
            const QPoint at(qRound(w * t), qRound(rising ? h * (1 - t) : h * t));
            QVERIFY2(darkNear(image, at), qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(at.x()).arg(at.y())));
        }
        if (w > 2 && h > 2)
            QVERIFY(!darkNear(image, rising ? QPoint(1, 1) : QPoint(1, h - 1)));
    }

    void aLineInARowOrColumnIsARuleAcross()
    {
        Screen* screen = open(lines, drawnLines);
        QWidget* across = control(screen, "Line7");
        QWidget* heading = control(screen, "Label2");
        QCOMPARE(across->height(), 1);
        QCOMPARE(across->width(), across->parentWidget()->width());
        QVERIFY(across->y() > heading->y() + heading->height() - 1);
        QWidget* upright = control(screen, "Line8");
        QWidget* word = control(screen, "Label3");
        QCOMPARE(upright->width(), 1);
        QVERIFY(upright->height() >= word->height());
        QVERIFY(upright->x() >= word->x() + word->width());
        QVERIFY(upright->x() < control(screen, "Label4")->x());
    }

    // ------------------------------------------------------------ parts that stand apart

    void membersStandingApartDriveTheirStack_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << "Option1(0)" << "n11a";
        QTest::newRow("2") << "Option1(2)" << "n11c";
        QTest::newRow("3, the key") << "Option1(3)" << "p11";
        QTest::newRow("5") << "Option1(5)" << "n11q";
    }

    void membersStandingApartDriveTheirStack()
    {
        QFETCH(QString, member);
        QFETCH(QString, label);
        Screen* screen = open(apart, standingApart);
        keepShot(screen);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        const QStringList stack{"n11a", "n11b", "n11c", "p11", "n11d", "n11q"};
        click(control(screen, "Option1(4)"));
        click(control(screen, member));
        for (const QString& name : stack)
            QVERIFY2(shown(control(screen, name)) == (name == label), qPrintable(name));
        // The stack stands between the two columns, level with the middle row.
        QWidget* spot = control(screen, "p11")->parentWidget();
        const QRect middle = control(screen, "Option1(1)")->geometry();
        QVERIFY(spot->x() >= middle.right() && spot->geometry().right() < control(screen, "Option1(4)")->x());
        QVERIFY(qAbs(spot->geometry().center().y() - middle.center().y()) <= 2);
    }

    void aStackBelowStandsUnderTheMiddleOfItsRow()
    {
        Screen* screen = open(apart, standingApart);
        QWidget* first = control(screen, "Option2(0)");
        QWidget* last = control(screen, "Option2(2)");
        QWidget* spot = control(screen, "p21")->parentWidget();
        const QPoint left = first->mapTo(screen, QPoint());
        const QPoint right = last->mapTo(screen, QPoint(last->width(), 0));
        const QPoint spotAt = spot->mapTo(screen, QPoint(spot->width() / 2, 0));
        QVERIFY(qAbs(spotAt.x() - (left.x() + right.x()) / 2) <= 2);
        QVERIFY(spotAt.y() >= left.y() + first->height());
        click(last);
        QCOMPARE(shown(control(screen, "n21b")), true);
        QCOMPARE(shown(control(screen, "p21")), false);
    }

    void aLabelAndAPairStandingApartAnswerTheirItems()
    {
        Screen* screen = open(apart, standingApart);
        QWidget* option = control(screen, "Option5");
        QWidget* label = control(screen, "p15");
        QVERIFY(label->mapTo(screen, QPoint()).y() >= option->mapTo(screen, QPoint(0, option->height())).y());
        click(option);
        QVERIFY(shown(label));
        click(control(screen, "Option3"));
        QVERIFY(shown(label) && shown(control(screen, "p13")));

        auto* list = control<QComboBox>(screen, "Combo1");
        QVERIFY(pick(list, 1));
        QVERIFY(shown(control(screen, "n31")) && !shown(control(screen, "p31")));
        QVERIFY(pick(list, 0));
        QVERIFY(shown(control(screen, "p31")) && !shown(control(screen, "n31")));
        // The pair stands at the end of the sentence, after the text that follows the list.
        QVERIFY(control(screen, "p31")->mapTo(screen, QPoint()).x()
                > list->mapTo(screen, QPoint(list->width(), 0)).x());
    }

    void aPartStandingNowhereIsAProblemOfTheScreen()
    {
        Screen* screen = open(broken, partsMissing);
        QVERIFY(screen);
        const QString problems = screen->problems().join("; ");
        for (const char* name : {"Option1(1)", "p1", "n1", "p2", "n2", "p3", "n4"})
            QVERIFY2(problems.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + " in: " + problems));
        for (const char* name : {"Option1(0)", "p4"})
            QVERIFY2(!problems.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + " in: " + problems));
        // What does stand still works.
        type(control(screen, "Text1"), "а");
        QVERIFY(shown(control(screen, "p4")));
    }

    void aHiddenArrayStaysHiddenAndJudgesNothing()
    {
        Screen* screen = open(looks, blockLooks);
        auto* member = control<QAbstractButton>(screen, "Option3(1)");
        QVERIFY(member && !member->isVisibleTo(screen));
        QCOMPARE(member->text(), QStringLiteral("Option3"));
        click(control(screen, "Option1(1)"));
        QVERIFY(shown(control(screen, "p31")));
        member->click();
        // It is one of the screen's options, and no label of the page answers it.
        QVERIFY(!control<QAbstractButton>(screen, "Option1(1)")->isChecked());
        QVERIFY(shown(control(screen, "p31")));
        QVERIFY(screen->problems().isEmpty());
    }
};

QTEST_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
