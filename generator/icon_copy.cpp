/*
 * Composes the icon's path from the project's directory and program name, shows it as progress,
 * then copies the file and reports a failure in one message box.
 */
#include "generator/icon_copy.h"

#include "generator/icon_file_copy.h"
#include "generator/progress_box.h"
#include "settings/project_paths.h"

void CopyProjectIcon(HWND owner) {
  char iconPath[FIELD_SIZE];
  ComposeProjectPath(iconPath, projectSettings.directory, projectSettings.programName, ".ico");
  ShowProgress(iconPath);
  // The box's text is the file at fault: the template icon for input failures, the project's own
  // for output.
  switch (CopyIconFile(iconPath)) {
    case IconCopyOutcome::kCopied:
      break;
    case IconCopyOutcome::kNoInput:
      MessageBox(owner, kIconTemplateName, "Cannot open input icon file", MB_OK);
      break;
    case IconCopyOutcome::kCannotCreate:
      MessageBox(owner, iconPath, "Cannot open output icon file", MB_OK);
      break;
    case IconCopyOutcome::kWriteFailed:
      MessageBox(owner, iconPath, "Cannot write file", MB_OK);
      break;
    case IconCopyOutcome::kReadFailed:
      MessageBox(owner, kIconTemplateName, "Cannot read input icon file", MB_OK);
      break;
  }
}
