// Our compiler against the cross toolchain's windres on one script of every control statement:
// each dialog, written out in the 32-bit template form windres writes, is the same bytes.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "run_command.h"
#include "script_compiler.h"
#include "support/scratch_dir.h"

namespace res = platform::res;

namespace {

constexpr const char* kPredefinedClasses[] = {"BUTTON",  "EDIT",      "STATIC",
                                              "LISTBOX", "SCROLLBAR", "COMBOBOX"};

int PredefinedClass(const std::string& name) {
  for (int i = 0; i < 6; ++i) {
    if (strcasecmp(name.c_str(), kPredefinedClasses[i]) == 0) return i;
  }
  return -1;
}

struct Bytes {
  std::string b;
  void Word(uint32_t v) { b += {char(v & 0xFF), char(v >> 8 & 0xFF)}; }
  void Dword(uint32_t v) {
    Word(v & 0xFFFF);
    Word(v >> 16);
  }
  void Text(const std::string& s) {
    for (char c : s) Word(uint8_t(c));  // the fixture's texts are ASCII
    Word(0);
  }
  // A name, or 0xFFFF and a number for "#number".
  void NameOrNumber(const std::string& s) {
    if (s.size() > 1 && s[0] == '#' && s.find_first_not_of("0123456789", 1) == std::string::npos) {
      Word(0xFFFF);
      Word(std::stoul(s.substr(1)));
    } else {
      Text(s);
    }
  }
  void Align() {
    while (b.size() % 4) b += '\0';
  }
};

// The header of a dialog template in windres's form: style, extended style, count, rectangle,
// menu, class and caption, the font when DS_SETFONT says so.
std::string Header(const res::DialogTemplate& d) {
  Bytes out;
  out.Dword(d.style);
  out.Dword(0);
  out.Word(static_cast<uint16_t>(d.items.size()));
  for (int16_t v : {d.x, d.y, d.cx, d.cy}) out.Word(static_cast<uint16_t>(v));
  out.NameOrNumber(d.menuName);
  out.NameOrNumber(d.className);
  out.Text(d.caption);
  if (d.style & DS_SETFONT) {
    out.Word(d.pointSize);
    out.Text(d.faceName);
  }
  return out.b;
}

// One control, aligned to four bytes as it follows what comes before: style, extended style,
// rectangle, id, class (0xFFFF and 0x80 on for a predefined one), text, no creation data.
std::string Item(const res::DialogItem& item) {
  Bytes out;
  out.Dword(item.style);
  out.Dword(0);
  for (int16_t v : {item.x, item.y, item.cx, item.cy}) out.Word(static_cast<uint16_t>(v));
  out.Word(item.id);
  int known = PredefinedClass(item.className);
  if (known >= 0) {
    out.Word(0xFFFF);
    out.Word(0x80 + known);
  } else {
    out.Text(item.className);
  }
  out.NameOrNumber(item.text);
  out.Word(0);
  return out.b;
}

uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | uint8_t(b[at + i]);
  return value;
}

