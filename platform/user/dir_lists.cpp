// Directory lists for dialogs. DlgDirList moves the current directory to the one its path
// pattern names and gives back the file pattern alone; the select
// calls read the chosen entry back as a file name, a directory with its separator, or a drive.
#include "user/dir_lists.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dos/find_files.h"
#include "dos/host_path.h"
#include "dos/system_dirs.h"
#include <dos.h>

namespace platform::user {
namespace {

// The items a listing shows, in the order the list is given them.
bool Listing(UINT flags, const char* pattern, std::vector<std::string>& items) {
  const bool exclusive = (flags & DDL_EXCLUSIVE) != 0;
  unsigned searchAttributes = 0;
  if (flags & DDL_DIRECTORY) searchAttributes |= _A_SUBDIR;
  if (flags & DDL_HIDDEN) searchAttributes |= _A_HIDDEN;
  unsigned error = 0;
  std::vector<dos_find::Found> found =
      dos_find::FindFiles(pattern && *pattern ? pattern : "*.*", searchAttributes, error);
  if (error == 3) return false;
  // Directories the pattern matches, the parent's ".." among them but not the directory itself.
  std::erase_if(found, [](const dos_find::Found& f) {
    return (f.attributes & _A_SUBDIR) && f.name == ".";
  });
  for (const dos_find::Found& f : found) {
    if (f.attributes & _A_SUBDIR) {
      items.push_back("[" + f.name + "]");
      continue;
    }
    const bool readOnly = (f.attributes & _A_RDONLY) != 0, hidden = (f.attributes & _A_HIDDEN) != 0;
    if (exclusive && !((readOnly && (flags & DDL_READONLY)) || (hidden && (flags & DDL_HIDDEN))))
      continue;
    items.push_back(f.name);
  }
  if (flags & DDL_DRIVES) items.push_back("[-c-]");
  return true;
}

// Which kind of entry a listing's text is: a file, a directory, or a drive.
int ListingKind(const std::string& text) {
  if (text.size() < 2 || text[0] != '[') return 0;
  return text[1] == '-' ? 2 : 1;
}

// Where an entry goes, whatever the list's LBS_SORT: the files in order without regard to case,
// then the directories so, found by halving over what the list holds; a drive at the end.
LRESULT ListingPlace(HWND list, const std::string& item) {
  const LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
  if (ListingKind(item) == 2 || count <= 0) return count > 0 ? count : 0;
  LRESULT low = 0, high = count;
  while (low < high) {
    const LRESULT middle = (low + high) / 2;
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(middle), 0);
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(middle),
                reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    const int kind = ListingKind(item), theirs = ListingKind(text);
    const int order = kind != theirs ? kind - theirs : lstrcmpi(item.c_str(), text.c_str());
    if (order == 0) return middle;
    if (order < 0)
      high = middle;
    else
      low = middle + 1;
  }
  return high;
}

// Moves to the directory a path pattern names and leaves the pattern in it; false when the
// directory is not there.
bool MoveToPatternDirectory(std::string& pattern) {
  if (pattern.empty()) pattern = "*.*";
  if (!dos_path::HasWildcard(pattern.c_str())) {
    dos::stat_t status{};
    if (dos::stat(pattern.c_str(), &status) == 0 && (status.st_mode & dos::S_IFDIR)) {
      if (dos::chdir(pattern.c_str()) != 0) return false;
      pattern = "*.*";
      return true;
    }
  }
  const size_t cut = pattern.find_last_of("\\/:");
  if (cut == std::string::npos) return true;
  std::string directory = pattern.substr(0, cut + 1);
  if (directory.size() > 1 && (directory.back() == '\\' || directory.back() == '/') &&
      directory[directory.size() - 2] != ':')
    directory.pop_back();
  if (directory.back() == ':') directory += '.';
  if (dos::chdir(directory.c_str()) != 0) return false;
  pattern.erase(0, cut + 1);
  if (pattern.empty()) pattern = "*.*";
  return true;
}

int FillFromSpec(HWND dialog, LPSTR pathSpec, int listId, int staticId, UINT flags, UINT reset,
                 UINT dir) {
  std::string pattern = pathSpec ? pathSpec : "*.*";
  if (!MoveToPatternDirectory(pattern)) return FALSE;
  if (pathSpec) {
    // The pattern goes back into the caller's buffer in capitals, no longer than what it held.
    const size_t length = std::min(pattern.size(), std::strlen(pathSpec));
    std::memcpy(pathSpec, pattern.data(), length);
    pathSpec[length] = '\0';
    AnsiUpper(pathSpec);
  }
  if (listId) {
    if (!GetDlgItem(dialog, listId)) return FALSE;
    SendDlgItemMessage(dialog, listId, reset, 0, 0);
    // The files by the pattern, then every directory whatever the pattern (and the drives).
    const UINT kinds = flags & ~DDL_POSTMSGS;
    const UINT folders = DDL_DIRECTORY | DDL_DRIVES;
    if (!(kinds & DDL_DIRECTORY) || !(kinds & DDL_EXCLUSIVE))
      SendDlgItemMessage(dialog, listId, dir,
                         static_cast<WPARAM>(kinds & DDL_DIRECTORY ? kinds & ~folders : kinds),
                         reinterpret_cast<LPARAM>(pattern.c_str()));
    if (kinds & DDL_DIRECTORY)
      SendDlgItemMessage(dialog, listId, dir, static_cast<WPARAM>((kinds & folders) | DDL_EXCLUSIVE),
                         reinterpret_cast<LPARAM>("*.*"));
  }
  if (staticId) {
    char here[260];
    if (dos::getcwd(here, sizeof here)) SetDlgItemText(dialog, staticId, here);
  }
  return TRUE;
}

// The chosen entry as a name to use: a directory with its separator and a drive with its colon
// (TRUE), or a file's name, with a closing dot when it has no extension (FALSE).
BOOL SelectedName(const std::string& text, LPSTR buffer, int size) {
  std::string name = text;
  BOOL directory = FALSE;
  if (text.size() >= 5 && text.compare(0, 2, "[-") == 0 &&
      text.compare(text.size() - 2, 2, "-]") == 0) {
    name = text.substr(2, text.size() - 4) + ":";
    directory = TRUE;
  } else if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    name = text.substr(1, text.size() - 2) + "\\";
    directory = TRUE;
  } else if (text.find('.') == std::string::npos) {
    name += '.';  // a file without an extension is named so, not taken for a directory
  }
  if (buffer && size > 0) {
    const size_t length = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
  }
  return directory;
}

