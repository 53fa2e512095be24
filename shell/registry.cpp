#include "registry.h"

#include "screen.h"

void Catalogue::add(const QString& name, Definition definition)
{
    if (!m_names.contains(name))
        m_names.append(name);
    if (definition)
        m_definitions.insert(name, definition);
}

void Catalogue::define(const QString& name, Definition definition)
{
    if (m_names.contains(name))
        m_definitions.insert(name, definition);
}

ScreenRegistry::ScreenRegistry(Catalogue catalogue, QObject* parent)
    : QObject(parent)
    , m_catalogue(std::move(catalogue))
{
}

ScreenRegistry::~ScreenRegistry()
{
    // Hidden screens end with the program, and so do closed ones whose
    // windows wait to be deleted: their controls lead here.
    auto end = [this](Screen* screen) {
        if (screen) {
            disconnect(screen, nullptr, this, nullptr);
            delete screen;
        }
    };
    for (const QPointer<Screen>& screen : std::as_const(m_live))
        end(screen);
    for (const QPointer<Screen>& screen : std::as_const(m_closed))
        end(screen);
}

Screen* ScreenRegistry::ensure(const QString& name)
{
    if (Screen* screen = live(name))
        return screen;
    const Catalogue::Definition definition = m_catalogue.definition(name);
    if (!definition)
        return nullptr;
    Screen* screen = buildScreen(definition(), this);
    m_live.insert(name, screen);
    // The close box discards the screen the moment its close is accepted:
    // the name stays, and the next show or hide creates it afresh, even
    // while events for the old window are still on their way and before
    // the old window is deleted.
    connect(screen, &Screen::closed, this, [this, name, screen] {
        if (m_live.value(name) != screen)
            return;
        m_live.remove(name);
        m_closed.removeAll(nullptr);
        m_closed.append(screen);
        checkVisible();
    });
    // A screen deleted otherwise than by its close box leaves its name too.
    connect(screen, &QObject::destroyed, this, [this, name] {
        const auto found = m_live.constFind(name);
        if (found != m_live.cend() && found->isNull()) {
            m_live.remove(name);
            checkVisible();
        }
    });
    return screen;
}

void ScreenRegistry::show(const QString& name)
{
    if (Screen* screen = ensure(name)) {
        screen->show();
        screen->raise();
        screen->activateWindow();
    }
}

void ScreenRegistry::hide(const QString& name)
{
    if (Screen* screen = ensure(name))
        screen->hide();
}

void ScreenRegistry::perform(const page::Actions& actions)
{
    for (const page::Action& action : actions) {
        const QString name = QString::fromStdString(action.screen);
        if (action.op == page::Action::Op::Show)
            show(name);
        else
            hide(name);
    }
    checkVisible();
}

ScreenRegistry::State ScreenRegistry::state(const QString& name) const
{
    Screen* screen = live(name);
    if (!screen)
        return State::None;
    return screen->isVisible() ? State::Visible : State::Hidden;
}

Screen* ScreenRegistry::live(const QString& name) const
{
    return m_live.value(name).data();
}

bool ScreenRegistry::anyVisible() const
{
    for (const QPointer<Screen>& screen : m_live) {
        if (screen && screen->isVisible())
            return true;
    }
    return false;
}

void ScreenRegistry::checkVisible()
{
    // The window system hands over the input of a turn together: a click
    // that hides the last screen on view may come with one that shows
    // another. The check comes after all of them.
    if (m_checkDue || m_ended)
        return;
    m_checkDue = true;
    QMetaObject::invokeMethod(this, &ScreenRegistry::checkVisibleNow, Qt::QueuedConnection);
}

void ScreenRegistry::checkVisibleNow()
{
    m_checkDue = false;
    if (m_ended || anyVisible())
        return;
    m_ended = true;
    emit noScreenVisible();
}
