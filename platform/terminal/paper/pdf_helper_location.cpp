/*
 * Returns the helper's path, a macro fixed when the program is compiled.
 */
#include "pdf_helper_location.h"

namespace quellmark {

std::string pdfHelperLocation() {
  return QUELLMARK_PDF_HELPER;
}

}  // namespace quellmark
