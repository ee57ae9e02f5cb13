// How the window system's parts call one another; none of this is seen by programs.
#ifndef PLATFORM_USER_INTERNAL_H
#define PLATFORM_USER_INTERNAL_H

#include <windows.h>

#include "user/window.h"

namespace platform::user {

// Painting.
void InvalidateClient(Window& window, const RECT* clientRect, bool erase);
void InvalidateAll();  // every window, erased: the colours or the screen changed
HWND NextWindowToPaint();
// Composes the screen and hands it to the display.
void Present();

// Windows.
void Activate(HWND window);
// Puts the window at rect (its own coordinates), with WM_SIZE and the repainting its class asks
// for when the size changes.
void PlaceWindow(Window& window, const RECT& rect);
// The same for a client area that changed inside an unchanged rectangle (a menu bar came or went).
void ClientChanged(Window& window, int oldWidth, int oldHeight);
void ScreenResized();

// Input: waits for one event from the display and turns it into messages (or menu actions).
void PumpInput();

// Menus.
bool MenuTrackingActive();
// Enter menu mode from the keyboard: 0 selects the bar, ' ' opens the system menu, a letter the
// bar item with that mnemonic.
void StartKeyboardMenu(HWND window, unsigned char letter);
void StartMouseMenu(HWND window, int x, int y);  // a press on the menu bar or the system box
// Keys and presses while a menu is open; true when the menu took the event.
bool MenuKey(WPARAM key, unsigned char ch);
bool MenuMouse(int x, int y);
void CancelMenu();
void DestroyMenuTree(HMENU menu);
void ResetMenus();

// Dialogs.
HWND DefaultOrFocusedButton(HWND dialog);

}  // namespace platform::user

#endif