// The dialogs of a .res file by name, each cut into its header and controls. windres names a
// predefined class given in quotes by its name in capitals where a control statement gives its
// number; the one form cannot be told from the other once stored, so the name is turned into
// the number here.
std::map<std::string, std::vector<std::string>> ResDialogs(const std::string& file) {
  std::map<std::string, std::vector<std::string>> dialogs;
  for (std::size_t at = 0; at + 8 <= file.size();) {
    const uint32_t dataSize = Le(file, at, 4), headerSize = Le(file, at + 4, 4);
    if (headerSize < 16 || at + headerSize + dataSize > file.size()) break;
    std::size_t p = at + 8;
    const bool dialog = Le(file, p, 2) == 0xFFFF && Le(file, p + 2, 2) == 5;
    std::string name;
    for (p += 4; Le(file, p, 2) != 0; p += 2) name += char(Le(file, p, 2));
    const std::string data = file.substr(at + headerSize, dataSize);
    at = (at + headerSize + dataSize + 3) & ~std::size_t{3};
    if (!dialog) continue;

    std::size_t q = 18;
    auto skipNameOrNumber = [&] {
      if (Le(data, q, 2) == 0xFFFF) {
        q += 4;
        return;
      }
      while (Le(data, q, 2) != 0) q += 2;
      q += 2;
    };
    const uint32_t style = Le(data, 0, 4), count = Le(data, 8, 2);
    skipNameOrNumber();
    skipNameOrNumber();
    skipNameOrNumber();
    if (style & DS_SETFONT) {
      q += 2;
      skipNameOrNumber();
    }
    std::vector<std::string>& parts = dialogs[name];
    parts.push_back(data.substr(0, q));
    for (uint32_t i = 0; i < count; ++i) {
      q = (q + 3) & ~std::size_t{3};
      const std::size_t start = q;
      q += 18;
      std::string head = data.substr(start, 18);
      std::string cls;
      if (Le(data, q, 2) == 0xFFFF) {
        cls = data.substr(q, 4);
        q += 4;
      } else {
        std::string text;
        const std::size_t from = q;
        for (; Le(data, q, 2) != 0; q += 2) text += char(Le(data, q, 2));
        q += 2;
        int known = PredefinedClass(text);
        cls = known >= 0 ? std::string{'\xFF', '\xFF', char(0x80 + known), '\0'}
                         : data.substr(from, q - from);
      }
      const std::size_t rest = q;
      skipNameOrNumber();
      q += 2 + Le(data, q, 2);
      parts.push_back(head + cls + data.substr(rest, q - rest));
    }
  }
  return dialogs;
}

std::string Hex(const std::string& bytes) {
  std::string out;
  char two[4];
  for (char c : bytes) {
    std::snprintf(two, sizeof two, "%02x ", uint8_t(c));
    out += two;
  }
  return out;
}

}  // namespace

TEST(ResourceCompiler, EveryControlStatementCompilesAsWindresCompilesIt) {
  const std::string script = std::string(FIXTURES_DIR) + "/every_control.rc";
  testsupport::ScratchDir dir;
  std::string out, complaints, error;
  ASSERT_TRUE(
      rc::RunCommand({WINDRES, "-O", "res", "-o", "theirs.res", script}, out, complaints, error))
      << error << complaints;
  const auto theirs = ResDialogs(testsupport::ReadBytes("theirs.res"));
  ASSERT_EQ(theirs.size(), 3u);

  rc::PreprocessOptions options;
  options.command = SKELMINT_CPP;
  options.includeDirs = {PLATFORM_INCLUDE_DIR};
  std::vector<res::Resource> ours;
  ASSERT_TRUE(rc::CompileScriptFile(options, script, ours, error)) << error;
  std::vector<res::NameEntry> names;
  for (const res::Resource& r : ours) {
    if (r.type == RT_NAMETABLE_ID) res::ReadNameTable(r.data.data(), r.data.size(), names);
  }
  int compared = 0;
  for (const res::NameEntry& name : names) {
    if (name.type != RT_DIALOG_ID) continue;
    SCOPED_TRACE(name.name);
    const res::Resource* r = nullptr;
    for (const res::Resource& candidate : ours) {
      if (candidate.type == RT_DIALOG_ID && candidate.number == name.number) r = &candidate;
    }
    ASSERT_NE(r, nullptr);
    res::DialogTemplate d;
    ASSERT_TRUE(res::ReadDialog(r->data.data(), r->data.size(), d));
    ASSERT_TRUE(theirs.count(name.name));
    const std::vector<std::string>& parts = theirs.at(name.name);
    ASSERT_EQ(parts.size(), d.items.size() + 1);
    EXPECT_EQ(Hex(Header(d)), Hex(parts[0]));
    for (std::size_t i = 0; i < d.items.size(); ++i)
      EXPECT_EQ(Hex(Item(d.items[i])), Hex(parts[i + 1]))
          << "control " << i << " (id " << d.items[i].id << ", \"" << d.items[i].text << "\")";
    ++compared;
  }
  EXPECT_EQ(compared, 3);
}
