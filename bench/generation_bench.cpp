// The generator's file work and the heap over many Make Program runs, headless, one job a call,
// for scripts/bench.sh to time as whole processes beside cp and sed:
//   bench_generation template FILE MEGABYTES   a template of five sections, placeholders on
//                                              most body lines; prints the number of body
//                                              lines and of those with a placeholder
//   bench_generation long-line FILE MEGABYTES  the same, its first section one line that long
//   bench_generation icon FILE MEGABYTES       an icon file of bytes of every value
// Each file is written in one write, as cp writes its copy.
//   bench_generation generate                  skelmint.dat of the current directory into out/
//   bench_generation copy-icon                 target.ico of the current directory into out/
//   bench_generation memory RUNS               in-use heap bytes after 10 and after RUNS runs
//   bench_generation phases                    where generation's time goes: seconds to read
//                                              skelmint.dat through the run's reader, then to
//                                              read and expand it with its CR LF into a room
//                                              of a stream buffer's size, writing nothing
//   bench_generation copy-bytes                target.ico into out/ a byte at a time, through
//                                              the runtime's byte calls (fgetc and fputc): what
//                                              a program that copies so gets
// generate and copy-icon print the seconds their own call took and the process's peak memory in
// KiB.
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dos/stream_buffer.h"
#include "generator/generation_run.h"
#include "generator/icon_copy.h"
#include "generator/template_line.h"
#include "generator/template_reader.h"
#include "settings/project_settings.h"
#include "testing/session.h"
#include "user/window_system.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The values the benchmark's sed script substitutes too.
constexpr const char* kName = "bench";
constexpr const char* kDescription = "Measures the generator";
constexpr const char* kAuthor = "Tools Group";
constexpr const char* kDirectory = "out";

int Usage() {
  std::fputs(
      "usage: bench_generation template FILE MB | long-line FILE MB | icon FILE MB | generate | "
      "copy-icon | "
      "memory RUNS | phases | copy-bytes\n",
      stderr);
  return 2;
}

// The sections' markers, in their order.
constexpr const char* kMarkers[] = {"%source", "%include", "%def", "%resource", "%make"};

// Written in one write of the whole, as cp writes a file, so that the page cache holds it as it
// holds cp's copy and both are timed on the same bytes.
int WriteWhole(const char* path, const std::string& bytes) {
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) return 1;
  std::setvbuf(out, nullptr, _IONBF, 0);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written ? 0 : 1;
}

bool HasPlaceholder(std::string_view line) {
  for (std::size_t at = line.find('%'); at != std::string_view::npos && at + 1 < line.size();
       at = line.find('%', at + 1)) {
    if (std::string_view("cdlnu").find(line[at + 1]) != std::string_view::npos) return true;
    if (line[at + 1] == '%') ++at;
  }
  return false;
}

// Lines of a made-up C program of 30 to 90 characters, most with placeholders; prints how many
// body lines there are and how many hold a placeholder.
int WriteTemplate(const char* path, long megabytes) {
  const char* lines[] = {
      "/* %l.c: %d, written by %n */\n",
      "#include \"%l.h\"\n",
      "static char szAppName[] = \"%c\";  /* the class of %u's windows */\n",
      "    hwnd = CreateWindow(szAppName, \"%c\", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);\n",
      "#define %u_H  /* header of %l */\n",
      "    return 100%; /* %x and %L stay as they are */\n",
  };
  const std::size_t sectionBytes = static_cast<std::size_t>(megabytes) * 1024 * 1024 / 5;
  std::string text = "notes before the first section\n";
  long bodyLines = 0, withPlaceholder = 0;
  for (const char* marker : kMarkers) {
    text += std::string(marker) + "\n";
    const std::size_t start = text.size();
    for (std::size_t i = 0; text.size() - start < sectionBytes; ++i) {
      const char* line = lines[i % std::size(lines)];
      text += line;
      ++bodyLines;
      if (HasPlaceholder(line)) ++withPlaceholder;
    }
    text += "%end\n";
  }
  std::printf("%ld %ld\n", bodyLines, withPlaceholder);
  return WriteWhole(path, text);
}

// The same sections, the first of them one line of MEGABYTES with a placeholder every few
// hundred bytes, so that nothing but the buffers bounds the memory it takes.
int WriteLongLineTemplate(const char* path, long megabytes) {
  const std::size_t lineBytes = static_cast<std::size_t>(megabytes) * 1024 * 1024;
  const std::string piece = std::string(250, 'x') + " %l %d ";
  std::string text = "%source\n";
  text.reserve(lineBytes + 1024);
  while (text.size() < lineBytes) text += piece;
  text += "\n%end\n";
  for (std::size_t i = 1; i < std::size(kMarkers); ++i) {
    text += std::string(kMarkers[i]) + "\n%l\n%end\n";
  }
  return WriteWhole(path, text);
}

int WriteIcon(const char* path, long megabytes) {
  std::string bytes(static_cast<std::size_t>(megabytes) * 1024 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  }
  return WriteWhole(path, bytes);
}

