#include "window/form.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/program_exit.h"
#include "pc/installed.h"
#include "terminal/interface/bios_keys.h"
#include "window/field_editor.h"
#include "window/internal/form_table.h"

namespace quellmark {

namespace {

// A field this wide or wider is not run.
constexpr int kFieldLimit = kMaxFieldWidth + 1;
constexpr CursorShape kEditingCursor{4, 7};  // lower half-block
constexpr CursorShape kRefusedCursor{0, 4};  // upper half-block
constexpr CursorShape kNormalCursor{6, 7};
constexpr int kBottomRow = kScreenRows - 1;
constexpr int kLineAttribute = 0x70;  // the help and accept lines
constexpr std::string_view kAcceptPrompt = "[Press ENTER to Accept, any other key to Edit]";

Installed<FormTable> installedTable;

std::vector<std::unique_ptr<DataEntryForm>>& openForms() {
  return (*installedTable).open;
}

[[noreturn]] void badForm(std::string_view operation) {
  failWithMessage(format("%s called with a bad data entry form handle!!\n", operation));
}

void checkForm(WIFORM form, std::string_view operation) {
  // Compares addresses only, so a stale or null handle is caught without being dereferenced.
  const bool open = std::any_of(openForms().begin(), openForms().end(),
                                [form](const auto& made) { return made.get() == form; });
  if (!open) badForm(operation);
}

std::optional<WIFLD>& slotOf(WIFORM form, int slot, std::string_view operation) {
  // The form is checked before its slots are read for the range test.
  checkForm(form, operation);
  if (slot < 0 || static_cast<std::size_t>(slot) >= form->slots.size()) badForm(operation);
  return form->slots[static_cast<std::size_t>(slot)];
}

std::string_view textOf(const char* text) {
  return text != nullptr ? text : "";
}

// How many cells the field gets: its width, cut to what its buffer holds
// besides the zero; 0 when it cannot be run.
int cellsOf(const WIFLD& field) {
  if (field.width < 1 || field.width >= kFieldLimit || field.buffer.empty()) return 0;
  // A width of 20 with a 10-byte buffer gives 9 cells; a 1-byte buffer gives 0, so that field is
  // not run.
  return static_cast<int>(std::min(static_cast<std::size_t>(field.width), field.buffer.size() - 1));
}

// The cells start right after the prompt.
int cellsColumn(const WIFLD& field) {
  return field.col + static_cast<int>(textOf(field.prmpt).size());
}

void drawCells(const WIFLD& field, const FieldEditor& editor) {
  writeInterior(field.wn, field.row, cellsColumn(field), editor.text(),
                static_cast<unsigned char>(field.atrib));
}

// Writes the prompt and the cells from the buffer, and returns the field as
// it is entered.
FieldEditor drawField(const WIFLD& field, int cells) {
  checkWindow(field.wn, "wn_gtext");
  // Changes the caller's buffer already at drawing: a non-empty text is padded or cut even if the
  // user leaves before reaching this field.
  fitFieldBuffer(field.buffer, cells, field.fill);
  writeInterior(field.wn, field.row, field.col, textOf(field.prmpt), field.wn->atrib);
  const FieldEditor editor = enterField(field.buffer, cells, field.fill);
  drawCells(field, editor);
  return editor;
}

void placeCursor(const WIFLD& field, const FieldEditor& editor) {
  HardwareCursor& cursor = pc().cursor;
  // Field positions count from the window's interior, the hardware cursor from the screen, so the
  // interior's corner is added.
  cursor.row = field.wn->interior.top + field.row;
  cursor.col = field.wn->interior.left + cellsColumn(field) + editor.shownCell();
  cursor.shape = editor.refused ? kRefusedCursor : kEditingCursor;
}

// A one-row window on the bottom row; null when the text does not fit.
WINDOWPTR openBottomLine(std::string_view text) {
  WINDOWPTR line = wn_open(kBorderlessWindow, kBottomRow, 0, static_cast<int>(text.size()), 1,
                           kLineAttribute, kLineAttribute);
  if (line != nullptr) wn_puts(line, 0, 0, text);
  return line;
}

void showHelp(std::string_view help) {
  if (help.empty()) return;
  WINDOWPTR line = openBottomLine(help);
  // A help text that does not fit is skipped without waiting for a key.
  if (line == nullptr) return;
  // The key that dismisses the help is used up here and does not reach the field.
  v_getch();
  wn_close(line);
}

// A wait in the field, with where its prompt, cells and label stand on the
// screen.
Wait fieldWait(const WIFLD& field, const FieldEditor& editor, int labelTop) {
  const ScreenRect& in = field.wn->interior;
  return {Wait::Kind::kField,
          in.top + field.row,
          in.left + field.col,
          in.left + cellsColumn(field),
          editor.width,
          in.top + labelTop,
          in.left,
          in.right + 1};
}

// A key the field refuses is either a character it takes, typed into a full
// field, or a character it never takes.
std::string whyRefused(const FieldEditor& editor, KeyCode key) {
  if (fieldTakes(keys::characterOf(key))) {
    return format("the field takes at most %d characters", editor.width);
  }
  return "the field takes only the letters, digits, blanks and punctuation of a US keyboard";
}

// Edits until a key ends the field, and returns that key.
KeyCode edit(const WIFLD& field, FieldEditor& editor, int labelTop) {
  for (;;) {
    placeCursor(field, editor);
    pc().expect(fieldWait(field, editor, labelTop));
    const KeyCode key = v_getch();
    switch (editField(editor, key)) {
      case FieldAction::kEnd:
        return key;
      case FieldAction::kRefuse:
        pc().refuse(whyRefused(editor, key));
        pc().discardTypeAhead();
        break;
      case FieldAction::kHelp:
        showHelp(textOf(field.help));
        break;
      case FieldAction::kNone:
        break;
    }
    drawCells(field, editor);
  }
}

// labelTop: the first row of the window that the field's label takes.
int runField(const WIFLD& field, int labelTop) {
  const int cells = cellsOf(field);
  if (cells == 0) {
    if (!field.buffer.empty()) field.buffer[0] = '\0';
    return 0;
  }
  const HardwareCursor before = pc().cursor;
  FieldEditor editor = drawField(field, cells);
  const KeyCode key = edit(field, editor, labelTop);
  storeField(editor, field.buffer);
  pc().cursor = {before.row, before.col, kNormalCursor};
  return key;
}

// The character of the key pressed at the accept prompt.
unsigned char acceptPrompt() {
  WINDOWPTR line = openBottomLine(kAcceptPrompt);
  // Without the prompt the user could neither accept nor leave here, so the program ends.
  if (line == nullptr) exitProgram(1);
  const KeyCode key = v_getch();
  wn_close(line);
  return keys::characterOf(key);
}

}  // namespace

WIFORM wn_frmopn(int slots) {
  if (slots < 0) return nullptr;
  auto form = std::make_unique<DataEntryForm>();
  form->slots.resize(static_cast<std::size_t>(slots));
  openForms().push_back(std::move(form));
  // The handle points at the form itself, not at its place in the vector, so it stays valid as
  // more forms are opened.
  return openForms().back().get();
}

int wn_gtext(int mode, WIFORM form, int slot, WINDOWPTR wn, int row, int col, const char* prmpt,
             int atrib, char fill, int width, std::span<char> buffer, const char* help,
             const char* error) {
  const WIFLD field{wn, row, col, prmpt, atrib, fill, width, buffer, help, error};
  switch (mode) {
    case kDefineField:
      slotOf(form, slot, "wn_gtext") = field;
      return 1;
    case kRunField:
      return runField(field, row);
    default:
      return 0;
  }
}

int wn_frmget(WIFORM form) {
  checkForm(form, "wn_frmget");
  const auto& slots = form->slots;
  // The form ends at its first empty slot.
  const auto fields =
      static_cast<std::size_t>(std::find(slots.begin(), slots.end(), std::nullopt) - slots.begin());
  for (std::size_t slot = 0; slot < fields; ++slot) {
    const int cells = cellsOf(*slots[slot]);
    if (cells > 0) drawField(*slots[slot], cells);
  }
  // A field's label is the window's text from the row after the previous
  // field's, or from the top for the first; fields that share a row share
  // the label above it.
  std::vector<int> labelTops(fields, 0);
  for (std::size_t slot = 1; slot < fields; ++slot) {
    const int previous = slots[slot - 1]->row;
    labelTops[slot] = slots[slot]->row == previous ? labelTops[slot - 1] : previous + 1;
  }
  std::size_t slot = 0;
  for (;;) {
    if (slot == fields) {
      const unsigned char answer = acceptPrompt();
      if (answer == kEnterCharacter) return kFormAccepted;
      if (answer == kEscapeCharacter) return kFormEscaped;
      slot = 0;
      continue;
    }
    const auto key = static_cast<KeyCode>(runField(*slots[slot], labelTops[slot]));
    if (keys::characterOf(key) == kEscapeCharacter) return kFormEscaped;
    if (key == keys::kShiftTab || key == keys::kUp) {
      if (slot > 0) --slot;
    } else {
      ++slot;
    }
  }
}

int wn_frmcls(WIFORM form) {
  checkForm(form, "wn_frmcls");
  // Erasing the owning pointer frees the form, and its handle no longer passes checkForm. The
  // caller's buffers and texts are left alone.
  std::erase_if(openForms(), [form](const auto& made) { return made.get() == form; });
  return 1;
}

void installFormTable(FormTable* table) {
  installedTable.install(table);
}

}  // namespace quellmark
