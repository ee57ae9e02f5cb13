#ifndef GENERATOR_TEMPLATE_LINE_H
#define GENERATOR_TEMPLATE_LINE_H

#include <string>

// Replaces %c, %d, %l, %n and %u in one template body line with the project's values.
void ExpandTemplateLine(std::string& line);

#endif
