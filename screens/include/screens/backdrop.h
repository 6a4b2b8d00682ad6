// The light-shade backdrop behind the opening screen, the help menu and the
// worksheet.
#pragma once

namespace quellmark::m6 {

// Fills every row of the screen with the light shade block in the attribute.
void drawBackdrop(int attribute);

}  // namespace quellmark::m6
