// The launcher's path as a terminal that reads its command as text can
// take it. sakura hands its one string to GLib, which refuses bytes that
// are not text in the locale: under C every path that is not ASCII, under
// UTF-8 every one that is not UTF-8, and the window never opens. Such a
// path is given through a symbolic link with an ASCII name instead, in a
// folder of the user's session that only the user can write.
#pragma once

#include <optional>
#include <string>

namespace quellmark::desktop {

struct AsciiPath {
  std::optional<std::string> path;  // none: whyNot says why
  std::string whyNot;
};

// The path itself where it is ASCII; else a link to it, made or made anew,
// in `runtimeFolder`/quellmark: the session's runtime folder
// ($XDG_RUNTIME_DIR), which must be an absolute ASCII path.
AsciiPath asciiPathTo(const std::string& path, const std::string& runtimeFolder);

}  // namespace quellmark::desktop
