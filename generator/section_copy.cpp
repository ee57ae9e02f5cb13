#include "generator/section_copy.h"

#include "generator/file_handle.h"
#include "generator/supplied_files.h"
#include "generator/template_line.h"

namespace {

// A marker line cut by a failed read is no line.
bool FindMarker(TemplateReader& reader, const char* marker) {
  while (reader.Ahead(1)) {
    const bool found = reader.LineBeginsWith(marker);
    if (!reader.SkipLine() && reader.Failed()) return false;
    if (found) return true;
  }
  return false;
}

// The output stream's own buffer, which the expanded lines are written into.
class OutputRoom {
 public:
  explicit OutputRoom(dos::FILE* stream) : stream_(stream) { Renew(); }

  // Hands what was written to the stream and takes the room left: false when there is none.
  bool Renew() {
    if (out_ != nullptr && dos::_fputdone(stream_, out_) != 0) return Lose();
    char* limit = nullptr;
    out_ = dos::_fputroom(stream_, kNeed, &limit);
    if (out_ == nullptr) return Lose();
    stop_ = limit - LineExpander::kSpare;
    return true;
  }
  // Hands over the last of it: false when a write failed, now or before.
  bool Close() {
    if (out_ == nullptr) return false;
    const bool taken = dos::_fputdone(stream_, out_) == 0;
    out_ = nullptr;
    return taken;
  }
  bool Usable() const { return out_ != nullptr; }

  char*& Out() { return out_; }
  const char* Stop() const { return stop_; }

 private:
  // Room for a good run of lines past the spare, so that the buffer is written nearly full.
  static constexpr std::size_t kNeed = 4 * LineExpander::kSpare;

  bool Lose() {
    out_ = nullptr;
    return false;
  }

  dos::FILE* stream_;
  char* out_ = nullptr;
  const char* stop_ = nullptr;
};

}  // namespace

SectionCopy CopySection(TemplateReader& reader, const char* outputPath, const char* marker) {
  SectionCopy result;
  // The output is opened only once the marker is found, so a section missing from the template
  // leaves no empty file behind and an existing one untouched.
  result.markerFound = FindMarker(reader, marker);
  if (!result.markerFound) return result;
  FileHandle output = OpenProjectFile(outputPath, "wt");
  result.opened = output != nullptr;
  if (!result.opened) return result;

  const LineExpander expander;
  OutputRoom room(output.get());
  bool lineStart = true;
  // Where the current line's expansion begins while it is still in the room, so that a line cut
  // by a failed read can be taken back; null once the room has gone to the file with part of it.
  char* lineOut = nullptr;
  for (;;) {
    if (lineStart) {
      if (!reader.Ahead(1)) break;
      if (reader.LineBeginsWith(kEndMarker)) {
        result.endFound = true;
        reader.SkipLine();
        break;
      }
      // After a failed write the rest of the body is still read, so that the next section is
      // sought from the right place.
      if (!room.Usable()) {
        reader.SkipLine();
        continue;
      }
      lineStart = false;
      lineOut = room.Out();
    }
    const char* in = reader.Next();
    const LineExpander::Stop stop =
        expander.ExpandLines(in, reader.End(), reader.Ended(), room.Out(), room.Stop(), lineOut);
    reader.Take(in);
    if (stop == LineExpander::Stop::kLineEnd) {
      lineStart = true;
    } else if (stop == LineExpander::Stop::kRoomFull) {
      const char* const before = room.Out();
      if (!room.Renew()) {
        reader.SkipLine();
        lineStart = true;
      } else if (room.Out() != before) {
        lineOut = nullptr;
      }
    } else if (!reader.Ahead(2) && reader.Ended() && reader.Next() == reader.End()) {
      // The template ends inside the line: it is written with a newline of its own, unless a
      // read failed there.
      if (!reader.Failed()) {
        LineExpander::EndLine(room.Out());
      } else if (lineOut != nullptr) {
        room.Out() = lineOut;
      }
      break;
    }
  }
  const bool handedOver = room.Close();
  result.written = CloseChecked(output) && handedOver;
  return result;
}
