#include "builder.h"

#include "access.h"
#include "controls.h"
#include "items.h"
#include "look.h"
#include "screen.h"
#include "units.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace page {

namespace {

// Room around the content inside the content frame, and in the button bar.
constexpr int frameMargin = 90;
constexpr int barMargin = 60;

// Whether a layout item grows in height when it is given room, as its
// expandingDirections() would tell, without the layouts measuring every
// item of the page for it before the page is laid out.
bool growsDown(QLayoutItem* item)
{
    if (QSpacerItem* spacer = item->spacerItem())
        return spacer->expandingDirections() & Qt::Vertical;
    if (QWidget* widget = item->widget()) {
        if (item->isEmpty() || (item->alignment() & Qt::AlignVertical_Mask))
            return false;
        const QSizePolicy policy = widget->sizePolicy();
        if (policy.expandingDirections() & Qt::Vertical)
            return true;
        // A widget that may grow grows where its layout does.
        QLayout* layout = widget->layout();
        return layout && (policy.verticalPolicy() & QSizePolicy::GrowFlag) && growsDown(layout);
    }
    if (QLayout* layout = item->layout()) {
        if (!qobject_cast<QBoxLayout*>(layout) && !qobject_cast<QGridLayout*>(layout))
            return layout->expandingDirections() & Qt::Vertical;
        auto* column = qobject_cast<QBoxLayout*>(layout);
        const bool down = column && (column->direction() == QBoxLayout::TopToBottom
                                     || column->direction() == QBoxLayout::BottomToTop);
        for (int i = 0; i < layout->count(); ++i) {
            // In a column, an item with a stretch factor grows too.
            if (growsDown(layout->itemAt(i)) || (down && column->stretch(i) > 0))
                return true;
        }
        return false;
    }
    return item->expandingDirections() & Qt::Vertical;
}

} // namespace

Builder::Builder(const ScreenDefinition& definition, Navigator* navigator)
    : m_definition(definition)
    , m_navigator(navigator)
{
}

void Builder::name(QObject* control, const std::string& name)
{
    if (name.empty())
        return;
    const QString text = qs(name);
    if (m_named.contains(text))
        m_screen->addProblem(QStringLiteral("the name %1 stands twice").arg(text));
    m_named.insert(text, control);
    control->setObjectName(text);
}

void Builder::afterBuild(std::function<void()> step)
{
    m_steps.push_back(std::move(step));
}

template <typename T>
QList<T*> Builder::named(const QString& name) const
{
    // The controls of the screen that bear the name: as a search of the
    // screen's tree would find them, without searching it for every item.
    QList<T*> found;
    for (auto it = m_named.constFind(name); it != m_named.cend() && it.key() == name; ++it) {
        auto* control = qobject_cast<T*>(it.value().data());
        if (control && control->objectName() == name && m_screen->isAncestorOf(control))
            found.prepend(control);
    }
    return found;
}

QLabel* Builder::label(const std::string& name, const char* role)
{
    if (name.empty())
        return nullptr;
    const QList<QLabel*> found = named<QLabel>(qs(name));
    if (found.size() != 1) {
        m_screen->addProblem(QStringLiteral("%1 %2: %3 such labels").arg(QLatin1String(role), qs(name)).arg(found.size()));
        return nullptr;
    }
    return found.first();
}

QWidget* Builder::control(const std::string& name, const char* role)
{
    const QList<QWidget*> found = named<QWidget>(qs(name));
    if (found.size() != 1) {
        m_screen->addProblem(QStringLiteral("%1 %2: %3 such controls").arg(QLatin1String(role), qs(name)).arg(found.size()));
        return nullptr;
    }
    return found.first();
}

