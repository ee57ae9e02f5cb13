// The functions on a dialog's items, found by id: text, numbers, check states, messages.
#include <cstdio>
#include <cstdint>
#include <vector>

#include "user/dialog/dialog.h"
#include "user/state.h"

namespace platform::user::dialog {
namespace {

// A decimal number after any blanks, with an optional sign; what follows the digits is ignored.
// The value must fit the 16-bit UINT (a signed one, -32767 to 32767); a minus sign on an unsigned
// number wraps, as the real call's does.
bool ParseInt(const char* text, bool isSigned, UINT& value) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  bool negative = false;
  if (*text == '-' || *text == '+') negative = *text++ == '-';
  if (*text < '0' || *text > '9') return false;
  unsigned long magnitude = 0;
  const unsigned long limit = isSigned ? 0x7FFF : 0xFFFF;
  for (; *text >= '0' && *text <= '9'; ++text) {
    magnitude = magnitude * 10 + static_cast<unsigned long>(*text - '0');
    if (magnitude > limit) return false;
  }
  value = static_cast<UINT>(negative ? 0x10000 - magnitude : magnitude);
  return true;
}

}  // namespace
}  // namespace platform::user::dialog

using namespace platform::user;
using namespace platform::user::dialog;

extern "C" {

HWND WINAPI GetDlgItem(HWND dialog, int id) {
  Window* d = Find(dialog);
  if (!d) return nullptr;
  for (HWND child : d->children)
    if (Window* c = Find(child); c && (c->id & 0xFFFF) == (static_cast<UINT>(id) & 0xFFFF))
      return child;
  return nullptr;
}

int WINAPI GetDlgCtrlID(HWND window) {
  Window* w = Find(window);
  return w && w->IsChild() ? static_cast<int>(w->id) : 0;
}

UINT WINAPI GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  return static_cast<UINT>(GetWindowText(GetDlgItem(dialog, id), buffer, size));
}

BOOL WINAPI SetDlgItemText(HWND dialog, int id, LPCSTR text) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SetWindowText(control, text) : FALSE;
}

LRESULT WINAPI SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SendMessage(control, message, wParam, lParam) : 0;
}

// Both succeed whether or not the items exist, as the real calls do.
BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
  SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0);
  return TRUE;
}

BOOL WINAPI CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  Window* d = Find(dialog);
  if (!d) return TRUE;
  for (HWND child : std::vector<HWND>(d->children))
    if (Window* c = Find(child)) {
      const int id = static_cast<int>(c->id);
      if (id >= firstId && id <= lastId) SendMessage(child, BM_SETCHECK, id == checkId, 0);
    }
  return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

UINT WINAPI GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  if (translated) *translated = FALSE;
  HWND control = GetDlgItem(dialog, id);
  if (!control) return 0;
  std::vector<char> text(static_cast<size_t>(GetWindowTextLength(control)) + 1);
  GetWindowText(control, text.data(), static_cast<int>(text.size()));
  UINT value = 0;
  if (!ParseInt(text.data(), isSigned != FALSE, value)) return 0;
  if (translated) *translated = TRUE;
  return value;
}

BOOL WINAPI SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  char text[16];
  if (isSigned)
    std::snprintf(text, sizeof text, "%d", static_cast<int>(static_cast<int16_t>(value)));
  else
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  SetDlgItemText(dialog, id, text);
  return TRUE;
}

}  // extern "C"
