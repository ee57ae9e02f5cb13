#include <array>

#include "gdi/gdi_internal.h"

namespace platform::gdi {
namespace {
constexpr int kCount = COLOR_BTNTEXT + 1;
// The classic scheme: white windows, navy active captions, grey buttons, a teal desktop.
constexpr std::array<COLORREF, kCount> kClassic = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
};
std::array<COLORREF, kCount> colors = kClassic;
}  // namespace

uint32_t SysCellColor(int index) {
  return ToCellColor(GetSysColor(index));
}

bool SetSysColorValue(int index, COLORREF color) {
  if (index < 0 || index >= kCount) return false;
  colors[index] = color & 0xFFFFFF;
  return true;
}

void ResetSysColors() {
  colors = kClassic;
}

}  // namespace platform::gdi

extern "C" DWORD WINAPI GetSysColor(int index) {
  if (index < 0 || index >= platform::gdi::kCount) return 0;
  return platform::gdi::colors[index];
}
