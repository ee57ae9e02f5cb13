/* profile.c -- the main module of Profile
 *
 * Profile keeps its settings in profile.ini beside it and one line in the
 * system's own profile, and writes to profile.txt what each call answered:
 * keys read in any case, defaults, the list of a section's keys, a buffer
 * too small, numbers, keys and sections deleted. The file itself is copied
 * after the calls, to show which lines they touched.
 */

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "profile.h"

#define INI ".\\profile.ini"

static FILE *notes;

static void Seed(void)
{
    FILE *f = fopen("profile.ini", "w");

    fputs("; kept by Profile\n", f);
    fputs("[Window]\n", f);
    fputs("Left=10\n", f);
    fputs("  Top = 20  \n", f);
    fputs("this line has no equals sign\n", f);
    fputs("Width=-7\n", f);
    fputs("Height=12abc\n", f);
    fputs("Quoted=\"with quotes\"\n", f);
    fputs("\n", f);
    fputs("[Recent Files]\n", f);
    fputs("File1=A.TXT\n", f);
    fputs("file2=b.txt\n", f);
    fclose(f);
}

/* A list of strings ended by an empty one, shown with bars between them. */
static void List(const char *what, const char *buffer, int n)
{
    int i;

    fprintf(notes, "%s: %d [", what, n);
    for (i = 0; i < n; i++)
        fputc(buffer[i] == '\0' ? '|' : buffer[i], notes);
    fprintf(notes, "]\n");
}

static void Line(char *line)
{
    char *p = line, *end, *equals, *key;
    int cr;

    end = line + strlen(line);
    cr = end > line + 1 && end[-1] == '\n' && end[-2] == '\r';
    while (end > line && (end[-1] == '\n' || end[-1] == '\r' || end[-1] == ' '))
        *--end = '\0';
    while (*p == ' ')
        p++;
    if (*p == '\0')
        return;
    fprintf(notes, "%s", cr ? "CR LF " : "LF    ");
    equals = strchr(p, '=');
    if (equals == NULL || *p == ';' || *p == '[') {
        fprintf(notes, "%s\n", p);
        return;
    }
    key = p;
    for (end = equals; end > key && end[-1] == ' '; end--)
        ;
    *end = '\0';
    for (p = equals + 1; *p == ' '; p++)
        ;
    fprintf(notes, "%s=%s\n", key, p);
}

static void Read(const char *section, const char *key, const char *def)
{
    char buffer[64];
    int n;

    memset(buffer, '#', sizeof buffer);
    n = GetPrivateProfileString(section, key, def, buffer, sizeof buffer, INI);
    fprintf(notes, "[%s] %s: %d \"%s\"\n", section ? section : "(null)", key ? key : "(null)", n,
            buffer);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    char buffer[128];
    char small[6];
    int n;
    FILE *f;

    (void)hInstance;
    (void)hPrevInstance;
    (void)lpCmdLine;
    (void)nCmdShow;
    notes = fopen("profile.txt", "w");
    if (notes == NULL)
        return 1;
    Seed();

    Read("Window", "Left", "none");
    Read("WINDOW", "top", "none");
    Read("window", "Missing", "none");
    Read("Nowhere", "Left", "default");
    Read("Window", "Quoted", "");
    Read("Window", "Missing", "  spaced  ");
    fprintf(notes, "int Left %d\n", (short)GetPrivateProfileInt("Window", "Left", 5, INI));
    fprintf(notes, "int Width %d\n", (short)GetPrivateProfileInt("Window", "Width", 5, INI));
    fprintf(notes, "int Height %d\n", (short)GetPrivateProfileInt("Window", "Height", 5, INI));
    fprintf(notes, "int File1 %d\n", (short)GetPrivateProfileInt("Recent Files", "File1", 5, INI));
    fprintf(notes, "int Missing %d\n", (short)GetPrivateProfileInt("Window", "Missing", -3, INI));

    memset(buffer, '#', sizeof buffer);
    n = GetPrivateProfileString("Window", NULL, "", buffer, sizeof buffer, INI);
    List("keys of Window", buffer, n + 1);
    memset(buffer, '#', sizeof buffer);
    n = GetPrivateProfileString("recent files", NULL, "", buffer, sizeof buffer, INI);
    List("keys of Recent Files", buffer, n + 1);

    memset(small, '#', sizeof small);
    n = GetPrivateProfileString("Window", "Quoted", "", small, sizeof small, INI);
    fprintf(notes, "cut value: %d \"%s\"\n", n, small);
    memset(small, '#', sizeof small);
    n = GetPrivateProfileString("Window", NULL, "", small, sizeof small, INI);
    List("cut keys", small, n + 1);

    fprintf(notes, "write Left %d\n", WritePrivateProfileString("window", "LEFT", "33", INI));
    fprintf(notes, "write new %d\n", WritePrivateProfileString("Window", "State", "max", INI));
    fprintf(notes, "write section %d\n",
            WritePrivateProfileString("Added", "First", "one two", INI));
    fprintf(notes, "delete key %d\n", WritePrivateProfileString("Recent Files", "file1", NULL, INI));
    fprintf(notes, "delete missing %d\n",
            WritePrivateProfileString("Nowhere", "Key", NULL, INI));
    Read("Window", "Left", "none");
    Read("Recent Files", "File1", "gone");
    fprintf(notes, "delete section %d\n", WritePrivateProfileString("Added", NULL, NULL, INI));
    Read("Added", "First", "gone");

    fprintf(notes, "win.ini write %d\n", WriteProfileString("ProfileTrial", "Colour", "Blue"));
    memset(buffer, '#', sizeof buffer);
    n = GetProfileString("profiletrial", "COLOUR", "none", buffer, sizeof buffer);
    fprintf(notes, "win.ini read %d \"%s\"\n", n, buffer);
    fprintf(notes, "win.ini int %d\n", (short)GetProfileInt("ProfileTrial", "Missing", 42));
    fprintf(notes, "win.ini delete %d\n", WriteProfileString("ProfileTrial", NULL, NULL));
    memset(buffer, '#', sizeof buffer);
    n = GetProfileString("ProfileTrial", "Colour", "none", buffer, sizeof buffer);
    fprintf(notes, "win.ini after %d \"%s\"\n", n, buffer);

    /* The lines left and their ends, blanks around the equals sign and empty lines aside: whether a
   line not changed is written again as it was is the system's own. */
    fprintf(notes, "---- profile.ini\n");
    f = fopen("profile.ini", "rb");
    if (f != NULL) {
        while (fgets(buffer, sizeof buffer, f) != NULL)
            Line(buffer);
        fclose(f);
    }
    fclose(notes);
    return 0;
}
