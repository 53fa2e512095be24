// The end of the program when the window system hands over several inputs
// in one turn of the event loop: the end is decided once they are all
// handled, from the screens visible then, and comes once; input that reaches
// a window hidden earlier in the same turn does nothing.
#include "support.h"
#include "window_system.h"

#include <random>

using namespace support;
using namespace windowing;

class TestQueuedEnd : public Pages {
    Q_OBJECT

    std::unique_ptr<QSignalSpy> ended;

    // The program's rule, after a turn: it ends exactly when no screen is
    // visible, and once.
    QString endRuleBroken() const
    {
        if (ended->count() > 1)
            return QStringLiteral("the end came %1 times").arg(ended->count());
        if (ended->count() == 1 && registry->anyVisible())
            return QStringLiteral("ended with a screen visible");
        if (ended->count() == 0 && !registry->anyVisible())
            return QStringLiteral("no screen visible, and the program goes on");
        return {};
    }

    void start(const QStringList& onView)
    {
        ended.reset();
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
        ended = std::make_unique<QSignalSpy>(registry.get(), &ScreenRegistry::noScreenVisible);
        for (const QString& name : onView)
            QVERIFY(open(name));
    }

private slots:
    void cleanup()
    {
        ended.reset();
        registry.reset();
    }

    // With zmist and rid_im on view, in one turn: rid_im's «зміст» (it hides
    // rid_im), zmist's close box, then what the pupil gave rid_im while it
    // was on view.
    void inputForAWindowHiddenInTheSameTurnDoesNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("a click on «вправи»") << false;
        QTest::newRow("its close box") << true;
    }

    void inputForAWindowHiddenInTheSameTurnDoesNothing()
    {
        QFETCH(bool, closeBox);
        start({"rid_im", "zmist"});
        Screen* lesson = screen("rid_im");
        auto* contents = control<QAbstractButton>(lesson, "Command4");
        auto* exercises = control<QAbstractButton>(lesson, "Command1");
        QVERIFY(contents && exercises);
        QCOMPARE(contents->text(), QStringLiteral("зміст"));
        QCOMPARE(exercises->text(), QStringLiteral("вправи"));

        queueClick(contents);
        queueCloseBox(screen("zmist"));
        if (closeBox)
            queueCloseBox(lesson);
        else
            queueClick(exercises);
        turn();

        QCOMPARE(state("rid_im_vpr"), ScreenRegistry::State::None);
        QCOMPARE(state("rid_im"), ScreenRegistry::State::Hidden);
        QCOMPARE(screen("rid_im"), lesson);
        QCOMPARE(state("zmist"), ScreenRegistry::State::None);
        QCOMPARE(endRuleBroken(), QString());
        QCOMPARE(ended->count(), 1);
        turn();
        QCOMPARE(ended->count(), 1);
    }

    // The same screens with what is on view at the end of the turn: the
    // pupil's «вправи» before «зміст» keeps rid_im_vpr on view.
    void aScreenShownInTheTurnKeepsTheProgram()
    {
        start({"rid_im", "zmist"});
        Screen* lesson = screen("rid_im");
        queueClick(control<QAbstractButton>(lesson, "Command1"));
        queueClick(control<QAbstractButton>(lesson, "Command4"));
        queueCloseBox(screen("zmist"));
        turn();
        QCOMPARE(state("rid_im_vpr"), ScreenRegistry::State::Visible);
        QCOMPARE(endRuleBroken(), QString());
        QCOMPARE(ended->count(), 0);
    }

    // Bursts of clicks and close boxes on what is on view, many in one turn,
    // as a pupil hammering a busy machine gives them, from fixed seeds.
    void burstsOfClicksAndCloseBoxesEndOnceAndOnlyWithNothingOnView()
    {
        std::mt19937 random(36);
        auto below = [&random](qsizetype n) {
            return n <= 1 ? 0 : std::uniform_int_distribution<qsizetype>(0, n - 1)(random);
        };
        const QStringList pages{"zmist", "rid_im", "im_chus", "vidmina", "grupa", "prav"};
        for (int run = 0; run < 40; ++run) {
            start({"zmist", pages[1 + run % (pages.size() - 1)]});
            for (int round = 0; round < 12 && ended->count() == 0; ++round) {
                QList<Screen*> visible;
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* s = qobject_cast<Screen*>(widget);
                    if (s && s->isVisible())
                        visible.append(s);
                }
                QVERIFY(!visible.isEmpty());
                for (int event = 0; event < 60; ++event) {
                    Screen* on = visible[below(visible.size())];
                    QList<QWidget*> controls;
                    for (QWidget* w : on->findChildren<QWidget*>()) {
                        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<ClickableLabel*>(w)) && w->isVisible()
                            && on->rect().contains(QRect(w->mapTo(on, QPoint()), w->size()).center()))
                            controls.append(w);
                    }
                    if (controls.isEmpty() || below(100) < 8)
                        queueCloseBox(on);
                    else
                        queueClick(controls[below(controls.size())]);
                }
                turn();
                const QString broken = endRuleBroken();
                QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("run %1, turn %2: %3").arg(run).arg(round).arg(broken)));
            }
        }
    }
};

QTEST_MAIN(TestQueuedEnd)
#include "tst_queued_end.moc"
