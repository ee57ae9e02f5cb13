#include "generated_source.h"

#include <cstdio>

namespace rc {
namespace {

// A C++ string literal; everything outside printable ASCII, and the quote and the backslash,
// as three-digit octal escapes, which cannot run on into a following digit.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += static_cast<char>(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      out += escape;
    }
  }
  return out + "\"";
}

}  // namespace

std::string GeneratedSource(const std::vector<uint8_t>& image, const std::string& moduleName,
                            const std::string& description, const std::string& origin) {
  std::string out = "// Made by the resource compiler from " + origin + ". Do not edit.\n";
  out +=
      "#include <cstddef>\n\n"
      "extern \"C\" {\n"
      "extern const unsigned char platform_module_resources[];\n"
      "extern const std::size_t platform_module_resources_size;\n"
      "extern const char platform_module_name[];\n"
      "extern const char platform_module_description[];\n\n";
  out += "const unsigned char platform_module_resources[" + std::to_string(image.size()) + "] = {";
  for (std::size_t i = 0; i < image.size(); ++i) {
    out += i % 16 == 0 ? "\n   " : "";
    out += " " + std::to_string(image[i]) + ",";
  }
  out += "\n};\n";
  out += "const std::size_t platform_module_resources_size = sizeof platform_module_resources;\n";
  out += "const char platform_module_name[] = " + Literal(moduleName) + ";\n";
  out += "const char platform_module_description[] = " + Literal(description) + ";\n";
  out += "}\n";
  return out;
}

}  // namespace rc
