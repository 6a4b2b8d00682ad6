/*
 * Drives the program by typing keys and waiting for known text at fixed screen positions. walk()
 * goes from the opening screen to a chosen place, backToMainMenu() returns from there, and
 * leaveFrom() adds the Escape that ends the program and checks how it ended. The way back depends
 * on what walk() left half typed, so the two must be changed together. Each step waits for its
 * text before the next keys go out, and a failure carries the screen as it stood.
 */
#include "waiting_places.h"

namespace quellmark::e2e {

namespace {

::testing::AssertionResult shows(PtySession& session, int row, int col, std::string_view text) {
  if (session.waitForTextAt(row, col, text)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << text << "\" at " << row << "," << col << "\n"
                                       << session.screenText();
}

::testing::AssertionResult walk(PtySession& session, Waiting place) {
  // The session must be at its start or still on the opening screen; from anywhere else this first
  // wait fails.
  auto result = shows(session, 22, 33, " HIT ANY KEY");
  if (!result || place == Waiting::kOpeningScreen) return result;
  session.send("x");
  result = shows(session, 10, 27, "1 Quick Calculation Screen");
  if (!result) return result;
  switch (place) {
    case Waiting::kOpeningScreen:
    case Waiting::kMainMenu:
      return result;
    case Waiting::kWorksheetForm:
      session.send("2\r");
      result = shows(session, 6, 17, "filed: ");
      if (!result) return result;
      session.send("MARION");
      // The typed name begins right after the prompt: column 17 plus the 7 characters of "filed: "
      // is 24.
      return shows(session, 6, 24, "MARION");
    case Waiting::kNumberEntry:
      // Enter alone takes the first item, which is highlighted when the menu opens.
      session.send("\r");
      result = shows(session, 2, 45, "$ ");
      if (!result) return result;
      session.send("60");
      return shows(session, 2, 47, "60");
    case Waiting::kHelpScreen:
      session.send("3\r");
      result = shows(session, 10, 25, "1 General Operation Information ");
      if (!result) return result;
      session.send("\r");
      return shows(session, 22, 28, "HIT A KEY TO CONTINUE");
  }
  // Reached only by a value outside the enumeration, as each case above returns.
  return ::testing::AssertionFailure() << "no such place";
}

}  // namespace

::testing::AssertionResult backToMainMenu(PtySession& session, Waiting place) {
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  // Every place but the main menu itself ends on the opening screen, so those cases break to the
  // shared last steps below.
  switch (place) {
    case Waiting::kMainMenu:
      return result;
    case Waiting::kOpeningScreen:
      break;
    case Waiting::kWorksheetForm:
      session.send("\x1b");  // the caption of what was typed
      result = shows(session, 2, 0, "COUNTY OF");
      if (!result) return result;
      session.send("x");
      break;
    case Waiting::kNumberEntry:
      // The first 0 joins the 60 that walk() left in the field, making 600. The remaining keys
      // answer the later questions, and the amount waited for belongs to exactly these figures.
      session.send("0\r20 10 400 10 0\r2\r0\r");
      result = shows(session, 21, 62, " $ 221.00");
      if (!result) return result;
      session.send("x");
      result = shows(session, 15, 20, "DO YOU WANT TO RETURN TO THE MAIN MENU?");
      if (!result) return result;
      session.send("y");
      break;
    case Waiting::kHelpScreen:
      session.send("x");
      result = shows(session, 16, 25, "4 Exit to Main Menu");
      if (!result) return result;
      session.send("4\r");
      break;
  }
  result = shows(session, 22, 33, " HIT ANY KEY");
  if (!result) return result;
  session.send("x");
  return shows(session, 10, 27, "1 Quick Calculation Screen");
}

const std::vector<Waiting>& everyWaitingPlace() {
  // Built on the first call and kept until the program ends, so the reference stays valid. A new
  // place has to be added here by hand, or the tests over every place pass it by.
  static const std::vector<Waiting> places{Waiting::kOpeningScreen, Waiting::kMainMenu,
                                           Waiting::kWorksheetForm, Waiting::kNumberEntry,
                                           Waiting::kHelpScreen};
  return places;
}

// These become parts of gtest names, so they must be unique and without spaces or punctuation.
std::string nameOf(Waiting place) {
  switch (place) {
    case Waiting::kOpeningScreen:
      return "OpeningScreen";
    case Waiting::kMainMenu:
      return "MainMenu";
    case Waiting::kWorksheetForm:
      return "WorksheetForm";
    case Waiting::kNumberEntry:
      return "NumberEntry";
    case Waiting::kHelpScreen:
      return "HelpScreen";
  }
  return "?";
}

::testing::AssertionResult reach(PtySession& session, Waiting place) {
  auto result = walk(session, place);
  // Whatever the last key brought is drawn: the program waits.
  if (result) session.settle(50ms);
  return result;
}

::testing::AssertionResult leaveFrom(PtySession& session, Waiting place) {
  auto result = backToMainMenu(session, place);
  if (!result) return result;
  // On the main menu Escape ends the program.
  session.send("\x1b");
  const auto exit = session.waitForExit();
  if (!exit) return ::testing::AssertionFailure() << "still running\n" << session.screenText();
  if (exit->code != 0 || exit->signal != 0 || !session.errorOutput().empty()) {
    return ::testing::AssertionFailure()
           << "status " << exit->code << " signal " << exit->signal << "\n"
           << session.errorOutput();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace quellmark::e2e
