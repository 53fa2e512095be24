// Case, group and declension: the screens of its topics.
#pragma once

#include "page.h"

namespace declension {

// Cases.
page::ScreenDefinition vidminku();
page::ScreenDefinition vidminku_vpr();

// Groups.
page::ScreenDefinition grupa();
page::ScreenDefinition g_vpr();

// Declensions.
page::ScreenDefinition vidmina();
page::ScreenDefinition vidmina_vpr();

// The first and the second declension.
page::ScreenDefinition I_v();
page::ScreenDefinition I_v_vpr();
page::ScreenDefinition II_v();
page::ScreenDefinition II_v_vpr();

// The third and the fourth declension.
page::ScreenDefinition III_v();
page::ScreenDefinition III_v_vpr();
page::ScreenDefinition IV_v();
page::ScreenDefinition IV_v_vpr();

} // namespace declension
