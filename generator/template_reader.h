// Reading the template file: whole lines of any length, and the section markers.
#ifndef GENERATOR_TEMPLATE_READER_H
#define GENERATOR_TEMPLATE_READER_H

#include <dos.h>

#include <string>
#include <string_view>

inline constexpr const char* kTemplateFileName = "skelmint.dat";
inline constexpr std::string_view kEndMarker = "%end";

// Reads the next line whole, with its newline when it has one. False at the end of the template
// (or on a read error) with nothing read.
bool ReadTemplateLine(dos::FILE* templateFile, std::string& line);

// True when line's first characters are exactly marker's: the rest of the line is ignored.
bool LineBeginsWith(const std::string& line, std::string_view marker);

#endif
