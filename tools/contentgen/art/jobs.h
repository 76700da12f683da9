#pragma once
// Runs independent generator jobs on two threads (the machine's cores); every job writes
// its own files, so the output does not depend on the order they finish in.
#include <functional>
#include <string>
#include <vector>

namespace contentgen::art {

struct Job {
  std::string name;  // the file it writes, for the failure message
  std::function<bool()> run;
};

// Runs every job; prints the name of each failed one and returns whether all succeeded.
bool runJobs(const std::vector<Job>& jobs);

}  // namespace contentgen::art
