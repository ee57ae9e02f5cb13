// The More Windows dialog ("Select Window"): every shown document in a list, the active one
// selected; OK or a double click activates the one chosen.
#include <string>

#include "res/resource_format.h"
#include "user/dialog/dialog.h"
#include "user/mdi/mdi.h"
#include "user/state.h"

namespace platform::user::mdi {
namespace {

constexpr uint16_t kListId = 100;

// The documents in the list's order, for the procedure to read the choice from.
struct Listing {
  std::vector<HWND> documents;
  HWND chosen = nullptr;
};
// Points at the Listing on ChooseFromAllDocuments's stack while its dialog runs, and is null
// otherwise. SelectProc reads it without a check, and its being set also bars a second dialog.
Listing* listing = nullptr;

INT_PTR CALLBACK SelectProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      HWND list = GetDlgItem(dialog, kListId);
      for (HWND document : listing->documents) {
        const Window* w = Find(document);
        // A document that has died still gets an empty row, so that row n stays documents[n].
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(w ? w->text.c_str() : ""));
      }
      // lParam is the starting row that ChooseFromAllDocuments handed to StartDialog.
      SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(lParam), 0);
      SetFocus(list);
      // FALSE tells the dialog manager that the focus has been set already.
      return FALSE;
    }
    case WM_COMMAND:
      if (wParam == IDOK || (wParam == kListId && HIWORD(lParam) == LBN_DBLCLK)) {
        const LRESULT at = SendDlgItemMessage(dialog, kListId, LB_GETCURSEL, 0, 0);
        // With no row selected LB_GETCURSEL answers a negative number; chosen then stays null and
        // the dialog closes without a choice.
        if (at >= 0 && static_cast<std::size_t>(at) < listing->documents.size())
          listing->chosen = listing->documents[static_cast<std::size_t>(at)];
        EndDialog(dialog, IDOK);
      } else if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

res::DialogItem Item(const char* className, uint16_t id, uint32_t style, const char* text,
                     int16_t x, int16_t y, int16_t cx, int16_t cy) {
  res::DialogItem item;
  item.className = className;
  item.id = id;
  item.style = WS_CHILD | WS_VISIBLE | style;
  item.text = text;
  item.x = x, item.y = y, item.cx = cx, item.cy = cy;
  return item;
}

}  // namespace

HWND ChooseFromAllDocuments(HWND client) {
  const ClientState* state = ClientOf(client);
  if (!state || listing) return nullptr;
  Listing all;
  int selected = 0;
  for (HWND document : state->documents)
    if (const Window* w = Find(document); w && w->Visible()) {
      // The row is counted among shown documents only: with A shown, B hidden and C active, C is
      // row 1, not 2. When the active document is hidden or there is none, row 0 is selected.
      if (document == state->active) selected = static_cast<int>(all.documents.size());
      all.documents.push_back(document);
    }
  res::DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.caption = "Select Window";
  t.x = 20, t.y = 20, t.cx = 136, t.cy = 96;
  // The list has no LBS_SORT; sorted rows would no longer match the order of Listing's documents.
  t.items.push_back(Item("listbox", kListId, WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, "",
                         8, 8, 120, 60));
  t.items.push_back(Item("button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 16, 74, 44, 14));
  t.items.push_back(Item("button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, "Cancel", 76, 74, 44, 14));
  HWND frame = TopLevelOf(client);
  HWND dialog = dialog::CreateDialogWindow(nullptr, t, frame, dialog::PlaceDialog(t, frame));
  if (!dialog) return nullptr;
  if (dialog::DialogState* d = dialog::DialogOf(dialog)) d->modal = true;
  // Set before StartDialog, as filling the list needs it, and cleared before the local Listing
  // goes out of scope.
  listing = &all;
  const bool disabled = dialog::DisableOwner(frame);
  dialog::StartDialog(dialog, SelectProc, selected, true);
  dialog::RunModal(dialog, frame, disabled);
  listing = nullptr;
  // The chosen document may have been destroyed while the dialog was up, so it is looked up once
  // more. Activating it is left to the caller.
  return Find(all.chosen) ? all.chosen : nullptr;
}

}  // namespace platform::user::mdi
