// The documents' lives: made, activated, shown maximized, minimized or restored, destroyed.
#include <algorithm>

#include "handles/handle_table.h"
#include "user/geometry.h"
#include "user/mdi/mdi.h"
#include "user/paint/paint.h"
#include "user/state.h"
#include "user/window_show.h"

namespace platform::user::mdi {
namespace {

LPARAM Pair(HWND activated, HWND left) {
  return MAKELONG(handles::Number(activated), handles::Number(left));
}

// The cells of the document's frame outside its client area, on each side.
RECT FrameInsets(const Window& w) {
  const int inset = LayoutOf(w).frame ? 1 : 0;
  return RECT{inset, inset, inset, inset};
}

// Shows a document in a state. Maximized and minimized, it is shown so by ShowWindow, whose
// WM_SIZE DefMDIChildProc follows; restored, it takes its place again without the activation,
// which the caller gives where it is due.
void ShowDocument(HWND document, ShowState target) {
  Window* w = Find(document);
  if (!w || w->show == target) return;
  if (target == ShowState::kMaximized) {
    ShowWindow(document, SW_SHOWMAXIMIZED);
    return;
  }
  if (target == ShowState::kMinimized) {
    ShowWindow(document, SW_MINIMIZE);
    return;
  }
  const bool fromIcon = w->show == ShowState::kMinimized;
  w->show = ShowState::kNormal;
  if (fromIcon) {
    // Coming back from an icon, the whole client is new.
    w->rect = RECT{};
    ResizeBuffer(*w);
  }
  PlaceWindow(*w, w->restoreRect);
  if ((w = Find(document))) paint::InvalidateClient(*w, nullptr, true);
}

}  // namespace

bool TakesFocus(HWND client, HWND document) {
  const Window* w = Find(document);
  return w && ReallyVisible(*w) && w->show != ShowState::kMinimized && w->Enabled() &&
         GetActiveWindow() == TopLevelOf(client);
}

RECT MaximizedRect(HWND client, HWND document) {
  RECT area{};
  GetClientRect(client, &area);
  if (const Window* w = Find(document)) {
    const RECT inset = FrameInsets(*w);
    area.left -= inset.left;
    area.top -= inset.top;
    area.right += inset.right;
    area.bottom += inset.bottom;
  }
  return area;
}

HWND CreateDocument(HWND client, const MDICREATESTRUCT& create) {
  DropDeadDocuments(client);
  ClientState* state = ClientOf(client);
  if (!state) return nullptr;
  // A document has a whole frame whatever it asks for; of its own style only these count.
  const DWORD kept =
      WS_MINIMIZE | WS_MAXIMIZE | WS_CLIPCHILDREN | WS_DISABLED | WS_VSCROLL | WS_HSCROLL;
  const DWORD style = (create.style & kept & ~(WS_MINIMIZE | WS_MAXIMIZE)) | WS_CHILD |
                      WS_CLIPSIBLINGS | WS_OVERLAPPEDWINDOW;
  const int index = static_cast<int>(state->documents.size());
  const RECT place = DefaultDocumentRect(client, index);
  int x = create.x, y = create.y, cx = create.cx, cy = create.cy;
  if (x == CW_USEDEFAULT) x = place.left, y = place.top;
  if (cx == CW_USEDEFAULT || cx == 0) cx = place.right - place.left;
  if (cy == CW_USEDEFAULT || cy == 0) cy = place.bottom - place.top;
  const UINT id = static_cast<UINT>(state->firstId + index);
  HWND document =
      CreateWindow(create.szClass, create.szTitle, style, x, y, cx, cy, client,
                   reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)),
                   static_cast<HINSTANCE>(create.hOwner), const_cast<MDICREATESTRUCT*>(&create));
  if (!document || !(state = ClientOf(client))) return nullptr;
  state->documents.push_back(document);
  // A document's system menu names its keys and offers the next document.
  if (HMENU system = GetSystemMenu(document, FALSE)) {
    ModifyMenu(system, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, "&Close\tCtrl+F4");
    InsertMenu(system, SC_CLOSE, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
    AppendMenu(system, MF_SEPARATOR, 0, nullptr);
    AppendMenu(system, MF_STRING, SC_NEXTWINDOW, "Nex&t\tCtrl+F6");
  }
  ShowWindow(document, SW_SHOW);
  if (!Find(document)) return nullptr;
  if (create.style & WS_MINIMIZE) {
    MinimizeDocument(document);
  } else if (create.style & WS_MAXIMIZE) {
    MaximizeDocument(client, document);
  } else {
    // A document shown takes the activation, as a child window placed without SWP_NOACTIVATE
    // does; DefMDIChildProc makes it the active one.
    SendMessage(document, WM_CHILDACTIVATE, 0, 0);
    ActivateDocument(client, document);
  }
  RefreshWindowMenu(client);
  return Find(document) ? document : nullptr;
}

