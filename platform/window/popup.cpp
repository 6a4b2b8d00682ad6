/*
 * Runs a menu on top of the window layer. wn_popup opens the window and writes its lines if the
 * menu is not already open, then loops: highlight the current item, hand a Wait to the machine,
 * read a key, and move, choose or leave. The pmenu record carries the open window and the last
 * choice between calls, so a menu left open by Enter resumes where it stood.
 */
#include "window/popup.h"

#include <cstring>
#include <string_view>

#include "terminal/interface/bios_keys.h"

namespace quellmark {

// Bits 7 and 3 stay put while the two three-bit colours change places: 0x1E gives 0x08 | 0x60 |
// 0x01, which is 0x69.
unsigned char highlightAttribute(unsigned char atrib) {
  return static_cast<unsigned char>((atrib & 0x88) | (atrib & 0x07) << 4 | (atrib & 0x70) >> 4);
}

namespace {

void drawItem(const pmenu& menu, int index, unsigned char attr) {
  const mitem& item = menu.scrn[index];
  writeInterior(menu.wpsave, item.r, item.c, item.t, attr);
}

// A wait for the menu's choice, with where the highlighted item stands and
// the characters that choose an item.
Wait choiceWait(const pmenu& menu, int index) {
  const mitem& item = menu.scrn[index];
  const ScreenRect& in = menu.wpsave->interior;
  Wait wait{Wait::Kind::kMenu, in.top + item.r, in.left + item.c, 0,
            static_cast<int>(std::strlen(item.t))};
  // One character for each selectable item, in item order, so that a position in choices plus fm
  // is the item's index in scrn.
  for (int choice = menu.fm; choice <= menu.lm; ++choice) wait.choices += menu.scrn[choice].t[0];
  return wait;
}

void closeMenu(pmenu& menu) {
  wn_close(menu.wpsave);
  menu.winopn = 0;
}

}  // namespace

int wn_popup(int mode, int row, int col, int width, int height, int atrib, int batrib, pmenu* menu,
             int closeFlag) {
  const auto interior = static_cast<unsigned char>(atrib);
  if (menu->winopn == 0) {
    menu->lndx = -1;
    menu->wpsave = wn_open(mode, row, col, width, height, atrib, batrib);
    if (menu->wpsave == nullptr) return kMenuCancelled;
    for (const mitem* item = menu->scrn; item->r != kMenuEndRow; ++item) {
      writeInterior(menu->wpsave, item->r, item->c, item->t, interior);
    }
    menu->winopn = 1;
  }
  // A menu just opened has lndx at -1 and starts on fm; one left open by an earlier Enter starts
  // on the item chosen then.
  int current = menu->lndx < menu->fm || menu->lndx > menu->lm ? menu->fm : menu->lndx;
  for (;;) {
    drawItem(*menu, current, highlightAttribute(interior));
    const Wait wait = choiceWait(*menu, current);
    pc().expect(wait);
    const KeyCode key = v_getch();
    switch (key) {
      case keys::kEscape:
        closeMenu(*menu);
        return kMenuCancelled;
      case keys::kEnter:
        if (closeFlag != 0) closeMenu(*menu);
        menu->lndx = static_cast<std::int16_t>(current);
        return menu->scrn[current].rv;
      case keys::kDown:
      case keys::kRight:
      case keys::kSpace:
        drawItem(*menu, current, interior);
        current = current == menu->lm ? menu->fm : current + 1;
        break;
      case keys::kUp:
      case keys::kLeft:
      case keys::kDelete:
        drawItem(*menu, current, interior);
        current = current == menu->fm ? menu->lm : current - 1;
        break;
      default:
        break;
    }
    // A matching first character only moves the highlight; Enter is still needed to choose the
    // item.
    const std::size_t chosen = menuChoice(wait.choices, keys::characterOf(key));
    if (chosen != std::string_view::npos) {
      drawItem(*menu, current, interior);
      current = menu->fm + static_cast<int>(chosen);
    }
  }
}

}  // namespace quellmark
