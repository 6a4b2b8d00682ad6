// What the printer's end-to-end tests share: the print key, a file's
// contents, and waits for a print's notice and for the end.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/folder/folder.h"
#include "harness/pty/pty_session.h"

namespace quellmark::e2e {

using namespace harness;

constexpr std::string_view kCtrlP = "\x10";
constexpr int kBottomRow = 24;

std::string contentsOf(const std::string& path);
std::string repeated(std::string_view text, int times);

// The notice of the print of this screen, on the bottom row.
::testing::AssertionResult printed(PtySession& session, int screen);
::testing::AssertionResult endsWithStatus(PtySession& session, int status);
// Prints the screen as the first print, then leaves the program, which ends well.
::testing::AssertionResult printsOnceAndLeaves(PtySession& session);

// The only file in the folder; empty when it holds none or more.
std::string printoutIn(const Folder& folder);

// The program's options for printing into the folder.
Options printingInto(const Folder& folder);

}  // namespace quellmark::e2e
