// Navigation: buttons, link labels and contents entries.
#include "parts.h"

#include "builder.h"
#include "controls.h"
#include "items.h"
#include "look.h"
#include "pictures.h"
#include "screen.h"
#include "units.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace page {

namespace {

using namespace parts;

struct ButtonNode {
    std::string name;
    std::string caption;
    Actions actions;
    Button options;

    QWidget* build(Builder& b) const
    {
        auto* button = new NavigationButton(qs(caption));
        b.name(button, name);
        button->setFont(toQFont(options.font));
        if (options.face.graphical)
            button->setGraphicalFace(toQColor(options.face.colour));
        button->setMinimumHeight(px(options.height > 0 ? options.height : 465));
        // Without a given width the button has only a minimum, so it can grow with a long caption.
        if (options.width > 0)
            button->setFixedWidth(px(options.width));
        else
            button->setMinimumWidth(px(1455));
        // The shortcut belongs to the screen, so Escape works wherever the focus is in the window,
        // and the shortcut is deleted with the screen. It clicks the button, so that both ways run
        // the same actions. Two cancel buttons on one screen would make the key ambiguous, and Qt
        // would then not emit activated.
        if (options.cancel) {
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), b.screen());
            QObject::connect(escape, &QShortcut::activated, button, &QPushButton::click);
        }
        b.navigate(button, &QPushButton::clicked, actions);
        return button;
    }
};

struct LinkNode {
    std::string name;
    std::string caption;
    Actions actions;
    Style style;
    Text options;

    QWidget* build(Builder& b) const
    {
        // The cast relies on makeLabel returning the label it was given.
        auto* link = static_cast<LinkLabel*>(makeLabel(new LinkLabel, caption, style, options));
        b.name(link, name);
        b.navigate(link, &LinkLabel::clicked, actions);
        return link;
    }
};

struct EntryNode {
    std::string name;
    std::string caption;
    Actions actions;
    Style style;
    Colour background;

    QWidget* build(Builder& b) const
    {
        // An entry is an option button bound to no exercise item: a click navigates. makeOption is
        // given the font alone, so applyStyle has to follow to bring in the text colour of the
        // style.
        auto* option = makeOption(b, name, caption, style.font, background);
        applyStyle(option, style);
        b.navigate(option, &OptionButton::clicked, actions);
        return option;
    }
};

} // namespace

Node button(std::string name, std::string caption, Actions actions, Button options)
{
    return make<ButtonNode>(std::move(name), std::move(caption), std::move(actions), options);
}

Node link(std::string name, std::string caption, Actions actions, Style style, Text options)
{
    return make<LinkNode>(std::move(name), std::move(caption), std::move(actions), style, std::move(options));
}

Node entry(std::string name, std::string caption, Actions actions, Style style, Colour background)
{
    return make<EntryNode>(std::move(name), std::move(caption), std::move(actions), style, background);
}

} // namespace page
