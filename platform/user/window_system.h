// The window system as a whole, for the start-up and for test sessions.
//
// user/ is the window system: the base room here (window records and lookups, lifetime, showing,
// activation and focus, classes, the message queue, input, the default procedure) and four rooms
// beside it, each with a header for what the others may use: paint/ (paint.h), menu/ (menu.h),
// dialog/ (dialog.h), controls/ (controls.h), each in its own namespace (platform::user::menu
// and so on) inside the base room's platform::user. It may include include/, display/ (the driver's
// interface and the surface, never a driver), gdi/, handles/, kernel/ and res/.
#ifndef PLATFORM_USER_WINDOW_SYSTEM_H
#define PLATFORM_USER_WINDOW_SYSTEM_H

#include <windows.h>

#include <string>
#include <vector>

#include "user/state.h"

namespace platform::user {

// Fits the screen to the installed display driver.
void AttachDisplay();
// Destroys every window, class, menu, device context and GDI object, empties the queue, forgets
// focus, menus and records, and brings back the classic colours.
void ResetWindowSystem();

// What happened, for tests: every message box shown and every text a control was given, from the
// moment KeepLogs is called until the next reset or until KeepLogs(false) drops them.
void KeepLogs(bool keep = true);
const std::vector<MessageBoxRecord>& MessageBoxLog();
const std::vector<TextRecord>& TextLog();

}  // namespace platform::user

#endif
