#include "terminal/linear/page_teller.h"

#include <utility>

#include "terminal/linear/told_page.h"

namespace quellmark::linear {

namespace {

constexpr const char* kRefused = "(refused)";
constexpr const char* kPrintHint = "(/print prints this page)";

std::string joined(const std::string& text, const std::string& words) {
  return text.empty() ? words : text + " " + words;
}

std::string fieldWords(const std::string& content, int width) {
  const std::string room = "up to " + std::to_string(width) + " characters, then Enter)";
  return content.empty() ? "(empty; " + room : content + " (" + room;
}

}  // namespace

Prompt promptFor(const VideoPage& page, const HardwareCursor& cursor, const Wait& wait) {
  switch (wait.kind) {
    case Wait::Kind::kField: {
      const int end = wait.cells + wait.width;
      const std::string prompt = toldText(page, wait.row, wait.from, wait.cells);
      const std::string content = toldText(page, wait.row, wait.cells, end);
      return {wait.row, wait.from, end, joined(prompt, fieldWords(content, wait.width))};
    }
    case Wait::Kind::kMenu: {
      const int end = wait.from + wait.width;
      return {wait.row, wait.from, end,
              joined(toldText(page, wait.row, wait.from, end),
                     "(highlighted; /up, /down or a first character, then Enter)")};
    }
    case Wait::Kind::kKey:
    case Wait::Kind::kLine:
      break;
  }
  const std::string words = wait.kind == Wait::Kind::kLine ? "(a figure, then Enter)" : "(any key)";
  if (!cursor.onScreen()) return {-1, 0, 0, words};
  return {cursor.row, 0, kScreenCols, joined(toldText(page, cursor.row, 0, kScreenCols), words)};
}

void PageTeller::note(std::string event) {
  // A burst of the same event is told once.
  if (events_.empty() || events_.back() != event) events_.push_back(std::move(event));
}

void PageTeller::noteRefusal() {
  note(kRefused);
}

std::vector<std::string> PageTeller::changes(const VideoPage& page, bool whole,
                                             std::vector<Place>& places) {
  std::vector<std::string> lines = std::exchange(events_, {});
  for (int row = 0; row < kScreenRows; ++row) {
    Changed changed = whole ? Changed{toldText(page, row, 0, kScreenCols), 0, kScreenCols}
                            : changedText(told_, page, row);
    if (changed.text.empty()) continue;
    lines.push_back(std::move(changed.text));
    places.push_back({row, changed.from, changed.to});
  }
  told_ = page;
  return lines;
}

std::vector<std::string> PageTeller::atWait(const VideoPage& page, const HardwareCursor& cursor,
                                            const Wait& wait, bool whole) {
  std::vector<Place> places;
  std::vector<std::string> lines = changes(page, whole, places);
  const Prompt prompt = promptFor(page, cursor, wait);
  // Where what changed last is part of what the prompt tells, the prompt
  // tells it: not twice in a row.
  const bool promptTellsLast = !places.empty() && places.back().row == prompt.row &&
                               places.back().from >= prompt.from && places.back().to <= prompt.to;
  if (promptTellsLast) lines.pop_back();
  const bool hint = notes_.speaksOfPrinting;
  if (hint && (whole || !hintTold_)) lines.emplace_back(kPrintHint);
  hintTold_ = hint;
  // Every line typed is answered: where it changed nothing that is told,
  // the prompt is told again.
  if (whole || !places.empty() || prompt.line != toldPrompt_ || lines.empty()) {
    lines.push_back(prompt.line);
  }
  toldPrompt_ = prompt.line;
  return lines;
}

std::vector<std::string> PageTeller::atEnd(const VideoPage& page) {
  std::vector<Place> places;
  return changes(page, false, places);
}

}  // namespace quellmark::linear
