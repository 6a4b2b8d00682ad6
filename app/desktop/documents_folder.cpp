#include "app/desktop/documents_folder.h"

namespace quellmark::desktop {

namespace {

constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view kHome = "$HOME";

// The value between the double quotes, unescaped; none when the quotes do
// not close it, or something other than blanks and a comment follows.
std::optional<std::string> quotedValue(std::string_view text) {
  if (!text.starts_with('"')) return std::nullopt;
  std::string value;
  for (std::size_t at = 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\\' && at + 1 < text.size()) {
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
      found = home + value->substr(kHome.size());
    } else if (value->starts_with('/')) {
      found = *value;
    }
  }
  return found;
}

std::string documentsFolder(const std::string& home, const FolderLookups& lookups) {
  std::optional<std::string> named = lookups.xdgUserDir();
  if (!named) {
    if (const auto text = lookups.userDirsFile()) named = documentsInUserDirs(*text, home);
  }
  while (named && named->size() > 1 && named->ends_with('/')) named->pop_back();
  // The home folder is xdg-user-dir's answer for a folder never set, and
  // what xdg-user-dirs writes for one turned off.
  if (named && named->starts_with('/') && *named != home && lookups.isFolder(*named)) {
    return *named;
  }
  const std::string documents = home + "/Documents";
  if (lookups.isFolder(documents)) return documents;
  return home;
}

}  // namespace quellmark::desktop
