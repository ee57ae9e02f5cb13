/*
 * Reads a module definition line by line into a record and compares its exports with a set of
 * defined procedures. A line is split into words, and its first word decides whether it is a
 * statement or an entry of the open IMPORTS or EXPORTS section, which is carried from line to
 * line. Exports keep their line number so that MissingExports, run later against the built
 * program's symbols, can point back into the file.
 */
#include "module_definition.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace rc {
namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, which
// bytes above 127 are where char is signed.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Splits a line into words; a quoted text ('...' or "...") is one word, kept with its quotes. The
// CR of a CR LF line end is white space like any other.
bool Words(const std::string& line, std::vector<std::string>& words) {
  words.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // This is reached only between words, so a semicolon inside quotes does not start a comment.
    if (c == ';') break;  // a comment runs to the end of the line
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    if (c == '\'' || c == '"') {
      while (j < line.size() && line[j] != c) ++j;
      if (j == line.size()) return false;
      ++j;
    } else {
      // A semicolon ends a word even without a space: FOO;note gives FOO. A quote in the middle of
      // a word has no special meaning.
      while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])) &&
             line[j] != ';')
        ++j;
    }
    words.push_back(line.substr(i, j - i));
    i = j;
  }
  return true;
}

// Checks the opening quote alone; it relies on Words having ended such a word at the matching
// quote.
bool Unquote(const std::string& word, std::string& text) {
  if (word.size() < 2 || (word[0] != '\'' && word[0] != '"')) return false;
  text = word.substr(1, word.size() - 2);
  return true;
}

bool Count(const std::string& word, long& value) {
  // Nine digits at most, so the largest value, 999999999, fits a 32-bit long and the sum below
  // cannot overflow.
  if (word.empty() || word.size() > 9) return false;
  value = 0;
  for (char c : word) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

bool ReadModuleDefinition(const std::string& path, ModuleDefinition& out, std::string& error) {
  out = ModuleDefinition{};
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open the module definition";
    return false;
  }
  enum class Section { kNone, kImports, kExports } section = Section::kNone;
  std::string line;
  std::vector<std::string> w;
  for (int number = 1; std::getline(in, line); ++number) {
    // Returns false so that a caller can report and leave in one statement; number is captured by
    // reference and names the current line.
    auto fail = [&](const std::string& what) {
      error = path + ":" + std::to_string(number) + ": " + what;
      return false;
    };
    if (!Words(line, w)) return fail("unterminated quoted text");
    if (w.empty()) continue;
    const std::string keyword = Upper(w[0]);
    // Keywords are tested before the section is looked at, so an entry whose first word is one of
    // them is read as a statement. The first entry may share the line with IMPORTS or EXPORTS: the
    // keyword is dropped and the rest falls through to the section code.
    if (keyword == "IMPORTS" || keyword == "EXPORTS") {
      section = keyword == "IMPORTS" ? Section::kImports : Section::kExports;
      w.erase(w.begin());
      if (w.empty()) continue;
    } else if (keyword == "NAME" || keyword == "DESCRIPTION" || keyword == "EXETYPE" ||
               keyword == "STUB" || keyword == "HEAPSIZE" || keyword == "STACKSIZE" ||
               keyword == "CODE" || keyword == "DATA" || keyword == "SEGMENTS") {
      // Any of these statements closes the open section; entries after it need a new IMPORTS or
      // EXPORTS line.
      section = Section::kNone;
      if (keyword == "NAME") {
        if (w.size() < 2) return fail("NAME without the module's name");
        out.name = w[1];
      } else if (keyword == "DESCRIPTION") {
        if (w.size() != 2 || !Unquote(w[1], out.description))
          return fail("DESCRIPTION needs one quoted text");
      } else if (keyword == "EXETYPE") {
        // The words are joined again with single spaces: EXETYPE WINDOWS 3.1 gives "WINDOWS 3.1".
        for (std::size_t i = 1; i < w.size(); ++i) out.exeType += (i > 1 ? " " : "") + w[i];
      } else if (keyword == "STUB") {
        if (w.size() != 2 || !Unquote(w[1], out.stub)) return fail("STUB needs one quoted name");
      } else if (keyword == "HEAPSIZE" || keyword == "STACKSIZE") {
        long& value = keyword == "HEAPSIZE" ? out.heapSize : out.stackSize;
        if (w.size() != 2 || !Count(w[1], value)) return fail(keyword + " needs a byte count");
      }
      // CODE, DATA and SEGMENTS give segment attributes, which mean nothing on this host.
      continue;
    } else if (section == Section::kNone) {
      return fail("unknown statement \"" + w[0] + "\"");
    }

    if (section == Section::kImports) {
      out.imports.insert(out.imports.end(), w.begin(), w.end());
      continue;
    }
    ModuleExport e;
    e.name = w[0];
    e.line = number;
    for (std::size_t i = 1; i < w.size(); ++i) {
      long ordinal;
      if (w[i][0] == '@') {
        // The ordinal is what follows the @, so @12 gives 12. A lone @ leaves an empty text, which
        // Count refuses.
        if (!Count(w[i].substr(1), ordinal) || ordinal < 1 || ordinal > 65535)
          return fail("bad ordinal \"" + w[i] + "\"");
        e.ordinal = static_cast<int>(ordinal);
      } else if (Upper(w[i]) != "NODATA" && Upper(w[i]) != "RESIDENTNAME") {
        return fail("unknown export option \"" + w[i] + "\"");
      }
    }
    out.exports.push_back(e);
  }
  // Tested after the last line, so NAME may stand anywhere in the file.
  if (out.name.empty()) {
    error = path + ": no NAME statement";
    return false;
  }
  return true;
}

std::string MissingExports(const std::string& path, const ModuleDefinition& definition,
                           const std::set<std::string>& definedProcedures) {
  std::ostringstream out;
  for (const ModuleExport& e : definition.exports) {
    // The comparison is exact, including case. The loop goes on after a miss, so one run reports
    // all of them.
    if (definedProcedures.count(e.name) == 0) {
      out << path << ":" << e.line << ": export " << e.name
          << " is not a procedure the program defines\n";
    }
  }
  return out.str();
}

}  // namespace rc
