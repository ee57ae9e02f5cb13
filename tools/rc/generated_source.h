// The C++ source that embeds a resource image and the module record in the program.
#ifndef TOOLS_RC_GENERATED_SOURCE_H
#define TOOLS_RC_GENERATED_SOURCE_H

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// Defines platform_module_resources, platform_module_resources_size, platform_module_name and
// platform_module_description.
std::string GeneratedSource(const std::vector<uint8_t>& image, const std::string& moduleName,
                            const std::string& description, const std::string& origin);

}  // namespace rc

#endif
