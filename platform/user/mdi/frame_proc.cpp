// DefFrameProc: what a frame window does by default for its MDI client and documents.
#include <windows.h>

#include "handles/handle_table.h"
#include "user/mdi/mdi.h"
#include "user/state.h"

namespace platform::user::mdi {
namespace {

// A command of the Window menu's list, or of the maximized document's menus on the frame's bar.
bool DocumentCommand(HWND client, ClientState& state, WPARAM id, LPARAM lParam) {
  const UINT count = static_cast<UINT>(state.documents.size());
  if (id >= state.firstId && id < state.firstId + count) {
    HWND document = id == state.firstId + kListedDocuments && count > kListedDocuments
                        ? ChooseFromAllDocuments(client)
                        : state.documents[id - state.firstId];
    if (document) SendMessage(client, WM_MDIACTIVATE, platform::handles::Number(document), 0);
    return true;
  }
  if (!Find(state.maximized)) return false;
  switch (id) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_RESTORE:
      SendMessage(state.maximized, WM_SYSCOMMAND, id, lParam);
      return true;
    default:
      return false;
  }
}

}  // namespace
}  // namespace platform::user::mdi

using namespace platform::user;
using namespace platform::user::mdi;

extern "C" LRESULT WINAPI DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
  ClientState* state = ClientOf(client);
  if (!state) return DefWindowProc(frame, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND:
      DropDeadDocuments(client);
      if (DocumentCommand(client, *state, wParam, lParam)) return 0;
      break;
    case WM_SETTEXT:
      state->frameTitle = lParam ? reinterpret_cast<const char*>(lParam) : "";
      UpdateFrameText(client);
      return 1;
    case WM_SETFOCUS:
      // Never to a client hidden, where keys could not reach.
      if (const Window* c = Find(client); c && ReallyVisible(*c)) SetFocus(client);
      return 0;
    case WM_SIZE:
      MoveWindow(client, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    default:
      break;
  }
  return DefWindowProc(frame, message, wParam, lParam);
}
