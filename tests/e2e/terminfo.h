// What the terminfo database says of a terminal type, for tests that type
// the keys a terminal of that type sends.
#pragma once

#include <optional>
#include <string>

namespace quellmark::e2e {

// A string capability, e.g. "khome"; nothing where the type has none.
std::optional<std::string> terminfoString(const std::string& term, const char* capability);

}  // namespace quellmark::e2e
