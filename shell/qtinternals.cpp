// The program's one reach below Qt's public API (Qt's private headers, from
// qt6-base-private-dev, which carry no promise from one Qt release to the
// next). Each of the two stays because no public call reaches what it buys.
// Measured on Qt 6.4.2 with ormelka-bench 40 (each screen from its
// definition to the end of its first paint against a flat copy of its
// widgets in plain Qt; the start-up against a bare window, each the median
// of 21 paired runs; three runs each) and with callgrind's instruction
// counts (each screen from its definition until it is laid out whole,
// against its flat copy's first paint):
//
// - Breaking a shaped text into lines again. QTextLayout::beginLayout() lets
//   go of the glyphs and shapes the text anew, and a label is measured at
//   several widths while its screen is laid out (the width it would take,
//   its least, the one it is given). The labels' plain texts that wrap and
//   their rich texts of one paragraph are shaped once and only broken into
//   lines at each width (textmeasure.h). Shaped anew at every width, with
//   QTextLayout's public calls alone, the screens take 1.09 to 1.10 times
//   their flat copies in all instead of 0.93 to 0.95, the worst of them
//   (vlasn_n, vidminku) 1.41 to 1.46 times instead of 1.16 to 1.20, and
//   1.44 times the instructions instead of 1.04 (II_v 4.68 instead of 1.90).
//   Measured by QLabel itself, as QFontMetrics and a QTextDocument measure
//   each width anew, the worst screens take 1.55 times (plain texts that
//   wrap, cast_im; 1.48 to 1.70) and 1.65 times (rich texts, vidminku; 1.65
//   to 1.73) their flat copies.
//
// - A family answering to another name. The screens name two families that
//   Debian does not have ("MS Sans Serif", "Monotype Corsiva"); the installed
//   stand-in is registered under each name, so that the font database finds
//   it at once. Through QFont::insertSubstitutions, the public way that
//   leaves the screens' fonts the names they give, a family that is not
//   installed is first looked for among the fallbacks of every installed
//   font, which fontconfig sorts anew for every style of the family. The
//   start-up then takes 1.16 to 1.31 times the bare window's (1.29 in the
//   middle of six runs) instead of 1.14 to 1.23 (1.17), and 129.8 million
//   instructions instead of 99.3 million, against the bare window's 83.1
//   million.
#include "qtinternals.h"

#include <QString>
#include <QTextLayout>

#include <QtGui/private/qtextengine_p.h>
#include <qpa/qplatformfontdatabase.h>

void beginLines(QTextLayout& layout, bool shaped)
{
    if (!shaped) {
        layout.beginLayout();
        return;
    }
    QTextEngine* engine = layout.engine();
    engine->clearLineData();
    engine->minWidth = 0;
    engine->maxWidth = 0;
    engine->layoutData->layoutState = QTextEngine::InLayout;
}

void nameFamilyAlso(const QString& installed, const QString& name)
{
    QPlatformFontDatabase::registerAliasToFontFamily(installed, name);
}
