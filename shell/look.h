// Fonts and colours of the screens, as Qt takes them.
#pragma once

#include "page.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QStyle;
class QWidget;

// The two families the screens name, and where a machine lacks them, the
// installed families with Cyrillic letters that stand in for them.
QString familyName(page::Family family);
void installFontSubstitutes();

// Built once per kind and shared by every widget that uses it.
QFont toQFont(const page::Font& font);
QColor toQColor(const page::Colour& colour);


// The widget's font and text colour.
void applyStyle(QWidget* widget, const page::Style& style);
// The widget's own background colour, filled behind it.
void applyBackground(QWidget* widget, const page::Colour& colour);

// The one palette of that kind (the same colours, the same roles set): every
// screen built anew uses the palettes of the screens before it.
QPalette sharedPalette(const QPalette& palette);

// The textbook's style: Fusion, drawing every widget with the shared palette
// of its colours. The style keeps the images of the controls it has drawn
// by palette, and each widget's palette is a copy of its own; with the
// shared palettes a screen opened for the thousandth time reuses the images
// of the first instead of adding its own. It draws the focus mark whenever
// a control has the focus, not only after the pupil has pressed Tab once,
// so that the control that Enter or Space would press is always marked.
QStyle* textbookStyle();
