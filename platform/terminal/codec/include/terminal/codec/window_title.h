// The window's title, set only where the terminal itself gives its own one
// back: xterm's entries push the title stack as they enter their screen
// (CSI 22 ; 0 t) and pop it as they leave (CSI 23 ; 0 t), so every way out,
// a crash's included, ends with the terminal's title again, and the
// program never reads the title back.
#pragma once

#include <string>
#include <string_view>

namespace quellmark {

// True where enter pushes and leave pops a stack that holds the window's
// title (selector 0, both titles, or 2, the window's).
bool titleStackKept(std::string_view enter, std::string_view leave);

// What a terminal is told to set its title to: the text between its own
// strings for going to and from the title (terminfo's tsl and fsl), with
// any control character left out.
std::string titleSetting(std::string_view toTitle, std::string_view title,
                         std::string_view fromTitle);

}  // namespace quellmark
