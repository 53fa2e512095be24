// The program's start and end, wired as the program itself wires them.
#include "support.h"

#include <QTimer>

using namespace support;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietOffscreenWarnings(); }

    void startsOnTheTitleScreenAloneAndEndsWithIt()
    {
        prepareApplication(*qApp);
        ScreenRegistry registry(textbookCatalogue());
        startTextbook(*qApp, registry);

        for (const QString& name : registry.catalogue().names())
            QCOMPARE(registry.state(name),
                     name == "dovidnuk" ? ScreenRegistry::State::Visible : ScreenRegistry::State::None);
        QWidget* title = registry.live("dovidnuk");
        QVERIFY(QTest::qWaitForWindowExposed(title));

        // The close box of the title screen ends the program's event loop.
        QTimer::singleShot(0, title, [title] { title->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
