// Turns a screen definition into its window.
#pragma once

#include "page.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QLabel;
class QObject;
class Screen;

namespace page {

// Carries out the show and hide actions of a screen's buttons, link labels
// and contents entries.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void perform(const Actions& actions) = 0;
};

// Builds one screen; the nodes of its content use it to name their controls,
// to reach the screen's option group and navigator, and to bind items to
// labels once every control of the screen exists.
class Builder {
public:
    Builder(const ScreenDefinition& definition, Navigator* navigator);

    // The screen, hidden, with every control in its start state.
    Screen* build();

    Screen* screen() const { return m_screen; }
    // The look of the items being built: the screen's, or that of the block
    // they stand in.
    const Look& look() const { return m_looks.empty() ? m_definition.look : m_looks.back(); }
    void pushLook(const Look& look) { m_looks.push_back(look); }
    void popLook() { m_looks.pop_back(); }
    Navigator* navigator() const { return m_navigator; }

    // Gives a control its name; a name may stand once on a screen.
    void name(QObject* control, const std::string& name);
    // Runs once every control of the screen exists.
    void afterBuild(std::function<void()> step);
    // The label of that name, or none (noted as a problem of the screen).
    QLabel* label(const std::string& name, const char* role);
    // The control of that name, or none (noted as a problem of the screen).
    QWidget* control(const std::string& name, const char* role);

    // Connects a control's signal to the given show and hide actions.
    template <typename Sender, typename Signal>
    void navigate(Sender* sender, Signal signal, Actions actions);

private:
    const ScreenDefinition& m_definition;
    Navigator* m_navigator;
    Screen* m_screen = nullptr;
    QSet<QString> m_names;
    std::vector<std::function<void()>> m_steps;
    std::vector<Look> m_looks;
};

// A look that holds while a part of the screen is built, where one is given.
class LookScope {
public:
    LookScope(Builder& builder, const std::optional<Look>& look)
        : m_builder(look ? &builder : nullptr)
    {
        if (look)
            builder.pushLook(*look);
    }
    ~LookScope()
    {
        if (m_builder)
            m_builder->popLook();
    }
    LookScope(const LookScope&) = delete;
    LookScope& operator=(const LookScope&) = delete;

private:
    Builder* m_builder;
};

template <typename Sender, typename Signal>
void Builder::navigate(Sender* sender, Signal signal, Actions actions)
{
    Navigator* navigator = m_navigator;
    QObject::connect(sender, signal, sender, [navigator, actions = std::move(actions)] {
        if (navigator)
            navigator->perform(actions);
    });
}

} // namespace page

// The screen of a definition, created hidden.
Screen* buildScreen(const page::ScreenDefinition& definition, page::Navigator* navigator);
