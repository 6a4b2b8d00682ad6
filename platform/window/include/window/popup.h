// Popup menus: a window of fixed lines in which the selectable ones are
// chosen with the arrow keys, Space, Del, their first character and Enter.
#pragma once

#include <cstdint>

#include "window/window.h"

namespace quellmark {

struct mitem {
  std::int16_t r;  // interior row; 99 ends the list
  std::int16_t c;
  const char* t;
  std::int16_t rv;  // what the menu returns when the item is chosen
};

struct pmenu {
  WINDOWPTR wpsave;
  std::int16_t winopn;
  std::int16_t lndx;
  std::int16_t fm;  // first and last selectable item
  std::int16_t lm;
  mitem scrn[100];
};

// A menu record beside its image at load: wn_popup changes the record as it
// runs, and each power-on puts it back to the image, as a fresh start of the
// program found it.
struct MenuRecord {
  pmenu* record;
  const pmenu* asLoaded;
};

constexpr int kMenuEndRow = 99;
// What a menu returns when left with Escape or when its window cannot open.
constexpr int kMenuCancelled = 99;

// The interior attribute with foreground and background exchanged.
unsigned char highlightAttribute(unsigned char atrib);

int wn_popup(int mode, int row, int col, int width, int height, int atrib, int batrib, pmenu* menu,
             int closeFlag);

}  // namespace quellmark
