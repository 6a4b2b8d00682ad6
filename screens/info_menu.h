#pragma once

#include "popup.h"

namespace quellmark::m6 {

// The program information menu.
extern pmenu info;

}  // namespace quellmark::m6
