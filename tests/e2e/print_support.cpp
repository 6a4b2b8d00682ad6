/*
 * Gives the print tests their common steps over a pseudo-terminal session: options that print into
 * a folder, the wait for a print's notice, the wait for the end, and the search for the file made.
 * The waits return an assertion result with the screen or the error output in it, so the calling
 * test decides whether to stop.
 */
#include "print_support.h"

#include <fstream>
#include <sstream>

namespace quellmark::e2e {

// A file that cannot be opened gives an empty string, not an error.
std::string contentsOf(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

::testing::AssertionResult printed(PtySession& session, int screen) {
  const std::string notice = "Printed screen " + std::to_string(screen) + " to ";
  if (session.waitForTextAt(kBottomRow, 0, notice)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no notice of print " << screen << "\n"
                                       << session.screenText() << session.errorOutput();
}

::testing::AssertionResult endsWithStatus(PtySession& session, int status) {
  const auto exit = session.waitForExit();
  if (!exit) return ::testing::AssertionFailure() << "still running\n" << session.screenText();
  if (exit->code == status) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "status " << exit->code << " signal " << exit->signal << "\n"
         << session.errorOutput();
}

::testing::AssertionResult printsOnceAndLeaves(PtySession& session) {
  session.send(kCtrlP);
  // Returns before Escape is sent, so the failure shows the screen the print left.
  if (auto notice = printed(session, 1); !notice) return notice;
  session.send("\x1b");
  return endsWithStatus(session, 0);
}

std::string printoutIn(const Folder& folder) {
  const auto names = folder.names();
  return names.size() == 1 ? folder.path() + "/" + names[0] : "";
}

Options printingInto(const Folder& folder) {
  Options options;
  options.arguments = {"--print-to", folder.path()};
  return options;
}

}  // namespace quellmark::e2e
