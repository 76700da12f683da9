#include "persist/file_problems.h"

#include <set>
#include <utility>

namespace {

std::set<std::string> gKnown;  // every problem told in this run, as its line
std::string gNew;              // the lines not yet taken

}  // namespace

bool noteFileProblem(const std::string& file, const std::string& what) {
  std::string line = file + ": " + what;
  if (!gKnown.insert(line).second) return false;
  gNew += line + "\n";
  return true;
}

std::string takeNewFileProblems() { return std::exchange(gNew, {}); }
