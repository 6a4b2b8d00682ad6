// Questions put to the file system about a path.
#pragma once

#include <optional>
#include <string>

namespace quellmark {

// Whether the path names a folder, through any links.
bool isFolder(const std::string& path);

// The absolute path with every link, "." and ".." resolved, of something
// that exists; none, with errno saying why, when it cannot be resolved.
std::optional<std::string> realPath(const std::string& path);

// The path without the slashes it may end in, but the root's own: "/home/"
// and "/home" name one folder.
std::string withoutTrailingSlashes(std::string path);

}  // namespace quellmark
