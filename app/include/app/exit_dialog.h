#pragma once

namespace quellmark::m6 {

// Asks whether to go back to the main menu; N ends the program, any other
// key returns for the next pass of the main loop.
void exitDialog();

}  // namespace quellmark::m6
