// Data-entry forms of the window layer: text fields with a prompt, defined
// into the numbered slots of a form and then edited in turn until the user
// accepts them at the prompt on the bottom row or leaves with Escape.
#pragma once

#include <span>

#include "window/window.h"

namespace quellmark {

// A text field's definition. It keeps the caller's prompt, buffer and
// messages, not copies, so they must outlive the run of the form.
struct WIFLD {
  WINDOWPTR wn;
  int row;  // of the prompt, inside the window
  int col;
  const char* prmpt;
  int atrib;  // of the field's cells
  char fill;  // shown in an empty cell
  int width;
  std::span<char> buffer;  // receives width characters and a zero
  const char* help;        // shown on F1
  const char* error;       // kept; a text field never shows it
};

struct DataEntryForm;
using WIFORM = DataEntryForm*;

// wn_gtext modes.
constexpr int kDefineField = 1;
constexpr int kRunField = 2;

// wn_frmget results.
constexpr int kFormAccepted = 1;
constexpr int kFormEscaped = -2;

// A form with the given number of empty slots, or null.
WIFORM wn_frmopn(int slots);

// kDefineField stores the definition in the form's slot and returns 1;
// kRunField draws and edits the field at once, whatever the form and slot,
// and returns the key that ended it, or 0 when the field could not be run
// (its buffer is then emptied). Any other mode returns 0. A width that the
// buffer cannot hold with its zero is cut to what it holds.
int wn_gtext(int mode, WIFORM form, int slot, WINDOWPTR wn, int row, int col, const char* prmpt,
             int atrib, char fill, int width, std::span<char> buffer, const char* help,
             const char* error);

// Draws every field, then edits them in turn: kFormAccepted after Enter at
// the accept prompt, kFormEscaped after Escape in a field or at the prompt.
int wn_frmget(WIFORM form);

// Frees the form and its definitions; returns 1.
int wn_frmcls(WIFORM form);

}  // namespace quellmark
