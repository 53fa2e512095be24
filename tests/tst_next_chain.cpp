// The next chain through the real topic pages: every "далі" shows and hides
// exactly the screens of its row, in order, and never moves the contents dot.
#include "support.h"

using namespace support;

// Both tests are data-driven and build a new ScreenRegistry for each row, so no screen opened in
// one row is still there in the next.
class TestNextChain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
    }

    void eachNextButtonDoesItsRow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("lesson");   // open beneath an exercise page
        // Each action is a verb and a screen name with one blank between them, and actions are
        // joined by "; ". The test splits on exactly these separators, so a stray blank or a
        // missing one would spoil a name.
        QTest::addColumn<QString>("actions");
        QTest::newRow("im") << "im" << "" << "show ist; hide im";
        QTest::newRow("ist") << "ist" << "" << "show vlasn_n; hide ist";
        QTest::newRow("vlasn_n") << "vlasn_n" << "" << "hide vlasn_n; show rid_im";
        QTest::newRow("rid_im") << "rid_im" << "" << "hide rid_im; show im_chus";
        QTest::newRow("im_chus") << "im_chus" << "" << "show vidminku; hide im_chus";
        QTest::newRow("vidminku") << "vidminku" << "" << "show grupa; hide vidminku";
        QTest::newRow("grupa") << "grupa" << "" << "hide grupa; show vidmina";
        QTest::newRow("vidmina") << "vidmina" << "" << "hide vidmina; show sp_tv";
        QTest::newRow("sp_tv") << "sp_tv" << "" << "hide sp_tv; show s_r_sm";
        // The test itself never shows cast_im, but the row names it, so after the press it must be
        // Hidden and not None.
        QTest::newRow("cast_im_vpr") << "cast_im_vpr" << "im" << "hide cast_im_vpr; hide cast_im; show ist";
        QTest::newRow("ist_vpr") << "ist_vpr" << "ist" << "show vlasn_n; hide ist_vpr";
        QTest::newRow("vlasn_n_vpr") << "vlasn_n_vpr" << "vlasn_n" << "hide vlasn_n_vpr; show rid_im";
        QTest::newRow("rid_im_vpr") << "rid_im_vpr" << "rid_im" << "hide rid_im_vpr; show im_chus; hide rid_im";
        // The lesson im_chus is opened beneath and the row does not name it, so the press must
        // leave it in the state it had.
        QTest::newRow("im_chus_vpr") << "im_chus_vpr" << "im_chus" << "hide im_chus_vpr; show vidminku";
        QTest::newRow("vidminku_vpr") << "vidminku_vpr" << "vidminku" << "show grupa; hide vidminku_vpr";
        QTest::newRow("g_vpr") << "g_vpr" << "grupa" << "hide g_vpr; hide grupa; show vidmina";
        QTest::newRow("vidmina_vpr") << "vidmina_vpr" << "vidmina" << "hide vidmina; hide vidmina_vpr; show sp_tv";
    }

    void eachNextButtonDoesItsRow()
    {
        QFETCH(QString, page);
        QFETCH(QString, lesson);
        QFETCH(QString, actions);

        ScreenRegistry registry(textbookCatalogue());
        registry.show("zmist");
        auto* entry = control<QAbstractButton>(registry.live("zmist"), "Option1(11)");
        click(entry);   // "морфологічні ознаки": the dot the chain must leave alone
        QVERIFY(entry->isChecked());
        if (!lesson.isEmpty())
            registry.show(lesson);
        registry.show(page);
        QWidget* screen = registry.live(page);
        QVERIFY(onView(screen));

        // What the row does, applied in order to the states before the press.
        QHash<QString, ScreenRegistry::State> expected;
        // The snapshot covers the whole catalogue, so a screen that the row does not mention fails
        // the test if the press changes it.
        for (const QString& name : registry.catalogue().names())
            expected.insert(name, registry.state(name));
        for (const QString& action : actions.split(QStringLiteral("; "))) {
            const QStringList parts = action.split(QLatin1Char(' '));
            // Only "show" gives Visible; another verb gives Hidden. For "hide g_vpr; hide grupa;
            // show vidmina" the first two become Hidden, vidmina becomes Visible, and the other
            // entries keep the snapshot.
            expected[parts[1]] = parts[0] == "show" ? ScreenRegistry::State::Visible : ScreenRegistry::State::Hidden;
        }

        QAbstractButton* next = nullptr;
        // findChildren() goes down through nested widgets too; if several buttons had the caption,
        // the last one found would be pressed.
        for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
            if (button->text() == QStringLiteral("далі"))
                next = button;
        }
        QVERIFY2(next, "no button «далі»");
        next->click();

        for (const QString& name : registry.catalogue().names())
            QVERIFY2(registry.state(name) == expected.value(name), qPrintable(name));
        QVERIFY(entry->isChecked());
    }

    // The contents buttons: most bring the contents back, three only hide
    // their own page.
    void eachContentsButtonReturnsAsItShould_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("showsContents");
        for (const char* page : {"im", "ist", "vlasn_n", "rid_im", "vidminku", "grupa", "vidmina", "sp_tv"})
            QTest::newRow(page) << page << true;
        for (const char* page : {"im_chus", "s_r_sm", "prav"})
            QTest::newRow(page) << page << false;
    }

    void eachContentsButtonReturnsAsItShould()
    {
        QFETCH(QString, page);
        QFETCH(bool, showsContents);
        ScreenRegistry registry(textbookCatalogue());
        registry.show("dovidnuk");   // something else on view, so that nothing ends
        registry.show(page);
        QWidget* screen = registry.live(page);
        QVERIFY(onView(screen));
        QAbstractButton* contents = nullptr;
        for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
            if (button->text() == QStringLiteral("зміст"))
                contents = button;
        }
        QVERIFY2(contents, "no button «зміст»");
        contents->click();
        QCOMPARE(registry.state(page), ScreenRegistry::State::Hidden);
        // None, not Hidden, is expected of the three pages that only hide: the registry is new and
        // the test itself has opened just dovidnuk and the page, so the contents were not made.
        QCOMPARE(registry.state("zmist"), showsContents ? ScreenRegistry::State::Visible : ScreenRegistry::State::None);
    }
};

// QTEST_MAIN creates the application before the test object, so qApp is there for initTestCase().
// The .moc is included below because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestNextChain)
#include "tst_next_chain.moc"
