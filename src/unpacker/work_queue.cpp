/*
 * Passes jobs from pushing threads to those in runJobs through one deque, guarded by the queue's
 * lock.
 */
#include "unpacker/work_queue.h"

#include <utility>

namespace unpacker {

void pushJob(WorkQueue& queue, std::function<void()> job, bool urgent) {
  {
    std::lock_guard guard(queue.lock);
    if (urgent) {
      queue.jobs.push_front(std::move(job));
    } else {
      queue.jobs.push_back(std::move(job));
    }
  }
  queue.ready.notify_one();
}

void runJobs(WorkQueue& queue) {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock guard(queue.lock);
      queue.ready.wait(guard, [&] { return queue.closed || !queue.jobs.empty(); });
      // Closing alone doesn't end the loop: jobs still queued are run first.
      if (queue.jobs.empty()) return;
      job = std::move(queue.jobs.front());
      queue.jobs.pop_front();
    }
    // The lock is released by now, so jobs run in parallel and may push more.
    job();
  }
}

void closeQueue(WorkQueue& queue) {
  {
    std::lock_guard guard(queue.lock);
    queue.closed = true;
  }
  queue.ready.notify_all();
}

}  // namespace unpacker
