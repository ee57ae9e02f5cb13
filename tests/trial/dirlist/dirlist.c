/* dirlist.c -- the main module of Dirlist
 *
 * Dirlist is an open-file dialog built from a list box: it makes a folder
 * of a few files, lists it with DlgDirList by several patterns and kinds,
 * and picks entries with DlgDirSelect as a user's double click would, then
 * types Enter on the list to go into a folder. What the list held, what the
 * path showed (its last part) and what each pick answered go to dirlist.txt.
 */

#include <windows.h>
#include <windowsx.h>
#include <direct.h>
#include <stdio.h>
#include <string.h>
#include "dirlist.h"

static FILE *notes;

static void Touch(const char *name)
{
    FILE *f = fopen(name, "w");

    if (f != NULL) {
        fputs("x\n", f);
        fclose(f);
    }
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void)hPrevInstance;
    (void)lpCmdLine;
    (void)nCmdShow;
    notes = fopen("dirlist.txt", "w");
    if (notes == NULL)
        return 1;
    mkdir("box");
    mkdir("box\\sub");
    mkdir("box\\Other");
    Touch("box\\alpha.txt");
    Touch("box\\Beta.TXT");
    Touch("box\\gamma.c");
    Touch("box\\sub\\inner.txt");
    DialogBox(hInstance, "DirlistBox", NULL, DirlistDlg);
    fclose(notes);
    return 0;
}

/* The path's last part, in lower case: the drive and the folders above differ from one machine to
   the next. */
static void Path(HWND hDlg)
{
    char path[256];
    char *last;

    GetDlgItemText(hDlg, IDC_PATH, path, sizeof path);
    last = strrchr(path, '\\');
    last = last != NULL ? last + 1 : path;
    fprintf(notes, "  path ends \"%s\"\n", AnsiLower(last));
}

static void Contents(HWND hDlg, const char *what, int n)
{
    char item[64];
    int i, count, drive = 0;

    count = (int)SendDlgItemMessage(hDlg, IDC_FILES, LB_GETCOUNT, 0, 0);
    fprintf(notes, "%s: answered %d:", what, n);
    for (i = 0; i < count; i++) {
        SendDlgItemMessage(hDlg, IDC_FILES, LB_GETTEXT, i, (LPARAM)(LPSTR)item);
        /* Drives are the machine's own: one mark for them all. */
        if (strncmp(item, "[-", 2) == 0) {
            if (!drive++)
                fprintf(notes, " drives");
            continue;
        }
        fprintf(notes, " %s", item);
    }
    fprintf(notes, "\n");
    Path(hDlg);
}

static void Pick(HWND hDlg, const char *item)
{
    char name[64];
    int index, dir;

    index = (int)SendDlgItemMessage(hDlg, IDC_FILES, LB_FINDSTRINGEXACT, (WPARAM)-1,
                                    (LPARAM)(LPSTR)item);
    SendDlgItemMessage(hDlg, IDC_FILES, LB_SETCURSEL, index, 0);
    memset(name, 0, sizeof name);
    dir = DlgDirSelect(hDlg, name, IDC_FILES);
    fprintf(notes, "select %s at %d: %s \"%s\"\n", item, index, dir ? "directory" : "file", name);
}

INT_PTR CALLBACK DirlistDlg(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    char spec[64];
    int n;

    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        strcpy(spec, "box\\*.txt");
        n = DlgDirList(hDlg, spec, IDC_FILES, IDC_PATH, 0);
        Contents(hDlg, "files *.txt", n);
        fprintf(notes, "  spec left \"%s\"\n", spec);
        strcpy(spec, "*.*");
        n = DlgDirList(hDlg, spec, IDC_FILES, IDC_PATH, DDL_DIRECTORY);
        Contents(hDlg, "with folders", n);
        n = DlgDirList(hDlg, spec, IDC_FILES, IDC_PATH, DDL_DIRECTORY | DDL_EXCLUSIVE);
        Contents(hDlg, "folders only", n);
        strcpy(spec, "*.c");
        n = DlgDirList(hDlg, spec, IDC_FILES, IDC_PATH, DDL_DIRECTORY | DDL_DRIVES);
        Contents(hDlg, "c, folders, drives", n);
        Pick(hDlg, "gamma.c");
        Pick(hDlg, "[sub]");
        Pick(hDlg, "[..]");
        strcpy(spec, "nowhere\\*.*");
        n = DlgDirList(hDlg, spec, IDC_FILES, IDC_PATH, 0);
        Contents(hDlg, "a folder not there", n);
        SendDlgItemMessage(hDlg, IDC_FILES, LB_RESETCONTENT, 0, 0);
        n = (int)SendDlgItemMessage(hDlg, IDC_FILES, LB_DIR, DDL_DIRECTORY,
                                    (LPARAM)(LPSTR)"*.txt");
        /* The index of the name added last: which that is depends on the order the directory
           gives its names in. */
        Contents(hDlg, "LB_DIR of *.txt and folders", n >= 0);
        SetFocus(GetDlgItem(hDlg, IDC_FILES));
        return FALSE;
    case WM_COMMAND:
        if (GET_WM_COMMAND_ID(wParam, lParam) == IDOK) {
            GetDlgItemText(hDlg, IDC_NAME, spec, sizeof spec);
            fprintf(notes, "OK with \"%s\"\n", spec);
            EndDialog(hDlg, TRUE);
        } else if (GET_WM_COMMAND_ID(wParam, lParam) == IDC_FILES &&
                   GET_WM_COMMAND_CMD(wParam, lParam) == LBN_SELCHANGE) {
            DlgDirSelect(hDlg, spec, IDC_FILES);
            SetDlgItemText(hDlg, IDC_NAME, spec);
        }
        return TRUE;
    }
    return FALSE;
}
