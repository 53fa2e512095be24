// The layout check of a screen: no text clipped by its box, no two texts
// overlapping (but the verdict labels of one spot), every control within
// reach above the button bar, where the screen's scroll bar can bring it.
#pragma once

#include "controls.h"
#include "screen.h"
#include "support.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTextDocument>

#include <cmath>

namespace support {

namespace layout {

// The room a label's text needs within the label's width.
inline QSize needed(const QLabel* label)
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

inline bool isText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().isEmpty();
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
}

inline bool related(QWidget* a, QWidget* b)
{
    if (a->isAncestorOf(b) || b->isAncestorOf(a))
        return true;
    // The verdict labels of one spot stand on one another by design.
    return qobject_cast<VerdictStack*>(a->parentWidget()) && a->parentWidget() == b->parentWidget();
}

// A widget's box in the coordinates of its screen with the content unscrolled.
inline QRect boxOf(QWidget* w, QWidget* screen, QWidget* frame)
{
    if (frame && frame->isAncestorOf(w))
        return QRect(w->mapTo(frame, QPoint()) + QPoint(frame->x(), 0), w->size());
    return QRect(w->mapTo(screen, QPoint()), w->size());
}

inline QString textOf(QWidget* w)
{
    auto* label = qobject_cast<QLabel*>(w);
    return label ? label->text().left(30) : QString();
}

} // namespace layout

// What is wrong with the layout of a screen built from that definition.
inline QStringList layoutFaults(Screen* screen, const page::ScreenDefinition& definition)
{
    using namespace layout;
    QStringList faults;
    QWidget* frame = definition.frame ? control(screen, QString::fromStdString(definition.frame->name)) : nullptr;
    QScrollBar* bar = definition.scroll ? control<QScrollBar>(screen, QString::fromStdString(definition.scroll->bar))
                                        : nullptr;
    if (definition.scroll && !bar)
        faults.append(QStringLiteral("no scroll bar %1").arg(QString::fromStdString(definition.scroll->bar)));
    auto* buttonBar = screen->findChild<ButtonBar*>();
    const int max = bar ? qRound(bar->maximum() / 15.0) : 0;
    // The frame's top stands at the offset when the bar is at 0.
    const int offset = definition.scroll ? qRound(definition.scroll->offset / 15.0) : 0;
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

        // Its text fits its box; a label of a fixed box clips on purpose.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const QSize need = needed(label);
            if (!qobject_cast<FixedSizeLabel*>(label)
                && (need.width() > label->contentsRect().width() + 1 || need.height() > label->contentsRect().height() + 1))
                faults.append(QStringLiteral("%1 «%2» needs %3x%4 in %5x%6").arg(what, label->text().left(60))
                                  .arg(need.width()).arg(need.height()).arg(label->width()).arg(label->height()));
        } else if (qobject_cast<QAbstractButton*>(w)) {
            // A caption that wraps needs its height at the width it has.
            const QSize need(w->sizeHint().width(), w->hasHeightForWidth() ? w->heightForWidth(w->width())
                                                                           : w->sizeHint().height());
            if (need.width() > w->width() || need.height() > w->height() + 2)
                faults.append(QStringLiteral("%1 needs %2x%3 in %4x%5").arg(what).arg(need.width())
                                  .arg(need.height()).arg(w->width()).arg(w->height()));
        }

        // It can be brought into view above the button bar.
        const QRect box = boxOf(w, screen, frame);
        if (box.left() < 0 || box.right() >= right)
            faults.append(QStringLiteral("%1 lies across the side at x %2..%3").arg(what).arg(box.left()).arg(box.right()));
        const bool inBar = buttonBar && buttonBar->isAncestorOf(w);
        if (inBar) {
            if (box.bottom() >= screen->height())
                faults.append(what + " below the window");
        } else {
            const int top = offset + box.top();
            if (top < 0 || box.height() > barTop || top + box.height() - barTop > max)
                faults.append(QStringLiteral("%1 at y %2..%3 is out of reach (view %4, Max %5)").arg(what)
                                  .arg(box.top()).arg(box.bottom()).arg(barTop).arg(max));
            if (frame && frame->isAncestorOf(w) && box.bottom() >= frame->height())
                faults.append(what + " below the frame");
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
            if (boxOf(a, screen, frame).intersects(boxOf(b, screen, frame)))
                faults.append(QStringLiteral("%1 overlaps %2 («%3» / «%4»)").arg(a->objectName(), b->objectName(),
                                                                              textOf(a), textOf(b)));
        }
    }
    return faults;
}

} // namespace support
