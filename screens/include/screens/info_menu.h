#pragma once

#include "window/popup.h"

namespace quellmark::m6 {

// The program information menu's record, and its image at load.
extern pmenu info;
extern const pmenu infoAsLoaded;

}  // namespace quellmark::m6
