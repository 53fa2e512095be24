#include "look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // A dotted outline in the control's text colour.
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

QStyle* textbookStyle()
{
    return new FocusMarkStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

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

void installFontSubstitutes()
{
    // Liberation Sans (fonts-liberation2) and Z003, a chancery italic of
    // fonts-urw-base35, both carry the Ukrainian letters.
    QFont::insertSubstitutions(familyName(page::Family::SansSerif),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(familyName(page::Family::Corsiva),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"),
                                QStringLiteral("DejaVu Serif")});
}

QFont toQFont(const page::Font& font)
{
    if (font.family == page::Family::Default)
        return QApplication::font();
    QFont result(familyName(font.family));
    result.setPointSizeF(font.size);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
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

void applyStyle(QWidget* widget, const page::Style& style)
{
    widget->setFont(toQFont(style.font));
    QPalette palette = widget->palette();
    const QColor colour = toQColor(style.colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void applyBackground(QWidget* widget, const page::Colour& colour)
{
    QPalette palette = widget->palette();
    const QColor background = toQColor(colour);
    palette.setColor(QPalette::Window, background);
    palette.setColor(widget->backgroundRole(), background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
