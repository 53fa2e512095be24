#include "look.h"

#include "qtinternals.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

QString familyName(page::Family family)
{
    switch (family) {
    case page::Family::SansSerif:
        return QStringLiteral("MS Sans Serif");
    case page::Family::Corsiva:
        return QStringLiteral("Monotype Corsiva");
    case page::Family::Default:
        break;
    }
    return QApplication::font().family();
}

namespace {

// A family of the screens stands for the first of its stand-ins that is
// installed, under its own name: the font database then finds it as it finds
// any installed family. (A family found only through substitutes is looked
// for among the fallbacks of every installed font first, which fontconfig
// sorts anew for each style of the family, some milliseconds at start-up;
// qtinternals.cpp has the figures.) Where none is installed, the stand-ins
// are substitutes in turn.
void standIn(const QString& family, const QStringList& standIns)
{
    // The installed families as the font database lists them, without the
    // foundries it adds to a family that several make (asking it whether it
    // has a family would have fontconfig resolve the name).
    static const QStringList installed = [] {
        QStringList names;
        for (const QString& listed : QFontDatabase::families())
            names.append(listed.section(QStringLiteral(" ["), 0, 0));
        return names;
    }();
    for (const QString& standIn : standIns) {
        if (installed.contains(standIn, Qt::CaseInsensitive)) {
            nameFamilyAlso(standIn, family);
            return;
        }
    }
    QFont::insertSubstitutions(family, standIns);
}

} // namespace

void installFontSubstitutes()
{
    // Liberation Sans (fonts-liberation2) and Z003, a chancery italic of
    // fonts-urw-base35, both carry the Ukrainian letters.
    standIn(familyName(page::Family::SansSerif),
            {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    standIn(familyName(page::Family::Corsiva),
            {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Serif")});
}

QFont toQFont(const page::Font& font)
{
    if (font.family == page::Family::Default)
        return QApplication::font();
    // Keyed by the font itself: a key made as text cost more than the rest of the look up.
    struct Key {
        page::Font font;
        bool operator==(const Key& other) const { return font == other.font; }
    };
    struct Hash {
        std::size_t operator()(const Key& key) const
        {
            return qHashMulti(0, int(key.font.family), key.font.size, key.font.bold, key.font.italic);
        }
    };
    static std::unordered_map<Key, QFont, Hash> fonts;
    const Key key{font};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        QFont result(familyName(font.family));
        result.setPointSizeF(font.size);
        result.setBold(font.bold);
        result.setItalic(font.italic);
        found = fonts.emplace(key, result).first;
    }
    return found->second;
}

namespace {

// Every palette kind met so far; a few dozen at most.
std::deque<QPalette>& palettes()
{
    static std::deque<QPalette> kinds;   // kept in place as it grows
    return kinds;
}

// The shared palette of the same colours; with sameRoles, also with the same
// roles set on it, as a widget's own palette must be.
const QPalette& shared(const QPalette& palette, bool sameRoles)
{
    for (const QPalette& kind : palettes()) {
        if (kind.isCopyOf(palette)
            || (kind == palette && (!sameRoles || kind.resolveMask() == palette.resolveMask())))
            return kind;
    }
    palettes().push_back(palette);
    return palettes().back();
}

class TextbookStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect && option) {
            // A dotted outline in the control's text colour.
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        withSharedPalette(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        withSharedPalette(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        withSharedPalette(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
    }

private:
    // Draws with the option's palette swapped for the shared one of the same
    // colours, which draws the same, and then hands the option back as it
    // came. (The options a widget hands over are its own, made for this
    // drawing.)
    template <typename Draw>
    static void withSharedPalette(const QStyleOption* option, Draw draw)
    {
        if (!option) {
            draw();
            return;
        }
        const QPalette& kind = shared(option->palette, false);
        if (kind.isCopyOf(option->palette)) {
            draw();
            return;
        }
        auto* own = const_cast<QStyleOption*>(option);
        const QPalette given = own->palette;
        own->palette = kind;
        own->palette.setCurrentColorGroup(given.currentColorGroup());
        draw();
        own->palette = given;
    }
};

} // namespace

QPalette sharedPalette(const QPalette& palette)
{
    QPalette result = shared(palette, true);
    result.setCurrentColorGroup(palette.currentColorGroup());
    return result;
}

QStyle* textbookStyle()
{
    return new TextbookStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

QColor toQColor(const page::Colour& colour)
{
    const QPalette palette = QApplication::palette();
    switch (colour.kind) {
    case page::Colour::Kind::Rgb:
        return QColor::fromRgb(colour.rgb);
    case page::Colour::Kind::ButtonFace:
        return palette.color(QPalette::Button);
    case page::Colour::Kind::HighlightText:
        return palette.color(QPalette::HighlightedText);
    case page::Colour::Kind::WindowText:
        break;
    }
    return palette.color(QPalette::WindowText);
}

namespace {

// A widget's palette with some roles in one colour, set in full: every role
// is the widget's own, so that nothing of it changes when the widget joins
// its parent, and its children need not be told again. The palettes made are
// kept by the colours and roles of the palette they were made from, and by
// the colour and roles set: a widget's palette is a new one for every widget
// (its cache key with it), while its colours are those of a few kinds.
QPalette recoloured(const QPalette& from, QRgb colour, std::initializer_list<QPalette::ColorRole> roles)
{
    struct Key {
        std::size_t colours;   // a hash of the colours of the palette made from, and of the roles set on it
        QRgb colour;
        quint64 roles;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const { return qHashMulti(0, key.colours, key.colour, key.roles); }
    };
    struct Made {
        QPalette from;
        QPalette made;
    };
    static std::unordered_map<Key, std::vector<Made>, Hash> made;
    std::size_t colours = qHash(quint64(from.resolveMask()));
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            colours = qHashMulti(colours, from.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)).rgba());
    }
    Key key{colours, colour, 0};
    for (QPalette::ColorRole role : roles)
        key.roles |= quint64(1) << role;
    std::vector<Made>& kinds = made[key];
    auto found = std::find_if(kinds.begin(), kinds.end(), [&](const Made& kind) {
        return kind.from == from && kind.from.resolveMask() == from.resolveMask();
    });
    if (found == kinds.end()) {
        QPalette palette = from;
        for (QPalette::ColorRole role : roles)
            palette.setColor(role, QColor::fromRgba(colour));
        palette.setResolveMask(QPalette::ResolveMask(~0ULL));
        kinds.push_back({shared(from, true), sharedPalette(palette)});
        found = kinds.end() - 1;
    }
    QPalette result = found->made;
    result.setCurrentColorGroup(from.currentColorGroup());
    return result;
}

} // namespace

void applyStyle(QWidget* widget, const page::Style& style)
{
    widget->setFont(toQFont(style.font));
    widget->setPalette(recoloured(widget->palette(), toQColor(style.colour).rgba(),
                                  {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}));
}

void applyBackground(QWidget* widget, const page::Colour& colour)
{
    widget->setPalette(recoloured(widget->palette(), toQColor(colour).rgba(), {QPalette::Window, widget->backgroundRole()}));
    widget->setAutoFillBackground(true);
}
