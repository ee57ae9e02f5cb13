// res/ is a library of its own, linked by the platform and by tools/rc: the binary resource
// formats, written and read. It includes nothing of the platform but include/ (for constants).
//
// The binary resource formats of the platform's era, as tools/rc writes them and the kernel, the
// dialog manager and the menu loader read them. All multi-byte values are little-endian.
//
// Resource image (what the build embeds in an executable):
//   "SKRSRC01"                       8-byte magic
//   records, each:
//     WORD type                      RT_* number (RT_DIALOG_ID, RT_MENU_ID, ...)
//     WORD number                    the resource's number within its type
//     WORD flags                     kMoveable | kPure | kPreload | kDiscardable
//     DWORD size                     bytes of data that follow
//     BYTE data[size]
//   WORD 0                           end of records
// Named resources are stored under numbers; the name table (type 15, one resource, number 1)
// maps each type and number to its name:
//   entries, each:
//     WORD entrySize                 bytes of this entry, this word included
//     WORD type | 0x8000
//     WORD number | 0x8000
//     char typeName[]                NUL-terminated: empty when the type is known by number
//     char name[]                    NUL-terminated
//   WORD 0                           end of table
//   A type known by name (a program's own, "Thing MYTYPE ...") is stored under a number too: one
//   entry with its name as typeName, number 0 and an empty name says which. The entries that
//   name resources always have an empty typeName.
//   A name is at most kMaxNameLength characters, so that its entry's size fits its word; the
//   number of a named resource is at most kMaxNamedNumber, below the flag bit.
//
// Dialog template (type 5):
//   DWORD style; BYTE itemCount; WORD x, y, cx, cy;
//   menu name (NUL-terminated string, empty for none); class name (string, empty for the dialog
//   class); caption (string); when style has DS_SETFONT: WORD pointSize, face name (string)
//   then itemCount items, each:
//     WORD x, y, cx, cy; WORD id; DWORD style;
//     class: one BYTE 0x80 button, 0x81 edit, 0x82 static, 0x83 listbox, 0x84 scrollbar,
//            0x85 combobox; or a NUL-terminated class name whose first byte is below 0x80
//     text (NUL-terminated string); BYTE extraCount followed by that many bytes
//
// Menu template (type 4):
//   WORD version 0; WORD headerSize 0
//   items, each: WORD flags; (WORD id, unless flags has MF_POPUP); text (NUL-terminated)
//   A popup's items follow it directly; MF_END marks the last item of each level. A popup has at
//   least one item: an empty one could not be told from one whose items follow.
//
// String table (type 6): the strings with ids (number - 1) * 16 to (number - 1) * 16 + 15,
//   each as BYTE length then that many characters (no NUL); an id with no string has length 0.
//
// Accelerator table (type 9): entries, each BYTE flags (FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL,
//   FALT), WORD key, WORD command id; the last entry's flags also have 0x80.
//
// Raw data (type 10, and the types a script names itself): the bytes as the script gives them.
//
// Group icon (type 14):
//   WORD 0; WORD 1 (icon); WORD count
//   count entries: BYTE width, height, colorCount, 0; WORD planes, bitCount; DWORD bytesInRes;
//                  WORD number of the icon image resource (type 3)
// Icon image (type 3): a BITMAPINFOHEADER-form image as stored in an .ico file (header with
//   doubled height, palette, XOR bits, AND mask), rows bottom-up, each padded to 32 bits.
//
// Bitmap (type 2): a .bmp file without its 14-byte file header (res/dib_format.h).
//
// Group cursor (type 12):
//   WORD 0; WORD 2 (cursor); WORD count
//   count entries: WORD width, height (doubled, as the image's header has it), planes, bitCount;
//                  DWORD bytesInRes; WORD number of the cursor image resource (type 1)
// Cursor image (type 1): WORD xHotspot, yHotspot, then an image in the icon image's form.
//
// Font (type 8): a font file's bytes as they are.
// Font directory (type 7, one resource, number 1, when the script has fonts):
//   WORD count; count entries: WORD the font's place among the script's fonts (from 1), the
//   font file's first 56 bytes, its device name and its face name (NUL-terminated each).
#ifndef PLATFORM_RES_RESOURCE_FORMAT_H
#define PLATFORM_RES_RESOURCE_FORMAT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "res/resource_types.h"

