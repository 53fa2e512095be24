// The two things the program asks of Qt below its public API; qtinternals.cpp
// says what each of them buys.
#pragma once

class QString;
class QTextLayout;

// Starts breaking a layout's text into lines. The first time (shaped false)
// this is QTextLayout::beginLayout(), which shapes the text; after that the
// glyphs stay and only the lines go. The layout must keep its glyphs between
// layouts (QTextLayout::setCacheEnabled).
void beginLines(QTextLayout& layout, bool shaped);

// Makes the installed family answer to another name too, as if it were
// installed under that name as well.
void nameFamilyAlso(const QString& installed, const QString& name);
