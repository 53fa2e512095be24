// The textbook as a whole: its 45 screens and the application they run in.
#pragma once

#include "registry.h"

class QApplication;

// Every screen name, with the definitions of the screens that are built.
Catalogue textbookCatalogue();

// Fonts, style and the rule that the program ends with its last visible screen.
void prepareApplication(QApplication& app);

// Starts the textbook: the title screen is shown, alone, and the application
// quits once no screen is visible any more.
void startTextbook(QApplication& app, ScreenRegistry& registry);
