// The text of a profile (.INI) file, read and changed as the era's calls do: sections in
// brackets, "key=value" lines under them, names compared without regard to case. Reading never
// fails: a line that is no section and no entry (a comment, a blank, anything else) is kept and
// skipped. A change rewrites only the lines it touches; every other line stays byte for byte.
#ifndef PLATFORM_DOS_PROFILE_TEXT_H
#define PLATFORM_DOS_PROFILE_TEXT_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos_profile {

class ProfileText {
 public:
  explicit ProfileText(std::string_view bytes);

  // The value of the first entry of that key in a section of that name, blanks around it and
  // one pair of matching quotes taken off.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // The keys of the sections of that name, in file order; none for a section not there.
  std::vector<std::string> Keys(std::string_view section) const;
  std::vector<std::string> Sections() const;

  // Sets the entry (its first line rewritten, or a new line at the end of the section, or a
  // new section at the end of the file); nullopt deletes every line of the entry.
  void Set(std::string_view section, std::string_view key, std::optional<std::string_view> value);
  // Deletes every section of that name, the lines under it included.
  void DeleteSection(std::string_view section);

  std::string Bytes() const;

 private:
  struct Line {
    std::string text;  // without its line ending
    std::string end;   // "\r\n", "\n" or "" for a last line without one
    enum class Kind { kOther, kSection, kEntry } kind = Kind::kOther;
    std::string name;  // the section's or the key's, as written
  };
  static Line Parse(std::string text, std::string end);
  // The lines of the sections of that name: [header, end) for each.
  std::vector<std::pair<size_t, size_t>> Spans(std::string_view section) const;

  std::vector<Line> lines_;
};

// Names equal without regard to case, in the platform's 8-bit set.
bool SameName(std::string_view a, std::string_view b);

}  // namespace platform::dos_profile

#endif