void FillSettings() {
  std::strcpy(projectSettings.programName, kName);
  std::strcpy(projectSettings.directory, kDirectory);
  std::strcpy(projectSettings.description, kDescription);
  std::strcpy(projectSettings.authorName, kAuthor);
  DeriveNameVariants();
  BuildOutputPaths();
  fs::create_directories(kDirectory);
}

// A message box would wait for a key the script does not have: the session reports it as a
// failure of the run.
template <class Job>
int TimeHeadless(Job job) {
  platform::testing::Session session;
  FillSettings();
  try {
    const auto start = Clock::now();
    job();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.6f %ld\n", seconds, usage.ru_maxrss);
  } catch (const platform::testing::ScriptExhausted&) {
    std::fputs("the run showed a message box\n", stderr);
    return 1;
  }
  return 0;
}

size_t HeapInUse() {
  return mallinfo2().uordblks;
}

// Make Program, typed as a person would; the author is asked for only on the first run. Each
// run's last step adds the next, so the script itself does not grow with the number of runs.
void ScriptRun(platform::testing::Session& session, int run, int runs, size_t& afterTen,
               size_t& afterAll) {
  session.Alt('M').Type(kName).Tab().Type(kDirectory).Enter().Type(kDescription).Enter();
  if (run == 1) session.Type(kAuthor).Enter();
  session.Enter().Then([&session, run, runs, &afterTen, &afterAll] {
    if (run == 10) afterTen = HeapInUse();
    if (run == runs) {
      afterAll = HeapInUse();
      session.Alt('F').Type("e");
      return;
    }
    ScriptRun(session, run + 1, runs, afterTen, afterAll);
  });
}

int MeasureHeap(int runs) {
  if (runs < 10) return Usage();
  platform::testing::Session session(100, 30);
  // The session's records of every box and text are the harness's, not the program's.
  platform::user::KeepLogs(false);
  size_t afterTen = 0, afterAll = 0;
  ScriptRun(session, 1, runs, afterTen, afterAll);
  try {
    if (session.RunWinMain() != 0 || !session.ScriptDone()) throw std::runtime_error("");
  } catch (const std::exception&) {
    std::fputs("the Make Program runs did not go through\n", stderr);
    return 1;
  }
  std::printf("%zu %zu\n", afterTen, afterAll);
  return 0;
}

// The template read through the run's reader, and expanded when asked into a room that is
// used again and again and never written, as the run reads and expands it.
double ReadTemplate(bool expand) {
  const auto start = Clock::now();
  dos::FILE* templateFile = dos::fopen(kTemplateFileName, "r");
  if (templateFile == nullptr) throw std::runtime_error("no template");
  {
    TemplateReader reader(templateFile);
    const LineExpander expander;
    static char room[platform::dos_streams::kBufferSize];  // as large as a stream's buffer
    const char* const stop = room + sizeof room - LineExpander::kSpare;
    char* out = room;
    while (reader.Ahead(2)) {
      if (!expand) {
        reader.Take(reader.End());
        continue;
      }
      const char* in = reader.Next();
      if (expander.Expand(in, reader.End(), false, out, stop) == LineExpander::Stop::kRoomFull) {
        out = room;
      }
      reader.Take(in);
    }
  }
  dos::fclose(templateFile);
  return std::chrono::duration<double>(Clock::now() - start).count();
}

int Phases() {
  FillSettings();
  const double reading = ReadTemplate(false);
  std::printf("%.6f %.6f\n", reading, ReadTemplate(true));
  return 0;
}

int CopyBytes() {
  FillSettings();
  const auto start = Clock::now();
  dos::FILE* input = dos::fopen("target.ico", "rb");
  dos::FILE* output = dos::fopen("out/bench.ico", "wb");
  if (input == nullptr || output == nullptr) return 1;
  for (long left = dos::filelength(dos::fileno(input)); left > 0; --left) {
    const int c = dos::fgetc(input);
    if (c == dos::EOF_ || dos::fputc(c, output) == dos::EOF_) return 1;
  }
  dos::fclose(input);
  if (dos::fclose(output) != 0) return 1;
  std::printf("%.6f\n", std::chrono::duration<double>(Clock::now() - start).count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string job = argv[1];
  if ((job == "template" || job == "long-line" || job == "icon") && argc == 4) {
    const long megabytes = std::atol(argv[3]);
    if (job == "template") return WriteTemplate(argv[2], megabytes);
    return job == "icon" ? WriteIcon(argv[2], megabytes)
                         : WriteLongLineTemplate(argv[2], megabytes);
  }
  if (job == "generate" && argc == 2) return TimeHeadless([] { GenerateProjectFiles(nullptr); });
  if (job == "copy-icon" && argc == 2) return TimeHeadless([] { CopyProjectIcon(nullptr); });
  if (job == "memory" && argc == 3) return MeasureHeap(std::atoi(argv[2]));
  if (job == "phases" && argc == 2) return Phases();
  if (job == "copy-bytes" && argc == 2) return CopyBytes();
  return Usage();
}
