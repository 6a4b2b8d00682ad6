// The program itself, the module M6: the main loop, its menu and the exit
// dialog.
#pragma once

#include <array>

#include "window/popup.h"

namespace quellmark::m6 {

// Runs the main loop until the user leaves; ends through exitProgram.
[[noreturn]] void main();

// The menu records whose state outlives a pass of the main loop, for the
// machine to put back at power-on.
std::array<MenuRecord, 2> menuRecords();

}  // namespace quellmark::m6
