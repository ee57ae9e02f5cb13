// The rooms inside the window system, read from their includes: each of paint/, menu/, dialog/,
// controls/ and mdi/ includes only what its rule allows, and no include runs back up a floor, that
// is, no two rooms (a folder, or a source of the base room with its header) reach each other
// through a chain of includes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
  std::string from;  // the including file, from platform/
  std::string path;  // what it includes, as written
};

std::vector<Include> UserIncludes() {
  const fs::path platform = PLATFORM_DIR;
  const std::regex quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(platform / "user")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string from = fs::relative(entry.path(), platform).generic_string();
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);)
      if (std::smatch m; std::regex_search(line, m, quoted)) includes.push_back({from, m[1]});
  }
  return includes;
}

// The room a file of platform/ belongs to: user/paint, user/menu, user/dialog or user/controls for
// the files under those folders, user/NAME for NAME.cpp and NAME.h of the base room, and the
// platform's room (gdi, kernel...) for anything else.
std::string RoomOf(const std::string& path) {
  const auto slash = path.find('/');
  if (slash == std::string::npos || path.substr(0, slash) != "user") return path.substr(0, slash);
  const std::string rest = path.substr(slash + 1);
  if (const auto sub = rest.find('/'); sub != std::string::npos)
    return "user/" + rest.substr(0, sub);
  return "user/" + fs::path(rest).stem().string();
}

bool IsBaseRoom(const std::string& room) {
  return room.starts_with("user/") && !fs::is_directory(fs::path(PLATFORM_DIR) / room);
}

TEST(UserRooms, EachRoomIncludesWhatItsRuleAllows) {
  // What each room may include besides itself, as its header states it: a room, a header, or
  // "base" for any room of the base room (user/*.h).
  const std::map<std::string, std::set<std::string>> allowed = {
      {"user/paint", {"user/window", "user/state", "user/geometry", "display", "gdi", "handles"}},
      {"user/controls", {"base", "user/paint", "gdi", "handles", "kernel", "res/resource_types.h"}},
      {"user/menu", {"base", "user/paint", "gdi", "handles", "kernel", "res"}},
      {"user/dialog", {"base", "user/controls", "user/paint", "gdi", "handles", "kernel", "res"}},
      {"user/mdi", {"base", "user/paint", "user/menu", "user/dialog", "gdi", "handles", "res"}},
  };
  for (const Include& include : UserIncludes()) {
    const std::string from = RoomOf(include.from), to = RoomOf(include.path);
    const auto rule = allowed.find(from);
    if (rule == allowed.end() || from == to || to == "windows.h") continue;
    const bool ok = rule->second.contains(to) || rule->second.contains(include.path) ||
                    (IsBaseRoom(to) && rule->second.contains("base"));
    EXPECT_TRUE(ok) << include.from << " includes " << include.path
                    << ", which its room's rule does not allow";
  }
}

TEST(UserRooms, NoIncludeRunsBackUp) {
  std::map<std::string, std::set<std::string>> arrows;
  std::map<std::pair<std::string, std::string>, std::string> witness;
  for (const Include& include : UserIncludes()) {
    const std::string from = RoomOf(include.from), to = RoomOf(include.path);
    if (from == to || !to.starts_with("user/")) continue;
    arrows[from].insert(to);
    witness.try_emplace({from, to}, include.from + " includes " + include.path);
  }
  // Depth first: an arrow to a room still on the path closes a circle.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::vector<std::string> circles;
  auto visit = [&](auto& self, const std::string& room) -> void {
    state[room] = 1;
    path.push_back(room);
    for (const std::string& next : arrows[room]) {
      if (state[next] == 1) {
        std::string circle;
        auto start = std::find(path.begin(), path.end(), next);
        for (auto it = start; it != path.end(); ++it) {
          const std::string& to = it + 1 != path.end() ? *(it + 1) : next;
          circle += "\n  " + witness[{*it, to}];
        }
        circles.push_back(circle);
      } else if (state[next] == 0) {
        self(self, next);
      }
    }
    path.pop_back();
    state[room] = 2;
  };
  for (const auto& [room, targets] : arrows)
    if (state[room] == 0) visit(visit, room);
  for (const std::string& circle : circles) ADD_FAILURE() << "rooms include each other:" << circle;
}

}  // namespace
