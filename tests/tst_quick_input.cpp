// A close box and a click that the window system hands over together: the
// click's show finds the closed screen gone and creates it afresh, whatever
// is still on its way to the old window.
#include "support.h"
#include "window_system.h"

#include "builder.h"

using namespace support;
using namespace windowing;

namespace {

// Leaves marks of a pupil on a screen: a chosen option, a typed box, the
// scroll bar at its end.
void useScreen(QWidget* screen)
{
    // Both lookups pass silently when a screen has no such option or no typed box, so the caller
    // has to check that something really changed.
    if (auto* option = screen->findChild<QAbstractButton*>(QStringLiteral("Option1(3)")))
        option->setChecked(true);
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        // One typed box is mark enough, so the loop stops after the first.
        box->setText(QStringLiteral("сонце"));
        break;
    }
    for (QScrollBar* bar : screen->findChildren<QScrollBar*>())
        bar->setValue(bar->maximum());
}

} // namespace

// Each test queues its input first and lets turn() deliver it, then reads the outcome from the
// registry, from a QPointer to the old window and from the count of end signals.
class TestQuickInput : public Pages {
    Q_OBJECT

    std::unique_ptr<QSignalSpy> ended;

    // The screen as its definition creates it.
    QStringList startState(const QString& name)
    {
        // Built apart from the registry, so the live screen of that name stays untouched. The
        // definition is called unchecked: the name must be one the catalogue has a definition for.
        std::unique_ptr<Screen> fresh(buildScreen(registry->catalogue().definition(name)(), nullptr));
        return stateOf(fresh.get());
    }

private slots:
    // Qt Test runs this before every data row, so no row sees the windows or signal counts of
    // another.
    void init()
    {
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
        ended = std::make_unique<QSignalSpy>(registry.get(), &ScreenRegistry::noScreenVisible);
    }

    void cleanup()
    {
        // The spy watches the registry, so it goes first.
        ended.reset();
        registry.reset();
    }

    void aCloseAndAShowTogetherLeaveTheScreenFresh_data()
    {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("oneTurn");
        // In each case the button on the second screen shows the closed one: Command4 on rid_im
        // brings zmist back. Five cases, each in one turn and a turn apart, give ten rows.
        const struct {
            const char* row;
            const char* closed;
            const char* on;
            const char* button;
        } cases[] = {
            {"zmist, then «зміст» on rid_im", "zmist", "rid_im", "Command4"},
            {"zmist, then «зміст» on cast_im", "zmist", "cast_im", "Command1"},
            {"rid_im_vpr, then «вправи» on rid_im", "rid_im_vpr", "rid_im", "Command1"},
            {"rid_im, then «рід» on zmist", "rid_im", "zmist", "Option1(3)"},
            {"grupa, then «група» on zmist", "grupa", "zmist", "Option1(6)"},
        };
        for (const auto& c : cases) {
            QTest::addRow("%s, in one turn", c.row) << c.closed << c.on << c.button << true;
            QTest::addRow("%s, a turn apart", c.row) << c.closed << c.on << c.button << false;
        }
    }

    void aCloseAndAShowTogetherLeaveTheScreenFresh()
    {
        QFETCH(QString, closed);
        QFETCH(QString, on);
        QFETCH(QString, button);
        QFETCH(bool, oneTurn);

        registry->perform({page::show(on.toStdString()), page::show(closed.toStdString())});
        QVERIFY(onView(registry->live(on)));
        QVERIFY(onView(registry->live(closed)));
        // Becomes null when the window is destroyed, which tells a deleted window from one merely
        // hidden.
        QPointer<Screen> old = registry->live(closed);
        useScreen(old);
        // Without a difference here, the comparison with the start state at the end would pass
        // even if the old window had been kept.
        QVERIFY(stateOf(old) != startState(closed));
        auto* target = control<QAbstractButton>(registry->live(on), button);
        QVERIFY(target);

        queueCloseBox(old);
        // With a turn between, the old window is gone before the click; without it, the click is
        // handled while the close is still being worked off.
        if (!oneTurn)
            turn();
        queueClick(target);
        turn();

        QVERIFY(old.isNull());
        Screen* shown = registry->live(closed);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(registry->state(closed), ScreenRegistry::State::Visible);
        QCOMPARE(stateOf(shown), startState(closed));
        // The screen with the button stays visible throughout, so the end must not come even
        // between the close and the show.
        QCOMPARE(ended->count(), 0);
        QVERIFY(registry->anyVisible());
    }

    void aClosedScreenLeavesTheRegistryAtOnce()
    {
        registry->perform({page::show("rid_im"), page::show("rid_im_vpr")});
        QPointer<Screen> old = registry->live("rid_im_vpr");
        queueCloseBox(old);
        QCoreApplication::processEvents();   // the close is handled, the window not yet deleted
        QVERIFY(!old.isNull());
        QCOMPARE(registry->state("rid_im_vpr"), ScreenRegistry::State::None);
        // A hide in the meantime creates the screen afresh, hidden.
        registry->hide("rid_im_vpr");
        Screen* fresh = registry->live("rid_im_vpr");
        // Both windows exist at this moment, so different addresses prove a second window.
        QVERIFY(fresh && fresh != old.data());
        QCOMPARE(registry->state("rid_im_vpr"), ScreenRegistry::State::Hidden);
        // The old window's deletion leaves the new screen alone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        // Old and new window share one name; a removal by name alone on deletion would lose the
        // new screen here.
        QCOMPARE(registry->live("rid_im_vpr"), fresh);
        QCOMPARE(ended->count(), 0);
    }

    void inputQueuedForAClosedScreenDoesNothing_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("a click on an entry") << false;
        QTest::newRow("Space on the entry with the focus") << true;
    }

    void inputQueuedForAClosedScreenDoesNothing()
    {
        QFETCH(bool, byKey);
        registry->perform({page::show("rid_im"), page::show("zmist")});
        QVERIFY(onView(registry->live("zmist")));
        QPointer<Screen> old = registry->live("zmist");
        auto* entry = control<QAbstractButton>(old, "Option1(0)");   // «від автора» opens cast_im
        // The key is queued for the window, not for the entry, so the Space row tests the entry
        // only if it holds the focus.
        QCOMPARE(old->focusWidget(), entry);
        queueCloseBox(old);
        if (byKey)
            queueKey(old, Qt::Key_Space, QStringLiteral(" "));
        else
            queueClick(entry);
        turn();
        QVERIFY(old.isNull());
        QCOMPARE(registry->state("zmist"), ScreenRegistry::State::None);
        // Had the entry's handler run, cast_im would have been created; None shows that it did
        // not.
        QCOMPARE(registry->state("cast_im"), ScreenRegistry::State::None);
        QCOMPARE(registry->state("rid_im"), ScreenRegistry::State::Visible);
        QCOMPARE(ended->count(), 0);
    }

    void closingTheLastVisibleScreenEndsWithTheTurn()
    {
        // Hiding zmist, which was not shown before, creates it hidden. A live but hidden screen
        // must not hold up the end.
        registry->perform({page::show("rid_im"), page::hide("zmist")});
        queueCloseBox(registry->live("rid_im"));
        turn();
        QCOMPARE(ended->count(), 1);
        QCOMPARE(registry->state("zmist"), ScreenRegistry::State::Hidden);
        // A further turn would bring out a second, late end signal.
        turn();
        QCOMPARE(ended->count(), 1);
    }
};

QTEST_MAIN(TestQuickInput)
#include "tst_quick_input.moc"
