/*
 * Compares the session's present terminal state with its starting modes and with fixed defaults;
 * the checks are EXPECTs, so one call reports each difference it finds.
 */
#include "given_back.h"

#include <gtest/gtest.h>

namespace quellmark::e2e {

namespace {
constexpr int kBlockCursor = 1;
}  // namespace

void expectTerminalGivenBack(const PtySession& session) {
  EXPECT_TRUE(sameModes(session.modesNow(), session.modesAtStart()));
  EXPECT_FALSE(session.alternateScreen());
  EXPECT_TRUE(session.cursor().visible);
  EXPECT_EQ(session.cursor().shape, kBlockCursor);
  const CellLook pen = session.pen();
  EXPECT_EQ(pen.foreground, kDefaultColour);
  EXPECT_EQ(pen.background, kDefaultColour);
  EXPECT_FALSE(pen.bold || pen.reverse || pen.blink);
}

}  // namespace quellmark::e2e
