// The key handling of one text field of a data-entry form, apart from the
// screen: the cells, the cursor and what each key does to them. Whatever the
// keys, the cursor stays within 0..width and nothing is written past a cell.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "terminal/interface/screen.h"

namespace quellmark {

// The widest field a form runs; a wider one is skipped.
constexpr int kMaxFieldWidth = 79;

// Whatever key yields these characters ends a field as Enter or Escape.
constexpr unsigned char kEnterCharacter = 13;
constexpr unsigned char kEscapeCharacter = 27;

// The characters a field takes, those of a US keyboard; it refuses control
// characters other than Enter and Escape, and codes 127 to 255.
constexpr bool fieldTakes(unsigned char ch) {
  return ch >= 32 && ch <= 126;
}

struct FieldEditor {
  std::array<char, kMaxFieldWidth> cells{};
  int width = 1;
  // 0 to width - 1 on a cell; width is the end position, just past the last.
  int cursor = 0;
  char fill = '_';
  // The last key was refused; the cursor shows it until the next key.
  bool refused = false;

  std::string_view text() const { return {cells.data(), static_cast<std::size_t>(width)}; }
  // In the end position the cursor is shown on the last cell.
  int shownCell() const { return cursor < width ? cursor : width - 1; }
};

enum class FieldAction {
  kNone,    // handled or ignored: keep editing
  kRefuse,  // beep and drop the type-ahead
  kHelp,    // show the field's help message
  kEnd,     // the key ends the field
};

// A non-empty buffer is cut to the width, or padded to it with the fill
// character; an empty one stays empty.
void fitFieldBuffer(std::span<char> buffer, int width, char fill);

// The field as it is entered: the buffer's text with each blank shown as the
// fill character (all fill when the buffer is empty), the cursor on the first
// cell. The width is held to 1..kMaxFieldWidth.
FieldEditor enterField(std::span<const char> buffer, int width, char fill);

// Applies one key.
FieldAction editField(FieldEditor& field, KeyCode key);

// The field's result: its cells, each fill character as a blank, and a
// terminating zero; cut to what the buffer holds.
void storeField(const FieldEditor& field, std::span<char> buffer);

}  // namespace quellmark
