// Every screen of the textbook by name, with at most one live screen each.
#pragma once

#include "builder.h"
#include "page.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class Screen;

// The screens the textbook knows: each name with the definition of its
// screen, where that screen is built. Definitions are made on first use.
class Catalogue {
public:
    using Definition = std::function<page::ScreenDefinition()>;

    void add(const QString& name, Definition definition = nullptr);
    void define(const QString& name, Definition definition);

    QStringList names() const { return m_names; }
    bool knows(const QString& name) const { return m_definitions.contains(name); }
    // The screen's definition, or none where the name is unknown or its screen not built.
    Definition definition(const QString& name) const { return m_definitions.value(name); }

private:
    QStringList m_names;
    QHash<QString, Definition> m_definitions;
};

// Creates screens on first use, shows and hides them by name, and notices
// when no screen is visible any more: once the input of the event loop's
// turn is handled, from the screens visible then.
class ScreenRegistry : public QObject, public page::Navigator {
    Q_OBJECT
public:
    enum class State { None, Hidden, Visible };

    explicit ScreenRegistry(Catalogue catalogue, QObject* parent = nullptr);
    ~ScreenRegistry() override;

    const Catalogue& catalogue() const { return m_catalogue; }

    // Creates the screen hidden if it has no live screen, then shows it in
    // front of the others as the active window.
    void show(const QString& name);
    // Creates the screen hidden if it has no live screen, then hides it.
    void hide(const QString& name);
    // A handler's list of shows and hides, in order; then the check whether
    // any screen is still visible, due once the turn's input is handled.
    void perform(const page::Actions& actions) override;

    State state(const QString& name) const;
    Screen* live(const QString& name) const;
    bool anyVisible() const;

signals:
    // No screen is visible once a turn's input is handled: the program ends.
    // It comes once.
    void noScreenVisible();

private:
    Screen* ensure(const QString& name);
    // Asks for the check whether any screen is visible, once the input
    // handed over with this event is handled too.
    void checkVisible();
    void checkVisibleNow();

    Catalogue m_catalogue;
    QHash<QString, QPointer<Screen>> m_live;
    // Screens closed with their close box, until their windows are deleted.
    QList<QPointer<Screen>> m_closed;
    bool m_checkDue = false;
    bool m_ended = false;
};
