// The user's documents folder, where printouts made from the desktop go.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quellmark::desktop {

// XDG_DOCUMENTS_DIR from the text of a user-dirs.dirs file, read as
// xdg-user-dirs writes it (XDG_DOCUMENTS_DIR="$HOME/Documents" or an
// absolute path, backslash escaping the next character), never run as the
// shell would: the last such line holds; none when it is not there or not
// in that form.
std::optional<std::string> documentsInUserDirs(std::string_view text, const std::string& home);

// What the choice looks at, to be given by the system or by a test.
struct FolderLookups {
  // What `xdg-user-dir DOCUMENTS` printed; none when it is not installed.
  std::function<std::optional<std::string>()> xdgUserDir;
  // The text of user-dirs.dirs; none when there is none.
  std::function<std::optional<std::string>()> userDirsFile;
  std::function<bool(const std::string&)> isFolder;
};

// xdg-user-dir's answer, or where it is missing user-dirs.dirs, when that
// names an existing folder other than home by its absolute path; else
// ~/Documents where it exists; else the home folder.
std::string documentsFolder(const std::string& home, const FolderLookups& lookups);

}  // namespace quellmark::desktop
