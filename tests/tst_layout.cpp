// Every screen the textbook holds, built from its definition: no name twice
// and none missing, no text clipped by its box, no two texts overlapping (but
// the verdict labels of one spot), every control within reach above the
// button bar.
#include "layoutcheck.h"
#include "support.h"

using namespace support;

class TestLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenRegistry> registry;

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
    }
    void cleanupTestCase() { registry.reset(); }

    void everyScreen_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : registry->catalogue().names()) {
            if (registry->catalogue().definition(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyScreen()
    {
        QFETCH(QString, name);
        registry->show(name);
        Screen* screen = registry->live(name);
        QVERIFY(screen);
        QVERIFY(onView(screen));
        QCOMPARE(screen->objectName(), name);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));
        const QStringList faults = layoutFaults(screen, registry->catalogue().definition(name)());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        registry->hide(name);
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
