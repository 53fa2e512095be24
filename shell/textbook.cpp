#include "textbook.h"

#include "look.h"
#include "screens/screens.h"

#include "categories/categories.h"
#include "declension/declension.h"
#include "formation_spelling/formation_spelling.h"

#include <QApplication>

Catalogue textbookCatalogue()
{
    Catalogue c;
    // The way in.
    c.add("dovidnuk", &way_in::dovidnuk);
    c.add("zmist", &way_in::zmist);
    c.add("cast_im", &way_in::cast_im);
    c.add("avt", &way_in::avt);
    c.add("lit", &way_in::lit);
    // Topic pages.
    for (const char* name : {"im", "ist", "vlasn_n", "rid_im", "im_chus", "vidminku", "grupa", "vidmina", "sp_tv",
                             "s_r_sm", "prav", "morf"})
        c.add(name);
    // Sub-pages.
    for (const char* name : {"im_odn", "im_mnog", "I_v", "II_v", "III_v", "IV_v", "suf", "ski", "ne", "g"})
        c.add(name);
    // Exercise pages.
    for (const char* name : {"cast_im_vpr", "ist_vpr", "vlasn_n_vpr", "rid_im_vpr", "im_chus_vpr", "vidminku_vpr",
                             "g_vpr", "vidmina_vpr", "I_v_vpr", "II_v_vpr", "III_v_vpr", "IV_v_vpr", "sp_tv_vpr",
                             "s_r_sm_vpr", "suf_vpr", "s2", "ne_vpr", "g2_vpr"})
        c.add(name);

    // Noun and its categories.
    c.define("rid_im", &categories::rid_im);
    c.define("rid_im_vpr", &categories::rid_im_vpr);
    // Case, group and declension.
    c.define("grupa", &declension::grupa);
    c.define("g_vpr", &declension::g_vpr);
    // Word formation, syntax, spelling and parsing.
    c.define("prav", &formation_spelling::prav);
    c.define("suf", &formation_spelling::suf);
    c.define("suf_vpr", &formation_spelling::suf_vpr);
    return c;
}

// After this call, closing the last window no longer ends the program by itself; that needs the
// connection made in startTextbook.
void prepareApplication(QApplication& app)
{
    installFontSubstitutes();
    app.setStyle(textbookStyle());
    // Hiding the last visible screen ends the program as closing it does;
    // the registry tells which, so Qt's own rule stays out of the way.
    app.setQuitOnLastWindowClosed(false);
}
