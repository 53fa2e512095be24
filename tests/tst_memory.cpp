// Opening a screen again costs what it did before: every built screen, shown,
// painted and closed with its close box again and again, leaves the heap in
// use where it was. (A screen that held on to a little per opening, such as
// images of its controls that the style keeps by palette, adds kilobytes
// each time.) CTest runs it with glibc's per-thread caches of freed blocks
// off, which would otherwise count as in use.
#include "support.h"

#include "look.h"

#include <QThreadPool>
#include <QWindow>

#include <malloc.h>

using namespace support;

class TestMemory : public QObject {
    Q_OBJECT

    static qint64 heapInUse() { return static_cast<qint64>(mallinfo2().uordblks); }

    // Shown and painted, without the pauses of a wait.
    static bool exposed(Screen* screen)
    {
        for (int i = 0; i < 100 && screen; ++i) {
            if (screen->windowHandle() && screen->windowHandle()->isExposed())
                return true;
            QCoreApplication::processEvents();
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
        // Qt scales the pictures on the threads of its pool, which come and
        // go with the time they are left idle, each holding some KiB while
        // it lasts: one thread, for good, keeps them out of the count.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->setExpiryTimeout(-1);
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the sanitizers keep their own heap");
#endif
    }

    void everyOpeningCostsTheSame()
    {
        ScreenRegistry registry(textbookCatalogue());
        registry.show(QStringLiteral("dovidnuk"));   // stays on view, so that closing ends nothing
        for (const QString& name : registry.catalogue().names()) {
            if (!registry.catalogue().definition(name))
                continue;
            qint64 warm = 0;
            for (int cycle = 1; cycle <= 60; ++cycle) {
                registry.show(name);
                Screen* screen = registry.live(name);
                QVERIFY(exposed(screen));
                screen->repaint();
                screen->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QCoreApplication::processEvents();
                if (cycle == 20)
                    warm = heapInUse();
            }
            const qint64 growth = heapInUse() - warm;
            // 40 openings: a few KiB each at most. (Images of controls kept
            // for every opening cost some 15 KiB each; the tables of the
            // heap and of Qt's caches now and then grow by a few tens of KiB
            // at once.)
            QVERIFY2(growth < 160 * 1024, qPrintable(QStringLiteral("%1 grew by %2 bytes").arg(name).arg(growth)));
        }
    }

    void styledWidgetsKeepNothingOnceGone()
    {
        // Each widget's palette is a new one, with a cache key of its own;
        // the palettes made for a style or a background are kept by their
        // colours, so that styling fresh widgets again and again, as every
        // opening of a screen does, adds nothing for good. (Kept by the
        // palette's cache key instead, the contents page added some 0.9 KiB
        // for good at each opening, one entry per contents entry.)
        QWidget parent;
        parent.setPalette(sharedPalette(QApplication::palette()));
        auto styleFreshWidgets = [&parent] {
            for (int i = 0; i < 500; ++i) {
                auto* label = new QLabel(&parent);
                applyBackground(label, page::colour::peach);
                applyStyle(label, {page::font::bold, page::colour::darkRed});
                delete label;
            }
        };
        styleFreshWidgets();
        const qint64 before = heapInUse();
        for (int round = 0; round < 4; ++round)
            styleFreshWidgets();
        const qint64 growth = heapInUse() - before;
        QVERIFY2(growth < 16 * 1024, qPrintable(QStringLiteral("2000 widgets styled kept %1 bytes").arg(growth)));
    }

    void aHiddenScreenLetsGoOfItsWindow()
    {
        // A hidden screen keeps its controls and what the pupil has done on
        // it, but not the window and the image of it that the window system
        // holds; shown again, it looks as it did.
        ScreenRegistry registry(textbookCatalogue());
        const QString name = QStringLiteral("rid_im_vpr");
        registry.show(name);
        Screen* screen = registry.live(name);
        QVERIFY(exposed(screen));
        auto* box = screen->findChild<QLineEdit*>();
        QVERIFY(box);
        type(box, QStringLiteral("стіл"));
        const QImage before = screen->grab().toImage();

        registry.hide(name);
        QTRY_VERIFY(!screen->windowHandle());
        QCOMPARE(registry.live(name), screen);
        QCOMPARE(box->text(), QStringLiteral("стіл"));

        registry.show(name);
        QVERIFY(exposed(screen));
        QCOMPARE(screen->grab().toImage(), before);
        // A window the pupil only minimised keeps everything.
        screen->showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(screen->windowHandle());
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
