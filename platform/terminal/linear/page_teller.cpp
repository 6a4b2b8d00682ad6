#include "page_teller.h"

#include <utility>

#include "print_hint.h"
#include "told_page.h"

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
      const std::string prompt = toldText(page, wait.row, wait.from, wait.cells);
      const std::string content = toldText(page, wait.row, wait.cells, wait.cells + wait.width);
      return {wait.row, joined(prompt, fieldWords(content, wait.width))};
    }
    case Wait::Kind::kMenu:
      return {wait.row, joined(toldText(page, wait.row, wait.from, wait.from + wait.width),
                               "(highlighted; /up, /down or a first character, then Enter)")};
    case Wait::Kind::kKey:
    case Wait::Kind::kLine:
      break;
  }
  const std::string words = wait.kind == Wait::Kind::kLine ? "(a figure, then Enter)" : "(any key)";
  if (!cursor.onScreen()) return {-1, words};
  return {cursor.row, joined(toldText(page, cursor.row, 0, kScreenCols), words)};
}

void PageTeller::note(std::string event) {
  // A burst of the same event is told once.
  if (events_.empty() || events_.back() != event) events_.push_back(std::move(event));
}

void PageTeller::noteRefusal() {
  note(kRefused);
}

std::vector<std::string> PageTeller::changes(const VideoPage& page, bool whole,
                                             std::vector<int>& rows) {
  std::vector<std::string> lines = std::exchange(events_, {});
  for (int row = 0; row < kScreenRows; ++row) {
    std::string text = whole ? toldText(page, row, 0, kScreenCols) : changedText(told_, page, row);
    if (text.empty()) continue;
    lines.push_back(std::move(text));
    rows.push_back(row);
  }
  told_ = page;
  return lines;
}

std::vector<std::string> PageTeller::atWait(const VideoPage& page, const HardwareCursor& cursor,
                                            const Wait& wait, bool whole) {
  std::vector<int> rows;
  std::vector<std::string> lines = changes(page, whole, rows);
  const Prompt prompt = promptFor(page, cursor, wait);
  // The prompt tells its row as it ends what changed: not twice in a row.
  const bool promptRowLast = !rows.empty() && rows.back() == prompt.row;
  if (promptRowLast) lines.pop_back();
  const bool pageTold = !rows.empty();
  const bool hint = pageSpeaksOfPrinting(page);
  if (hint && (whole || !hintTold_)) lines.emplace_back(kPrintHint);
  hintTold_ = hint;
  if (whole || pageTold || prompt.line != toldPrompt_) lines.push_back(prompt.line);
  toldPrompt_ = prompt.line;
  return lines;
}

std::vector<std::string> PageTeller::atEnd(const VideoPage& page) {
  std::vector<int> rows;
  return changes(page, false, rows);
}

}  // namespace quellmark::linear
