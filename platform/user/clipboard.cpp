#include "user/clipboard.h"

#include <cstring>

#include "user/state.h"

namespace platform::user {
namespace {

void FreeAll() {
  for (auto& [format, data] : WindowSystem().clipboard) GlobalFree(data);
  WindowSystem().clipboard.clear();
  WindowSystem().pasteCut = false;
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
  WindowSystem().clipboard[CF_TEXT] = memory;
  return true;
}

bool ClipboardText(std::string& text) {
  auto it = WindowSystem().clipboard.find(CF_TEXT);
  if (it == WindowSystem().clipboard.end()) return false;
  const auto* bytes = static_cast<const char*>(GlobalLock(it->second));
  if (!bytes) return false;
  text.assign(bytes, strnlen(bytes, GlobalSize(it->second)));
  GlobalUnlock(it->second);
  return true;
}

}  // namespace platform::user

using namespace platform::user;

extern "C" {

// Open to one window (or the task) at a time; opening it again from the same one succeeds.
BOOL WINAPI OpenClipboard(HWND owner) {
  if (owner && !Find(owner)) return FALSE;
  if (WindowSystem().clipboardOpen && WindowSystem().clipboardOpener != owner) return FALSE;
  WindowSystem().clipboardOpen = true;
  WindowSystem().clipboardOpener = owner;
  return TRUE;
}

BOOL WINAPI CloseClipboard(void) {
  if (!WindowSystem().clipboardOpen) return FALSE;
  WindowSystem().clipboardOpen = false;
  WindowSystem().clipboardOpener = nullptr;
  return TRUE;
}

BOOL WINAPI EmptyClipboard(void) {
  if (!WindowSystem().clipboardOpen) return FALSE;
  FreeAll();
  return TRUE;
}

// The clipboard owns the memory from now on and frees it when it is emptied.
HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
  if (!WindowSystem().clipboardOpen || format == 0 || !data) return nullptr;
  auto it = WindowSystem().clipboard.find(format);
  if (it != WindowSystem().clipboard.end() && it->second != data) GlobalFree(it->second);
  WindowSystem().clipboard[format] = data;
  if (format == CF_TEXT) WindowSystem().pasteCut = false;
  return data;
}

HANDLE WINAPI GetClipboardData(UINT format) {
  if (!WindowSystem().clipboardOpen) return nullptr;
  auto it = WindowSystem().clipboard.find(format);
  return it == WindowSystem().clipboard.end() ? nullptr : it->second;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
  return WindowSystem().clipboard.count(format) ? TRUE : FALSE;
}

}  // extern "C"
