/*
 * Reads the list of Ogg files and decodes its entries on several threads. Loading parses the list
 * and posts what is wrong with it; only a list that loaded is meant for decodeList. That turns
 * each usable entry into a task, queues the tasks by size and starts the workers plus one
 * committing thread, while the calling thread keeps refreshing the display. The progress board is
 * shared by all of them and decides when the run is over.
 */
#include "unpacker/decode_list.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "unpacker/decode_file.h"
#include "unpacker/file_io.h"
#include "unpacker/wav_format.h"

namespace unpacker {
namespace {

const std::string kListName = kListFileName;

std::string describeNameProblem(const ListEntry& entry, int line) {
  std::string where = kListName + " line " + std::to_string(line) + ": ";
  switch (entry.problem) {
    case NameProblem::Empty: return where + "empty file name; skipped";
    case NameProblem::TooLong: return where + "file name longer than 79 characters; skipped";
    case NameProblem::UnsafePath: return where + "\"" + entry.name + "\" leaves the working directory; skipped";
    case NameProblem::SharedOutput:
      return where + "\"" + entry.name + "\" would read or write a file an earlier entry also uses; skipped";
    case NameProblem::None: break;
  }
  return where;
}

void reportListStatus(const OggList& list, ProgressBoard& board) {
  switch (list.status) {
    case ListStatus::MissingCountLine:
      postNotice(board, failure(kListName + " has no count line; nothing decoded"));
      break;
    case ListStatus::BadCountLine:
      postNotice(board, failure(kListName + ": the count line is not a number; nothing decoded"));
      break;
    case ListStatus::MissingNameLine:
      postNotice(board, failure(kListName + " lists " + std::to_string(list.declaredCount) + " files but line " +
                                std::to_string(list.lineNumber) + " is missing; nothing decoded"));
      break;
    case ListStatus::LinePastLimit:
      postNotice(board,
                 failure(kListName + " line " + std::to_string(list.lineNumber) + " does not end within its first " +
                         std::to_string(kListReadLimit) + " bytes, the most that is read of it; nothing decoded"));
      break;
    case ListStatus::Ok:
      // A list that is too long still loads; the notice only tells that its tail is ignored.
      if (list.declaredCount > kMaxListedFiles) {
        postNotice(board, failure(kListName + " lists " + std::to_string(list.declaredCount) +
                                  " files; only the first " + std::to_string(kMaxListedFiles) + " are decoded"));
      }
      break;
  }
}

// A file whose size cannot be read counts as 0 and stays in the run: it sorts last, and decodeFile
// reports the failure when it opens it.
std::uint64_t fileSizeOrZero(const char* name) {
  std::error_code error;
  const auto size = std::filesystem::file_size(name, error);
  return error ? 0 : size;
}

}  // namespace

bool loadOggList(OggList& list, ProgressBoard& board) {
  std::vector<unsigned char> text;
  std::int64_t fileSize = 0;
  const ReadResult read = readFileStart(kListName, kListReadLimit, text, fileSize);
  if (read != ReadResult::Ok) {
    postNotice(board, failure(describeReadFailure(read, kListName) + "; nothing decoded"));
    return false;
  }
  // The last argument tells the parser whether the text is the whole file or only its first
  // kListReadLimit bytes.
  list = parseOggList(reinterpret_cast<const char*>(text.data()), text.size(),
                      fileSize == static_cast<std::int64_t>(text.size()));
  reportListStatus(list, board);
  return list.status == ListStatus::Ok;
}

// Returns once every entry has finished and the threads have ended. There must be at least one
// worker, or queued files would never finish and the wait would not end.
void decodeList(const OggList& list, ProgressBoard& board, int workers, const std::function<void()>& refresh) {
  board.fileCount = list.count;
  std::vector<std::unique_ptr<FileTask>> tasks;
  for (int index = 0; index < list.count; ++index) {
    const ListEntry& entry = list.entries[index];
    board.names[index] = entry.name;
    if (entry.problem != NameProblem::None) {
      finishEntry(board, index, FileState::Failed, failure(describeNameProblem(entry, index + 2)));
      continue;
    }
    auto task = std::make_unique<FileTask>();
    task->index = index;
    task->oggName = entry.name;
    task->wavName = wavOutputName(entry.name);
    task->listedBytes = fileSizeOrZero(entry.name);
    // Done before any thread starts, so it cannot remove a temporary that this run has created.
    removeStaleTemporaries(task->wavName);
    tasks.push_back(std::move(task));
  }
  // Largest first, so that the last files to start are short ones, split if need be, and no
  // thread idles long.
  std::stable_sort(tasks.begin(), tasks.end(),
                   [](const auto& a, const auto& b) { return a->listedBytes > b->listedBytes; });
  WorkQueue decoding;
  WorkQueue committing;
  RunQueues run{decoding, committing, workers, 0};
  for (const auto& task : tasks) {
    // The sum must be complete before the first worker starts, as decodeFile weighs its file
    // against it. With sizes 60, 30 and 10 and four workers the first file asks for (240 + 99) /
    // 100 = 3 parts; had it seen only its own 60 bytes, it would ask for 4.
    run.unstartedBytes += task->listedBytes;
    // The job holds a plain pointer; the tasks vector keeps ownership and outlives the threads.
    pushJob(
        decoding, [task = task.get(), &board, &run] { decodeFile(*task, board, run); }, false);
  }
  {
    // Declared in an inner scope after the queues, so the threads are joined at its end while the
    // queues, the run and the tasks still exist.
    std::vector<std::jthread> threads;
    threads.reserve(std::size_t(workers) + 1);
    for (int i = 0; i < workers; ++i) threads.emplace_back([&decoding] { runJobs(decoding); });
    // A single thread commits, so finished files are put in place one after another.
    threads.emplace_back([&committing] { runJobs(committing); });
    while (!allFinished(board)) refresh();
    // By now no job can queue another: a file's entry finishes either on an early failure or in
    // its commit, after its last segment. Both queues are closed before the scope ends and the
    // joins begin.
    closeQueue(decoding);
    closeQueue(committing);
  }
  // Shows notices posted after the last refresh in the loop, such as that of the file that
  // finished last.
  refresh();
}

}  // namespace unpacker
