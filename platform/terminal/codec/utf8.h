// UTF-8, the encoding of the terminals the glyphs are written to.
#pragma once

#include <string>

namespace quellmark::utf8 {

void append(std::string& out, char32_t character);

}  // namespace quellmark::utf8
