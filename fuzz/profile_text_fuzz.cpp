// The profile reader on any bytes, then a change made on it: the text reads back byte for byte
// as it came, every key it lists is found, and after a change the entry reads back as written,
// a deletion finds nothing, and the other sections' entries read as before.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dos/profile_text.h"
#include "fuzz_support.h"

namespace {

using fuzzsupport::Fail;
using platform::dos_profile::ProfileText;
using platform::dos_profile::SameName;

// A name a program may pass: no brackets, '=', ';' or line breaks, no blanks at its ends.
std::string Name(FuzzedDataProvider& data) {
  static constexpr char kLetters[] = "abAB1_ .-";
  std::string name;
  const size_t length = data.ConsumeIntegralInRange<size_t>(1, 6);
  for (size_t i = 0; i < length; ++i)
    name += kLetters[data.ConsumeIntegralInRange<size_t>(0, sizeof kLetters - 2)];
  while (!name.empty() && name.back() == ' ') name.pop_back();
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  return name.empty() ? "k" : name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  const std::string original = data.ConsumeRandomLengthString(4096);
  ProfileText text(original);
  if (text.Bytes() != original) Fail("the text read does not give back its bytes");
  for (const std::string& section : text.Sections())
    for (const std::string& key : text.Keys(section))
      if (!text.Value(section, key)) Fail("a listed key is not found: " + section + "/" + key);

  const std::string section = Name(data), key = Name(data);
  std::vector<std::pair<std::string, std::optional<std::string>>> others;
  for (const std::string& s : text.Sections()) {
    if (SameName(s, section)) continue;
    for (const std::string& k : text.Keys(s)) others.emplace_back(s + "\n" + k, text.Value(s, k));
  }
  const int change = data.ConsumeIntegralInRange(0, 2);
  const std::string value = Name(data);
  if (change == 0) {
    text.Set(section, key, value);
    if (text.Value(section, key) != value) Fail("a value set does not read back");
  } else if (change == 1) {
    text.Set(section, key, std::nullopt);
    if (text.Value(section, key)) Fail("a deleted key is still found");
  } else {
    text.DeleteSection(section);
    if (!text.Keys(section).empty()) Fail("a deleted section still has keys");
  }
  const ProfileText reread(text.Bytes());
  for (const auto& [where, before] : others) {
    const size_t cut = where.find('\n');
    if (reread.Value(where.substr(0, cut), where.substr(cut + 1)) != before)
      Fail("a change moved another section's entry: " + where);
  }
  return 0;
}
