#include "user/clipboard.h"

#include <algorithm>
#include <cstring>

#include "handles/handle_table.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user {
namespace {

constexpr UINT kFirstRegisteredFormat = 0xC000;

void FreeAll() {
  for (auto& [format, data] : WindowSystem().clipboard) GlobalFree(data);
  WindowSystem().clipboard.clear();
  WindowSystem().pasteCut = false;
}

auto Entry(UINT format) {
  return std::find_if(WindowSystem().clipboard.begin(), WindowSystem().clipboard.end(),
                      [format](const auto& entry) { return entry.first == format; });
}

// The first window of the viewer chain hears that the clipboard changed, and passes it on.
void TellViewers() {
  WindowSystem().clipboardChanged = false;
  if (HWND viewer = WindowSystem().clipboardViewer; viewer && Find(viewer))
    SendMessage(viewer, WM_DRAWCLIPBOARD, 0, 0);
}

// Text in one of the two text formats is offered in the other as well: the format missing, when
// its twin is there (0 when neither or both are).
UINT OfferedText() {
  const bool text = Entry(CF_TEXT) != WindowSystem().clipboard.end();
  const bool oem = Entry(CF_OEMTEXT) != WindowSystem().clipboard.end();
  if (text == oem) return 0;
  return text ? CF_OEMTEXT : CF_TEXT;
}

// The offered text made when it is first asked for, kept with the rest: both character sets are
// the same here, so it is a copy.
HANDLE MakeOfferedText(UINT format) {
  // The handle, not the entry: adding the copy below may move the entries.
  const HANDLE twin = Entry(format == CF_TEXT ? CF_OEMTEXT : CF_TEXT)->second;
  const DWORD size = GlobalSize(twin);
  const auto* from = static_cast<const char*>(GlobalLock(twin));
  if (!from) return nullptr;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
  auto* to = copy ? static_cast<char*>(GlobalLock(copy)) : nullptr;
  if (to) {
    std::memcpy(to, from, size);
    GlobalUnlock(copy);
  } else if (copy) {
    copy = GlobalFree(copy);
  }
  GlobalUnlock(twin);
  if (copy) WindowSystem().clipboard.emplace_back(format, copy);
  return copy;
}

}  // namespace

bool SetClipboardText(std::string_view text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  if (!memory) return false;
  if (auto* bytes = static_cast<char*>(GlobalLock(memory))) {
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    GlobalUnlock(memory);
  }
  FreeAll();
  WindowSystem().clipboard.emplace_back(CF_TEXT, memory);
  WindowSystem().clipboardOwner = nullptr;
  TellViewers();
  return true;
}

bool ClipboardText(std::string& text) {
  auto it = Entry(CF_TEXT);
  if (it == WindowSystem().clipboard.end()) return false;
  const auto* bytes = static_cast<const char*>(GlobalLock(it->second));
  if (!bytes) return false;
  text.assign(bytes, strnlen(bytes, GlobalSize(it->second)));
  GlobalUnlock(it->second);
  return true;
}

}  // namespace platform::user

using namespace platform::user;
namespace handles = platform::handles;

extern "C" {

// Open to one window (or the task) at a time; opening it again from the same one succeeds.
BOOL WINAPI OpenClipboard(HWND owner) {
  if (owner && !Find(owner)) return FALSE;
  if (WindowSystem().clipboardOpen && WindowSystem().clipboardOpener != owner) return FALSE;
  WindowSystem().clipboardOpen = true;
  WindowSystem().clipboardOpener = owner;
  return TRUE;
}

// Closing after a change tells the viewers.
BOOL WINAPI CloseClipboard(void) {
  if (!WindowSystem().clipboardOpen) return FALSE;
  WindowSystem().clipboardOpen = false;
  WindowSystem().clipboardOpener = nullptr;
  if (WindowSystem().clipboardChanged) TellViewers();
  return TRUE;
}

// The window that opened the clipboard owns what goes on it now; the owner before is told.
BOOL WINAPI EmptyClipboard(void) {
  if (!WindowSystem().clipboardOpen) return FALSE;
  if (HWND before = WindowSystem().clipboardOwner; before && Find(before))
    SendMessage(before, WM_DESTROYCLIPBOARD, 0, 0);
  FreeAll();
  WindowSystem().clipboardOwner = WindowSystem().clipboardOpener;
  WindowSystem().clipboardChanged = true;
  return TRUE;
}

// The clipboard owns the memory from now on and frees it when it is emptied.
HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
  if (!WindowSystem().clipboardOpen || format == 0 || !data) return nullptr;
  auto it = Entry(format);
  if (it == WindowSystem().clipboard.end()) {
    WindowSystem().clipboard.emplace_back(format, data);
  } else {
    if (it->second != data) GlobalFree(it->second);
    it->second = data;
  }
  if (format == CF_TEXT) WindowSystem().pasteCut = false;
  WindowSystem().clipboardChanged = true;
  return data;
}

