// One text field of a form under any keys: the cursor stays in the field,
// nothing is written past its cells, and the stored buffer always holds the
// field's width, or as much as it can, and a zero byte.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "fuzz_keys.h"
#include "window/field_editor.h"

namespace {

using namespace quellmark;

constexpr std::size_t kBufferRoom = 100;
constexpr std::size_t kGuard = 16;
constexpr char kGuardByte = '\x5A';

void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// A buffer of the given size with guard bytes after it, which no call may
// touch.
struct GuardedBuffer {
  std::array<char, kBufferRoom + kGuard> bytes;
  std::size_t size;

  explicit GuardedBuffer(std::size_t size) : size(size) { bytes.fill(kGuardByte); }
  std::span<char> span() { return {bytes.data(), size}; }
  void checkGuard() const {
    for (std::size_t i = size; i < bytes.size(); ++i)
      check(bytes[i] == kGuardByte, "past the buffer");
  }
  std::size_t length() const {
    return static_cast<std::size_t>(std::find(bytes.begin(), bytes.begin() + size, '\0') -
                                    bytes.begin());
  }
};

void checkField(const FieldEditor& field, int width) {
  check(field.width == width, "the width changed");
  check(field.cursor >= 0 && field.cursor <= field.width, "the cursor left the field");
  check(field.shownCell() >= 0 && field.shownCell() < field.width, "the cursor shown off a cell");
  for (std::size_t i = static_cast<std::size_t>(field.width); i < field.cells.size(); ++i) {
    check(field.cells[i] == '\0', "a cell past the field written");
  }
}

}  // namespace

// Bytes: the width (less 10, so that widths out of range come too), the
// fill character, the buffer's size, the length of its first text and that
// text; then the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int askedWidth = static_cast<int>(data[0]) - 10;
  const char fill = static_cast<char>(data[1]);
  GuardedBuffer buffer(data[2] % kBufferRoom + 1);
  const std::size_t textLength = std::min<std::size_t>(data[3], size - 4);
  const std::size_t copied = std::min(textLength, buffer.size);
  std::memcpy(buffer.bytes.data(), data + 4, copied);
  if (copied < buffer.size) buffer.bytes[copied] = '\0';
  const std::span<const std::uint8_t> keyBytes(data + 4 + textLength, size - 4 - textLength);

  FieldEditor field = enterField(buffer.span(), askedWidth, fill);
  const int width = std::clamp(askedWidth, 1, kMaxFieldWidth);
  checkField(field, width);
  check(field.cursor == 0, "the field entered off its first cell");
  for (KeyCode key : fuzz::keysFrom(keyBytes)) {
    const int before = field.cursor;
    const char cell = before < width ? field.cells[static_cast<std::size_t>(before)] : '\0';
    const FieldAction action = editField(field, key);
    checkField(field, width);
    check(field.refused == (action == FieldAction::kRefuse), "a refusal not shown");
    const unsigned char ch = keys::characterOf(key);
    const bool printable = ch >= 32 && ch <= 126 && key != keys::kBackspace;
    if (printable && action == FieldAction::kNone) {
      check(field.cursor == before + 1 && field.cells[static_cast<std::size_t>(before)] == ch,
            "a typed character not in its cell");
    }
    if (action == FieldAction::kEnd || action == FieldAction::kHelp) {
      check(field.cursor == before &&
                (before == width || field.cells[static_cast<std::size_t>(before)] == cell),
            "a key that ends the field or asks for help changed it");
    }
  }

  // The result fills the buffer's room up to the width and ends in a zero.
  storeField(field, buffer.span());
  buffer.checkGuard();
  const std::size_t room = std::min(static_cast<std::size_t>(width), buffer.size - 1);
  check(buffer.length() == room, "the stored text is not the field's width");
  for (std::size_t i = 0; i < room; ++i) {
    const char shown = field.cells[i] == fill ? ' ' : field.cells[i];
    check(buffer.bytes[i] == shown, "a cell stored otherwise");
  }

  // Fitted again to another width: cut or padded, never past the buffer. A
  // zero fill character pads with zeros, which end the text.
  const int otherWidth = static_cast<int>(data[0] ^ data[2]) - 10;
  const std::size_t before = buffer.length();
  fitFieldBuffer(buffer.span(), otherWidth, fill);
  buffer.checkGuard();
  if (otherWidth >= 0 && before > 0 && fill != '\0') {
    check(buffer.length() == std::min(static_cast<std::size_t>(otherWidth), buffer.size - 1),
          "a buffer not fitted to the width");
  }
  return 0;
}