namespace platform::res {

inline constexpr uint16_t kMoveable = 0x0010;
inline constexpr uint16_t kPure = 0x0020;
inline constexpr uint16_t kPreload = 0x0040;
inline constexpr uint16_t kDiscardable = 0x1000;

struct Resource {
  uint16_t type = 0;
  uint16_t number = 0;
  uint16_t flags = 0;
  std::vector<uint8_t> data;
};

std::vector<uint8_t> WriteImage(const std::vector<Resource>& resources);
// False, with error set, when the bytes are not a well-formed image.
bool ReadImage(const uint8_t* bytes, std::size_t size, std::vector<Resource>& out,
               std::string& error);

inline constexpr std::size_t kMaxNameLength = 0xFFFF - 8;
inline constexpr uint16_t kMaxNamedNumber = 0x7FFF;

struct NameEntry {
  uint16_t type = 0;
  uint16_t number = 0;
  std::string name;
};

// A type the script names itself and the number it is stored under.
struct TypeName {
  uint16_t type = 0;
  std::string name;
};

std::vector<uint8_t> WriteNameTable(const std::vector<NameEntry>& entries,
                                    const std::vector<TypeName>& types = {});
// The entries that name resources; those that name types go to types when it is given.
bool ReadNameTable(const uint8_t* bytes, std::size_t size, std::vector<NameEntry>& out,
                   std::vector<TypeName>* types = nullptr);

struct DialogItem {
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  uint16_t id = 0;
  uint32_t style = 0;
  std::string className;  // "button", "edit", "static", "listbox", "scrollbar", "combobox" or own
  std::string text;
  std::vector<uint8_t> extra;
};

struct DialogTemplate {
  uint32_t style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  std::string menuName;
  std::string className;
  std::string caption;
  uint16_t pointSize = 0;  // with DS_SETFONT only
  std::string faceName;
  std::vector<DialogItem> items;
};

std::vector<uint8_t> WriteDialog(const DialogTemplate& dialog);
bool ReadDialog(const uint8_t* bytes, std::size_t size, DialogTemplate& out);

struct MenuItem {
  uint16_t flags = 0;           // MF_* without MF_END, which the writer sets and the reader drops
  uint16_t id = 0;              // 0 for popups
  std::string text;             // with its '&' mnemonics
  std::vector<MenuItem> items;  // a popup's items
};

std::vector<uint8_t> WriteMenu(const std::vector<MenuItem>& bar);
bool ReadMenu(const uint8_t* bytes, std::size_t size, std::vector<MenuItem>& out);

inline constexpr std::size_t kStringsPerTable = 16;
inline constexpr std::size_t kMaxStringLength = 255;

// Strings longer than kMaxStringLength are cut to it.
std::vector<uint8_t> WriteStringTable(const std::vector<std::string>& strings);
// The string at index (0 to 15) of a table; false for a table that is cut short.
bool ReadStringTableEntry(const uint8_t* bytes, std::size_t size, std::size_t index,
                          std::string& out);

inline constexpr uint8_t kLastAccelerator = 0x80;

struct Accelerator {
  uint8_t flags = 0;  // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
  uint16_t key = 0;
  uint16_t id = 0;
};

std::vector<uint8_t> WriteAccelerators(const std::vector<Accelerator>& table);
// Up to the entry marked last; false for an empty table or one that ends without the mark.
bool ReadAccelerators(const uint8_t* bytes, std::size_t size, std::vector<Accelerator>& out);

struct IconImage {
  int width = 0, height = 0, bitCount = 0;
  std::vector<uint32_t> palette;  // 0xRRGGBB
  // One entry a pixel, rows top-down: the palette index and whether the AND mask leaves the
  // pixel transparent.
  std::vector<uint8_t> pixels;
  std::vector<bool> transparent;
};

struct GroupIconEntry {
  int width = 0, height = 0, colorCount = 0, planes = 0, bitCount = 0;
  uint32_t bytesInRes = 0;
  uint16_t number = 0;
};

std::vector<uint8_t> WriteGroupIcon(const std::vector<GroupIconEntry>& entries);
bool ReadGroupIcon(const uint8_t* bytes, std::size_t size, std::vector<GroupIconEntry>& out);
bool ReadIconImage(const uint8_t* bytes, std::size_t size, IconImage& out);

struct GroupCursorEntry {
  int width = 0, height = 0, planes = 0, bitCount = 0;  // height doubled, as stored
  uint32_t bytesInRes = 0;
  uint16_t number = 0;
};

std::vector<uint8_t> WriteGroupCursor(const std::vector<GroupCursorEntry>& entries);
bool ReadGroupCursor(const uint8_t* bytes, std::size_t size, std::vector<GroupCursorEntry>& out);

inline constexpr std::size_t kFontDirectoryHeadSize = 56;

struct FontDirectoryEntry {
  uint16_t index = 0;
  std::vector<uint8_t> head;  // kFontDirectoryHeadSize bytes
  std::string device, face;
};

std::vector<uint8_t> WriteFontDirectory(const std::vector<FontDirectoryEntry>& entries);
bool ReadFontDirectory(const uint8_t* bytes, std::size_t size,
                       std::vector<FontDirectoryEntry>& out);
// The stored form of an image with 1, 4 or 8 bits a pixel, as ReadIconImage reads it.
std::vector<uint8_t> WriteIconImage(const IconImage& icon);

}  // namespace platform::res

#endif
