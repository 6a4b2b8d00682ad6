// Who the program is and which guidelines its figures follow, in the words
// of every output that names them: the version as the screens show it, and
// the one warning on the guidelines that --help and every printed sheet
// carry, so that the two can never tell different stories.
#pragma once

#include <string_view>

namespace quellmark {

inline constexpr std::string_view kProgramAndVersion = "QUELLMARK 3.20";

// The terminal window's title, where the program or its launcher can set
// one: the program, and the key that prints, which no working screen tells.
inline constexpr std::string_view kWindowTitle = "QUELLMARK 3.20 (Ctrl-P prints the screen)";
static_assert(kWindowTitle.starts_with(kProgramAndVersion));

// Two lines of at most 80 columns, parted by a line feed: each sheet's
// footer prints them as they are, and so does --help.
inline constexpr std::string_view kGuidelinesWarning =
    "Weekly support, Indiana child support guidelines of about 1989, not today's,\n"
    "not checked against the official text: check the current ones before filing.";

}  // namespace quellmark
