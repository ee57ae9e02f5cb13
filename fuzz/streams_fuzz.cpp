// The C runtime's streams under a random run of opens, reads, writes, flushes and closes, in text
// and binary mode, on three files, against a plain model: each file a string of bytes, each
// stream a position in it. Text mode as the platform has it: reading drops a CR right before an
// LF and ends at the first Ctrl-Z, writing puts CR LF for every LF; a Ctrl-Z in the bytes a read
// brought in, and all after it, count as read, so a write after the reading lands that much
// further on. Every result, the end-of-file and error indicators, the length and, at each close,
// the bytes on disk must agree.
#include <fuzzer/FuzzedDataProvider.h>

#include <dos.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include "fuzz_support.h"

namespace {

constexpr int kFiles = 3;
constexpr int kCtrlZ = 26;

std::filesystem::path scratch;

using fuzzsupport::Fail;

struct Stream {
  dos::FILE* f = nullptr;
  bool text = true, canRead = false, canWrite = false, append = false;
  std::size_t pos = 0;
  bool atEnd = false, failed = false, ctrlZSeen = false;
  bool filled = false;  // a read since the last write brought the rest of the file in
};

struct Model {
  std::array<std::optional<std::string>, kFiles> files;
  std::array<Stream, kFiles> streams;
};

std::string HostPath(int file) {
  return (scratch / ("f" + std::to_string(file))).string();
}

// The same file in the platform's own spelling: drive C: and backslashes.
std::string PlatformPath(int file) {
  std::string path = "C:" + HostPath(file);
  for (char& c : path) c = c == '/' ? '\\' : c;
  return path;
}

std::optional<std::string> OnDisk(int file) {
  std::ifstream in(HostPath(file), std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ExpectDisk(const Model& m, int file, const char* when) {
  if (OnDisk(file) != m.files[file]) Fail(std::string("file differs from the model ") + when);
}

// One character as the stream reads it, or EOF_.
int ModelGet(Model& m, int file) {
  Stream& s = m.streams[file];
  const std::string& bytes = *m.files[file];
  if (s.text && s.ctrlZSeen) {
    s.atEnd = true;
    return dos::EOF_;
  }
  s.filled = true;
  if (s.pos >= bytes.size()) {
    s.atEnd = true;
    return dos::EOF_;
  }
  int c = static_cast<unsigned char>(bytes[s.pos++]);
  if (!s.text) return c;
  if (c == kCtrlZ) {
    s.ctrlZSeen = s.atEnd = true;
    return dos::EOF_;
  }
  if (c == '\r' && s.pos < bytes.size() && bytes[s.pos] == '\n') {
    ++s.pos;
    return '\n';
  }
  return c;
}

bool ModelBeginRead(Stream& s) {
  if (!s.canRead) s.failed = true;
  return s.canRead;
}

bool ModelBeginWrite(Model& m, int file) {
  Stream& s = m.streams[file];
  if (!s.canWrite) {
    s.failed = true;
    return false;
  }
  if (s.filled && s.text) {
    // Where the reading stands, the Ctrl-Z it stopped at included, and the Ctrl-Z from there on.
    const std::string& bytes = *m.files[file];
    const std::size_t at = s.ctrlZSeen ? s.pos - 1 : s.pos;
    const std::size_t ctrlZ = bytes.find(static_cast<char>(kCtrlZ), at);
    if (ctrlZ != std::string::npos) s.pos = at + (bytes.size() - ctrlZ);
  }
  s.filled = false;
  return true;
}

// One byte written; text mode's LF as CR LF unless the byte was put into the buffer itself.
void ModelPut(Model& m, int file, unsigned char c, bool translated = true) {
  Stream& s = m.streams[file];
  std::string& bytes = *m.files[file];
  std::string out = translated && s.text && c == '\n' ? std::string("\r\n")
                                                      : std::string(1, static_cast<char>(c));
  if (s.append) s.pos = bytes.size();
  bytes.replace(s.pos, std::min(out.size(), bytes.size() - s.pos), out);
  s.pos += out.size();
}

void Close(Model& m, int file) {
  Stream& s = m.streams[file];
  if (dos::fclose(s.f) != 0) Fail("fclose failed");
  s = Stream{};
  ExpectDisk(m, file, "after fclose");
}

void Open(Model& m, int file, FuzzedDataProvider& in) {
  static constexpr const char* kModes[] = {"r",   "w",   "a",   "r+",  "w+",  "a+",  "rt",
                                           "wt",  "at",  "rb",  "wb",  "ab",  "r+b", "rb+",
                                           "w+b", "wb+", "a+b", "rt+", "wt+", "x",   "r+x"};
  const char* mode = in.PickValueInArray(kModes);
  const bool platformSpelling = in.ConsumeBool();
  if (m.streams[file].f) Close(m, file);
  const std::string path = platformSpelling ? PlatformPath(file) : HostPath(file);
  dos::FILE* f = dos::fopen(path.c_str(), mode);

  const std::string modeText = mode;
  const bool known = modeText != "x" && modeText != "r+x";
  const bool opens = known && (modeText[0] != 'r' || m.files[file].has_value());
  if ((f != nullptr) != opens) Fail("fopen(" + modeText + ") decided otherwise than the model");
  if (!f) return;
  Stream s;
  s.f = f;
  s.text = modeText.find('b') == std::string::npos;
  const bool plus = modeText.find('+') != std::string::npos;
  s.canRead = modeText[0] == 'r' || plus;
  s.canWrite = modeText[0] != 'r' || plus;
  s.append = modeText[0] == 'a';
  if (modeText[0] == 'w' || !m.files[file]) m.files[file] = "";  // made, or emptied
  m.streams[file] = s;
}

void Step(Model& m, FuzzedDataProvider& in) {
  const int file = in.ConsumeIntegralInRange(0, kFiles - 1);
  const int op = in.ConsumeIntegralInRange(0, 10);
  if (op == 0) return Open(m, file, in);
  Stream& s = m.streams[file];
  if (!s.f) return;
  switch (op) {
    case 1: {
      int expected = ModelBeginRead(s) ? ModelGet(m, file) : dos::EOF_;
      if (dos::fgetc(s.f) != expected) Fail("fgetc");
      break;
    }
    case 2: {
      const int size = in.ConsumeIntegralInRange(-1, 40);
      std::string expected;
      bool null = size <= 0 || !ModelBeginRead(s);
      while (!null && static_cast<int>(expected.size()) < size - 1) {
        int c = ModelGet(m, file);
        if (c == dos::EOF_) {
          null = s.failed || expected.empty();
          break;
        }
        expected += static_cast<char>(c);
        if (c == '\n') break;
      }
      char buffer[48];
      char* got = dos::fgets(buffer, size, s.f);
      // A NUL read stands in the buffer like any other byte.
      if ((got == nullptr) != null ||
          (got && (std::string(buffer, expected.size()) != expected || buffer[expected.size()])))
        Fail("fgets(" + std::to_string(size) + ") gave " + std::string(got ? buffer : "(null)") +
             " for " + (null ? "(null)" : expected));
      break;
    }
    case 3: {
      const std::size_t size = in.ConsumeIntegralInRange(0, 4);
      const std::size_t count = in.ConsumeIntegralInRange(0, 20);
      std::string expected;
      if (size && count && ModelBeginRead(s)) {
        while (expected.size() < size * count) {
          int c = ModelGet(m, file);
          if (c == dos::EOF_) break;
          expected += static_cast<char>(c);
        }
      }
      char buffer[80];
      const std::size_t items = dos::fread(buffer, size, count, s.f);
      if (items != (size ? expected.size() / size : 0) ||
          std::string(buffer, expected.size()) != expected)
        Fail("fread");
      break;
    }
    case 4: {
      const int c = in.ConsumeIntegral<uint8_t>();
      const bool ok = ModelBeginWrite(m, file);
      if (ok) ModelPut(m, file, static_cast<unsigned char>(c));
      if (dos::fputc(c, s.f) != (ok ? c : dos::EOF_)) Fail("fputc");
      break;
    }
    case 5:
    case 6: {
      std::string bytes = in.ConsumeRandomLengthString(64);
      if (op == 5) bytes = bytes.c_str();  // fputs stops at a NUL
      // fwrite of nothing returns at once, as the C library's does: no write is begun.
      const bool ok = op == 6 && bytes.empty() ? true : ModelBeginWrite(m, file);
      if (ok) {
        for (unsigned char c : bytes) ModelPut(m, file, c);
      }
      if (op == 5) {
        if ((dos::fputs(bytes.c_str(), s.f) >= 0) != ok) Fail("fputs");
      } else if (dos::fwrite(bytes.data(), 1, bytes.size(), s.f) != (ok ? bytes.size() : 0)) {
        Fail("fwrite");
      }
      break;
    }
    case 7:
      if (dos::fflush(s.f) != 0) Fail("fflush");
      break;
    case 8:
      Close(m, file);
      return;
    case 10: {
      // Bytes put into the stream's buffer itself, as they are to stand in the file.
      const std::string bytes = in.ConsumeRandomLengthString(64);
      const std::size_t need = bytes.size() + in.ConsumeIntegralInRange(0, 64);
      const bool ok = ModelBeginWrite(m, file);
      char* limit = nullptr;
      char* at = dos::_fputroom(s.f, need, &limit);
      if ((at != nullptr) != ok || (at && limit - at < static_cast<std::ptrdiff_t>(need)))
        Fail("_fputroom");
      if (!at) break;
      std::copy(bytes.begin(), bytes.end(), at);
      for (unsigned char c : bytes) ModelPut(m, file, c, false);
      if (dos::_fputdone(s.f, at + bytes.size()) != 0) Fail("_fputdone");
      break;
    }
    case 9:
      if (dos::filelength(dos::fileno(s.f)) != static_cast<long>(m.files[file]->size()))
        Fail("filelength");
      ExpectDisk(m, file, "after filelength");
      break;
  }
  if ((dos::feof(s.f) != 0) != s.atEnd) Fail("feof");
  if ((dos::ferror(s.f) != 0) != s.failed) Fail("ferror");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "streams-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) Fail("no scratch directory");
  scratch = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  Model m;
  // Each file starts absent or with bytes of the input.
  for (int file = 0; file < kFiles; ++file) {
    std::filesystem::remove(HostPath(file));
    if (in.ConsumeBool()) {
      m.files[file] = in.ConsumeRandomLengthString(64);
      std::ofstream(HostPath(file), std::ios::binary) << *m.files[file];
    }
  }
  for (int steps = 0; steps < 200 && in.remaining_bytes() > 0; ++steps) Step(m, in);
  for (int file = 0; file < kFiles; ++file) {
    if (m.streams[file].f) Close(m, file);
  }
  return 0;
}
