// The one search of the PATH for a program to run, for everything the
// program starts by name. Only absolute folders are searched: an empty
// entry or "." never means the current folder, as POSIX would have it, for
// a program that hands a file of names and incomes to the command it finds.
// What is found is run by that absolute path, never searched for again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quellmark {

// The absolute path of the executable file of this name in the folders of
// `path`, the first that holds one; none for a name with a slash in it.
// Without a PATH (nullptr), the system's default one.
std::optional<std::string> programIn(std::string_view name, const char* path);

// The same in the environment's PATH.
std::optional<std::string> programOnPath(std::string_view name);

}  // namespace quellmark
