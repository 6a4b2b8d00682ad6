/*
 * Paints the screen row by row, placing the cursor for each row because v_wca does not move it.
 */
#include "screens/backdrop.h"

#include "window/window.h"

namespace quellmark::m6 {

namespace {
constexpr int kLightShade = 176;
}  // namespace

void drawBackdrop(int attribute) {
  for (int i = 0; i < kScreenRows; ++i) {
    v_locate(0, i, 0);
    v_wca(0, kLightShade, attribute, kScreenCols);
  }
}

}  // namespace quellmark::m6
