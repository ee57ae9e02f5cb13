/*
 * Paints the scroll bar control over its whole screen rectangle from the range in its state;
 * without that state it draws nothing.
 */
#include "user/controls/scrollbar/scrollbar.h"
#include "user/geometry.h"
#include "user/state.h"

namespace platform::user::controls {

void DrawScrollBarControl(const paint::Canvas& canvas, const Window& window) {
  const ScrollBarState* state = StateOf<ScrollBarState>(&window);
  if (!state) return;
  DrawScrollBar(canvas, ScreenRect(window), (window.style & SBS_VERT) != 0, state->range,
                window.Enabled(), WindowSystem().focus == window.handle);
}

}  // namespace platform::user::controls
