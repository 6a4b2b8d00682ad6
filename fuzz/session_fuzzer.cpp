// Whole sessions of the program under any keys, through every screen: it
// ends only as the user can end it, with status 0, or waits for more keys;
// the sanitizers and the library's assertions watch every access on the way,
// the schedule's included.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_keys.h"
#include "harness/session/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quellmark::harness::Session session;
  for (quellmark::KeyCode key : quellmark::fuzz::keysFrom({data, size})) {
    session.keys().press(key);
  }
  const quellmark::harness::Outcome outcome = session.runProgram();
  if (!outcome.waiting() && (outcome.status != 0 || !outcome.message.empty())) {
    std::fprintf(stderr, "ended with status %d: %s\n", *outcome.status, outcome.message.c_str());
    std::abort();
  }
  return 0;
}
