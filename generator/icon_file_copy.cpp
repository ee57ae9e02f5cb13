#include "generator/icon_file_copy.h"

#include "generator/file_handle.h"

namespace {

// Whether path leads to the file open as input, by another spelling ("./target.ico") or through
// a link: opening it for writing would empty the very bytes about to be copied.
bool IsTheInput(dos::FILE* input, const char* path) {
  dos::stat_t open{}, named{};
  if (dos::fstat(dos::fileno(input), &open) != 0 || dos::stat(path, &named) != 0) return false;
  return open.st_ino != 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

IconCopyOutcome CopyIconFile(const char* iconPath) {
  FileHandle input = OpenFile(kIconTemplateName, "rb");
  if (!input) return IconCopyOutcome::kNoInput;
  if (IsTheInput(input.get(), iconPath)) return IconCopyOutcome::kCannotCreate;
  // The length is taken once, before the output exists, and the copy is exactly that long.
  long remaining = dos::filelength(dos::fileno(input.get()));
  FileHandle output = OpenFile(iconPath, "wb");
  if (!output) return IconCopyOutcome::kCannotCreate;
  bool writable = true;
  for (; remaining > 0; --remaining) {
    const int c = dos::fgetc(input.get());
    if (c == dos::EOF_) break;
    if (dos::fputc(c, output.get()) == dos::EOF_) {
      writable = false;
      break;
    }
  }
  const bool readable = !dos::ferror(input.get());
  input.reset();
  const bool closed = CloseChecked(output);
  if (!writable || !closed) return IconCopyOutcome::kWriteFailed;
  return readable ? IconCopyOutcome::kCopied : IconCopyOutcome::kReadFailed;
}
