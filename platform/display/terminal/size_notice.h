// What the terminal shows instead of the screen while it is smaller than the window system needs.
#ifndef PLATFORM_DISPLAY_TERMINAL_SIZE_NOTICE_H
#define PLATFORM_DISPLAY_TERMINAL_SIZE_NOTICE_H

#include "display/surface.h"

namespace platform::display::terminal {

// Fills the whole of notice (sized as the terminal) with a centred request for a terminal of at
// least minColumns x minRows, its words wrapped to the terminal's width.
void DrawSizeNotice(Surface& notice, int minColumns, int minRows);

}  // namespace platform::display::terminal

#endif
