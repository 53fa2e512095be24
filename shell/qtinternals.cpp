// The program's one reach below Qt's public API (Qt's private headers, from
// qt6-base-private-dev, which carry no promise from one Qt release to the
// next). Each of the two stays because no public call reaches what it buys,
// measured with ormelka-bench and with callgrind's instruction counts over
// every screen (a screen from its definition to the end of its first paint,
// against plain Qt showing a flat copy of its widgets):
//
// - Breaking a shaped text into lines again. QTextLayout::beginLayout() lets
//   go of the glyphs and shapes the text anew, and a label is measured at
//   several widths while its screen is laid out (the width it would take,
//   its least, the one it is given). The labels' plain texts that wrap and
//   their rich texts of one paragraph are shaped once and only broken into
//   lines at each width (textmeasure.h). Shaped anew at every width
//   FIGURES_RESHAPE
//
// - A family answering to another name. The screens name two families that
//   Debian does not have ("MS Sans Serif", "Monotype Corsiva"); the installed
//   stand-in is registered under each name, so that the font database finds
//   it at once. Through QFont::insertSubstitutions, the only public way, a
//   family that is not installed is first looked for among the fallbacks of
//   every installed font, which fontconfig sorts anew for every style of the
//   family: FIGURES_ALIAS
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