BOOL Select(HWND dialog, LPSTR buffer, int size, int listId, UINT getCurrent, UINT getText,
            UINT getTextLength, LRESULT error) {
  const LRESULT current = SendDlgItemMessage(dialog, listId, getCurrent, 0, 0);
  if (current == error || current < 0) return FALSE;
  const LRESULT length =
      SendDlgItemMessage(dialog, listId, getTextLength, static_cast<WPARAM>(current), 0);
  if (length < 0) return FALSE;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendDlgItemMessage(dialog, listId, getText, static_cast<WPARAM>(current),
                     reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return SelectedName(text, buffer, size);
}

}  // namespace

LRESULT AddDirectoryListing(HWND list, UINT flags, const char* pattern) {
  std::vector<std::string> items;
  if (!Listing(flags, pattern, items)) return LB_ERR;
  LRESULT last = LB_ERR;
  for (const std::string& item : items) {
    const LRESULT at =
        SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(ListingPlace(list, item)),
                    reinterpret_cast<LPARAM>(item.c_str()));
    if (at < 0) return at;
    last = at;
  }
  return last;
}

}  // namespace platform::user

extern "C" {

int WINAPI DlgDirList(HWND dialog, LPSTR pathSpec, int listId, int staticId, UINT fileType) {
  return platform::user::FillFromSpec(dialog, pathSpec, listId, staticId, fileType, LB_RESETCONTENT,
                                      LB_DIR);
}

int WINAPI DlgDirListComboBox(HWND dialog, LPSTR pathSpec, int comboId, int staticId,
                              UINT fileType) {
  return platform::user::FillFromSpec(dialog, pathSpec, comboId, staticId, fileType,
                                      CB_RESETCONTENT, CB_DIR);
}

BOOL WINAPI DlgDirSelect(HWND dialog, LPSTR buffer, int listId) {
  return platform::user::Select(dialog, buffer, 128, listId, LB_GETCURSEL, LB_GETTEXT,
                                LB_GETTEXTLEN, LB_ERR);
}

BOOL WINAPI DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int listId) {
  return platform::user::Select(dialog, buffer, size, listId, LB_GETCURSEL, LB_GETTEXT,
                                LB_GETTEXTLEN, LB_ERR);
}

BOOL WINAPI DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int comboId) {
  return platform::user::Select(dialog, buffer, 128, comboId, CB_GETCURSEL, CB_GETLBTEXT,
                                CB_GETLBTEXTLEN, CB_ERR);
}

BOOL WINAPI DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int size, int comboId) {
  return platform::user::Select(dialog, buffer, size, comboId, CB_GETCURSEL, CB_GETLBTEXT,
                                CB_GETLBTEXTLEN, CB_ERR);
}

}  // extern "C"
