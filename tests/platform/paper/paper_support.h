// What the paper's tests share: a file's bytes and a screen that says a
// line.
#pragma once

#include <string>

#include "terminal/interface/screen.h"

namespace quellmark::paper_test {

std::string contentsOf(const std::string& path);

// A blank screen with the text at the start of its top row.
VideoPage pageSaying(const std::string& text);

}  // namespace quellmark::paper_test
