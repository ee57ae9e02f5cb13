// DefMDIChildProc: what a document does by default; TranslateMDISysAccel, the documents' keys.
#include <windows.h>

#include "handles/handle_table.h"
#include "user/mdi/mdi.h"
#include "user/state.h"

namespace platform::user::mdi {
namespace {

HWND ActiveIconless(HWND client, HWND from) {
  for (HWND next = NextDocument(client, from, false); next && next != from;
       next = NextDocument(client, next, false))
    if (const Window* w = Find(next); w && w->show != ShowState::kMinimized) return next;
  return nullptr;
}

// WM_SIZE keeps the client's record in step with the document's show state, however it changed.
void Sized(HWND client, HWND document, WPARAM type) {
  ClientState* state = ClientOf(client);
  if (type == SIZE_MAXIMIZED) {
    if (state->maximized == document) return;
    state->maximized = document;
    ShowMaximizedItems(client);
    UpdateFrameText(client);
    return;
  }
  if (state->maximized == document) {
    RemoveMaximizedItems(client);
    state->maximized = nullptr;
    UpdateFrameText(client);
  }
  // A document made an icon hands the activation on to the next that is not one.
  if (type == SIZE_MINIMIZED)
    if (HWND next = ActiveIconless(client, document)) ActivateDocument(client, next);
}

LRESULT SystemCommand(HWND client, HWND document, WPARAM wParam, LPARAM lParam) {
  const ClientState* state = ClientOf(client);
  switch (wParam & 0xFFF0) {
    case SC_MOVE:
    case SC_SIZE:
      if (state->maximized == document) return 0;  // a maximized document stays where it is
      break;
    case SC_NEXTWINDOW:
      SendMessage(client, WM_MDINEXT, 0, 0);
      return 0;
    case SC_PREVWINDOW:
      SendMessage(client, WM_MDINEXT, 0, 1);
      return 0;
    case SC_MAXIMIZE:
      MaximizeDocument(client, document);
      return 0;
    case SC_MINIMIZE:
      MinimizeDocument(document);
      return 0;
    case SC_RESTORE:
      RestoreDocument(client, document);
      return 0;
    case SC_KEYMENU:
      // Alt+-: the document's system menu, on the frame's bar while it is maximized; the other
      // letters are the frame's menu bar's.
      if (lParam == '-' && state->maximized != document) break;
      return SendMessage(GetParent(client), WM_SYSCOMMAND, wParam, lParam);
    default:
      break;
  }
  return DefWindowProc(document, WM_SYSCOMMAND, wParam, lParam);
}

}  // namespace
}  // namespace platform::user::mdi

using namespace platform::user;
using namespace platform::user::mdi;

extern "C" {

LRESULT WINAPI DefMDIChildProc(HWND document, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND client = ClientOfDocument(document);
  if (!client) return DefWindowProc(document, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT: {
      LRESULT result = DefWindowProc(document, message, wParam, lParam);
      RefreshWindowMenu(client);
      if (ClientOf(client)->maximized == document) UpdateFrameText(client);
      return result;
    }
    case WM_CLOSE:
      SendMessage(client, WM_MDIDESTROY, platform::handles::Number(document), 0);
      return 0;
    case WM_SETFOCUS:
      if (ClientOf(client)->active != document) ActivateDocument(client, document);
      return 0;
    case WM_CHILDACTIVATE:
      ActivateDocument(client, document);
      return 0;
    case WM_SYSCOMMAND:
      return SystemCommand(client, document, wParam, lParam);
    case WM_SYSCHAR:
      if (wParam == '-') {
        SendMessage(document, WM_SYSCOMMAND, SC_KEYMENU, '-');
        return 0;
      }
      break;
    case WM_MENUCHAR:
      return SendMessage(GetParent(client), message, wParam, lParam);
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      if (!info) return 0;
      const RECT r = MaximizedRect(client, document);
      info->ptMaxSize = POINT{r.right - r.left, r.bottom - r.top};
      info->ptMaxPosition = POINT{r.left, r.top};
      info->ptMaxTrackSize = info->ptMaxSize;
      return 0;
    }
    case WM_SIZE:
      Sized(client, document, wParam);
      break;
    case WM_DESTROY: {
      ClientState* state = ClientOf(client);
      if (state->active == document) {
        state->active = nullptr;
        if (HWND next = NextDocument(client, document, false)) ActivateDocument(client, next);
      }
      ForgetDocument(client, document);
      break;
    }
    default:
      break;
  }
  return DefWindowProc(document, message, wParam, lParam);
}

BOOL WINAPI TranslateMDISysAccel(HWND client, LPMSG msg) {
  const ClientState* state = ClientOf(client);
  if (!state || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  HWND active = state->active;
  if (!Find(active) || !IsWindowEnabled(active)) return FALSE;
  if (GetKeyState(VK_MENU) < 0 || GetKeyState(VK_CONTROL) >= 0) return FALSE;
  WPARAM command = 0;
  switch (msg->wParam) {
    case VK_F6:
    case VK_TAB:
      // Back through the stacking order, to the document at the bottom: so the key goes round
      // every document in turn. With Shift, forward to the one under the active document.
      command = GetKeyState(VK_SHIFT) < 0 ? SC_NEXTWINDOW : SC_PREVWINDOW;
      break;
    case VK_F4:
      command = SC_CLOSE;
      break;
    default:
      return FALSE;
  }
  SendMessage(active, WM_SYSCOMMAND, command, msg->wParam);
  return TRUE;
}

}  // extern "C"
