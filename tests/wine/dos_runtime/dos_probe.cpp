// The runtime of the Windows build, probed as a console program under Wine: directory searches
// (8.3 names only, the attributes asked for, the era's packed time and date, the era's error
// numbers), path status, and bytes put straight into a text-mode stream. Prints one line a
// finding, for dos_runtime.sh to compare.
#include <dos.h>
#include <sys/utime.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

void Make(const char* name, const char* text) {
  std::FILE* f = std::fopen(name, "wb");
  std::fputs(text, f);
  std::fclose(f);
}

// Every name a search gives, sorted, with what it ended with, in a buffer that holds a search
// under way: one that fails must not go on with that.
std::string Search(const char* pattern, unsigned attributes) {
  find_t found;
  _dos_findfirst("*.*", _A_SUBDIR, &found);
  std::vector<std::string> names;
  unsigned status = _dos_findfirst(pattern, attributes, &found);
  while (status == 0) {
    names.push_back(found.name);
    status = _dos_findnext(&found);
  }
  std::sort(names.begin(), names.end());
  std::string line;
  for (const std::string& n : names) line += n + " ";
  line += "end " + std::to_string(status) + " again " + std::to_string(_dos_findnext(&found));
  return line;
}

}  // namespace

int main() {
  Make("a.txt", "hello");
  Make("bee.dat", "");
  Make("abcdefg.text", "12");   // twelve characters: an 8.3 name's most
  Make("abcdefgh.text", "13");  // thirteen: passed over
  _mkdir("sub");
  std::tm when{};
  when.tm_year = 2001 - 1900;
  when.tm_mon = 1;
  when.tm_mday = 3;
  when.tm_hour = 4;
  when.tm_min = 5;
  when.tm_sec = 7;
  when.tm_isdst = -1;
  _utimbuf times{std::mktime(&when), std::mktime(&when)};
  _utime("a.txt", &times);

  std::printf("files: %s\n", Search("*.*", 0).c_str());
  std::printf("with directories: %s\n", Search("*.*", _A_SUBDIR).c_str());
  std::printf("none: %s\n", Search("none*.x", 0).c_str());
  find_t found;
  if (_dos_findfirst("a.txt", 0, &found) == 0)
    std::printf("a.txt: size %ld time %04x date %04x\n", found.size, found.wr_time, found.wr_date);

  std::printf("no directory: %s\n", Search("nodir\\*.*", 0).c_str());
  std::printf("no drive: %s\n", Search("Q:\\*.*", 0).c_str());
  dos::stat_t status{};
  const int got = dos::stat("a.txt", &status);
  std::printf("stat a.txt: %d size %ld file %d\n", got, status.st_size,
              (status.st_mode & dos::S_IFMT) == dos::S_IFREG);
  std::printf("stat missing: %d\n", dos::stat("missing.txt", &status));

  std::FILE* text = std::fopen("put.txt", "w");
  char* limit = nullptr;
  char* at = dos::_fputroom(text, 3, &limit);
  const bool room = at != nullptr && limit - at >= 3;
  if (room) {
    at[0] = 'x', at[1] = 'y', at[2] = '\n';
    dos::_fputdone(text, at + 3);
  }
  std::fclose(text);
  std::printf("put: room %d length %ld\n", room, [] {
    dos::stat_t s{};
    dos::stat("put.txt", &s);
    return s.st_size;
  }());
  return 0;
}
