// The program itself: the main loop, its menu and the exit dialog.
#pragma once

namespace quellmark::m6 {

// Runs the main loop until the user leaves; ends through exitProgram.
[[noreturn]] void main();

}  // namespace quellmark::m6
