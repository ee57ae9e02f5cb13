// LoadString over the string tables: sixteen strings a resource, the table of id n being
// resource n / 16 + 1 of type 6.
#include <windows.h>

#include <cstring>
#include <string>

#include "kernel/module.h"
#include "res/resource_format.h"

extern "C" {

int WINAPI LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax) {
  if (bufferMax == 0) return -1;
  if (!buffer || bufferMax < 0) return 0;
  std::string text;
  const platform::res::Resource* table =
      platform::kernel::IsInstance(instance)
          ? platform::kernel::FindModuleResource(
                RT_STRING_ID, MAKEINTRESOURCE(id / platform::res::kStringsPerTable + 1))
          : nullptr;
  if (table)
    platform::res::ReadStringTableEntry(table->data.data(), table->data.size(),
                                        id % platform::res::kStringsPerTable, text);
  // Cut to the buffer, which always ends in a NUL: an id with no string gives an empty one.
  std::size_t length = text.size() < static_cast<std::size_t>(bufferMax - 1)
                           ? text.size()
                           : static_cast<std::size_t>(bufferMax - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

}  // extern "C"
