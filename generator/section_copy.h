// The file side of writing one section: find its marker, then copy its expanded body into the
// output file. Reports nothing itself, so that WriteSection can tell the user and tests can look
// at the outcome directly.
#ifndef GENERATOR_SECTION_COPY_H
#define GENERATOR_SECTION_COPY_H

#include "generator/template_reader.h"

struct SectionCopy {
  bool markerFound = false;  // false: the template ended first and no output was touched
  bool opened = false;       // false: the output could not be opened; the body stays unread
  bool written = false;      // every body line read is in the file and the file closed cleanly
  bool endFound = false;     // false: the template ended inside the body
};

SectionCopy CopySection(TemplateReader& reader, const char* outputPath, const char* marker);

#endif
