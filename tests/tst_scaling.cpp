// Every rule and line of every screen stays visible at the scale factor the
// test runs under (QT_SCALE_FACTOR, one run per factor), at the top of each
// page and scrolled to its end.
#include "support.h"

#include "controls.h"

#include <QScrollBar>

using namespace support;

namespace {

bool dark(QRgb pixel)
{
    return qGray(pixel) < 110;
}

// Whether a dark pixel lies across the middle of the line's box, within a
// device pixel of where it should be.
bool drawn(const QImage& shot, const QRectF& box)
{
    const QPointF middle = box.center();
    const bool across = box.width() >= box.height();
    for (int d = -2; d <= 2; ++d) {
        const QPoint p = across ? QPoint(int(middle.x()), int(box.top()) + d) : QPoint(int(box.left()) + d, int(middle.y()));
        if (shot.rect().contains(p) && dark(shot.pixel(p)))
            return true;
    }
    return false;
}

} // namespace

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
    }

    void everyRuleIsDrawn()
    {
        ScreenRegistry registry(textbookCatalogue());
        QStringList missing;
        for (const QString& name : registry.catalogue().names()) {
            if (!registry.catalogue().definition(name))
                continue;
            registry.show(name);
            Screen* screen = registry.live(name);
            QVERIFY(onView(screen));
            auto* bar = screen->findChild<QScrollBar*>(QString(), Qt::FindChildrenRecursively);
            for (int position : {0, 1}) {
                if (position == 1) {
                    if (!bar || bar->maximum() == 0)
                        break;
                    bar->setValue(bar->maximum());
                }
                QCoreApplication::processEvents();
                const QImage shot = screen->grab().toImage();
                const qreal scale = shot.devicePixelRatio();
                QRect covered;   // the button bar stands over the content
                for (QWidget* w : screen->findChildren<QWidget*>()) {
                    if (w->parentWidget() == screen && w->inherits("ButtonBar") && !w->isHidden())
                        covered = w->geometry();
                }
                for (Line* line : screen->findChildren<Line*>()) {
                    if (!line->isVisibleTo(screen) || line->width() > 1 && line->height() > 1)
                        continue;   // slanted lines are antialiased strokes
                    const QRect box(line->mapTo(screen, QPoint()), line->size());
                    if (!screen->rect().contains(box) || box.intersects(covered))
                        continue;
                    const QRectF device(box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale);
                    if (!drawn(shot, device))
                        missing << QStringLiteral("%1 %2 at %3,%4").arg(name, line->objectName()).arg(box.x()).arg(box.y());
                }
            }
            registry.hide(name);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
