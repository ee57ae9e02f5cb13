/*
 * Ties the control IDC_AUTHORNAME to the record's authorName; the text entry functions shared with
 * the description dialog do the rest.
 */
#include "shell/author_box.h"

#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "shell/text_entry_box.h"

INT_PTR RunAuthorBox(HWND owner) {
  return RunTextEntryBox("AuthorBox", owner, AUTHORBOXFUNC);
}

extern "C" INT_PTR CALLBACK AUTHORBOXFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return HandleTextEntryMessage(dialog, message, wParam, IDC_AUTHORNAME,
                                projectSettings.authorName);
}
