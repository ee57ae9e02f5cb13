/*
 * Gives the default answer to messages a window's own procedure leaves alone. Mouse and keyboard
 * commands meet in WM_SYSCOMMAND: system keys are turned into that message, which comes back
 * through the window's procedure, so a program can step in before the command is carried out here.
 * Closing takes one more step the same way, from SC_CLOSE to WM_CLOSE to DestroyWindow. Child
 * windows hand system keys to their top-level window, and offer activation and cursor questions to
 * their parent first.
 */
#include <algorithm>
#include <cstring>

#include "user/cursors.h"
#include "user/geometry.h"
#include "user/input_message.h"
#include "user/state.h"
#include "user/menu/menu.h"
#include "user/paint/paint.h"
#include "user/scroll_bars.h"
#include "user/size_move.h"

namespace platform::user {
namespace {

LRESULT SystemCommand(HWND window, WPARAM command, LPARAM lParam) {
  // The mask is for choosing the case only. TrackSizeMove gets the whole command, because the low
  // bits of SC_SIZE name the edge being dragged.
  switch (command & kSysCommandMask) {
    case SC_CLOSE:
      return SendMessage(window, WM_CLOSE, 0, 0);
    case SC_MOVE:
    case SC_SIZE:
      // The words are sign-extended through short, so a position left of or above the screen's
      // origin stays negative.
      TrackSizeMove(window, command,
                    POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return 0;
    case SC_VSCROLL:
    case SC_HSCROLL:
      TrackWindowBar(window,
                     POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
      return 0;
    case SC_MINIMIZE:
      ShowWindow(window, SW_SHOWMINIMIZED);
      return 0;
    case SC_MAXIMIZE:
      ShowWindow(window, SW_SHOWMAXIMIZED);
      return 0;
    case SC_RESTORE:
      ShowWindow(window, SW_RESTORE);
      return 0;
    case SC_KEYMENU:
      // The character is 0 when a key alone opened the menu, as WM_SYSKEYDOWN sends it, and the
      // typed letter when it came from WM_SYSCHAR.
      menu::TrackKeyboardMenu(window, static_cast<unsigned char>(lParam));
      return 0;
    case SC_MOUSEMENU:
      menu::TrackMouseMenu(window, static_cast<short>(LOWORD(lParam)),
                           static_cast<short>(HIWORD(lParam)));
      return 0;
    default:
      return 0;
  }
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

extern "C" LRESULT WINAPI DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(window);
  if (!w) return 0;
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_PAINT: {
      // Nothing is drawn between the two calls, but the pair validates the update region; without
      // it WM_PAINT would keep coming.
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = w->windowClass ? w->windowClass->background : nullptr;
      // Zero reports that the background was not erased.
      if (!brush) return 0;
      RECT client;
      GetClientRect(window, &client);
      FillRect(reinterpret_cast<HDC>(static_cast<uintptr_t>(wParam)), &client, brush);
      return 1;
    }
    case WM_SETTEXT:
      SetTextOf(*w, reinterpret_cast<const char*>(lParam));
      paint::ShowNow(*w);
      return 1;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      // One byte is kept for the terminator: with a text of 5 characters and wParam 4, 3 are
      // copied and 3 is returned. The test for zero above keeps the subtraction from wrapping.
      size_t count = std::min<size_t>(w->text.size(), wParam - 1u);
      std::memcpy(buffer, w->text.data(), count);
      buffer[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    case WM_NCHITTEST:
      return HitCode(*w, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    case WM_NCCALCSIZE:
      // The window's rectangle in, its client rectangle out: the first rectangle either way.
      if (auto* rect = reinterpret_cast<RECT*>(lParam)) *rect = ClientOfWindowRect(*w, *rect);
      return 0;
    case WM_NCACTIVATE:
      w->captionActive = wParam != 0;
      paint::ShowNow(*w);
      return TRUE;
    case WM_MOUSEACTIVATE:
      // A child asks its parent first: a frame window may keep its documents from activating.
      if (w->IsChild() && Find(w->parent))
        if (LRESULT answer = SendMessage(w->parent, message, wParam, lParam)) return answer;
      return MA_ACTIVATE;
    case WM_SETCURSOR:
      return DefaultSetCursor(window, lParam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_SYSKEYDOWN:
      if (w->IsChild()) return SendMessage(TopLevelOf(window), message, wParam, lParam);
      if (wParam == VK_F4 && (lParam & kAltContextBit)) {
        // Posted, not sent, so the window is not destroyed while this key message is still being
        // handled.
        PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      } else if (wParam == VK_F10 || wParam == VK_MENU) {
        SendMessage(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
      }
      return 0;
    case WM_SYSCHAR:
      if (w->IsChild()) return SendMessage(TopLevelOf(window), message, wParam, lParam);
      SendMessage(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam & 0xFF));
      return 0;
    case WM_SYSCOMMAND:
      // A disabled window, a modal dialog's owner say, takes no command from keys posted to it.
      if (!w->Enabled()) return 0;
      return SystemCommand(window, wParam, lParam);
    default:
      return 0;
  }
}
