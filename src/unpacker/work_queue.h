#pragma once
// Jobs shared by the decoding threads. Urgent jobs (the remaining segments of a file already
// being decoded) go first, so a started file finishes before the next one is opened.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace unpacker {

struct WorkQueue {
  std::mutex lock;
  std::condition_variable ready;
  std::deque<std::function<void()>> jobs;
  bool closed = false;
};

void pushJob(WorkQueue& queue, std::function<void()> job, bool urgent);
// Runs jobs until the queue is closed and empty.
void runJobs(WorkQueue& queue);
void closeQueue(WorkQueue& queue);

}  // namespace unpacker
