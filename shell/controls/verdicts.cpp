/*
 * Builds the labels that tell a pupil how an answer was judged, and the stack that lays several on
 * one spot. Labels start hidden yet keep their space, and showing one is left to other code. The
 * first label built also installs an accessibility factory, which decides by class name and
 * quietness whether a label is a notification.
 */
#include "verdicts.h"

#include <QAccessibleWidget>
#include <QGridLayout>

namespace {

// Verdicts and sayings reach assistive tools as notifications, so that a
// screen reader speaks one as it appears.
class AnnouncedLabel : public QAccessibleWidget {
public:
    explicit AnnouncedLabel(QWidget* label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* announcedLabels(const QString& className, QObject* object)
{
    // Returning null declines the object; Qt then tries the name of its base class, so a quiet
    // label ends up with the interface of an ordinary label.
    if (object && className == QLatin1String("VerdictLabel") && static_cast<VerdictLabel*>(object)->isQuiet())
        return nullptr;
    if (object && object->isWidgetType()
        && (className == QLatin1String("VerdictLabel") || className == QLatin1String("RewardSaying")))
        return new AnnouncedLabel(static_cast<QWidget*>(object));
    return nullptr;
}

void announceWhenShown()
{
    // The static local runs the installation once, however many labels are built.
    static const bool installed = (QAccessible::installFactory(announcedLabels), true);
    Q_UNUSED(installed);
}

void keepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

VerdictLabel::VerdictLabel(const QString& text, bool quiet, QWidget* parent)
    : Label(text, parent)
    , m_quiet(quiet)
{
    announceWhenShown();
    setTextFormat(Qt::PlainText);
    keepPlaceWhenHidden(this);
    setVisible(false);
}

RewardSaying::RewardSaying(const QString& text, QWidget* parent)
    : Label(text, parent)
{
    announceWhenShown();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    keepPlaceWhenHidden(this);
    setVisible(false);
}

VerdictStack::VerdictStack(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VerdictStack::add(VerdictLabel* label)
{
    // Every label shares cell 0,0, and hidden ones still count towards its size, so the stack fits
    // its largest label whichever shows.
    static_cast<QGridLayout*>(layout())->addWidget(label, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
}
