// Measures the textbook: the start-up to the title screen against a bare Qt
// window with one picture and one label, the time from each screen's
// definition to its window shown against plain Qt showing a flat copy of the
// same widgets, and the peak memory with every screen live (one on view at a
// time, and all of them on view).
// Run by hand: ormelka-bench [rounds]
//
// Each start-up runs in a process of its own (this program, started again as
// ormelka-bench --start title|bare), as does the count of memory
// (ormelka-bench --every-screen).
//
// ormelka-bench --typing [keys] types that many keys (5), one at a time, at
// the end of an exercise box that holds a very long text (1 MiB of letters,
// as a paste can leave it) and at the end of a bare QLineEdit in the same font
// that holds the same, each key until it is painted, and reports the median
// time of a key in each and their ratio: Qt lays out the whole line for each
// key, and the box should cost no more than that, within 1.6 times.
//
// ormelka-bench --memory [cycles] [screen...] opens and closes each screen (by
// default every built one) that many times (1000), each time shown, painted
// and closed with its close box, and reports the heap in use after cycles 100
// and the last: a screen opened for the thousandth time should cost what the
// second did, so the growth over that span stays under 50 KiB.
#include "flat.h"
#include "items.h"
#include "pictures.h"
#include "registry.h"
#include "screen.h"
#include "textbook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QThreadPool>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

long peakKilobytesOfThisProcess()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The system's monotonic clock, which a process and the one that started it share.
qint64 nowNanoseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// In a process of its own: shows the title screen, or a bare window with one
// picture and one label, and prints the clock at its first paint and the peak memory.
int startAlone(int argc, char* argv[], bool title)
{
    QApplication app(argc, argv);
    std::unique_ptr<ScreenRegistry> registry;
    QWidget* window = nullptr;
    if (title) {
        prepareApplication(app);
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
        bench::timeToFirstPaint(
            [&] {
                registry->show(QStringLiteral("dovidnuk"));
                return static_cast<QWidget*>(registry->live(QStringLiteral("dovidnuk")));
            },
            [](QWidget*) {});
    } else {
        bench::timeToFirstPaint(
            [&] {
                window = new QWidget;
                window->setFixedSize(737, 545);
                auto* picture = new QLabel(window);
                picture->setScaledContents(true);
                picture->setPixmap(QPixmap(pictures::resourcePath(page::Picture::open_books)));
                picture->setGeometry(0, 0, 737, 545);
                auto* label = new QLabel(QStringLiteral("Ормелка"), window);
                label->setGeometry(352, 72, 360, 120);
                return window;
            },
            [](QWidget*) {});
    }
    const qint64 painted = nowNanoseconds();
    std::printf("%lld %ld\n", static_cast<long long>(painted), peakKilobytesOfThisProcess());
    std::fflush(stdout);
    delete window;
    return 0;
}


// Every screen that is built, in a process of its own: prints how many are
// live and the peak memory. Each is opened and painted before the next opens,
// as a pupil opens them; with onView, all of them stay on view, and otherwise
// each is hidden as the next one opens, as the buttons of the pages leave one
// page on view, and stays live.
int everyScreen(int argc, char* argv[], bool onView)
{
    QApplication app(argc, argv);
    prepareApplication(app);
    ScreenRegistry registry(textbookCatalogue());
    QString previous;
    for (const QString& name : registry.catalogue().names()) {
        registry.show(name);
        if (Screen* screen = registry.live(name);
            screen && (!QTest::qWaitForWindowExposed(screen) || !QTest::qWaitFor([screen] { return screen->isLaidOut(); })))
            std::printf("%s did not come up\n", qPrintable(name));
        QCoreApplication::processEvents();
        if (!onView && !previous.isEmpty())
            registry.hide(previous);
        QCoreApplication::processEvents();
        previous = name;
    }
    int live = 0;
    for (const QString& name : registry.catalogue().names())
        live += registry.live(name) ? 1 : 0;
    std::printf("%d %ld\n", live, peakKilobytesOfThisProcess());
    std::fflush(stdout);
    return 0;
}

