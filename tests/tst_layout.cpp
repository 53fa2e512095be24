// Every screen the textbook holds, built from its definition: no name twice
// and none missing, no text clipped by its box, no two texts overlapping (but
// the verdict labels of one spot), every control within reach above the
// button bar.
#include "support.h"

#include "controls.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTextDocument>

using namespace support;

namespace {

// The room a label's text needs within the label's width.
QSize needed(const QLabel* label)
{
    const QRect box = label->contentsRect();
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(box.width());
        return {int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height()))};
    }
    const QFontMetrics metrics(label->font());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const int width = label->wordWrap() ? box.width() : 100000;
    return metrics.boundingRect(QRect(0, 0, width, 100000), flags, label->text()).size();
}

bool isText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
}

bool related(QWidget* a, QWidget* b)
{
    if (a->isAncestorOf(b) || b->isAncestorOf(a))
        return true;
    // The verdict labels of one spot stand on one another by design.
    return qobject_cast<VerdictStack*>(a->parentWidget()) && a->parentWidget() == b->parentWidget();
}

// A widget's box in the coordinates of its screen with the content unscrolled.
QRect boxOf(QWidget* w, QWidget* screen, QWidget* frame)
{
    if (frame && frame->isAncestorOf(w))
        return QRect(w->mapTo(frame, QPoint()) + QPoint(frame->x(), 0), w->size());
    return QRect(w->mapTo(screen, QPoint()), w->size());
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenRegistry> registry;

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
    }
    void cleanupTestCase() { registry.reset(); }

    void everyScreen_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : registry->catalogue().names()) {
            if (registry->catalogue().definition(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }

    void everyScreen()
    {
        QFETCH(QString, name);
        registry->show(name);
        Screen* screen = registry->live(name);
        QVERIFY(screen);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QCOMPARE(screen->objectName(), name);
        QVERIFY2(screen->problems().isEmpty(), qPrintable(screen->problems().join("; ")));

        QWidget* frame = control(screen, "Frame1");
        if (!frame)
            frame = control(screen, "Frame1(0)");
        auto* bar = screen->findChild<QScrollBar*>();
        QWidget* buttonBar = screen->findChild<ButtonBar*>();
        const int max = bar ? qRound(bar->maximum() / 15.0) : 0;
        const int offset = 0;
        const int barTop = buttonBar ? buttonBar->y() : screen->height();
        const int right = screen->width() - (bar ? bar->width() : 0);

        QList<QWidget*> texts;
        const QList<QWidget*> all = screen->findChildren<QWidget*>();
        for (QWidget* w : all) {
            if (w->isHidden() && !qobject_cast<VerdictLabel*>(w) && !qobject_cast<RewardSaying*>(w))
                continue;
            if (w->isWindow() || w == frame || w == buttonBar || w == bar)
                continue;
            const bool leaf = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)
                              || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                              || qobject_cast<Image*>(w);
            if (!leaf || qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            const QString what = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                             : w->objectName();

            // Its text fits its box.
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                const QSize need = needed(label);
                QVERIFY2(need.width() <= label->contentsRect().width() + 1
                             && need.height() <= label->contentsRect().height() + 1,
                         qPrintable(QStringLiteral("%1 «%2» needs %3x%4 in %5x%6").arg(what, label->text().left(60))
                                        .arg(need.width()).arg(need.height())
                                        .arg(label->width()).arg(label->height())));
            } else if (qobject_cast<QAbstractButton*>(w)) {
                const QSize need = w->sizeHint();
                QVERIFY2(need.width() <= w->width() && need.height() <= w->height() + 2,
                         qPrintable(QStringLiteral("%1 needs %2x%3 in %4x%5").arg(what).arg(need.width())
                                        .arg(need.height()).arg(w->width()).arg(w->height())));
            }

            // It can be brought into view above the button bar.
            const QRect box = boxOf(w, screen, frame);
            QVERIFY2(box.left() >= 0 && box.right() < right,
                     qPrintable(QStringLiteral("%1 lies across the side at x %2..%3").arg(what).arg(box.left()).arg(box.right())));
            const bool inBar = buttonBar && buttonBar->isAncestorOf(w);
            if (inBar) {
                QVERIFY2(box.bottom() < screen->height(), qPrintable(what));
            } else {
                const int top = offset + box.top();
                QVERIFY2(top >= 0 && box.height() <= barTop && top + box.height() - barTop <= max,
                         qPrintable(QStringLiteral("%1 at y %2..%3 is out of reach (view %4, Max %5)").arg(what)
                                        .arg(box.top()).arg(box.bottom()).arg(barTop).arg(max)));
                if (frame && frame->isAncestorOf(w))
                    QVERIFY2(box.bottom() < frame->height(), qPrintable(what + " below the frame"));
            }
            if (isText(w))
                texts.append(w);
        }

        // No two texts overlap.
        for (int i = 0; i < texts.size(); ++i) {
            for (int j = i + 1; j < texts.size(); ++j) {
                QWidget* a = texts[i];
                QWidget* b = texts[j];
                if (related(a, b))
                    continue;
                // The content slides beneath the button bar: only what stands on one of them can clash.
                if (buttonBar && buttonBar->isAncestorOf(a) != buttonBar->isAncestorOf(b))
                    continue;
                const QRect ra = boxOf(a, screen, frame);
                const QRect rb = boxOf(b, screen, frame);
                QVERIFY2(!ra.intersects(rb), qPrintable(QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName())
                                                            + QStringLiteral(" («%1» / «%2»)")
                                                                  .arg(qobject_cast<QLabel*>(a) ? qobject_cast<QLabel*>(a)->text().left(30) : QString(),
                                                                       qobject_cast<QLabel*>(b) ? qobject_cast<QLabel*>(b)->text().left(30) : QString())));
            }
        }
        registry->hide(name);
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
