/*
 * Shares a job list between the calling thread and one helper through an atomic index, then prints
 * failures in list order once both are done.
 */
#include "art/jobs.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace contentgen::art {

bool runJobs(const std::vector<Job>& jobs) {
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  // Separate chars let both threads write neighbouring entries; vector<bool> would pack them into
  // shared words.
  std::vector<char> failed(jobs.size(), 0);
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
      if (!jobs[i].run()) {
        failed[i] = 1;
        ok = false;
      }
  };
  std::thread helper(worker);
  worker();
  helper.join();
  for (size_t i = 0; i < jobs.size(); ++i)
    if (failed[i]) std::fprintf(stderr, "contentgen: could not write %s\n", jobs[i].name.c_str());
  return ok;
}

}  // namespace contentgen::art
