/*
 * Lists the textbook's screens by name, pairs each with the function that defines it, and ties the
 * program's life to the screens on view. The main program first prepares the application, then
 * builds a ScreenRegistry from the catalogue, and last starts the textbook, which shows the title
 * screen before the event loop runs. Screens are known by plain strings throughout, so the
 * spelling of a name has to agree wherever it is used.
 */
#include "textbook.h"

#include "look.h"
#include "screens/screens.h"

#include "categories/categories.h"
#include "declension/declension.h"
#include "formation_spelling/formation_spelling.h"

#include <QApplication>

// Five screens get name and definition in one call; the other 40 are named in three lists (12 + 10
// + 18) and paired further down (12 + 14 + 14), which makes 45. A new page on that second path
// needs both entries. A misspelt name still compiles, because names are only strings.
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
    c.define("im", &categories::im);
    // The exercises of cast_im are defined here, although the page itself comes from way_in.
    c.define("cast_im_vpr", &categories::cast_im_vpr);
    c.define("ist", &categories::ist);
    c.define("ist_vpr", &categories::ist_vpr);
    c.define("vlasn_n", &categories::vlasn_n);
    c.define("vlasn_n_vpr", &categories::vlasn_n_vpr);
    c.define("rid_im", &categories::rid_im);
    c.define("rid_im_vpr", &categories::rid_im_vpr);
    c.define("im_chus", &categories::im_chus);
    c.define("im_odn", &categories::im_odn);
    c.define("im_mnog", &categories::im_mnog);
    c.define("im_chus_vpr", &categories::im_chus_vpr);
    // Case, group and declension.
    c.define("vidminku", &declension::vidminku);
    c.define("vidminku_vpr", &declension::vidminku_vpr);
    c.define("grupa", &declension::grupa);
    // Not to be confused with g2_vpr, which comes from formation_spelling.
    c.define("g_vpr", &declension::g_vpr);
    c.define("vidmina", &declension::vidmina);
    c.define("vidmina_vpr", &declension::vidmina_vpr);
    c.define("I_v", &declension::I_v);
    c.define("I_v_vpr", &declension::I_v_vpr);
    c.define("II_v", &declension::II_v);
    c.define("II_v_vpr", &declension::II_v_vpr);
    c.define("III_v", &declension::III_v);
    c.define("III_v_vpr", &declension::III_v_vpr);
    c.define("IV_v", &declension::IV_v);
    c.define("IV_v_vpr", &declension::IV_v_vpr);
    // Word formation, syntax, spelling and parsing.
    c.define("s_r_sm", &formation_spelling::s_r_sm);
    c.define("s_r_sm_vpr", &formation_spelling::s_r_sm_vpr);
    c.define("sp_tv", &formation_spelling::sp_tv);
    c.define("sp_tv_vpr", &formation_spelling::sp_tv_vpr);
    c.define("prav", &formation_spelling::prav);
    c.define("suf", &formation_spelling::suf);
    c.define("suf_vpr", &formation_spelling::suf_vpr);
    c.define("morf", &formation_spelling::morf);
    c.define("ski", &formation_spelling::ski);
    c.define("s2", &formation_spelling::s2);
    c.define("g", &formation_spelling::g);
    c.define("g2_vpr", &formation_spelling::g2_vpr);
    c.define("ne", &formation_spelling::ne);
    c.define("ne_vpr", &formation_spelling::ne_vpr);
    return c;
}

void startTextbook(QApplication& app, ScreenRegistry& registry)
{
    // Connected before the first show, so no signal is missed. Queued, because quit() does nothing
    // before exec() has started; a queued call waits for the event loop and also lets the code
    // that hid the screen finish first.
    QObject::connect(&registry, &ScreenRegistry::noScreenVisible, &app, &QApplication::quit, Qt::QueuedConnection);
    registry.show(QStringLiteral("dovidnuk"));
}

void prepareApplication(QApplication& app)
{
    installFontSubstitutes();
    // Set while no widget exists yet, so screens are built in this style and need no restyling.
    app.setStyle(textbookStyle());
    // Hiding the last visible screen ends the program as closing it does;
    // the registry tells which, so Qt's own rule stays out of the way.
    app.setQuitOnLastWindowClosed(false);
}
