// A print's notice made to fit the bottom row of the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "terminal/interface/screen.h"

namespace quellmark {

// The words before a path, the path, and the words after it, within
// `columns` characters: the path loses its middle first (to "..."), so that
// the words around it stay whole and both ends of the path stay readable,
// the file's name whole where it fits.
// Characters are cut whole; a byte of no character counts as one. Where the
// words alone leave no room for a shortened path, the notice is as given.
std::string fittedNotice(std::string_view before, std::string_view path, std::string_view after,
                         std::size_t columns = kScreenCols);

}  // namespace quellmark
