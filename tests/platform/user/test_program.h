// A small program of the tests' own for the main-window behaviour: one overlapped window of a class
// with CS_HREDRAW | CS_VREDRAW and the menu of test_resources.rc, erasing itself in the system
// window colour as a program's main window does, its loop translating the keys of its accelerator
// table, and recording what its procedure saw.
#ifndef TESTS_PLATFORM_USER_TEST_PROGRAM_H
#define TESTS_PLATFORM_USER_TEST_PROGRAM_H

#include <windows.h>

#include <utility>
#include <string>
#include <vector>

namespace user_test {

struct ProgramLog {
  HINSTANCE instance = nullptr;
  HWND window = nullptr;
  int classesRegistered = 0;
  std::vector<UINT> commands;                          // WM_COMMAND ids
  std::vector<LPARAM> commandFrom;                     // their lParams
  std::vector<UINT> menuInits;                         // WM_INITMENU and WM_INITMENUPOPUP
  std::vector<WPARAM> sysCommands;                     // WM_SYSCOMMAND
  std::vector<std::pair<WPARAM, LPARAM>> menuSelects;  // WM_MENUSELECT
  std::vector<WPARAM> idles;                           // WM_ENTERIDLE's MSGF_ codes
  std::vector<RECT> erased;                            // client rectangle at each WM_ERASEBKGND
  std::vector<RECT> painted;                           // rcPaint at each WM_PAINT
  std::vector<UINT> mouseMessages;                     // 0x0200 to 0x0206
  std::vector<WPARAM> sizeTypes;                       // WM_SIZE
  std::vector<POINT> sizes;                            // WM_SIZE's client width and height
  std::vector<POINT> moves;                            // WM_MOVE's client origin
  // Given back for WM_GETMINMAXINFO where set (non-zero); each query counted.
  POINT maxSize{}, minTrackSize{};
  int minMaxQueries = 0;
  bool refuseMove = false;  // WM_SYSCOMMAND SC_MOVE handled without moving
  // WM_GETMINMAXINFO, WM_CREATE, WM_SHOWWINDOW, WM_SIZE and WM_MOVE in order, as words.
  std::string sequence;
};

extern ProgramLog programLog;
void ResetProgramLog();

}  // namespace user_test

#endif
