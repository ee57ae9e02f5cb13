/*
 * Answers the messages sent to an MDI client window, mostly by handing them on to the document
 * functions, with the window's ClientState as the record they share. ClientProc looks that record
 * up first and leaves a window without one to DefWindowProc. Documents can vanish without the
 * client being asked, so several messages call DropDeadDocuments before they rely on the list or
 * on the active document. Handles arrive as numbers, and activating, maximizing and restoring go
 * ahead only when ClientOfDocument names this client.
 */
#include <algorithm>

#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"
#include "user/geometry.h"
#include "user/mdi/mdi.h"
#include "user/menu/menu.h"
#include "user/paint/canvas.h"
#include "user/paint/paint.h"
#include "user/state.h"

namespace platform::user::mdi {
namespace {

// Only the low 16 bits count as the handle's number; whatever stands above them in wParam is
// dropped.
HWND HandleOf(WPARAM number) {
  return handles::ToHandle<HWND>(static_cast<uint16_t>(number));
}

LRESULT Number(HWND window) {
  return static_cast<LRESULT>(handles::Number(window));
}

void Create(HWND client, ClientState& state, const CREATESTRUCT* create) {
  const auto* settings =
      create ? static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams) : nullptr;
  // Without settings the record keeps its defaults: no Window menu to list in, and ids counted
  // from 0.
  if (settings) {
    state.windowMenu = static_cast<HMENU>(settings->hWindowMenu);
    state.firstId = settings->idFirstChild;
  }
  // The frame's title is copied before any document can be maximized, so UpdateFrameText can build
  // "Frame - [Doc]" from it and later get back to plain "Frame".
  if (Window* frame = Find(GetParent(client))) state.frameTitle = frame->text;
}

// 3.0's WM_MDISETMENU: the frame's new menu and the new Window menu in lParam's two words, either
// 0 to keep the one there; with wParam TRUE only the list of documents is made again.
LRESULT SetMenus(HWND client, ClientState& state, WPARAM refresh, LPARAM menus) {
  HWND frame = GetParent(client);
  HMENU old = GetMenu(frame);
  if (refresh) {
    RefreshWindowMenu(client);
    return static_cast<LRESULT>(handles::Number(old));
  }
  HMENU frameMenu = handles::ToHandle<HMENU>(LOWORD(menus));
  HMENU windowMenu = handles::ToHandle<HMENU>(HIWORD(menus));
  // Both handles are checked before either menu changes, so a bad one answers 0 and leaves
  // everything as it was.
  if (windowMenu && !menu::FindMenu(windowMenu)) return 0;
  if (frameMenu && !menu::FindMenu(frameMenu)) return 0;
  if (windowMenu && windowMenu != state.windowMenu) {
    // The documents leave the old Window menu for the new one.
    HMENU previous = state.windowMenu;
    state.windowMenu = nullptr;
    if (previous) {
      // With an empty list swapped in, RefreshWindowMenu strips the old entries and their
      // separator, then returns before adding new ones. It works on the menu named in the record,
      // so the old one must be there during the call; the second swap brings the documents back.
      std::vector<HWND> none;
      std::swap(none, state.documents);
      state.windowMenu = previous;
      RefreshWindowMenu(client);
      std::swap(none, state.documents);
    }
    state.windowMenu = windowMenu;
  }
  if (frameMenu && frameMenu != old) {
    // The order matters: ShowMaximizedItems does nothing while the record still names a bar with
    // items, and it asks the frame for its current menu, so the old bar is cleared first and the
    // new one set in between.
    const bool maximized = state.maximized != nullptr;
    if (maximized) RemoveMaximizedItems(client);
    SetMenu(frame, frameMenu);
    if (maximized) ShowMaximizedItems(client);
  }
  RefreshWindowMenu(client);
  return static_cast<LRESULT>(handles::Number(old));
}

LRESULT CALLBACK ClientProc(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(client);
  auto* state = StateOf<ClientState>(w);
  if (!state) return DefWindowProc(client, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      Create(client, *state, reinterpret_cast<const CREATESTRUCT*>(lParam));
      return 0;
    case WM_MDICREATE: {
      const auto* create = reinterpret_cast<const MDICREATESTRUCT*>(lParam);
      return create ? Number(CreateDocument(client, *create)) : 0;
    }
    case WM_MDIDESTROY:
      DestroyDocument(client, HandleOf(wParam));
      return 0;
    case WM_MDIACTIVATE:
      DropDeadDocuments(client);
      if (ClientOfDocument(HandleOf(wParam)) == client) ActivateDocument(client, HandleOf(wParam));
      return 0;
    // With A, B, C stacked from the top and A active, a forward step raises B and sinks A, leaving
    // B, C, A, so the next one reaches C. A step back from A, B, C wraps round to C and sinks
    // nothing.
    case WM_MDINEXT: {
      DropDeadDocuments(client);
      HWND from = wParam ? HandleOf(wParam) : state->active;
      if (ClientOfDocument(from) != client) return 0;
      if (HWND next = NextDocument(client, from, lParam != 0)) {
        ActivateDocument(client, next);
        // Going forward, the document left goes to the bottom, so that the next step reaches a
        // third one rather than coming back.
        if (!lParam && Find(from))
          SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      }
      return 0;
    }
    case WM_MDIGETACTIVE: {
      DropDeadDocuments(client);
      // Testing active first keeps two null handles from passing for a maximized document.
      const bool maximized = state->active && state->active == state->maximized;
      if (lParam) *reinterpret_cast<BOOL*>(lParam) = maximized ? TRUE : FALSE;
      return MAKELONG(handles::Number(state->active), maximized ? 1 : 0);
    }
    case WM_MDIMAXIMIZE:
      if (ClientOfDocument(HandleOf(wParam)) == client) MaximizeDocument(client, HandleOf(wParam));
      return 0;
    case WM_MDIRESTORE:
      if (ClientOfDocument(HandleOf(wParam)) == client) RestoreDocument(client, HandleOf(wParam));
      return 0;
    // Both answer 0, as Wine's do.
    case WM_MDITILE:
      Tile(client, wParam);
      return 0;
    case WM_MDICASCADE:
      Cascade(client);
      return 0;
    case WM_MDIICONARRANGE:
      ArrangeIconicWindows(client);
      return 0;
    case WM_MDISETMENU:
      return SetMenus(client, *state, wParam, lParam);
    case WM_SETFOCUS:
      DropDeadDocuments(client);
      // An icon, a disabled document or an inactive frame fails TakesFocus, and the focus then
      // stays where it is.
      if (w->show != ShowState::kMinimized && TakesFocus(client, state->active))
        SetFocus(state->active);
      return 0;
    case WM_SIZE:
      if (state->maximized && Find(state->maximized)) {
        // The document's frame lies outside the client: for a client of 80 by 24 cells, a framed
        // document goes to -1, -1 and measures 82 by 26.
        RECT r = MaximizedRect(client, state->maximized);
        SetWindowPos(state->maximized, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    case WM_PARENTNOTIFY: {
      // A press in a document that is not the active one brings it up, and so activates it.
      if (wParam != WM_LBUTTONDOWN) return 0;
      // The casts to short keep the sign of coordinates left of or above the client's corner.
      POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      HWND pressed = ChildWindowFromPoint(client, at);
      // SWP_NOACTIVATE is left out here, unlike in WM_MDINEXT: a child placed so gets
      // WM_CHILDACTIVATE, through which DefMDIChildProc makes it the active document.
      if (pressed != client && pressed != state->active && ClientOfDocument(pressed) == client &&
          IsWindowEnabled(pressed))
        SetWindowPos(pressed, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      return 0;
    }
    case WM_DESTROY:
      if (state->maximized) RemoveMaximizedItems(client);
      return 0;
    default:
      return DefWindowProc(client, message, wParam, lParam);
  }
}

// The client's own area is the application workspace's colour; the documents draw themselves
// over it.
void DrawClient(const paint::Canvas& canvas, const Window& window) {
  const uint32_t color = gdi::SysCellColor(COLOR_APPWORKSPACE);
  canvas.Fill(ClientScreenRect(window), color, color);
}

}  // namespace

const BuiltInClass kClientClass = {
    .name = "MDICLIENT",
    .proc = ClientProc,
    .paint = DrawClient,
    .makeState = NewState<ClientState>,
};

// Callers ask again after sending messages or creating windows, since a program's handler may have
// destroyed the client meanwhile.
ClientState* ClientOf(HWND client) {
  return StateOf<ClientState>(Find(client));
}

// Being a child of the client is not enough; the window must be on its list. CreateDocument adds
// it only after CreateWindow returns, so a document still handling its creation messages does not
// count yet.
HWND ClientOfDocument(HWND document) {
  const Window* w = Find(document);
  if (!w || !w->IsChild()) return nullptr;
  const ClientState* state = ClientOf(w->parent);
  if (!state) return nullptr;
  return std::find(state->documents.begin(), state->documents.end(), document) !=
                 state->documents.end()
             ? w->parent
             : nullptr;
}

void DropDeadDocuments(HWND client) {
  ClientState* state = ClientOf(client);
  if (!state) return;
  // The dead are gathered first because ForgetDocument erases from the very vector being walked.
  std::vector<HWND> gone;
  for (HWND document : state->documents)
    if (!Find(document)) gone.push_back(document);
  for (HWND document : gone) ForgetDocument(client, document);
}

}  // namespace platform::user::mdi
