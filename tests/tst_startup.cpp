// The program's start and end, wired as the program itself wires them.
#include "support.h"

#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>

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

    void theBuiltProgramShowsTheTitleScreenAndRuns()
    {
        // The program that tools/run.sh starts is the one built here.
        const QString program = QStringLiteral(TEXTBOOK_PROGRAM);
        QFile script(QStringLiteral(RUN_SCRIPT));
        QVERIFY(script.open(QIODevice::ReadOnly));
        static const QRegularExpression start(QStringLiteral("^exec \"\\$top/build/([^\"/]+)\"$"),
                                              QRegularExpression::MultilineOption);
        const QRegularExpressionMatch started = start.match(QString::fromUtf8(script.readAll()));
        QVERIFY2(started.hasMatch(), "tools/run.sh ends by starting a program of the build");
        QCOMPARE(started.captured(1), QFileInfo(program).fileName());

        // Started as a pupil starts it, without arguments, on Qt's minimal
        // platform, which keeps each image put on the screen as a file
        // (output0000.png, output0001.png, ...) in the working directory.
        QTemporaryDir directory;
        QVERIFY(directory.isValid());
        QProcess textbook;
        textbook.setWorkingDirectory(directory.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal:enable_fonts"));
        environment.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
        textbook.setProcessEnvironment(environment);
        textbook.start(program, {});
        QVERIFY(textbook.waitForStarted());
        // The first image, once written whole.
        const QFileInfo first(directory.filePath(QStringLiteral("output0000.png")));
        qint64 written = -1;
        QImage shown;
        QDeadlineTimer deadline(30000);
        while (shown.isNull() && textbook.state() == QProcess::Running && !deadline.hasExpired()) {
            QTest::qWait(100);
            const qint64 size = QFileInfo(first.filePath()).size();
            if (size > 0 && size == written)
                shown.load(first.filePath());
            written = size;
        }
        QVERIFY2(!shown.isNull(), qPrintable(QStringLiteral("the program showed nothing; it said: ")
                                             + QString::fromLocal8Bit(textbook.readAllStandardError().right(2000))));

        // It goes on running its event loop with the title screen shown,
        // until it is told to end.
        QTest::qWait(500);
        QCOMPARE(textbook.state(), QProcess::Running);

        // What it shows by then is the title screen, as this build draws it
        // with the keyboard on «почати роботу».
        QStringList images = QDir(directory.path()).entryList({QStringLiteral("output*.png")}, QDir::Files, QDir::Name);
        QVERIFY(shown.load(directory.filePath(images.last())));
        prepareApplication(*qApp);
        ScreenRegistry registry(textbookCatalogue());
        registry.show(QStringLiteral("dovidnuk"));
        QWidget* title = registry.live(QStringLiteral("dovidnuk"));
        QVERIFY(activeOnView(title));
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), title->grab().toImage().convertToFormat(QImage::Format_RGB32));
        textbook.terminate();
        QVERIFY(textbook.waitForFinished(10000));
        QCOMPARE(textbook.exitStatus(), QProcess::CrashExit);
        QCOMPARE(textbook.exitCode(), SIGTERM);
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
