#include "generator/section_copy.h"

#include <cstddef>
#include <memory>
#include <string_view>

#include "generator/file_handle.h"
#include "generator/template_line.h"

namespace {

// Expanded lines are gathered and handed to the stream a block at a time, so that its text mode
// converts whole buffers rather than a line per call.
constexpr std::size_t kBlock = 64 * 1024;

bool FindMarker(TemplateReader& reader, const char* marker) {
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (LineBeginsWith(line, marker)) return true;
  }
  return false;
}

}  // namespace

SectionCopy CopySection(TemplateReader& reader, const char* outputPath, const char* marker) {
  SectionCopy result;
  // The output is opened only once the marker is found, so a section missing from the template
  // leaves no empty file behind and an existing one untouched.
  result.markerFound = FindMarker(reader, marker);
  if (!result.markerFound) return result;
  FileHandle output = OpenFile(outputPath, "wt");
  result.opened = output != nullptr;
  if (!result.opened) return result;

  bool writable = true;
  const LineExpander expander;
  std::size_t blockSize = kBlock;
  auto block = std::make_unique_for_overwrite<char[]>(blockSize);
  std::size_t used = 0;
  const auto writeBlock = [&] {
    if (writable && used > 0) writable = dos::fwrite(block.get(), 1, used, output.get()) == used;
    used = 0;
  };
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (LineBeginsWith(line, kEndMarker)) {
      result.endFound = true;
      break;
    }
    // After a failed write the rest of the body is still read, so that the next section is
    // sought from the right place.
    if (!writable) continue;
    const std::size_t room = LineExpander::RoomFor(line);
    if (blockSize - used < room) {
      writeBlock();
      if (room > blockSize) {
        block = std::make_unique_for_overwrite<char[]>(room);
        blockSize = room;
      }
    }
    used = static_cast<std::size_t>(expander.Expand(line, block.get() + used) - block.get());
  }
  writeBlock();
  result.written = CloseChecked(output) && writable;
  return result;
}
