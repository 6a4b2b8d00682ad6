#pragma once

#include "window/popup.h"

namespace quellmark::m6 {

extern pmenu intelc;
extern const pmenu intelcAsLoaded;

}  // namespace quellmark::m6
