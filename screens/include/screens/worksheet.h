// Main-menu choice 2: the court worksheet. A form in an exploding window
// takes the case details; the caption of a child support worksheet is then
// written from them for the user to print with the print-screen key.
#pragma once

#include "window/window.h"

namespace quellmark::m6 {

// The worksheet's strings, locals of main: each holds its field's width and
// a terminating zero at least.
struct Worksheet {
  char court[47];
  char cause[40];
  char county[20];
  char matter[50];
  char pet[45];
  char resp[45];
  char chldrn[45];
  char month[10];
  char day[3];
  char year[5];
};

// Entered with the main loop's notice window w1 and title window w2 open;
// returns for the next pass of the main loop once the caption has been seen.
void courtWorksheet(WINDOWPTR w1, WINDOWPTR w2, Worksheet& sheet);

}  // namespace quellmark::m6