// This program started again with the arguments; what it printed, split at blanks.
QStringList runAlone(const QStringList& arguments, qint64* started = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (started)
        *started = nowNanoseconds();
    process.start(QCoreApplication::applicationFilePath(), arguments);
    process.waitForFinished(60000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double milliseconds(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The heap in use.
double heapKibibytes()
{
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

// Opens and closes each screen again and again; exits non-zero where the heap
// in use grows by 50 KiB or more between cycle 100 and the last.
int memoryCycles(const QStringList& arguments)
{
    const int cycles = std::max(101, arguments.value(0).toInt() > 0 ? arguments.value(0).toInt() : 1000);
    // Qt scales large images (the pictures) on the threads of its pool, which
    // it starts as needed, up to one a core, and ends after half a minute
    // idle; each thread that comes holds some KiB, and the heap keeps a few
    // for each that ever ran at once, however the screens use memory. One
    // thread, for good, keeps that out of the count.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    auto registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
    QStringList names = arguments.mid(1);
    if (names.isEmpty()) {
        for (const QString& name : registry->catalogue().names()) {
            if (registry->catalogue().definition(name))
                names.append(name);
        }
    }
    // Something else stays on view, so that closing the screen does not end the program.
    registry->show(QStringLiteral("dovidnuk"));
    std::printf("%-14s %12s %12s %10s\n", "screen", "KiB at 100", "KiB at end", "growth");
    bool flat = true;
    for (const QString& name : names) {
        double at100 = 0;
        for (int cycle = 1; cycle <= cycles; ++cycle) {
            registry->show(name);
            Screen* screen = registry->live(name);
            if (!screen || !QTest::qWaitForWindowExposed(screen) || !QTest::qWaitFor([screen] { return screen->isLaidOut(); }))
                return 1;
            screen->repaint();
            screen->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            if (cycle == 100)
                at100 = heapKibibytes();
        }
        const double growth = heapKibibytes() - at100;
        flat = flat && growth < 50;
        std::printf("%-14s %12.1f %12.1f %10.1f\n", qPrintable(name), at100, at100 + growth, growth);
        std::fflush(stdout);
    }
    return flat ? 0 : 2;
}

// A key typed into a box that has the keyboard, until it is painted, in ms.
double keyInto(QLineEdit* box)
{
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("а"));
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QStringLiteral("а"));
    QApplication::sendEvent(box, &release);
    QCoreApplication::processEvents();
    return milliseconds(clock);
}

// The median time of the keys typed at the end of the box, once it holds the
// text; negative where its window does not come to have the keyboard.
double medianKey(QLineEdit* box, const QString& text, int keys)
{
    box->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(box->window()))
        return -1;
    box->setFocus();
    box->setText(text);
    box->end(false);
    QCoreApplication::processEvents();
    keyInto(box);   // the first key after the paste judges the box anew
    std::vector<double> times;
    for (int i = 0; i < keys; ++i)
        times.push_back(keyInto(box));
    return median(times);
}

int typingCost(const QStringList& arguments)
{
    const int keys = std::max(1, arguments.value(0).toInt() > 0 ? arguments.value(0).toInt() : 5);
    const QString letters = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя ");
    QString text;
    while (text.size() < (1 << 20))
        text += letters;
    text.truncate(1 << 20);

    ScreenRegistry registry(textbookCatalogue());
    const QString name = QStringLiteral("rid_im_vpr");
    registry.show(name);
    Screen* screen = registry.live(name);
    if (!screen || !QTest::qWaitForWindowExposed(screen))
        return 1;
    QLineEdit* box = nullptr;
    for (ExerciseItem* item : screen->findChildren<ExerciseItem*>()) {
        if (!item->key().isEmpty() && !box)
            box = qobject_cast<QLineEdit*>(item->controls().value(0));
    }
    if (!box)
        return 1;
    const double inBox = medianKey(box, text, keys);

    QWidget window;
    window.setFixedSize(screen->size());
    auto* bare = new QLineEdit(&window);
    bare->setFont(box->font());
    bare->setMaxLength(INT_MAX);
    bare->setGeometry(box->geometry());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const double inBare = medianKey(bare, text, keys);
    if (inBox < 0 || inBare < 0)
        return 1;

    std::printf("a key at the end of 1 MiB of text: %.1f ms in an exercise box of %s (%s), %.1f ms in a bare "
                "QLineEdit, ratio %.2f (medians of %d keys)\n",
                inBox, qPrintable(name), qPrintable(box->objectName()), inBare, inBox / inBare, keys);
    return inBox / inBare <= 1.6 ? 0 : 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--start") == 0)
        return startAlone(argc, argv, qstrcmp(argv[2], "title") == 0);
    if (argc > 1 && qstrcmp(argv[1], "--every-screen") == 0)
        return everyScreen(argc, argv, argc > 2 && qstrcmp(argv[2], "on-view") == 0);

    // glibc counts the freed blocks it keeps in its per-thread caches as in
    // use, some hundred KiB that fill over the first few hundred cycles; the
    // memory figure runs with those caches off, so that it shows what the
    // program itself holds.
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0 && !std::getenv("ORMELKA_BENCH_NO_TCACHE")) {
        setenv("ORMELKA_BENCH_NO_TCACHE", "1", 1);
        setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 1);
        execv("/proc/self/exe", argv);
    }
    QApplication app(argc, argv);
    prepareApplication(app);
    // The offscreen platform cannot raise a window, and says so each time.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("This plugin does not support")))
                previous(type, context, message);
        });
    if (app.arguments().value(1) == QLatin1String("--memory"))
        return memoryCycles(app.arguments().mid(2));
    if (app.arguments().value(1) == QLatin1String("--typing"))
        return typingCost(app.arguments().mid(2));
    const int rounds = std::max(1, app.arguments().value(1).toInt());

    // Start-up, each in a fresh process, from its start to the first paint:
    // the title screen as the program shows it, against a bare window with one
    // picture and one label. The two of a pair run one after the other, in
    // turns first, so that neither gains by going second; the ratio is the
    // median of the pairs' ratios, which a slow spell of the machine touches
    // on both sides.
    std::vector<double> title, bare, ratios, titleMemory, bareMemory;
    for (int run = 0; run < 21; ++run) {
        for (const bool ofTitle : {run % 2 == 0, run % 2 != 0}) {
            qint64 started = 0;
            const QStringList out = runAlone({QStringLiteral("--start"), ofTitle ? QStringLiteral("title") : QStringLiteral("bare")}, &started);
            if (out.size() < 2)
                return 1;
            (ofTitle ? title : bare).push_back(double(out[0].toLongLong() - started) / 1e6);
            (ofTitle ? titleMemory : bareMemory).push_back(out[1].toDouble() / 1024.0);
        }
        ratios.push_back(title.back() / bare.back());
    }
    std::printf("start-up to the title screen: %.1f ms, a bare window: %.1f ms, ratio %.2f"
                " (peak %.1f against %.1f MiB; medians of 21 paired runs)\n",
                median(title), median(bare), median(ratios), median(titleMemory), median(bareMemory));

    auto registry = std::make_unique<ScreenRegistry>(textbookCatalogue());

    // Each screen from its definition to its first paint, against plain Qt
    // building and painting a flat copy of the same widgets, the best of the
    // rounds; the ratio is the figure to keep low.
    std::printf("\n%-14s %10s %10s %8s %10s\n", "screen", "ms", "plain ms", "ratio", "whole ms");
    double total = 0;
    double totalPlain = 0;
    double totalWhole = 0;
    double worst = 0;
    const auto laidOut = [](QWidget* window) { return static_cast<Screen*>(window)->isLaidOut(); };
    for (const QString& name : registry->catalogue().names()) {
        if (!registry->catalogue().definition(name))
            continue;
        double best = 1e9;
        double bestPlain = 1e9;
        double bestWhole = 1e9;
        for (int round = 0; round < rounds; ++round) {
            ScreenRegistry own(textbookCatalogue());
            double whole = 0;
            best = std::min(best, bench::timeToFirstPaint(
                                      [&] {
                                          own.show(name);
                                          return static_cast<QWidget*>(own.live(name));
                                      },
                                      [](QWidget*) {}, laidOut, &whole));
            bestWhole = std::min(bestWhole, whole);
            const bench::FlatWidget flat = bench::describe(own.live(name));
            own.hide(name);
            bestPlain = std::min(bestPlain, bench::timeToFirstPaint([&] { return bench::build(flat); },
                                                                    [](QWidget* w) { delete w; }));
        }
        total += best;
        totalPlain += bestPlain;
        totalWhole += bestWhole;
        worst = std::max(worst, best / bestPlain);
        std::printf("%-14s %10.2f %10.2f %8.2f %10.2f\n", qPrintable(name), best, bestPlain, best / bestPlain, bestWhole);
    }
    std::printf("%-14s %10.2f %10.2f %8.2f %10.2f (worst ratio %.2f)\n", "all", total, totalPlain, total / totalPlain,
                totalWhole, worst);

    // Every screen live at once, in a process of its own: one page on view
    // at a time, as the pages' buttons leave them, and all of them on view.
    std::printf("\n");
    for (const bool onView : {false, true}) {
        QStringList arguments{QStringLiteral("--every-screen")};
        if (onView)
            arguments << QStringLiteral("on-view");
        const QStringList out = runAlone(arguments);
        if (out.size() < 2)
            return 1;
        std::printf("peak memory with every screen live, %s: %.1f MiB (screens live: %d of %d)\n",
                    onView ? "all of them on view" : "one on view at a time", out[1].toDouble() / 1024.0,
                    out[0].toInt(), int(registry->catalogue().names().size()));
    }
    return 0;
}