Screen* Builder::build()
{
    const ScreenDefinition& d = m_definition;
    // Each screen measures its own texts.
    Label::forgetSharedMeasures();
    const QSize client(px(d.client.width), px(d.client.height));
    m_screen = new Screen(qs(d.name), client);
    applyBackground(m_screen, d.background);
    const int scrollWidth = d.scroll ? px(d.scroll->width) : 0;

    QWidget* frame = nullptr;
    if (d.frame) {
        const Frame& f = *d.frame;
        auto* contentFrame = new ContentFrame(qs(f.heading), toQFont(f.headingFont), m_screen);
        frame = contentFrame;
        name(frame, f.name);
        applyBackground(frame, f.colour);
        frame->setGeometry(px(f.left), 0, px(f.size.width), px(f.size.height));
        auto* layout = new QVBoxLayout(frame);
        int top = f.heading.empty() ? px(frameMargin) : contentFrame->captionHeight() + px(frameMargin / 2);
        // A page that places a control at a given depth in its frame says where its content starts.
        if (f.contentTop > 0)
            top = px(f.contentTop);
        layout->setContentsMargins(px(frameMargin - f.left), top, px(frameMargin), px(frameMargin));
        // The content stands at the top, unless it holds a stretch of its own.
        QWidget* content = d.content ? d.content->build(*this) : nullptr;
        const bool fills = content && content->layout() && growsDown(content->layout());
        if (content)
            layout->addWidget(content, fills ? 1 : 0);
        if (!fills)
            layout->addStretch(1);
        // A tall page whose parts stand at the top of its frame, one below
        // another, need not lay out those below the window to show it; its
        // button bar hides the bottom of the frame.
        if (d.scroll && content && !fills && qobject_cast<QVBoxLayout*>(content->layout()))
            m_screen->layOutBelowTheWindowLater(frame, content,
                                                client.height() - (d.bar ? px(d.bar->height) : 0));
        if (!d.behind.empty()) {
            QWidget* behind = canvas(f.size, d.behind)->build(*this);
            behind->setParent(frame);
            behind->move(0, 0);
            behind->lower();
        }
    } else if (d.content) {
        QWidget* content = d.content->build(*this);
        content->setParent(m_screen);
        content->setGeometry(0, 0, client.width(), client.height());
    }

    QScrollBar* scrollBar = nullptr;
    if (d.scroll && frame) {
        scrollBar = new QScrollBar(Qt::Vertical, m_screen);
        name(scrollBar, d.scroll->bar);
        scrollBar->setRange(0, d.scroll->max);
        scrollBar->setSingleStep(5000);
        scrollBar->setPageStep(5000);
        scrollBar->setFocusPolicy(Qt::StrongFocus);
        scrollBar->setGeometry(client.width() - scrollWidth, 0, scrollWidth, client.height());
        // Read by what it does, not by its value.
        scrollBar->setAccessibleName(QStringLiteral("прокрутка сторінки"));
    }

    if (d.bar) {
        auto* bar = new ButtonBar(m_screen);
        name(bar, d.bar->name);
        applyBackground(bar, d.bar->colour);
        const int height = px(d.bar->height);
        bar->setGeometry(0, client.height() - height, client.width() - scrollWidth, height);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(px(barMargin), px(barMargin), px(barMargin), px(barMargin));
        row->addStretch(1);
        for (const Node& button : d.bar->buttons) {
            row->addWidget(button->build(*this));
            row->addStretch(1);
        }
        bar->raise();
    }
    if (scrollBar)
        scrollBar->raise();
    if (!d.onWindow.empty()) {
        // A canvas of the client area would clip what lies outside it: each stands on the window itself.
        QWidget* placed = canvas(d.client, d.onWindow)->build(*this);
        for (QWidget* control : placed->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect box = control->geometry();
            control->setParent(m_screen);   // shows with the screen, unless hidden on purpose
            control->setGeometry(box);
            control->raise();
        }
        delete placed;
    }

    for (const auto& step : m_steps)
        step();
    m_steps.clear();
    accessible::nameItems(m_screen);
    // The page follows the keyboard through its controls.
    if (scrollBar)
        new ScrollFrame(frame, scrollBar, d.scroll->offset, client.height() - (d.bar ? px(d.bar->height) : 0));

    // Screens are told apart by their page heading, or else by their first text.
    QString title = d.frame ? qs(d.frame->heading) : QString();
    if (title.isEmpty()) {
        for (QLabel* label : m_screen->findChildren<QLabel*>()) {
            if (!label->isHidden() && !label->text().trimmed().isEmpty()) {
                title = label->text().simplified();
                break;
            }
        }
    }
    m_screen->setAccessibleName(title.isEmpty() ? m_screen->windowTitle()
                                                : m_screen->windowTitle() + QStringLiteral(": ") + title);

    QWidget* previous = nullptr;
    QWidget* first = nullptr;
    for (const std::string& controlName : d.tabOrder) {
        const QList<QWidget*> found = named<QWidget>(qs(controlName));
        QWidget* control = found.isEmpty() ? m_screen->findChild<QWidget*>(qs(controlName)) : found.first();
        if (!control) {
            m_screen->addProblem(QStringLiteral("tab order: no control %1").arg(qs(controlName)));
            continue;
        }
        if (previous)
            QWidget::setTabOrder(previous, control);
        else
            control->setFocus(Qt::OtherFocusReason);
        previous = control;
        if (!first)
            first = control;
    }
    // Link labels and the clickable words of each block follow, in reading
    // order: each link a stop of its own, the words of a block one stop.
    // The words take their places while each can take the focus, so that
    // whichever word the stop stands on, it stands there.
    const QList<ClickableLabel*> pressable = m_screen->findChildren<ClickableLabel*>();
    for (ClickableLabel* label : pressable) {
        if (previous)
            QWidget::setTabOrder(previous, label);
        previous = label;
        if (!first)
            first = label;
    }
    QHash<QObject*, WordGroup*> groups;
    for (ClickableLabel* label : pressable) {
        if (!qobject_cast<LinkLabel*>(label)) {
            QObject* block = m_screen;
            for (QWidget* up = label->parentWidget(); up; up = up->parentWidget()) {
                if (qobject_cast<TitledBlock*>(up)) {
                    block = up;
                    break;
                }
            }
            WordGroup*& group = groups[block];
            if (!group)
                group = new WordGroup(block);
            group->add(label);
        }
    }
    accessible::describeBlocks(m_screen, first);
    return m_screen;
}

} // namespace page

Screen* buildScreen(const page::ScreenDefinition& definition, page::Navigator* navigator)
{
    page::Builder builder(definition, navigator);
    return builder.build();
}
