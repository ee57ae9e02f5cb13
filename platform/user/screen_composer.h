// Composes the whole screen from the window system's state: the desktop, every window in stacking
// order with its frame and menu bar, its cells (drawn by its class's painter, or copied from the
// buffer its procedure paints), its children, open menus on top, and the caret of the focused
// window whose class shows one.
#ifndef PLATFORM_USER_SCREEN_COMPOSER_H
#define PLATFORM_USER_SCREEN_COMPOSER_H

#include "display/surface.h"

namespace platform::user {

void Compose(display::Surface& screen);

}  // namespace platform::user

#endif
