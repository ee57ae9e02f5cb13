// Whatever a person types as the description or the author's name goes into the generated
// project literally. Each value must still give a project that compiles with our tools and with
// the cross compiler for the real API, and the About box must get the text as typed: it is read
// back here from the resources each toolchain built.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "module_definition.h"
#include "program/generator/supplied_template.h"
#include "program/generator/typed_values.h"
#include "res/resource_format.h"
#include "res/resource_types.h"
#include "script_compiler.h"
#include "support/res_file.h"
#include "support/scratch_dir.h"

namespace {

namespace res = platform::res;

int Shell(const std::string& command) {
  return std::system((command + " 2>&1").c_str());
}

// The About box shows the rest of the line of the module definition that begins with the label.
std::string LineAfter(const std::string& data, const std::string& label) {
  for (std::size_t at = 0; at < data.size();) {
    std::size_t end = data.find_first_of("\r\n", at);
    if (end == std::string::npos) end = data.size();
    if (data.compare(at, label.size(), label) == 0)
      return data.substr(at + label.size(), end - at - label.size());
    at = data.find('\n', at);
    if (at == std::string::npos) break;
    ++at;
  }
  return "(no line " + label + ")";
}

std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// A named resource of our compiler's output, by type number; null when there is none.
const res::Resource* Named(const std::vector<res::Resource>& all, uint16_t type,
                           const std::string& name) {
  std::vector<res::NameEntry> names;
  for (const res::Resource& r : all) {
    if (r.type == RT_NAMETABLE_ID) res::ReadNameTable(r.data.data(), r.data.size(), names);
  }
  for (const res::NameEntry& entry : names) {
    if (entry.type != type || entry.name != Upper(name)) continue;
    for (const res::Resource& r : all) {
      if (r.type == type && r.number == entry.number) return &r;
    }
  }
  return nullptr;
}

// The data of a named resource of the type in a .res file, as windres writes it.
bool ResFileData(const std::string& path, uint16_t type, const std::string& name,
                 std::string& data) {
  std::vector<testsupport::ResRecord> records;
  if (!testsupport::ReadResFile(path, records)) return false;
  for (const testsupport::ResRecord& r : records) {
    if (r.type == "#" + std::to_string(type) && Upper(r.name) == Upper(name)) {
      data = r.data;
      return true;
    }
  }
  return false;
}

TEST(TypedValues, EveryValueBuildsWithBothToolchainsAndReachesTheAboutBoxAsTyped) {
  for (const testsupport::TypedValues& values : testsupport::kTypedValues) {
    SCOPED_TRACE(values.what);
    testsupport::ScratchDir scratch;
    ASSERT_EQ(testsupport::GenerateFromSuppliedTemplate("hello", values.description, values.author),
              "");

    // Our header and export check: plain C of the era, strictly.
    const std::string cc = std::string(SKELMINT_C_COMPILER) +
                           " -std=c89 -pedantic -Wall -Wextra -Werror -c -I " +
                           SKELMINT_PLATFORM_INCLUDE + " hello.c -o hello.o";
    EXPECT_EQ(Shell(cc), 0) << cc;
    const std::string exports =
        std::string(SKELMINT_CHECK_EXPORTS) + " " + SKELMINT_NM + " hello.def hello.o";
    EXPECT_EQ(Shell(exports), 0) << exports;

    // Our resource compiler and module definition reader.
    rc::PreprocessOptions options;
    options.command = SKELMINT_CPP;
    options.includeDirs = {SKELMINT_PLATFORM_INCLUDE, scratch.Path().string()};
    std::vector<res::Resource> ours;
    std::string error;
    ASSERT_TRUE(rc::CompileScriptFile(options, "hello.rc", ours, error)) << error;
    rc::ModuleDefinition definition;
    EXPECT_TRUE(rc::ReadModuleDefinition("hello.def", definition, error)) << error;

    const res::Resource* text = Named(ours, RT_RCDATA_ID, "AboutText");
    ASSERT_NE(text, nullptr);
    const std::string ourText(text->data.begin(), text->data.end());
    EXPECT_EQ(LineAfter(ourText, "; Description: "), values.description);
    EXPECT_EQ(LineAfter(ourText, "; Author: "), values.author);
    // The controls that get the texts show an ampersand as itself, not as a mnemonic.
    const res::Resource* box = Named(ours, RT_DIALOG_ID, "AboutBox");
    ASSERT_NE(box, nullptr);
    res::DialogTemplate about;
    ASSERT_TRUE(res::ReadDialog(box->data.data(), box->data.size(), about));
    int filled = 0;
    for (const res::DialogItem& item : about.items) {
      if (item.className != "static" || !item.text.empty()) continue;
      ++filled;
      EXPECT_TRUE(item.style & SS_NOPREFIX) << "control " << item.id;
    }
    EXPECT_EQ(filled, 2);

    // The cross compiler, its resource compiler and its linker, warnings being errors.
    const std::string cross = "SKELMINT_WERROR=ON bash " + std::string(SKELMINT_SOURCE_DIR) +
                              "/scripts/build-project.sh --windows . >build.log 2>&1";
    ASSERT_EQ(Shell(cross), 0) << cross << "\n" << testsupport::ReadBytes("build.log");
    std::string theirText;
    ASSERT_TRUE(ResFileData("build-windows/hello.res", RT_RCDATA_ID, "AboutText", theirText));
    EXPECT_EQ(LineAfter(theirText, "; Description: "), values.description);
    EXPECT_EQ(LineAfter(theirText, "; Author: "), values.author);
    EXPECT_FALSE(testsupport::ReadBytes("build-windows/hello.exe").empty());
  }
}

// A project may be named after a header of the platform's: its own windows.h stands beside its
// source, and the platform's is still the one <windows.h> finds, for the terminal and for Windows.
TEST(TypedValues, AProjectNamedAfterThePlatformsHeaderBuildsForBothTargets) {
  testsupport::ScratchDir scratch;
  ASSERT_EQ(testsupport::GenerateFromSuppliedTemplate("windows", "Named as a header", "Ann"), "");
  for (const char* target : {"", "--windows "}) {
    const std::string build =
        "SKELMINT_WERROR=ON SKELMINT_BUILD_DIR=" + std::string(SKELMINT_BUILD_DIR) + " bash " +
        std::string(SKELMINT_SOURCE_DIR) + "/scripts/build-project.sh " + target +
        ". >build.log 2>&1";
    EXPECT_EQ(Shell(build), 0) << build << "\n" << testsupport::ReadBytes("build.log");
  }
  EXPECT_FALSE(testsupport::ReadBytes("build-terminal/windows").empty());
  EXPECT_FALSE(testsupport::ReadBytes("build-windows/windows.exe").empty());
}

}  // namespace
