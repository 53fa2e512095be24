// Measures the textbook: the start-up to the title screen, the time from each
// screen's definition to its window shown, and the peak memory with every
// screen live. Run by hand: ormelka-bench [rounds]
//
// ormelka-bench --memory [cycles] [screen...] opens and closes each screen (by
// default every built one) that many times (1000), each time shown, painted
// and closed with its close box, and reports the heap in use after cycles 100
// and the last: a screen opened for the thousandth time should cost what the
// second did, so the growth over that span stays under 50 KiB.
#include "flat.h"
#include "registry.h"
#include "screen.h"
#include "textbook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double milliseconds(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double heapKibibytes()
{
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

// Opens and closes each screen again and again; exits non-zero where the heap
// in use grows by 50 KiB or more between cycle 100 and the last.
int memoryCycles(const QStringList& arguments)
{
    const int cycles = std::max(101, arguments.value(0).toInt() > 0 ? arguments.value(0).toInt() : 1000);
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
            if (!screen || !QTest::qWaitForWindowExposed(screen))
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

} // namespace

int main(int argc, char* argv[])
{
    // glibc counts the freed blocks it keeps in its per-thread caches as in
    // use, some hundred KiB that fill over the first few hundred cycles; the
    // memory figure runs with those caches off, so that it shows what the
    // program itself holds.
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0 && !std::getenv("ORMELKA_BENCH_NO_TCACHE")) {
        setenv("ORMELKA_BENCH_NO_TCACHE", "1", 1);
        setenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0", 1);
        execv("/proc/self/exe", argv);
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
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
    const int rounds = std::max(1, app.arguments().value(1).toInt());

    // Start-up, as the program does it: the registry and the title screen.
    auto registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
    registry->show(QStringLiteral("dovidnuk"));
    if (!QTest::qWaitForWindowExposed(registry->live(QStringLiteral("dovidnuk"))))
        return 1;
    const double startup = milliseconds(sinceStart);
    int liveAtStart = 0;
    for (const QString& name : registry->catalogue().names())
        liveAtStart += registry->live(name) ? 1 : 0;
    std::printf("start-up to the title screen: %.1f ms (screens live: %d)\n", startup, liveAtStart);

    // Each screen from its definition to its first paint, against plain Qt
    // building and painting a flat copy of the same widgets, the best of the
    // rounds; the ratio is the figure to keep low.
    std::printf("\n%-14s %10s %10s %8s\n", "screen", "ms", "plain ms", "ratio");
    double total = 0;
    double totalPlain = 0;
    double worst = 0;
    for (const QString& name : registry->catalogue().names()) {
        if (!registry->catalogue().definition(name))
            continue;
        double best = 1e9;
        double bestPlain = 1e9;
        for (int round = 0; round < rounds; ++round) {
            ScreenRegistry own(textbookCatalogue());
            best = std::min(best, bench::timeToFirstPaint(
                                      [&] {
                                          own.show(name);
                                          return static_cast<QWidget*>(own.live(name));
                                      },
                                      [](QWidget*) {}));
            const bench::FlatWidget flat = bench::describe(own.live(name));
            own.hide(name);
            bestPlain = std::min(bestPlain, bench::timeToFirstPaint([&] { return bench::build(flat); },
                                                                    [](QWidget* w) { delete w; }));
        }
        total += best;
        totalPlain += bestPlain;
        worst = std::max(worst, best / bestPlain);
        std::printf("%-14s %10.2f %10.2f %8.2f\n", qPrintable(name), best, bestPlain, best / bestPlain);
    }
    std::printf("%-14s %10.2f %10.2f %8.2f (worst %.2f)\n", "all", total, totalPlain, total / totalPlain, worst);

    // Every screen live at once.
    for (const QString& name : registry->catalogue().names())
        registry->show(name);
    QCoreApplication::processEvents();
    std::printf("\npeak memory with every screen live: %.1f MiB\n", peakKilobytes() / 1024.0);
    return 0;
}
