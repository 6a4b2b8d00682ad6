// The places where the program waits for a key, and the keys that lead to
// each from the start, for tests that do something to it while it waits.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness/pty/pty_session.h"

namespace quellmark::e2e {

// The pseudo-terminal harness these tests drive the program with.
using namespace harness;

enum class Waiting {
  kOpeningScreen,  // "HIT ANY KEY"
  kMainMenu,
  kWorksheetForm,  // in the first field, part of it typed
  kNumberEntry,    // the quick calculation's first figure, part of it typed
  kHelpScreen,     // the general information
};

// Every place, for a table of cases.
const std::vector<Waiting>& everyWaitingPlace();
std::string nameOf(Waiting place);

// Types what leads from the start to the place and returns once the program
// waits there with its screen drawn and nothing more to send.
::testing::AssertionResult reach(PtySession& session, Waiting place);

// Types what leads from the place back to the main menu, and returns once
// it shows.
::testing::AssertionResult backToMainMenu(PtySession& session, Waiting place);

// Types what leads from the place to the program's own end, and checks that
// it ends with status 0 and nothing on standard error (where a sanitizer
// would report).
::testing::AssertionResult leaveFrom(PtySession& session, Waiting place);

}  // namespace quellmark::e2e
