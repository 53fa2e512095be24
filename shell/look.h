// Fonts and colours of the screens, as Qt takes them.
#pragma once

#include "page.h"

#include <QColor>
#include <QFont>

class QWidget;

// The two families the screens name, and where a machine lacks them, the
// installed families with Cyrillic letters that stand in for them.
QString familyName(page::Family family);
void installFontSubstitutes();

QFont toQFont(const page::Font& font);
QColor toQColor(const page::Colour& colour);

// The window system's style as the textbook uses it: Fusion, with the focus
// mark drawn whenever a control has the focus, not only after the pupil has
// pressed Tab once, so that the control that Enter or Space would press is
// always marked.
class QStyle;
QStyle* textbookStyle();

// The widget's font and text colour.
void applyStyle(QWidget* widget, const page::Style& style);
// The widget's own background colour, filled behind it.
void applyBackground(QWidget* widget, const page::Colour& colour);
