#include "screens/program_information.h"

#include "console/console.h"
#include "console/program_exit.h"
#include "help_texts.h"
#include "screens/backdrop.h"
#include "screens/info_menu.h"

namespace quellmark::m6 {

void programInformation(WINDOWPTR w1, WINDOWPTR w2) {
  wn_close(w1);
  wn_close(w2);
  const int watrib = 7;
  const int wat = 48;
  const int bat = 7;
  for (;;) {
    // A no-op while the layer runs: the screen it saved at the first pass is
    // the one that wn_exit brings back.
    wn_init();
    drawBackdrop(watrib);
    const int rv = wn_popup(kShadowedWindow, 3, 14, 51, 17, wat, bat, &info, 1);
    switch (rv) {
      case 1:
      case 2:
      case 3:
        showHelpScreen(helpScreen(rv));
        break;
      case 4:
        v_cls(3);
        return;
      default:
        wn_exit();
        clrscr();
        exitProgram(0);
    }
  }
}

}  // namespace quellmark::m6
