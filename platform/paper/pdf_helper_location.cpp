/*
 * Gives the helper's location as fixed when the program is built.
 */
#include "paper/pdf_helper_location.h"

namespace quellmark {

const char* pdfHelperLocation() {
  return QUELLMARK_PDF_HELPER;
}

}  // namespace quellmark
