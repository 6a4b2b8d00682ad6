#include "terminal/linear/page_teller.h"

#include <utility>

#include "terminal/linear/told_page.h"

namespace quellmark::linear {

namespace {

constexpr const char* kRefused = "(refused)";
constexpr const char* kPrintHint = "(/print prints this page)";

std::string joined(const std::string& text, const std::string& words) {
  if (text.empty()) return words;
  return words.empty() ? text : text + " " + words;
}

// A field's label as the window shows it: the rows above the field that
// belong to it, then the field's own prompt.
std::string fieldLabel(const VideoPage& page, const Wait& wait) {
  std::string label;
  for (int row = wait.labelTop; row < wait.row; ++row) {
    label = joined(label, toldText(page, row, wait.labelLeft, wait.labelRight));
  }
  return joined(label, toldText(page, wait.row, wait.from, wait.cells));
}

bool toldBlank(const VideoPage& page, int row, int col) {
  return toldCharacter(page[static_cast<std::size_t>(row * kScreenCols + col)]) == U' ';
}

}  // namespace

std::string Prompt::line(bool withWords) const {
  return withWords ? joined(text, words) : text;
}

Prompt promptFor(const VideoPage& page, const HardwareCursor& cursor, const Wait& wait) {
  switch (wait.kind) {
    case Wait::Kind::kField: {
      const int end = wait.cells + wait.width;
      const std::string content = toldText(page, wait.row, wait.cells, end);
      return {wait.row, wait.from, end,
              joined(fieldLabel(page, wait),
                     "\"" + content + "\", up to " + std::to_string(wait.width) + " characters"),
              "(a line is the new text, an empty line keeps it, /clear empties it)"};
    }
    case Wait::Kind::kMenu: {
      const int end = wait.from + wait.width;
      return {wait.row, wait.from, end, toldText(page, wait.row, wait.from, end) + " (highlighted)",
              "(Enter chooses the highlighted item, or type an item's first character)"};
    }
    case Wait::Kind::kKey:
    case Wait::Kind::kLine:
      break;
  }
  const std::string words = wait.kind == Wait::Kind::kLine ? "(a figure, then Enter)" : "(any key)";
  if (!cursor.onScreen()) return {-1, 0, 0, {}, words};
  return {cursor.row, 0, kScreenCols, toldText(page, cursor.row, 0, kScreenCols), words};
}

void PageTeller::note(std::string event) {
  // A burst of the same event is told once.
  if (events_.empty() || events_.back() != event) events_.push_back(std::move(event));
}

void PageTeller::noteRefusal() {
  note(kRefused);
}

void PageTeller::explainRefusal(const std::string& reason) {
  // The question is asked again after its reason.
  forgetPrompt();
  std::string explained = "(refused: " + reason + ")";
  if (!events_.empty() && events_.back() == kRefused) {
    events_.back() = std::move(explained);
  } else {
    note(std::move(explained));
  }
}

std::vector<std::string> PageTeller::takeEvents() {
  return std::exchange(events_, {});
}

std::vector<std::string> PageTeller::changes(const VideoPage& page, bool whole,
                                             std::vector<Place>& places) {
  std::vector<std::string> lines = takeEvents();
  const std::optional<int> echoRow = std::exchange(echoRow_, std::nullopt);
  for (int row = 0; row < kScreenRows; ++row) {
    Changed changed = whole ? Changed{toldText(page, row, 0, kScreenCols), 0, kScreenCols}
                            : changedText(told_, page, row);
    if (changed.text.empty() || (!whole && row == echoRow)) continue;
    lines.push_back(std::move(changed.text));
    // Where its text stands: the cells a change blanked around it tell
    // nothing, so they decide neither a menu's items nor what a prompt tells.
    while (toldBlank(page, row, changed.from)) ++changed.from;
    while (toldBlank(page, row, changed.to - 1)) --changed.to;
    places.push_back({row, changed.from, changed.to});
  }
  told_ = page;
  return lines;
}

std::vector<std::string> PageTeller::atWait(const VideoPage& page, const HardwareCursor& cursor,
                                            const Wait& wait, bool whole) {
  std::vector<Place> places;
  std::vector<std::string> lines = changes(page, whole, places);
  const std::size_t events = lines.size() - places.size();
  const Prompt prompt = promptFor(page, cursor, wait);
  const bool words = whole || wordsKind_ != wait.kind || wordsPage_ != wait.page;
  wordsKind_ = wait.kind;
  wordsPage_ = wait.page;
  const std::string promptLine = prompt.line(words);
  const auto tellsOf = [&](const Place& place) {
    return place.row == prompt.row && place.from >= prompt.from && place.to <= prompt.to;
  };
  bool told = false;
  if (wait.kind == Wait::Kind::kMenu) {
    // A menu's items, the rows that start in the highlighted item's column,
    // are told on one line where they stand, the words after them.
    std::vector<std::string> menuLines(lines.begin(), lines.begin() + events);
    std::optional<std::size_t> items;
    std::size_t promptAt = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
      const bool highlighted = tellsOf(places[i]);
      const std::string& line = highlighted ? prompt.text : lines[events + i];
      if (places[i].from != wait.from) {
        menuLines.push_back(line);
      } else if (items) {
        menuLines[*items] += "; " + line;
      } else {
        items = menuLines.size();
        menuLines.push_back(line);
      }
      if (highlighted) {
        told = true;
        promptAt = places[i].from == wait.from ? *items : menuLines.size() - 1;
      }
    }
    if (told && words) menuLines[promptAt] += " " + prompt.words;
    lines = std::move(menuLines);
  } else if (!places.empty() && tellsOf(places.back())) {
    // Where what changed last is part of what the prompt tells, the prompt
    // tells it: not twice in a row.
    lines.pop_back();
  }
  const bool hint = notes_.speaksOfPrinting;
  if (hint && (whole || !hintTold_)) lines.emplace_back(kPrintHint);
  hintTold_ = hint;
  // Every line typed is answered: where it changed nothing that is told,
  // the prompt is told again.
  const std::string wholePrompt = prompt.line(true);
  if (!told && (whole || !places.empty() || wholePrompt != toldPrompt_ || lines.empty())) {
    lines.push_back(promptLine);
  }
  toldPrompt_ = wholePrompt;
  return lines;
}

std::vector<std::string> PageTeller::atEnd(const VideoPage& page) {
  std::vector<Place> places;
  return changes(page, false, places);
}

}  // namespace quellmark::linear
