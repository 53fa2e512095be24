// The program's start and end, wired as the program itself wires them.
#include "support.h"

#include <QFontInfo>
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
        QVERIFY(onView(title));

        // The close box of the title screen ends the program's event loop.
        QTimer::singleShot(0, title, [title] { title->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void theScreensFamiliesAreDrawnInTheirStandIns()
    {
        // The fonts that the setup installs stand for the two families the
        // screens name, in every style the screens use, and carry their names.
        prepareApplication(*qApp);
        const struct {
            const char* family;
            const char* standIn;
        } families[] = {{"MS Sans Serif", "Liberation Sans"}, {"Monotype Corsiva", "Z003"}};
        for (const auto& f : families) {
            for (const bool bold : {false, true}) {
                for (const bool italic : {false, true}) {
                    QFont font(QString::fromLatin1(f.family));
                    font.setPointSizeF(9.75);
                    font.setBold(bold);
                    font.setItalic(italic);
                    QCOMPARE(font.family(), QString::fromLatin1(f.family));
                    QCOMPARE(QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0), QString::fromLatin1(f.standIn));
                }
            }
        }
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
