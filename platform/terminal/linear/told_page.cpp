#include "terminal/linear/told_page.h"

#include <algorithm>

#include "terminal/codec/cp437.h"
#include "text/utf8.h"

namespace quellmark::linear {

namespace {

// A leader of dots this long is told as one blank.
constexpr std::size_t kLeader = 4;
// The fill of a form's empty cells, told as blanks: the form stores a typed
// one as a blank too.
constexpr char32_t kFill = U'_';

bool isDrawing(char32_t ch) {
  // Box drawing and block elements: frames, shades, shadows' blocks.
  return ch >= 0x2500 && ch <= 0x259F;
}

bool isAlphanumeric(char32_t ch) {
  // Beyond ASCII, the letters of code page 437 (accented Latin, Greek).
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
         (ch >= 0xC0 && ch < 0x2000);
}

// Runs of the character at least this long become one blank.
std::u32string withoutRuns(const std::u32string& text, char32_t ch, std::size_t shortest) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && text[end] == ch) ++end;
    if (end - i >= shortest) {
      out += U' ';
      i = end;
    } else if (end > i) {
      out.append(text, i, end - i);
      i = end;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::u32string shownRow(const VideoPage& page, int row) {
  std::u32string shown;
  for (int col = 0; col < kScreenCols; ++col) {
    shown += toldCharacter(page[static_cast<std::size_t>(row * kScreenCols + col)]);
  }
  return shown;
}

}  // namespace

char32_t toldCharacter(Cell cell) {
  const int foreground = cell.attr & 0x0F;
  const int background = (cell.attr >> 4) & 0x07;
  if (foreground == background) return U' ';
  const char32_t ch = cp437::toUnicode(cell.ch);
  return isDrawing(ch) ? U' ' : ch;
}

std::string toldText(const VideoPage& page, int row, int from, int to) {
  from = std::clamp(from, 0, kScreenCols);
  to = std::clamp(to, from, kScreenCols);
  const std::u32string cells = shownRow(page, row).substr(from, to - from);
  const std::u32string text = withoutRuns(withoutRuns(cells, U'.', kLeader), kFill, 1);
  if (std::none_of(text.begin(), text.end(), isAlphanumeric)) return {};
  std::string told;
  bool blank = false;
  for (const char32_t ch : text) {
    if (ch == U' ') {
      blank = !told.empty();
      continue;
    }
    if (blank) told += ' ';
    blank = false;
    utf8::append(told, ch);
  }
  return told;
}

Changed changedText(const VideoPage& before, const VideoPage& now, int row) {
  const std::u32string was = shownRow(before, row);
  const std::u32string is = shownRow(now, row);
  int first = 0;
  while (first < kScreenCols && was[first] == is[first]) ++first;
  if (first == kScreenCols) return {};
  int last = kScreenCols - 1;
  while (was[last] == is[last]) --last;
  // A changed word may begin or end with a character that happened to be
  // there before.
  if (is[first] != U' ') {
    while (first > 0 && is[first - 1] != U' ') --first;
  }
  if (is[last] != U' ') {
    while (last + 1 < kScreenCols && is[last + 1] != U' ') ++last;
  }
  return {toldText(now, row, first, last + 1), first, last + 1};
}

std::string forCharset(std::string_view text, bool utf8) {
  std::string out;
  for (const char32_t ch : utf8::decoded(text)) {
    const bool control = ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
    if (control || (!utf8 && ch >= 0x80)) {
      out += '?';
    } else {
      utf8::append(out, ch);
    }
  }
  return out;
}

}  // namespace quellmark::linear
