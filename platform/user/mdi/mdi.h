// The mdi room: the multiple-document interface. The MDICLIENT class (mdi_client.cpp) keeps the
// documents of one frame window in its record, numbered from the first child's id in the order
// they were made, and does what its messages ask: making, activating, maximizing and destroying
// documents (documents.cpp), tiling and cascading (arrange.cpp, over the cell geometry of
// layout.cpp), listing them on the Window menu (window_menu.cpp), and showing a
// maximized one's title and menus on the frame (maximized.cpp). DefFrameProc (frame_proc.cpp),
// DefMDIChildProc and TranslateMDISysAccel (document_proc.cpp) are what programs call.
// May include the base room (user/*.h), user/paint/, user/menu/, user/dialog/, gdi/ and
// handles/; no room includes it but the class registry, which registers its class.
#ifndef PLATFORM_USER_MDI_MDI_H
#define PLATFORM_USER_MDI_MDI_H

#include <windows.h>

#include <string>
#include <vector>

#include "user/window.h"

namespace platform::user::mdi {

struct ClientState : ClassState {
  HMENU windowMenu = nullptr;  // where the documents are listed; what is no menu lists nowhere
  UINT firstId = 0;
  std::vector<HWND> documents;  // documents[i] has the id firstId + i
  HWND active = nullptr;
  HWND maximized = nullptr;  // the active document while it is maximized
  std::string frameTitle;    // the frame's own title, without the maximized document's
  // The frame's menu bar that holds the maximized document's system menu and restore box.
  HMENU barWithItems = nullptr;
  HMENU systemMenuOnBar = nullptr;
};

extern const BuiltInClass kClientClass;

ClientState* ClientOf(HWND client);
// The client a live document belongs to; null for any other window.
HWND ClientOfDocument(HWND document);
// Forgets documents destroyed behind the client's back, numbering the rest again.
void DropDeadDocuments(HWND client);

// documents.cpp
// Whether keys could reach the document: shown with its client and frame, no icon, enabled, in
// the active window. Where they could not, the focus is left where it is.
bool TakesFocus(HWND client, HWND document);
HWND CreateDocument(HWND client, const MDICREATESTRUCT& create);
void ActivateDocument(HWND client, HWND document);
void DestroyDocument(HWND client, HWND document);
void ForgetDocument(HWND client, HWND document);
void MaximizeDocument(HWND client, HWND document);
void MinimizeDocument(HWND document);
void RestoreDocument(HWND client, HWND document);
// The next document after (or before) one in the stacking order, icons too; null when none other.
HWND NextDocument(HWND client, HWND from, bool previous);
// The document's rectangle in the client's cells when maximized: the client's cells with the
// document's frame outside them.
RECT MaximizedRect(HWND client, HWND document);

// arrange.cpp
void Tile(HWND client, UINT how);
void Cascade(HWND client);
// Where a document made with CW_USEDEFAULT goes: the next step of the cascade.
RECT DefaultDocumentRect(HWND client, int index);

// window_menu.cpp
void RefreshWindowMenu(HWND client);
// The More Windows dialog: the document chosen, or null.
HWND ChooseFromAllDocuments(HWND client);
constexpr int kListedDocuments = 9;

// maximized.cpp
void UpdateFrameText(HWND client);
void ShowMaximizedItems(HWND client);
void RemoveMaximizedItems(HWND client);

}  // namespace platform::user::mdi

#endif
