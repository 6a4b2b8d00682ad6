#pragma once

#include "popup.h"

namespace quellmark::m6 {

extern pmenu intelc;

}  // namespace quellmark::m6
