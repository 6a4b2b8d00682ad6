/*
 * Describes the program information menu: entries 2 to 5 can be chosen and return 1 to 4, which
 * programInformation acts on; row 99 ends the list.
 */
#include "screens/info_menu.h"

namespace quellmark::m6 {

const pmenu infoAsLoaded = {
    nullptr,
    0,
    0,
    2,
    5,
    {
        {1, 14, "  PROGRAM HELP SCREENS", 0},
        {3, 4, " (Use Arrow Keys or Type Number and <RETURN>)", 0},
        {6, 10, "1 General Operation Information ", 1},
        {8, 10, "2 Quick Calculation Screen      ", 2},
        {10, 10, "3 Create a Worksheet for Court  ", 3},
        {12, 10, "4 Exit to Main Menu             ", 4},
        {14, 11, "Press: <ESC> to Quit to DOS     ", 0},
        {99, 99, "", 99},
    },
};

pmenu info = infoAsLoaded;

}  // namespace quellmark::m6
