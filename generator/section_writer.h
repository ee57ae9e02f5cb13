// One section of the template into one project file, with its progress text and its message
// boxes, owned by the main window.
#ifndef GENERATOR_SECTION_WRITER_H
#define GENERATOR_SECTION_WRITER_H

#include "generator/template_reader.h"

// False when the template has ended, so no later section can be found: the run stops there.
bool WriteSection(TemplateReader& reader, const char* outputPath, const char* marker);

#endif
