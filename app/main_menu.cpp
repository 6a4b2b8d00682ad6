/*
 * Keeps the main menu as a constant image and as a working copy, its numbered items ending in the
 * values 1 to 3.
 */
#include "app/main_menu.h"

namespace quellmark::m6 {

const pmenu intelcAsLoaded = {
    nullptr,
    0,
    0,
    2,
    4,
    {
        {1, 4, "                  M E N U             ", 0},
        {3, 4, "(Use Arrow Keys or Type Number and <RETURN>)", 0},
        {6, 12, "1 Quick Calculation Screen     ", 1},
        {8, 12, "2 Create a Worksheet for Court ", 2},
        {10, 12, "3 For Program Information      ", 3},
        {14, 13, "Press: <ESC> to EXIT PROGRAM  ", 0},
        {99, 99, "", 99},
    },
};

// Stays below the image it copies, as objects in one source file are initialised in the order of
// their definitions.
pmenu intelc = intelcAsLoaded;

}  // namespace quellmark::m6
