/*
 * Carries messages and the count of ended files from the decoding threads to the display under one
 * mutex. Writers change the board while holding it and notify after releasing it.
 */
#include "unpacker/progress_board.h"

#include <utility>

namespace unpacker {

namespace {

// The caller must hold the board's lock.
void addNotice(ProgressBoard& board, Notice notice) {
  if (notice.kind != NoticeKind::Finished) board.failed = true;
  board.notices.push_back(std::move(notice));
}

}  // namespace

void postNotice(ProgressBoard& board, Notice notice) {
  {
    std::lock_guard guard(board.lock);
    addNotice(board, std::move(notice));
  }
  board.changed.notify_all();
}

Notice failure(std::string text) { return Notice{NoticeKind::Failure, "Error", std::move(text)}; }

void finishEntry(ProgressBoard& board, int index, FileState state, Notice notice) {
  {
    std::lock_guard guard(board.lock);
    board.files[index].state.store(state);
    addNotice(board, std::move(notice));
    ++board.finished;
  }
  board.changed.notify_all();
}

bool allFinished(ProgressBoard& board) {
  std::lock_guard guard(board.lock);
  return board.finished >= board.fileCount;
}

std::vector<Notice> takeNotices(ProgressBoard& board, std::chrono::milliseconds wait) {
  std::unique_lock guard(board.lock);
  // The condition is tested before sleeping, so a notice posted earlier is not missed. Once all
  // files have ended this returns at once, possibly with an empty list.
  board.changed.wait_for(guard, wait, [&] { return !board.notices.empty() || board.finished >= board.fileCount; });
  return std::exchange(board.notices, {});
}

}  // namespace unpacker
