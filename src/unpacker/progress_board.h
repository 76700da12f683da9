#pragma once
// What the decoding threads tell the display thread: each file's progress and state, and the
// messages to show. The display drains the messages on its own thread.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "unpacker/ogg_list.h"

namespace unpacker {

enum class FileState { Waiting, Decoding, Written, Failed };

struct FileProgress {
  std::atomic<std::uint64_t> done{0};   // PCM bytes decoded so far
  std::atomic<std::uint64_t> total{0};  // the buffer's PCM capacity, once known
  std::atomic<FileState> state{FileState::Waiting};
};

enum class NoticeKind {
  Failure,       // something listed was not (fully) turned into a WAV file
  WriteFailure,  // caption is the WAV file's name, text "Error writing wav file: <name>: <reason>"
  Finished,      // a WAV file was written
};

struct Notice {
  NoticeKind kind;
  std::string caption;
  std::string text;
};

struct ProgressBoard {
  int fileCount = 0;
  std::array<std::string, kMaxListedFiles> names;
  std::array<FileProgress, kMaxListedFiles> files;
  std::mutex lock;
  std::condition_variable changed;
  std::vector<Notice> notices;
  int finished = 0;
  bool failed = false;  // any failure notice makes the program end non-zero
};

void postNotice(ProgressBoard& board, Notice notice);
Notice failure(std::string text);
// Records a file's end and its notice in one step, so the display never sees one without the other.
void finishEntry(ProgressBoard& board, int index, FileState state, Notice notice);
bool allFinished(ProgressBoard& board);
// Waits until something changed or the time is up, then hands over the waiting notices.
std::vector<Notice> takeNotices(ProgressBoard& board, std::chrono::milliseconds wait);

}  // namespace unpacker