HANDLE WINAPI GetClipboardData(UINT format) {
  if (!WindowSystem().clipboardOpen) return nullptr;
  auto it = Entry(format);
  if (it != WindowSystem().clipboard.end()) return it->second;
  return format != 0 && format == OfferedText() ? MakeOfferedText(format) : nullptr;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
  if (format != 0 && format == OfferedText()) return TRUE;
  return Entry(format) != WindowSystem().clipboard.end() ? TRUE : FALSE;
}

int WINAPI CountClipboardFormats(void) {
  return static_cast<int>(WindowSystem().clipboard.size()) + (OfferedText() ? 1 : 0);
}

// The formats in the order they were put there, the offered text after them.
UINT WINAPI EnumClipboardFormats(UINT format) {
  if (!WindowSystem().clipboardOpen || WindowSystem().clipboard.empty()) return 0;
  const UINT offered = OfferedText();
  if (format == 0) return WindowSystem().clipboard.front().first;
  if (format == offered) return 0;
  auto it = Entry(format);
  if (it == WindowSystem().clipboard.end()) return 0;
  return it + 1 == WindowSystem().clipboard.end() ? offered : (it + 1)->first;
}

HWND WINAPI GetClipboardOwner(void) {
  HWND owner = WindowSystem().clipboardOwner;
  return owner && Find(owner) ? owner : nullptr;
}

UINT WINAPI RegisterClipboardFormat(LPCSTR name) {
  if (!name || !*name) return 0;
  std::vector<std::string>& names = WindowSystem().clipboardFormatNames;
  for (size_t i = 0; i < names.size(); ++i)
    if (EqualsIgnoringCase(names[i], name)) return static_cast<UINT>(kFirstRegisteredFormat + i);
  if (names.size() >= 0xFFFF - kFirstRegisteredFormat) return 0;
  names.emplace_back(name);
  return static_cast<UINT>(kFirstRegisteredFormat + names.size() - 1);
}

// The name of a registered format; 0 for the predefined ones, which have none.
int WINAPI GetClipboardFormatName(UINT format, LPSTR buffer, int bufferMax) {
  const std::vector<std::string>& names = WindowSystem().clipboardFormatNames;
  if (!buffer || bufferMax <= 0 || format < kFirstRegisteredFormat ||
      static_cast<size_t>(format - kFirstRegisteredFormat) >= names.size())
    return 0;
  return CopyCut(names[format - kFirstRegisteredFormat], buffer, bufferMax);
}

HWND WINAPI SetClipboardViewer(HWND viewer) {
  if (!Find(viewer)) return nullptr;
  HWND next = WindowSystem().clipboardViewer;
  WindowSystem().clipboardViewer = viewer;
  SendMessage(viewer, WM_DRAWCLIPBOARD, 0, 0);
  return next;
}

HWND WINAPI GetClipboardViewer(void) {
  return WindowSystem().clipboardViewer;
}

// The first window of the chain is told, so that the window before the one leaving takes its
// next; a first window leaving hands the chain on to its next itself.
BOOL WINAPI ChangeClipboardChain(HWND remove, HWND next) {
  HWND first = WindowSystem().clipboardViewer;
  if (!remove || !first) return FALSE;
  if (remove == first) {
    WindowSystem().clipboardViewer = next;
    return TRUE;
  }
  if (!Find(first)) return FALSE;
  return SendMessage(first, WM_CHANGECBCHAIN, handles::Number(remove), handles::Number(next))
             ? TRUE
             : FALSE;
}

}  // extern "C"
