// A path as a notice names it: beneath the home folder, "~" stands for the
// home, as the shell and the file manager write it.
#pragma once

#include <string>

namespace quellmark {

// The path with "~" for the home folder where it lies beneath it; else as
// it is. A home that is empty, not absolute, or the root stands for
// nothing. The home counts as written and as its real path, since the
// printout's folder is a real path.
std::string homeShortened(const std::string& path, const std::string& home);

}  // namespace quellmark
