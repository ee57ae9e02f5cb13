#include "shell/command_dispatch.h"

#include <dos.h>

#include "resources/resource_ids.h"
#include "shell/about_box.h"
#include "settings/app_globals.h"
#include "shell/author_box.h"
#include "shell/make_program.h"

WORD markedCommand = 0;

void MarkMenuCommand(WORD marked, WORD chosen) {
  CheckMenuItem(GetMenu(mainWindow), marked, MF_BYCOMMAND | MF_UNCHECKED);
  CheckMenuItem(GetMenu(mainWindow), chosen, MF_BYCOMMAND | MF_CHECKED);
}

void DoCommand(HWND window, WORD id) {
  MarkMenuCommand(markedCommand, id);
  markedCommand = id;
  switch (id) {
    case IDM_ABOUT:
      ShowAboutBox(window);
      break;
    case IDM_AUTHOR:
      RunAuthorBox(window);  // on OK the dialog has stored the name
      break;
    case IDM_MAKEPROGRAM:
      MakeProgram(window);
      break;
    case IDM_EXIT:
      // The window stays as it is. Where only the status's low 8 bits reach the host it ends
      // with 0; the real API's successor keeps the whole of it.
      dos::exit(IDM_EXIT);
    default:
      break;
  }
}
