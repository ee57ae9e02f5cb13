// The order of strings that lstrcmp and lstrcmpi give: a word sort over the 8-bit set, not the
// order of the bytes. Letters compare by their base letter first, then by accent, then by case
// (small before capital); punctuation comes before digits and digits before letters; a hyphen, a
// dash or an apostrophe counts only when the strings are otherwise equal; ß, æ and œ stand for two
// letters.
#ifndef PLATFORM_KERNEL_COLLATION_H
#define PLATFORM_KERNEL_COLLATION_H

#include <string_view>

namespace platform::kernel::collation {

// -1, 0 or 1.
int Compare(std::string_view a, std::string_view b, bool ignoreCase);

}  // namespace platform::kernel::collation

#endif
