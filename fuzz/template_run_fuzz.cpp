// The generation run on any template with any four answers, through the real window system on a
// headless display. A small expansion of its own is the oracle: the template read in text mode
// (a CR before an LF dropped, a Ctrl-Z ending it), each section found by the line that begins
// with its marker and ended by one that begins with %end, the placeholders replaced, and every
// LF written as CR LF. Each file the run writes holds exactly its section's expansion, no other
// file appears, and the message boxes are exactly the failures the oracle expects, named.
#include <fuzzer/FuzzedDataProvider.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "generator/generation_run.h"
#include "generator/progress_box.h"
#include "settings/app_globals.h"
#include "settings/project_settings.h"
#include "testing/session.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::Session;

fs::path scratch;

using fuzzsupport::Fail;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// The value a placeholder letter stands for, or nullptr.
const char* Value(char letter) {
  switch (letter) {
    case 'c':
      return projectSettings.capitalizedName;
    case 'd':
      return projectSettings.description;
    case 'l':
      return projectSettings.programName;
    case 'n':
      return projectSettings.authorName;
    case 'u':
      return projectSettings.upperName;
  }
  return nullptr;
}

// The lines of the template as text mode reads them, each with its LF when it has one.
std::vector<std::string> TextLines(const std::string& bytes) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1a'; ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    lines.back() += bytes[i];
    if (bytes[i] == '\n') lines.emplace_back();
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// One body line as it lands in the file: placeholders replaced, one CR LF at its end, and any
// LF inside a value written as CR LF too.
std::string Expand(const std::string& line) {
  const std::string body = line.substr(0, line.find('\n'));
  std::string text;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char* value = body[i] == '%' && i + 1 < body.size() ? Value(body[i + 1]) : nullptr;
    if (value) {
      text += value;
      ++i;
    } else if (body[i] == '%' && i + 1 < body.size()) {
      text += body.substr(i, 2);
      ++i;
    } else {
      text += body[i];
    }
  }
  text += '\n';
  std::string written;
  for (char c : text) written += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return written;
}

struct Expected {
  std::vector<std::pair<std::string, std::string>> files;  // path, bytes
  std::vector<std::string> messages;                       // "text|caption"
};

Expected Oracle(const std::string& templateBytes) {
  const struct {
    const char* marker;
    const char* path;
  } sections[] = {
      {"%source", projectSettings.sourcePath},  {"%include", projectSettings.headerPath},
      {"%def", projectSettings.definitionPath}, {"%resource", projectSettings.resourcePath},
      {"%make", projectSettings.makePath},
  };
  const std::vector<std::string> lines = TextLines(templateBytes);
  Expected expected;
  std::size_t at = 0;
  auto begins = [](const std::string& line, const char* marker) {
    return line.compare(0, std::strlen(marker), marker) == 0;
  };
  for (const auto& section : sections) {
    while (at < lines.size() && !begins(lines[at], section.marker)) ++at;
    if (at == lines.size()) {
      expected.messages.push_back(std::string("skelmint.dat: no section ") + section.marker +
                                  "|Template ends early");
      return expected;
    }
    std::string bytes;
    for (++at; at < lines.size() && !begins(lines[at], "%end"); ++at) bytes += Expand(lines[at]);
    expected.files.emplace_back(section.path, bytes);
    if (at == lines.size()) {
      expected.messages.push_back(std::string("skelmint.dat: section ") + section.marker +
                                  " has no %end|Template ends early");
      return expected;
    }
    ++at;
  }
  return expected;
}

std::optional<std::string> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A field's value: at most its size less one, no NUL.
void Answer(FuzzedDataProvider& in, char (&field)[FIELD_SIZE], const char* alphabet) {
  std::string value = in.ConsumeRandomLengthString(FIELD_SIZE - 1);
  std::string kept;
  for (char c : value) {
    if (c == '\0') continue;
    if (alphabet == nullptr || std::strchr(alphabet, c)) kept += c;
  }
  std::snprintf(field, FIELD_SIZE, "%s", kept.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch = fuzzsupport::MakeScratchDirectory("template-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  fuzzsupport::InDirectory inScratch(scratch);
  projectSettings = {};
  // The name as the program dialog lets it through; the description and the author anything a
  // field can hold.
  Answer(in, projectSettings.programName, "abcdefghijklmnopqrstuvwxyz0123456789_");
  if (projectSettings.programName[0] == '\0') std::strcpy(projectSettings.programName, "p");
  projectSettings.programName[8] = '\0';
  std::strcpy(projectSettings.directory, "out");
  Answer(in, projectSettings.description, nullptr);
  Answer(in, projectSettings.authorName, nullptr);
  DeriveNameVariants();
  BuildOutputPaths();
  const std::string templateBytes = in.ConsumeRemainingBytesAsString();

  std::error_code ignored;
  fs::remove_all("out", ignored);
  fs::create_directory("out");
  std::ofstream("skelmint.dat", std::ios::binary) << templateBytes;

  const Expected expected = Oracle(templateBytes);
  {
    Session session(80, 25);
    for (int i = 0; i < 8; ++i) session.Enter();  // one for each message box, and to spare
    appInstance = session.Instance();
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = appInstance;
    windowClass.lpszClassName = "TemplateRunOwner";
    RegisterClass(&windowClass);
    mainWindow = CreateWindow("TemplateRunOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 80, 25,
                              nullptr, nullptr, appInstance, nullptr);
    OpenProgressBox(mainWindow);
    GenerateProjectFiles(mainWindow);
    CloseProgressBox();

    std::vector<std::string> shown;
    for (const auto& box : session.MessageBoxes()) {
      if (box.owner != mainWindow) Fail("a message box not owned by the main window");
      shown.push_back(box.text + "|" + box.caption);
    }
    if (shown != expected.messages) {
      std::string report = "message boxes differ; shown:";
      for (const std::string& s : shown) report += "\n  " + s;
      report += "\nexpected:";
      for (const std::string& s : expected.messages) report += "\n  " + s;
      Fail(report);
    }
    mainWindow = nullptr;
    appInstance = nullptr;
  }
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("out")) ++files;
  if (files != expected.files.size()) Fail("the run wrote other files than its sections");
  for (const auto& [path, bytes] : expected.files) {
    if (Read(path) != bytes) Fail(path + " is not the expansion of its section");
  }
  return 0;
}
