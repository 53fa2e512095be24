// Measures the textbook: the start-up to the title screen, the time from each
// screen's definition to its window shown, and the peak memory with every
// screen live. Run by hand: ormelka-bench [rounds]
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

    // Each screen from its definition to its window shown, the best of the rounds.
    std::printf("\n%-14s %10s\n", "screen", "ms");
    double total = 0;
    for (const QString& name : registry->catalogue().names()) {
        if (!registry->catalogue().definition(name))
            continue;
        double best = 1e9;
        for (int round = 0; round < rounds; ++round) {
            ScreenRegistry own(textbookCatalogue());
            QElapsedTimer clock;
            clock.start();
            own.show(name);
            if (!QTest::qWaitForWindowExposed(own.live(name)))
                return 1;
            QCoreApplication::processEvents();
            best = std::min(best, milliseconds(clock));
        }
        total += best;
        std::printf("%-14s %10.2f\n", qPrintable(name), best);
    }
    std::printf("%-14s %10.2f\n", "all", total);

    // Every screen live at once.
    for (const QString& name : registry->catalogue().names())
        registry->show(name);
    QCoreApplication::processEvents();
    std::printf("\npeak memory with every screen live: %.1f MiB\n", peakKilobytes() / 1024.0);
    return 0;
}
