// Whether a helper's output is a whole PDF: its "%PDF-" header first and
// the "%%EOF" that ends its last section last, with at most one line end
// after it. Anything else, cut short, empty or not a PDF at all, is no
// printout.
#pragma once

#include <string_view>

namespace quellmark {

bool isWholePdf(std::string_view bytes);

}  // namespace quellmark
