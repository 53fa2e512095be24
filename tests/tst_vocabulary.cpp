// The ways a page may differ from the usual one, each on a small page of its
// own: a block's own look, an item's own font and colours, hidden options.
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

QFont fontOf(const page::Font& font) { return toQFont(font); }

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
