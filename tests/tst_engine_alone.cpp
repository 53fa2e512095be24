// The engine on its own: a registry built from a catalogue of two small
// pages, with no textbook linked in, opens a page, follows its buttons and
// judges an item.
#include "controls.h"
#include "registry.h"
#include "screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The two buttons differ in what they leave on view. Command1 only shows the drill, so the lesson
// stays visible under it; Command2 hides the lesson and shows nothing in its place. The test below
// counts on both.
page::ScreenDefinition lesson()
{
    using namespace page;
    return {
        .name = "lesson",
        .client = {9600, 6765},
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник (проба)", .colour = colour::grey},
        .content = column({
            label("Іменник означає предмет."),
            button("Command1", "вправи", {show("drill")}),
            button("Command2", "зміст", {hide("lesson")}),
        }),
        .tabOrder = {"Command1", "Command2"},
    };
}

// Text1 is judged against the key "ж", and the verdict appears in the labels p11 (right) and n11
// (wrong). The test finds all three by these names.
page::ScreenDefinition drill()
{
    using namespace page;
    return {
        .name = "drill",
        .client = {9600, 6765},
        .background = colour::peach,
        .frame = Frame{.size = {9600, 6765}, .heading = "іменник (вправа)", .colour = colour::peach},
        .content = column({
            row({label("Тополя"), typed({.box = "Text1", .key = "ж", .right = "p11", .wrong = "n11"})}),
            button("Command1", "повернутися", {hide("drill")}),
        }),
        .tabOrder = {"Text1", "Command1"},
    };
}

} // namespace

class EngineAlone : public QObject {
    Q_OBJECT

private slots:
    void aRegistryRunsPagesOfItsOwnCatalogue()
    {
        Catalogue catalogue;
        catalogue.add("lesson", &lesson);
        catalogue.add("drill", &drill);
        // A name added without a function to build its page. The catalogue takes it, but the
        // registry gives no live screen for it.
        catalogue.add("elsewhere");
        ScreenRegistry registry(catalogue);
        // The spy is attached before the first show, so it counts every emission from the start.
        QSignalSpy ended(&registry, &ScreenRegistry::noScreenVisible);

        registry.show(QStringLiteral("lesson"));
        QCOMPARE(registry.state(QStringLiteral("lesson")), ScreenRegistry::State::Visible);
        QCOMPARE(registry.state(QStringLiteral("drill")), ScreenRegistry::State::None);
        QVERIFY(!registry.live(QStringLiteral("elsewhere")));
        Screen* page = registry.live(QStringLiteral("lesson"));
        QVERIFY(page->problems().isEmpty());

        page->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(registry.state(QStringLiteral("drill")), ScreenRegistry::State::Visible);
        QCOMPARE(registry.state(QStringLiteral("lesson")), ScreenRegistry::State::Visible);

        Screen* exercise = registry.live(QStringLiteral("drill"));
        auto* box = exercise->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* right = exercise->findChild<QLabel*>(QStringLiteral("p11"));
        auto* wrong = exercise->findChild<QLabel*>(QStringLiteral("n11"));
        // setText emits textChanged without any key press, so the verdict must come at once, with
        // no Enter. isHidden reads the label's own flag, whatever its parents do.
        box->setText(QStringLiteral("ж"));
        QVERIFY(!right->isHidden() && wrong->isHidden());
        // The capital letter counts as wrong, and the earlier verdict must give way to the new
        // one.
        box->setText(QStringLiteral("Ж"));
        QVERIFY(right->isHidden() && !wrong->isHidden());

        // The drill goes first while the lesson is still visible; only the second click leaves no
        // page on view.
        exercise->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        page->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(registry.state(QStringLiteral("drill")), ScreenRegistry::State::Hidden);
        QCOMPARE(registry.state(QStringLiteral("lesson")), ScreenRegistry::State::Hidden);
        // Runs the event loop until the count is 1, so the signal may arrive later than the hide.
        QTRY_COMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(EngineAlone)
#include "tst_engine_alone.moc"
