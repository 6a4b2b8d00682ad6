/*
 * Judges the bytes by their two ends alone.
 */
#include "paper/whole_pdf.h"

namespace quellmark {

bool isWholePdf(std::string_view bytes) {
  if (!bytes.starts_with("%PDF-")) return false;
  // The pair is tried first, or "\r\n" would keep its "\r".
  for (const std::string_view end : {"\r\n", "\n", "\r"}) {
    if (bytes.ends_with(end)) {
      bytes.remove_suffix(end.size());
      break;
    }
  }
  return bytes.ends_with("%%EOF");
}

}  // namespace quellmark
