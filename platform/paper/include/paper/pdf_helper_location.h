// Where this build of the program runs its PDF helper from: one absolute
// path fixed when it was built, the build folder's helper for the program
// in the build folder and the installed one for the program that is
// installed. Nothing else is ever looked for, beside the program or in the
// current folder.
#pragma once

namespace quellmark {

// A C string, kept whole in the program file, so that a search of a
// package for the build machine's paths finds it.
const char* pdfHelperLocation();

}  // namespace quellmark
