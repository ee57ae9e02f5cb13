// Descriptions and authors' names a person could type, each a case for the tests of the
// generated project.
#ifndef TESTS_PROGRAM_GENERATOR_TYPED_VALUES_H
#define TESTS_PROGRAM_GENERATOR_TYPED_VALUES_H

namespace testsupport {

struct TypedValues {
  const char* what;
  const char* description;
  const char* author;
};

// Each value lands at the end of its line as well as among other text: a trailing backslash or
// blank is where line splices and stripped blanks would bite.
inline const TypedValues kTypedValues[] = {
    {"plain words", "Greets the user", "Tools Group"},
    {"apostrophes", "Ann's editor", "Miles O'Brien"},
    {"double quotes", "The \"best\" tool", "\"Q\""},
    {"backslashes", "Reads C:\\new\\tools\\", "Back\\slash \\n"},
    {"comment ends and starts", "ends */ early /* or not", "*/"},
    {"per cent signs and placeholders", "100% sure, %d and %n stay", "%u%%"},
    {"ampersands", "Tom & Jerry &Co", "&"},
    {"trailing blanks", "trailing ", "Jane Roe  "},
    {"Windows-1252 letters", "Caf\xE9 for 5 \x80", "Jos\xE9 M\xFCller"},
    {"all at once", "'\"\\ */ % & \xE9\x80 ", "\\"},
    {"empty values", "", ""},
};

}  // namespace testsupport

#endif
