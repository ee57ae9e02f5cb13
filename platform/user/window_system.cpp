/*
 * Connects the window system to the display driver and the composer, and takes it back to its
 * starting state; a reset has to attach the display again because the whole State, screen size
 * included, is replaced.
 */
#include "user/window_system.h"

#include "display/driver.h"
#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"
#include "user/menu/menu.h"
#include "user/paint/paint.h"
#include "user/screen_composer.h"
#include "user/scroll_bars.h"

namespace platform::user {

void AttachDisplay() {
  paint::SetScreenComposer(Compose);
  if (display::Driver* driver = display::GetDriver())
    WindowSystem().screen.Resize(driver->Columns(), driver->Rows());
}

namespace {

// Destroys every window, class and queued message and forgets the focus.
void ResetWindows() {
  menu::CancelMenu();
  State& s = WindowSystem();
  // The surfaces are detached from GDI while the window records holding them still exist.
  for (auto& [number, window] : s.windows) gdi::DetachSurface(&window->buffer);
  s.windows.clear();
  s.graveyard.clear();
  s.classes.clear();
  s = State{};
}

}  // namespace

void ResetWindowSystem() {
  // Windows go first, while the menus, GDI objects and handles they use are still there.
  ResetWindows();
  ForgetWindowBarDrag();
  menu::ResetMenus();
  gdi::Reset();
  handles::ResetAll();
  AttachDisplay();
}

void KeepLogs(bool keep) {
  WindowSystem().keepLogs = keep;
  if (!keep) {
    WindowSystem().messageBoxes.clear();
    WindowSystem().texts.clear();
  }
}

const std::vector<MessageBoxRecord>& MessageBoxLog() {
  return WindowSystem().messageBoxes;
}
const std::vector<TextRecord>& TextLog() {
  return WindowSystem().texts;
}

}  // namespace platform::user
