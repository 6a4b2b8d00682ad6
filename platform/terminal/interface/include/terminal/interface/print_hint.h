// Whether the page shown speaks of printing, so that a presenter can say
// which key prints. Interim: read from the page's own text, until the PC is
// told so by the screens themselves.
#pragma once

#include "screen.h"

namespace quellmark {

// True while a row of the page names the PC's print-screen command
// ("DOS <shift><print" at any column), as the help screens on the quick
// calculation and on the court worksheet do.
bool pageSpeaksOfPrinting(const VideoPage& page);

}  // namespace quellmark
