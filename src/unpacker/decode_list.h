#pragma once
// The run over "Oggdata.z": read the list from the working directory, then decode its files on
// several threads while the calling thread keeps the display up to date.
#include <functional>

#include "unpacker/ogg_list.h"
#include "unpacker/progress_board.h"

namespace unpacker {

// Reads and parses the list; every problem with it is posted to the board. Returns false when
// nothing can be decoded at all.
bool loadOggList(OggList& list, ProgressBoard& board);

// Decodes every usable entry on `workers` threads, largest files first, with one more thread
// that flushes finished files to disk and renames them into place. The calling thread runs
// `refresh` over and over until every file has finished, and once more at the end; refresh is
// expected to wait for the board to change (takeNotices) so that this loop does not spin.
void decodeList(const OggList& list, ProgressBoard& board, int workers, const std::function<void()>& refresh);

}  // namespace unpacker
