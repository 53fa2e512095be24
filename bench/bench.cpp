// Measures the textbook: the start-up to the title screen, the time from each
// screen's definition to its window shown, and the peak memory with every
// screen live. Run by hand: ormelka-bench [rounds]
#include "flat.h"
#include "registry.h"
#include "screen.h"
#include "textbook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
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

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    prepareApplication(app);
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
