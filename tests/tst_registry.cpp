// The screen registry and the way in: start-up, the contents dispatch, the
// close box and the end of the program.
#include "support.h"

#include "screens/screens.h"

using namespace support;

namespace {

// These are the thirteen screens that one choice on the contents screen settles together. Their
// positions match the Option1 indexes, so entry 3 opens "rid_im", but the tests use the list only
// as a set to loop over.
const QStringList dispatched{"cast_im", "ist", "vlasn_n", "rid_im", "im_chus", "vidminku", "grupa",
                             "vidmina", "sp_tv", "s_r_sm", "prav", "im", "morf"};

// Every screen but the way in as a plain stand-in page.
Catalogue testCatalogue()
{
    Catalogue catalogue = textbookCatalogue();
    for (const QString& name : catalogue.names()) {
        // These five keep their real pages because the tests rely on what is on them: the title
        // buttons, the contents entries, Esc on "cast_im", and the return buttons of "avt" and
        // "lit". The replaced pages must still offer the buttons pressed below, Command8 and
        // Command9 on "ist" and Command9 on "prav".
        if (!QStringList{"dovidnuk", "zmist", "cast_im", "avt", "lit"}.contains(name))
            standInFor(catalogue, name);
    }
    return catalogue;
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each data row, so no test
// inherits screens or signal counts from another. Every test therefore begins with "dovidnuk"
// shown and nothing else created.
class TestRegistry : public Pages {
    Q_OBJECT

    std::unique_ptr<QSignalSpy> ended;

    // Needs the contents screen to be up already, so tests press Command1 on the title first. By
    // default a failed check in here leaves only this helper: the failure is recorded, but the
    // calling test carries on.
    void choose(int index)
    {
        QVERIFY(onView(screen("zmist")));
        click(control<QAbstractButton>(screen("zmist"), QStringLiteral("Option1(%1)").arg(index)));
    }

private slots:
    void init()
    {
        registry = std::make_unique<ScreenRegistry>(testCatalogue());
        // The spy is attached before the first show, so its count covers everything the registry
        // reports from the start of the test.
        ended = std::make_unique<QSignalSpy>(registry.get(), &ScreenRegistry::noScreenVisible);
        registry->show(QStringLiteral("dovidnuk"));
        // A failure here makes Qt Test skip the test function, so no test runs against a title
        // screen that never came up.
        QVERIFY(onView(screen("dovidnuk")));
    }

    void cleanup()
    {
        // The spy goes first so that it does not outlive the registry it listens to, and nothing
        // emitted while the registry is torn down is counted.
        ended.reset();
        registry.reset();
    }

    void knowsTheFortyFiveScreens()
    {
        const QStringList names = registry->catalogue().names();
        QCOMPARE(names.size(), 45);
        // The set drops duplicates, so a name listed twice would pass the size check above but
        // leave 44 here.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 45);
        for (const QString& name : dispatched)
            QVERIFY(names.contains(name));
    }

    void startsOnTheTitleScreenAlone()
    {
        // None means a screen has not been created at all, which is stricter than Hidden: starting
        // up must not build the other 44 screens.
        for (const QString& name : registry->catalogue().names()) {
            if (name != "dovidnuk")
                QCOMPARE(state(name), ScreenRegistry::State::None);
        }
        QCOMPARE(state("dovidnuk"), ScreenRegistry::State::Visible);
        QCOMPARE(QApplication::focusWidget(), control(screen("dovidnuk"), "Command1"));
    }

    void everyScreenHasTheSameFixedWindow()
    {
        QWidget* title = screen("dovidnuk");
        QCOMPARE(title->windowTitle(), QStringLiteral("українська мова"));
        // A pixel is 15 twips here: 11055 / 15 = 737 and 8175 / 15 = 545.
        QCOMPARE(title->size(), QSize(737, 545));   // 11055 x 8175 twips
        // Equal minimum and maximum sizes are what stop the user from resizing the window.
        QCOMPARE(title->minimumSize(), title->maximumSize());
        const Qt::WindowFlags flags = title->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void enterOrSpacePressesStart_data()
    {
        // The column type has to match the type named in QFETCH, so the key travels as an int and
        // is turned back into Qt::Key at the key click.
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterOrSpacePressesStart()
    {
        QFETCH(int, key);
        QWidget* start = control(screen("dovidnuk"), "Command1");
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(state("zmist"), ScreenRegistry::State::Visible);
        QCOMPARE(state("dovidnuk"), ScreenRegistry::State::Hidden);
        // Handing over from one screen to the next must not be taken for the end of the program.
        QCOMPARE(ended->count(), 0);
    }

    void theContentsScreenStartsWithNoEntryChosen()
    {
        press(*registry, "dovidnuk", "Command1");
        QWidget* contents = screen("zmist");
        QVERIFY(activeOnView(contents));
        // The entries are numbered 0 to 12, one for each dispatched screen.
        for (int i = 0; i < 13; ++i)
            QVERIFY(!control<QAbstractButton>(contents, QStringLiteral("Option1(%1)").arg(i))->isChecked());
        // The focus is on the first entry of the keyboard order, and taking it chooses nothing.
        QCOMPARE(contents->focusWidget(), control(contents, "Option1(0)"));
        // "cast_im" is the screen of entry 0, so if receiving focus counted as a choice it would
        // already exist here.
        QCOMPARE(state("cast_im"), ScreenRegistry::State::None);
    }

    void theFirstChoiceCreatesTheThirteenScreens()
    {
        press(*registry, "dovidnuk", "Command1");
        choose(3);   // "рід"
        // Entry 3 shows "rid_im" and hides the other twelve. Hiding a screen that does not exist
        // yet creates it hidden, so all twelve go from None to Hidden rather than staying None.
        for (const QString& name : dispatched)
            QCOMPARE(state(name), name == "rid_im" ? ScreenRegistry::State::Visible : ScreenRegistry::State::Hidden);
        QCOMPARE(state("zmist"), ScreenRegistry::State::Visible);
        // These two are outside the dispatched set, so a choice must neither show, hide nor create
        // them.
        QCOMPARE(state("rid_im_vpr"), ScreenRegistry::State::None);
        QCOMPARE(state("suf"), ScreenRegistry::State::None);
        QVERIFY(activeOnView(screen("rid_im")));
    }

    void theDispatchLeavesExercisePagesAndSubPagesAlone()
    {
        press(*registry, "dovidnuk", "Command1");
        choose(3);
        // Opens two screens from outside the dispatched set, so that the next choice would have
        // something to hide if it reached too far.
        registry->perform({page::show("rid_im_vpr"), page::show("suf")});
        choose(4);   // "число"
        QCOMPARE(state("rid_im"), ScreenRegistry::State::Hidden);
        QCOMPARE(state("im_chus"), ScreenRegistry::State::Visible);
        QCOMPARE(state("rid_im_vpr"), ScreenRegistry::State::Visible);
        QCOMPARE(state("suf"), ScreenRegistry::State::Visible);
    }

    void theChosenEntryReopensItsPage()
    {
        press(*registry, "dovidnuk", "Command1");
        choose(10);
        QWidget* page = screen("prav");
        press(*registry, "prav", "Command9");   // the page hides itself; the dot stays on "правопис"
        QCOMPARE(state("prav"), ScreenRegistry::State::Hidden);
        QVERIFY(control<QAbstractButton>(screen("zmist"), "Option1(10)")->isChecked());
        // Entry 10 is still checked, so this click changes no check state. The page comes back
        // only if the dispatch answers the click itself and not just a change of choice.
        choose(10);
        QCOMPARE(state("prav"), ScreenRegistry::State::Visible);
        // The same pointer shows that hiding kept the page and that the second choice did not
        // build a new one.
        QCOMPARE(screen("prav"), page);
    }

    void theArrowKeysFollowTheKeyboardOrder()
    {
        press(*registry, "dovidnuk", "Command1");
        QWidget* contents = screen("zmist");
        QVERIFY(activeOnView(contents));
        choose(0);
        QTest::keyClick(control(contents, "Option1(0)"), Qt::Key_Down);
        // Next in keyboard order is index 1, third on the screen, not the entry under it.
        QVERIFY(control<QAbstractButton>(contents, "Option1(1)")->isChecked());
        QVERIFY(!control<QAbstractButton>(contents, "Option1(0)")->isChecked());
        // Moving the choice with an arrow key must dispatch just as a mouse click does: the new
        // entry's screen appears and the previous one is hidden.
        QCOMPARE(state("ist"), ScreenRegistry::State::Visible);
        QCOMPARE(state("cast_im"), ScreenRegistry::State::Hidden);
        QTest::keyClick(control(contents, "Option1(1)"), Qt::Key_Up);
        QVERIFY(control<QAbstractButton>(contents, "Option1(0)")->isChecked());
        QCOMPARE(state("cast_im"), ScreenRegistry::State::Visible);
    }

    void theGreetingAnswersEscAndStaysTheSameScreen()
    {
        press(*registry, "dovidnuk", "Command1");
        choose(0);
        QWidget* greeting = screen("cast_im");
        QVERIFY(activeOnView(greeting));
        // Esc hides the greeting without destroying it, so the pointer taken above can be compared
        // after the next choice.
        QTest::keyClick(greeting, Qt::Key_Escape);
        QCOMPARE(state("cast_im"), ScreenRegistry::State::Hidden);
        QCOMPARE(state("zmist"), ScreenRegistry::State::Visible);
        choose(0);
        QCOMPARE(screen("cast_im"), greeting);
        QCOMPARE(state("cast_im"), ScreenRegistry::State::Visible);
    }

    void theCloseBoxDiscardsOneScreenOnly()
    {
        press(*registry, "dovidnuk", "Command1");
        choose(1);
        // A QPointer turns null when its widget is destroyed. A plain pointer would be left
        // dangling and could not show that the close box deletes the screen instead of hiding it.
        QPointer<QWidget> contents = screen("zmist");
        closeBox(contents);
        QVERIFY(contents.isNull());
        QCOMPARE(state("zmist"), ScreenRegistry::State::None);
        QCOMPARE(state("ist"), ScreenRegistry::State::Visible);
        // "ist" is still visible, so closing the contents does not end the program.
        QCOMPARE(ended->count(), 0);
        // The next show creates it afresh, as at its first appearance.
        press(*registry, "ist", "Command8");
        QWidget* fresh = screen("zmist");
        QVERIFY(fresh);
        QVERIFY(fresh != contents.data());
        // Entry 1 was chosen before the close. The new contents screen must not carry that choice
        // over.
        for (int i = 0; i < 13; ++i)
            QVERIFY(!control<QAbstractButton>(fresh, QStringLiteral("Option1(%1)").arg(i))->isChecked());
    }

    void hidingCreatesAScreenHidden()
    {
        // "lit" has never been shown, so this takes it from None straight to Hidden, and the
        // visible title screen is left alone.
        registry->hide(QStringLiteral("lit"));
        QCOMPARE(state("lit"), ScreenRegistry::State::Hidden);
        QCOMPARE(state("dovidnuk"), ScreenRegistry::State::Visible);
    }

    void unknownNamesAreIgnored()
    {
        Catalogue partial = textbookCatalogue();   // the topic screens are not all built
        ScreenRegistry own(partial);
        // Hiding normally creates a screen, so the hide is tried as well as the show: a name
        // outside the catalogue must stay at None after both.
        own.perform({page::show("nonexistent"), page::hide("nonexistent")});
        QCOMPARE(own.state("nonexistent"), ScreenRegistry::State::None);
        registry->perform({page::show("nonexistent")});
        QCOMPARE(state("dovidnuk"), ScreenRegistry::State::Visible);
    }

    void closingTheTitleScreenAtStartEnds()
    {
        // The title is the only visible screen, so closing it leaves none, and the signal must
        // have come exactly once by the time the close returns.
        closeBox(screen("dovidnuk"));
        QCOMPARE(ended->count(), 1);
    }

    void theNoteAndTheBibliographyReturnToTheTitleScreen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("від автора") << "Command3" << "avt";
        QTest::newRow("література") << "Command4" << "lit";
    }

    void theNoteAndTheBibliographyReturnToTheTitleScreen()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QWidget* title = screen("dovidnuk");
        press(*registry, "dovidnuk", button);
        QWidget* opened = screen(opens);
        QCOMPARE(state(opens), ScreenRegistry::State::Visible);
        QCOMPARE(state("dovidnuk"), ScreenRegistry::State::Hidden);
        QTest::keyClick(opened, Qt::Key_Escape);   // not a cancel button
        QCOMPARE(state(opens), ScreenRegistry::State::Visible);
        press(*registry, opens, "Command1");
        QCOMPARE(state(opens), ScreenRegistry::State::Hidden);
        // Both directions reuse the existing widgets: the title is the same object on return, and
        // so is the opened screen when its button is pressed a second time.
        QCOMPARE(screen("dovidnuk"), title);
        QCOMPARE(state("dovidnuk"), ScreenRegistry::State::Visible);
        press(*registry, "dovidnuk", button);
        QCOMPARE(screen(opens), opened);
        // Three handovers have taken place by now, and none of them may count as a moment without
        // a visible screen.
        QCOMPARE(ended->count(), 0);
    }

    void tabWalksTheTitleScreenInItsOrder()
    {
        QWidget* title = screen("dovidnuk");
        QVERIFY(activeOnView(title));
        // Command1 stands at both ends to check the wrap-around: the third Tab leaves Command4 and
        // must land on Command1 again.
        const QStringList order{"Command1", "Command3", "Command4", "Command1"};   // почати роботу, від автора, література
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(QApplication::focusWidget(), control(title, order[i]));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void everyEntryShowsItsScreen_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("opens");
        // The index names the control and is not its place on the screen. Entry 11 comes right
        // after entry 0 here, which agrees with entry 1 being third on the screen in the arrow-key
        // test.
        QTest::newRow("0") << 0 << "від автора" << "cast_im";
        QTest::newRow("11") << 11 << "морфологічні ознаки" << "im";
        QTest::newRow("1") << 1 << "назви істот і неістот" << "ist";
        QTest::newRow("2") << 2 << "загальна і власна назва" << "vlasn_n";
        QTest::newRow("3") << 3 << "рід" << "rid_im";
        QTest::newRow("4") << 4 << "число" << "im_chus";
        QTest::newRow("5") << 5 << "відмінок" << "vidminku";
        QTest::newRow("6") << 6 << "група" << "grupa";
        QTest::newRow("7") << 7 << "відміна" << "vidmina";
        QTest::newRow("8") << 8 << "способи творення" << "sp_tv";
        QTest::newRow("9") << 9 << "синтаксична роль" << "s_r_sm";
        QTest::newRow("10") << 10 << "правопис" << "prav";
        QTest::newRow("12") << 12 << "морфологічний розбір" << "morf";
    }

    // Each row first opens some other entry, normally 6, or 3 when 6 itself is under test. For row
    // 6 that shows "rid_im", and choosing 6 must then hide it and show "grupa".
    void everyEntryShowsItsScreen()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, opens);
        press(*registry, "dovidnuk", "Command1");
        // Another entry first, so that the one under test has something to hide.
        choose(index == 6 ? 3 : 6);
        auto* entry = control<QAbstractButton>(screen("zmist"), QStringLiteral("Option1(%1)").arg(index));
        QCOMPARE(entry->text(), caption);
        choose(index);
        for (const QString& name : dispatched)
            QCOMPARE(state(name), name == opens ? ScreenRegistry::State::Visible : ScreenRegistry::State::Hidden);
        QCOMPARE(state("zmist"), ScreenRegistry::State::Visible);
    }

