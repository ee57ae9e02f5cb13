/*
 * Splits the bytes into lines, each labelled once by Parse as section, entry or other, with its
 * ending held apart so that Bytes can join everything back unchanged. Lookups and edits find a
 * section through Spans, whose pairs are indices into lines_ and go stale once a line is inserted
 * or erased. Edits therefore erase from the back, or stop after one change. New and rewritten
 * lines go through Parse too, which keeps kind and name in step with the text.
 */
#include "dos/profile_text.h"

#include <algorithm>
#include <utility>

#include "kernel/charset.h"

namespace platform::dos_profile {
namespace {

bool IsBlank(char c) {
  // Ctrl-Z (0x1A) counts as blank, so an end-of-file mark does not stick to a name or value.
  return c == ' ' || c == '\t' || c == '\r' || c == '\x1A';
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  const auto same = [](char x, char y) {
    return kernel::charset::ToUpper(static_cast<uint8_t>(x)) ==
           kernel::charset::ToUpper(static_cast<uint8_t>(y));
  };
  // The four-iterator form makes names of different length unequal without reading past the
  // shorter.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

ProfileText::Line ProfileText::Parse(std::string text, std::string end) {
  Line line;
  line.text = std::move(text);
  line.end = std::move(end);
  // The view points into line.text, so it is taken only after the move.
  const std::string_view t = Trimmed(line.text);
  if (!t.empty() && t.front() == '[') {
    const size_t close = t.find(']');
    // Without a closing bracket the line stays kOther, even if it holds an '='. Text after the
    // bracket is kept but not named: "[ Fonts ] x" gives "Fonts".
    if (close != std::string_view::npos) {
      line.kind = Line::Kind::kSection;
      line.name = std::string(Trimmed(t.substr(1, close - 1)));
    }
    return line;
  }
  const size_t equals = t.find('=');
  if (t.empty() || t.front() == ';' || equals == std::string_view::npos) return line;
  line.kind = Line::Kind::kEntry;
  line.name = std::string(Trimmed(t.substr(0, equals)));
  return line;
}

ProfileText::ProfileText(std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t newline = bytes.find('\n');
    std::string_view text = bytes.substr(0, newline);
    std::string end = newline == std::string_view::npos ? "" : "\n";
    bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
    // A CR belongs to the ending only before an LF: "a\r\nb" becomes "a" with "\r\n", then "b"
    // with "".
    if (!end.empty() && !text.empty() && text.back() == '\r') {
      text.remove_suffix(1);
      end = "\r\n";
    }
    lines_.push_back(Parse(std::string(text), std::move(end)));
  }
}

std::vector<std::pair<size_t, size_t>> ProfileText::Spans(std::string_view section) const {
  std::vector<std::pair<size_t, size_t>> spans;
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Lines above the first header fall in no span; a header with nothing under it gives (i, i +
    // 1).
    if (lines_[i].kind != Line::Kind::kSection || !SameName(lines_[i].name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && lines_[end].kind != Line::Kind::kSection) ++end;
    spans.emplace_back(i, end);
  }
  return spans;
}

std::optional<std::string> ProfileText::Value(std::string_view section,
                                              std::string_view key) const {
  for (auto [from, to] : Spans(section))
    for (size_t i = from + 1; i < to; ++i) {
      const Line& line = lines_[i];
      if (line.kind != Line::Kind::kEntry || !SameName(line.name, key)) continue;
      // Parse made this an entry, so the '=' is there to be found; later ones stay in the value.
      std::string_view value = Trimmed(line.text);
      value = Trimmed(value.substr(value.find('=') + 1));
      // The size test keeps a lone quote from matching itself. Blanks inside the quotes survive.
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
          value.back() == value.front())
        value = value.substr(1, value.size() - 2);
      return std::string(value);
    }
  return std::nullopt;
}

std::vector<std::string> ProfileText::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  for (auto [from, to] : Spans(section))
    for (size_t i = from + 1; i < to; ++i)
      if (lines_[i].kind == Line::Kind::kEntry) keys.push_back(lines_[i].name);
  return keys;
}

std::vector<std::string> ProfileText::Sections() const {
  std::vector<std::string> names;
  for (const Line& line : lines_)
    if (line.kind == Line::Kind::kSection) names.push_back(line.name);
  return names;
}

void ProfileText::Set(std::string_view section, std::string_view key,
                      std::optional<std::string_view> value) {
  if (!value) {
    // Every entry of the key goes, so that a second one written by hand does not show through.
    const auto spans = Spans(section);
    // Back to front, erasing shifts only lines already visited. For span (4, 7) i takes 6, then 5;
    // the header at 4 stays.
    for (auto span = spans.rbegin(); span != spans.rend(); ++span)
      for (size_t i = span->second; i-- > span->first + 1;)
        if (lines_[i].kind == Line::Kind::kEntry && SameName(lines_[i].name, key))
          lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
  const auto spans = Spans(section);
  const std::string entry = std::string(key) + "=" + std::string(*value);
  // Rewriting drops blanks and quotes: "Key = 'x'" set to y becomes "Key=y".
  for (auto [from, to] : spans)
    for (size_t i = from + 1; i < to; ++i) {
      Line& line = lines_[i];
      if (line.kind != Line::Kind::kEntry || !SameName(line.name, key)) continue;
      // The key keeps the spelling the file gave it: only its value is the caller's.
      line = Parse(line.name + "=" + std::string(*value), line.end);
      return;
    }
  // A new entry goes after the section's last entry, or straight under its header.
  size_t at = lines_.size();
  // Among several sections of the name, the first gets the entry. With span (2, 6), an entry at 3
  // and blanks after it, at becomes 4, above the blanks.
  if (!spans.empty()) {
    at = spans.front().first + 1;
    for (size_t i = at; i < spans.front().second; ++i)
      if (lines_[i].kind == Line::Kind::kEntry) at = i + 1;
  }
  // Without an ending here, the new line would run on from the file's last one.
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = "\r\n";
  if (spans.empty()) {
    lines_.push_back(Parse("[" + std::string(section) + "]", "\r\n"));
    at = lines_.size();
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Parse(entry, "\r\n"));
}

void ProfileText::DeleteSection(std::string_view section) {
  const auto spans = Spans(section);
  // Last span first, so the earlier indices still hold.
  for (auto it = spans.rbegin(); it != spans.rend(); ++it)
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(it->first),
                 lines_.begin() + static_cast<std::ptrdiff_t>(it->second));
}

std::string ProfileText::Bytes() const {
  std::string bytes;
  for (const Line& line : lines_) bytes += line.text + line.end;
  return bytes;
}

}  // namespace platform::dos_profile
