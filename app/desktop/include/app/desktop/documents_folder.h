// The user's documents folder, where printouts made from the desktop go.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quellmark::desktop {

// XDG_DOCUMENTS_DIR from the text of a user-dirs.dirs file, read as the
// XDG user directories allow it ("$HOME/..." or an absolute path between
// double quotes, a backslash escaping ", \\, $ and `), never run as the
// shell would, so that every blank of a name stays: the last such line
// holds; none when it is not there or not in that form.
std::optional<std::string> documentsInUserDirs(std::string_view text, const std::string& home);

// What the choice looks at, to be given by the system or by a test.
struct FolderLookups {
  // The text of user-dirs.dirs; none when there is none.
  std::function<std::optional<std::string>()> userDirsFile;
  std::function<bool(const std::string&)> isFolder;
};

// The folder user-dirs.dirs names, where it exists and is not the home
// folder; else ~/Documents where it exists; else the home folder. A home
// given with a slash at its end is the same home.
std::string documentsFolder(const std::string& home, const FolderLookups& lookups);

}  // namespace quellmark::desktop
