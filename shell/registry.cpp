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
    // Hidden screens end with the program.
    for (const QPointer<Screen>& screen : std::as_const(m_live)) {
        if (screen) {
            disconnect(screen, nullptr, this, nullptr);
            delete screen;
        }
    }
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
    // The close box destroys the screen; the name stays, and the next show
    // or hide creates it afresh.
    connect(screen, &QObject::destroyed, this, [this, name] {
        m_live.remove(name);
        checkVisible();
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
    if (!anyVisible())
        emit noScreenVisible();
}
