/* dropper.c -- the main module of Dropper
 *
 * Dropper is a dialog of one drop-down list and two buttons that writes, to
 * dropper.txt, every notification its combo box sends and the choice at that
 * moment, and every command of its buttons: whoever types into it can see in
 * which order a dropped list tells of opening, choosing and closing. OK ends
 * it.
 */

#include <windows.h>
#include <windowsx.h>
#include <stdio.h>
#include "dropper.h"

static FILE *notes;

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow)
{
    (void)hPrevInstance;
    (void)lpCmdLine;
    (void)nCmdShow;
    notes = fopen("dropper.txt", "w");
    if (notes == NULL)
        return 1;
    DialogBox(hInstance, "DropperBox", NULL, DropperDlg);
    if (notes != NULL)
        fclose(notes);
    return 0;
}

static const char *Notification(int code)
{
    switch (code) {
    case CBN_SELCHANGE: return "SELCHANGE";
    case CBN_SETFOCUS: return "SETFOCUS";
    case CBN_KILLFOCUS: return "KILLFOCUS";
    case CBN_DROPDOWN: return "DROPDOWN";
    case CBN_CLOSEUP: return "CLOSEUP";
    case CBN_SELENDOK: return "SELENDOK";
    case CBN_SELENDCANCEL: return "SELENDCANCEL";
    }
    return "other";
}

INT_PTR CALLBACK DropperDlg(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const char *names[] = {"one", "two", "three", "four", "five"};
    int i;

    (void)lParam; /* read only by the successor's forms of the macros below */
    switch (message) {
    case WM_INITDIALOG:
        for (i = 0; i < 5; i++)
            SendDlgItemMessage(hDlg, IDC_CHOICE, CB_ADDSTRING, 0, (LPARAM)names[i]);
        SendDlgItemMessage(hDlg, IDC_CHOICE, CB_SETCURSEL, 1, 0);
        return TRUE;
    case WM_COMMAND:
        /* Nothing after OK: what the controls hear as the dialog goes is not the keys'. */
        if (notes == NULL)
            return TRUE;
        if (GET_WM_COMMAND_ID(wParam, lParam) == IDC_CHOICE) {
            fprintf(notes, "%s %d%s\n", Notification(GET_WM_COMMAND_CMD(wParam, lParam)),
                    (int)SendDlgItemMessage(hDlg, IDC_CHOICE, CB_GETCURSEL, 0, 0),
                    SendDlgItemMessage(hDlg, IDC_CHOICE, CB_GETDROPPEDSTATE, 0, 0) ? " dropped"
                                                                                   : "");
            fflush(notes);
        } else {
            fprintf(notes, "command %d\n", (int)GET_WM_COMMAND_ID(wParam, lParam));
            fflush(notes);
            if (GET_WM_COMMAND_ID(wParam, lParam) == IDOK) {
                fclose(notes);
                notes = NULL;
                EndDialog(hDlg, TRUE);
            }
        }
        return TRUE;
    }
    return FALSE;
}