void ActivateDocument(HWND client, HWND document) {
  ClientState* state = ClientOf(client);
  if (!state || state->active == document || !Find(document)) return;
  const HWND left = Find(state->active) ? state->active : nullptr;
  const bool keepMaximized = left && state->maximized == left;
  state->active = document;
  SetWindowPos(document, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (left) {
    SendMessage(left, WM_NCACTIVATE, FALSE, 0);
    if (Find(left)) SendMessage(left, WM_MDIACTIVATE, FALSE, Pair(document, left));
  }
  // The maximized state goes with the activation.
  if (keepMaximized && Find(document) && ClientOf(client)) MaximizeDocument(client, document);
  if (!(state = ClientOf(client)) || state->active != document) return;
  RefreshWindowMenu(client);
  SendMessage(document, WM_NCACTIVATE, TRUE, 0);
  if (TakesFocus(client, document)) SetFocus(document);
  if (Find(document)) SendMessage(document, WM_MDIACTIVATE, TRUE, Pair(document, left));
}

HWND NextDocument(HWND client, HWND from, bool previous) {
  const Window* c = Find(client);
  const ClientState* state = ClientOf(client);
  if (!c || !state) return nullptr;
  std::vector<HWND> order;  // the documents that may take the activation, topmost first
  for (HWND child : c->children) {
    const Window* w = Find(child);
    if (w && w->Visible() && w->Enabled() &&
        std::find(state->documents.begin(), state->documents.end(), child) !=
            state->documents.end())
      order.push_back(child);
  }
  auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end() || order.size() < 2) return nullptr;
  const std::size_t i = static_cast<std::size_t>(at - order.begin()), n = order.size();
  return order[previous ? (i + n - 1) % n : (i + 1) % n];
}

void ForgetDocument(HWND client, HWND document) {
  ClientState* state = ClientOf(client);
  if (!state) return;
  auto at = std::find(state->documents.begin(), state->documents.end(), document);
  if (at == state->documents.end()) return;
  state->documents.erase(at);
  // The ids stay consecutive, so the Window menu's items stay in step with them.
  for (std::size_t i = 0; i < state->documents.size(); ++i)
    if (Window* w = Find(state->documents[i])) w->id = static_cast<UINT>(state->firstId + i);
  if (state->maximized == document) {
    RemoveMaximizedItems(client);
    state->maximized = nullptr;
    UpdateFrameText(client);
  }
  if (state->active == document) state->active = nullptr;
  RefreshWindowMenu(client);
}

// The document going away gives the activation to the next first, as it would have on its own.
void DestroyDocument(HWND client, HWND document) {
  if (!Find(document)) return;
  if (ClientOfDocument(document) != client) {
    // Whatever window it names is destroyed all the same.
    DestroyWindow(document);
    return;
  }
  ClientState* state = ClientOf(client);
  if (state->active == document) {
    if (HWND next = NextDocument(client, document, false)) {
      ActivateDocument(client, next);
    } else {
      state->active = nullptr;
      SendMessage(document, WM_MDIACTIVATE, FALSE, Pair(nullptr, document));
    }
  }
  ForgetDocument(client, document);
  DestroyWindow(document);
}

void MaximizeDocument(HWND client, HWND document) {
  ClientState* state = ClientOf(client);
  if (!state) return;
  if (state->maximized && state->maximized != document && Find(state->maximized))
    ShowDocument(state->maximized, ShowState::kNormal);
  ShowDocument(document, ShowState::kMaximized);
  ActivateDocument(client, document);
}

void RestoreDocument(HWND client, HWND document) {
  const Window* w = Find(document);
  if (!w) return;
  const bool back = w->show == ShowState::kMinimized && w->restoreMaximized;
  const bool wasIcon = w->show == ShowState::kMinimized;
  ShowDocument(document, back ? ShowState::kMaximized : ShowState::kNormal);
  ActivateDocument(client, document);
  // An icon restored takes the focus back, active already or not.
  if (wasIcon && TakesFocus(client, document)) SetFocus(document);
}

void MinimizeDocument(HWND document) {
  ShowDocument(document, ShowState::kMinimized);
}

}  // namespace platform::user::mdi
