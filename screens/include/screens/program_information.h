// Main-menu choice 3: the program information menu and its help screens.
#pragma once

#include "window/window.h"

namespace quellmark::m6 {

// Closes the opening screen's notice and title windows, then offers the help
// screens until the user asks for the main menu (the function returns, with
// the window layer still running) or presses Escape (the program ends).
void programInformation(WINDOWPTR w1, WINDOWPTR w2);

}  // namespace quellmark::m6
