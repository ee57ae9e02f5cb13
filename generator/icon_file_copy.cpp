#include "generator/icon_file_copy.h"

#include "generator/file_handle.h"

IconCopyOutcome CopyIconFile(const char* iconPath) {
  FileHandle input = OpenFile(kIconTemplateName, "rb");
  if (!input) return IconCopyOutcome::kNoInput;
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
  input.reset();
  const bool closed = CloseChecked(output);
  return writable && closed ? IconCopyOutcome::kCopied : IconCopyOutcome::kWriteFailed;
}
