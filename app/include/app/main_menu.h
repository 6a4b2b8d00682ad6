#pragma once

#include "window/popup.h"

namespace quellmark::m6 {

// The main menu's record, and its image at load.
extern pmenu intelc;
extern const pmenu intelcAsLoaded;

}  // namespace quellmark::m6
