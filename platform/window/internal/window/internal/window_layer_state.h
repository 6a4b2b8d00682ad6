// What the window layer holds while it runs: the screen and cursor wn_init
// kept, and the open windows. The machine holds it; at power-on no window is
// open and the layer is stopped.
#pragma once

#include <memory>
#include <vector>

#include "window/window.h"

namespace quellmark {

struct WindowLayerState {
  bool running = false;
  VideoPage savedScreen{};
  HardwareCursor savedCursor;
  std::vector<std::unique_ptr<WINDOW>> stack;  // bottom first
};

// The state the window functions act on, installed by the machine.
void installWindowLayerState(WindowLayerState* state);

}  // namespace quellmark
