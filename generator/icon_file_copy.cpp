#include "generator/icon_file_copy.h"

#include <algorithm>
#include <memory>

#include "generator/file_handle.h"

namespace {

// How much one read and one write of the copy move: the stream's buffer does the host's calls.
constexpr long kCopyBlock = 64 * 1024;

}  // namespace

IconCopyOutcome CopyIconFile(const char* iconPath) {
  FileHandle input = OpenSuppliedFile(kIconTemplateName, "rb");
  if (!input) return IconCopyOutcome::kNoInput;
  // The length is taken once, before the output exists, and the copy is exactly that long: a
  // file that grows while it is read is copied as it was when opened.
  long remaining = dos::filelength(dos::fileno(input.get()));
  FileHandle output = OpenProjectFile(iconPath, "wb");
  if (!output) return IconCopyOutcome::kCannotCreate;
  const auto block = std::make_unique_for_overwrite<char[]>(kCopyBlock);
  bool writable = true;
  while (remaining > 0) {
    const auto want = static_cast<std::size_t>(std::min(remaining, kCopyBlock));
    const std::size_t got = dos::fread(block.get(), 1, want, input.get());
    if (got > 0 && dos::fwrite(block.get(), 1, got, output.get()) != got) {
      writable = false;
      break;
    }
    if (got < want) break;
    remaining -= static_cast<long>(got);
  }
  const bool readable = !dos::ferror(input.get());
  input.reset();
  const bool closed = CloseChecked(output);
  if (!writable || !closed) return IconCopyOutcome::kWriteFailed;
  return readable ? IconCopyOutcome::kCopied : IconCopyOutcome::kReadFailed;
}
