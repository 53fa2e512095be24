// Renders screens to PNG files, for looking at them:
//     ormelka-shots DIR [--verdicts] [NAME...]
// With --verdicts every verdict label and reward saying is shown, to see where
// each stands.
// Without names, every screen that is built. A scrolling screen is also shown
// scrolled to the end of its scroll bar, as NAME-end.png, and its whole
// content frame as NAME-frame.png.
#include "controls.h"
#include "registry.h"
#include "screen.h"
#include "textbook.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QDir dir(args.first());
    ScreenRegistry registry(textbookCatalogue());
    QStringList names = args.mid(1);
    const bool verdicts = names.removeAll(QStringLiteral("--verdicts")) > 0;
    if (names.isEmpty()) {
        for (const QString& name : registry.catalogue().names()) {
            if (registry.catalogue().definition(name))
                names.append(name);
        }
    }
    for (const QString& name : names) {
        registry.show(name);
        Screen* screen = registry.live(name);
        if (!screen)
            continue;
        if (!QTest::qWaitForWindowExposed(screen) || !QTest::qWaitFor([screen] { return screen->isLaidOut(); }))
            continue;
        if (verdicts) {
            for (QLabel* label : screen->findChildren<QLabel*>()) {
                if (qobject_cast<VerdictLabel*>(label) || qobject_cast<RewardSaying*>(label))
                    label->show();
            }
        }
        QTest::qWait(20);
        screen->grab().save(dir.filePath(name + ".png"));
        const page::ScreenDefinition definition = registry.catalogue().definition(name)();
        auto* bar = definition.scroll ? screen->findChild<QScrollBar*>(QString::fromStdString(definition.scroll->bar))
                                      : nullptr;
        if (bar) {
            if (auto* frame = screen->findChild<QWidget*>(QStringLiteral("Frame1")))
                frame->grab().save(dir.filePath(name + "-frame.png"));
            bar->setValue(bar->maximum());
            QTest::qWait(20);
            screen->grab().save(dir.filePath(name + "-end.png"));
        }
        registry.hide(name);
    }
    return 0;
}