    void closingTheLastVisibleScreenEnds_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("від автора") << "Command3" << "avt";
        QTest::newRow("література") << "Command4" << "lit";
    }

    void closingTheLastVisibleScreenEnds()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        press(*registry, "dovidnuk", button);
        // Opening the screen hid the title, so the opened screen is now the only visible one, and
        // the end must wait until that is closed too.
        QCOMPARE(ended->count(), 0);
        closeBox(screen(opens));
        QCOMPARE(ended->count(), 1);
    }

    void hidingTheLastVisibleScreenEnds()
    {
        press(*registry, "dovidnuk", "Command1");
        choose(1);
        // With the title hidden and the contents closed, "ist" is the only screen left in view,
        // which sets up the hide below.
        closeBox(screen("zmist"));
        QCOMPARE(ended->count(), 0);
        press(*registry, "ist", "Command9");   // hides the last visible screen
        QCOMPARE(ended->count(), 0);   // the end is decided once the turn's input is handled
        // QTRY_COMPARE keeps processing events until the count matches or its timeout passes,
        // which gives the postponed decision a chance to run.
        QTRY_COMPARE(ended->count(), 1);
    }

    void theBibliographyStandsInScreenOrder()
    {
        press(*registry, "dovidnuk", "Command4");
        QWidget* bibliography = screen("lit");
        QVERIFY(onView(bibliography));
        // The label numbers do not follow the reading order, so the expected sequence is written
        // out: Label7 holds entry 1 and Label8, fifth in the list, holds entry 5.
        const QStringList order{"Label7", "Label2", "Label6", "Label1", "Label8", "Label3", "Label5", "Label4"};
        // Starting at -1 lets the first label sit at the very top, y = 0, and still pass the
        // strict comparison.
        int previousTop = -1;
        for (int i = 0; i < order.size(); ++i) {
            auto* entry = control<QLabel>(bibliography, order[i]);
            QVERIFY(entry->text().startsWith(QString::number(i + 1) + "."));
            // A widget's own y() is relative to its direct parent. Mapping to the screen gives
            // every label the same origin, so the heights can be compared even if some are nested.
            const int top = entry->mapTo(bibliography, QPoint()).y();
            QVERIFY(top > previousTop);
            previousTop = top;
        }
        QCOMPARE(control<QLabel>(bibliography, "Label8")->text(),
                 QStringLiteral("5.Орфографічний словник української мови. К., 1994"));
    }

    void aScreenOpensAsOneWindow()
    {
        // While a screen is built and shown, none of its controls is ever a
        // window of its own, even for a moment.
        struct WindowWatch : QObject {
            QStringList shown;
            bool eventFilter(QObject* object, QEvent* event) override
            {
                // A widget shown before it has a parent is briefly a top-level window. The filter
                // records such widgets by class and object name, leaving out the Screen objects,
                // which are meant to be windows.
                if (event->type() == QEvent::Show && object->isWidgetType()
                    && static_cast<QWidget*>(object)->isWindow() && !qobject_cast<Screen*>(object))
                    shown.append(QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ')
                                 + object->objectName());
                // Returning false lets the event continue to its receiver. Returning true would
                // swallow it and disturb the very showing being watched.
                return false;
            }
        } watch;
        // This local registry hides the fixture's member of the same name and takes the full
        // textbook catalogue, so the real pages are built instead of the plain ones.
        ScreenRegistry registry(textbookCatalogue());
        // A filter on the application object sees the events of all widgets, including controls
        // that do not exist yet when it is installed.
        qApp->installEventFilter(&watch);
        for (const QString& name : registry.catalogue().names()) {
            registry.show(name);
            // Checking after each show ties a stray window to the screen that caused it, and the
            // message lists the offending controls.
            QVERIFY2(watch.shown.isEmpty(), qPrintable(name + QLatin1String(": ") + watch.shown.join(QLatin1String(", "))));
            registry.hide(name);
        }
        qApp->removeEventFilter(&watch);
    }
};

// Supplies main() with an application object and runs the private slots as tests. Because the
// Q_OBJECT class is defined in a .cpp, its moc output has to be included below.
QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
