#include "app/desktop/documents_folder.h"

#include "system/file_system.h"

namespace quellmark::desktop {

namespace {

constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view kHome = "$HOME";
// What a backslash escapes between double quotes, as the shell reads them;
// before anything else it stands for itself.
constexpr std::string_view kEscaped = "\"\\$`";

// The value between the double quotes, unescaped; none when the quotes do
// not close it, or something other than blanks and a comment follows.
std::optional<std::string> quotedValue(std::string_view text) {
  if (!text.starts_with('"')) return std::nullopt;
  std::string value;
  for (std::size_t at = 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\\' && at + 1 < text.size() &&
        kEscaped.find(text[at + 1]) != std::string_view::npos) {
      value += text[++at];
    } else if (c == '"') {
      const std::string_view rest = text.substr(at + 1);
      const std::size_t end = rest.find_first_not_of(" \t");
      if (end != std::string_view::npos && rest[end] != '#') return std::nullopt;
      return value;
    } else {
      value += c;
    }
  }
  return std::nullopt;
}

// A path beneath the home: "/..." or "/home/clerk/..." under a home of "/"
// or "/home/clerk/".
std::string beneathHome(const std::string& home, std::string_view rest) {
  const std::string own = withoutTrailingSlashes(home);
  return (own == "/" ? "" : own) + std::string(rest);
}

}  // namespace

std::optional<std::string> documentsInUserDirs(std::string_view text, const std::string& home) {
  std::optional<std::string> found;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (!line.starts_with(kKey)) continue;
    const auto value = quotedValue(line.substr(kKey.size()));
    if (!value) continue;
    // $HOME, alone or before a slash; anything else must be absolute.
    if (value->starts_with(kHome) &&
        (value->size() == kHome.size() || (*value)[kHome.size()] == '/')) {
      found = value->size() == kHome.size() ? withoutTrailingSlashes(home)
                                            : beneathHome(home, value->substr(kHome.size()));
    } else if (value->starts_with('/')) {
      found = *value;
    }
  }
  return found;
}

std::string documentsFolder(const std::string& home, const FolderLookups& lookups) {
  const std::string ownHome = withoutTrailingSlashes(home);
  std::optional<std::string> named;
  if (const auto text = lookups.userDirsFile()) named = documentsInUserDirs(*text, ownHome);
  if (named) named = withoutTrailingSlashes(*named);
  // The home folder is what xdg-user-dirs writes for a folder turned off.
  if (named && *named != ownHome && lookups.isFolder(*named)) return *named;
  const std::string documents = beneathHome(ownHome, "/Documents");
  if (lookups.isFolder(documents)) return documents;
  return ownHome;
}

}  // namespace quellmark::desktop
