// GetSystemMetrics in cells: borders, bars and boxes are one cell thick; the screen is the
// terminal.
#include <windows.h>

#include "user/state.h"

extern "C" int WINAPI GetSystemMetrics(int index) {
  const platform::display::Surface& screen = platform::user::WindowSystem().screen;
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
      return screen.Columns();
    case SM_CYSCREEN:
      return screen.Rows();
    case SM_CYFULLSCREEN:
      return screen.Rows() - 1;  // less a title bar
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYCAPTION:
    case SM_CXBORDER:
    case SM_CYBORDER:
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME:
    case SM_CYMENU:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
    case SM_CYSIZE:
    case SM_CXDOUBLECLK:  // a double click is two in the same cell
    case SM_CYDOUBLECLK:
    case SM_MOUSEPRESENT:
      return 1;
    case SM_CXSIZE:
      return 3;  // a title-bar box: "[-]"
    case SM_CXICON:
      return 4;
    case SM_CYICON:
      return 2;
    case SM_CXMIN:
    case SM_CXMINTRACK:
      return 12;  // the title-bar boxes and a little of the title
    case SM_CYMIN:
    case SM_CYMINTRACK:
      return 3;
    case SM_CMOUSEBUTTONS:
      return 3;
    case SM_SWAPBUTTON:
    default:
      return 0;
  }
}
