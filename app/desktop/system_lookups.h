// What the desktop launcher asks of the system: the user's home and
// folders.
#pragma once

#include <optional>
#include <string>

#include "app/desktop/documents_folder.h"

namespace quellmark::desktop {

// $HOME where it is an absolute path, else the password database's.
std::string homeFolder();

// The lookups of the running system: user-dirs.dirs in $XDG_CONFIG_HOME
// (where absolute) or ~/.config.
FolderLookups systemLookups(const std::string& home);

}  // namespace quellmark::desktop
