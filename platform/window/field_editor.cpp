/*
 * Edits one fixed-width field held as an array of cells, apart from any window. The caller fits
 * its buffer with fitFieldBuffer, copies it into a FieldEditor with enterField, passes each key to
 * editField and writes the cells back with storeField. The cursor runs from 0 to width, where
 * width is the end position after the last cell, and unused cells hold the fill character.
 */
#include "window/field_editor.h"

#include <algorithm>

#include "terminal/interface/bios_keys.h"

namespace quellmark {

namespace {

std::size_t textLength(std::span<const char> buffer) {
  // A buffer without a zero counts as full, so the search stays inside it.
  return static_cast<std::size_t>(std::find(buffer.begin(), buffer.end(), '\0') - buffer.begin());
}

// Typing replaces the cell under the cursor and moves on; only Ins makes room.
FieldAction type(FieldEditor& field, char ch) {
  if (field.cursor == field.width) return FieldAction::kRefuse;
  field.cells[static_cast<std::size_t>(field.cursor++)] = ch;
  return FieldAction::kNone;
}

// From the end position, Backspace, Del and Ins act on the last cell.
char& lastCell(FieldEditor& field) {
  field.cursor = field.width - 1;
  return field.cells[static_cast<std::size_t>(field.cursor)];
}

// The cell before the cursor is cleared in place; the cells to its right do not move up.
void backspace(FieldEditor& field) {
  if (field.cursor == 0) return;
  field.cells[static_cast<std::size_t>(--field.cursor)] = field.fill;
}

void deleteUnderCursor(FieldEditor& field) {
  if (field.cursor == field.width) {
    lastCell(field) = field.fill;
    return;
  }
  auto* const cell = field.cells.data() + field.cursor;
  auto* const end = field.cells.data() + field.width;
  // Closes the gap: ABCD with the cursor on B becomes ACD and a fill.
  std::copy(cell + 1, end, cell);
  end[-1] = field.fill;
}

void insertBlank(FieldEditor& field) {
  if (field.cursor == field.width) {
    lastCell(field) = ' ';
    return;
  }
  auto* const cell = field.cells.data() + field.cursor;
  auto* const end = field.cells.data() + field.width;
  // Copied from the back because the ranges overlap. The last cell drops out: ABCD with the cursor
  // on B becomes A, a blank, B and C.
  std::copy_backward(cell, end - 1, end);
  *cell = ' ';
}

FieldAction apply(FieldEditor& field, KeyCode key) {
  // Enter and Escape are known by their character alone, the other keys by
  // their whole code.
  const unsigned char ch = keys::characterOf(key);
  if (ch == kEnterCharacter || ch == kEscapeCharacter) return FieldAction::kEnd;
  switch (key) {
    case keys::kTab:
    case keys::kShiftTab:
    case keys::kUp:
    case keys::kDown:
      return FieldAction::kEnd;
    case keys::kBackspace:
      backspace(field);
      return FieldAction::kNone;
    case keys::kLeft:
      if (field.cursor > 0) --field.cursor;
      return FieldAction::kNone;
    case keys::kRight:
      if (field.cursor < field.width) ++field.cursor;
      return FieldAction::kNone;
    case keys::kHome:
      field.cursor = 0;
      return FieldAction::kNone;
    case keys::kEnd:
      // End goes to the last cell, not past it, so the next character typed replaces that cell;
      // Right can still reach the end position.
      field.cursor = field.width - 1;
      return FieldAction::kNone;
    case keys::kDelete:
      deleteUnderCursor(field);
      return FieldAction::kNone;
    case keys::kInsert:
      insertBlank(field);
      return FieldAction::kNone;
    case keys::kF1:
      return FieldAction::kHelp;
    default:
      break;
  }
  // Comes after the switch, so a key with an editing meaning is never typed as text.
  if (fieldTakes(ch)) return type(field, static_cast<char>(ch));
  // Keys without a character (function keys, PgUp, Alt combinations) do
  // nothing.
  return ch != 0 ? FieldAction::kRefuse : FieldAction::kNone;
}

}  // namespace

void fitFieldBuffer(std::span<char> buffer, int width, char fill) {
  if (buffer.empty() || width < 0) return;
  const std::size_t cells = std::min(static_cast<std::size_t>(width), buffer.size() - 1);
  const std::size_t length = textLength(buffer);
  // An empty buffer stays empty instead of being padded with fill.
  if (length == 0) return;
  // Short text is padded and long text cut: with width 5 and fill '_', 12 becomes 12___ and
  // 1234567 becomes 12345, if the buffer has room for six characters.
  if (length < cells) std::fill(buffer.begin() + length, buffer.begin() + cells, fill);
  buffer[cells] = '\0';
}

FieldEditor enterField(std::span<const char> buffer, int width, char fill) {
  FieldEditor field;
  field.width = std::clamp(width, 1, kMaxFieldWidth);
  field.fill = fill;
  const auto cells = field.cells.begin();
  const auto end = cells + field.width;
  std::fill(cells, end, fill);
  const std::size_t length = std::min(textLength(buffer), static_cast<std::size_t>(field.width));
  // Blanks are shown as fill, and storeField turns fill back into blanks.
  std::replace_copy(buffer.begin(), buffer.begin() + length, cells, ' ', fill);
  return field;
}

FieldAction editField(FieldEditor& field, KeyCode key) {
  const FieldAction action = apply(field, key);
  // Set anew by each key, so the next one that is not refused clears it; the form picks the
  // cursor's shape from it.
  field.refused = action == FieldAction::kRefuse;
  return action;
}

void storeField(const FieldEditor& field, std::span<char> buffer) {
  if (buffer.empty()) return;
  const std::size_t length = std::min(static_cast<std::size_t>(field.width), buffer.size() - 1);
  const auto cells = field.cells.begin();
  // Unused cells are stored as trailing blanks, not trimmed: 12___ is stored as 12 and three
  // blanks.
  std::replace_copy(cells, cells + length, buffer.begin(), field.fill, ' ');
  buffer[length] = '\0';
}

}  // namespace quellmark
