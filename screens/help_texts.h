// The texts of the three help screens of the program information menu.
#pragma once

#include "help_screen.h"

namespace quellmark::m6 {

// Help screen 1 (general information), 2 (quick calculation screen) or 3
// (court worksheet).
HelpScreen helpScreen(int number);

}  // namespace quellmark::m6
