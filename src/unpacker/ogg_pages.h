#pragma once
// A look at the page structure of an Ogg file, without decoding. A file cut short ends in an
// incomplete page or without its end-of-stream page, which the decoder itself does not report.
// Only a clean single stream is decoded in segments: damaged or oddly built files could make a
// decoder that seeks into the middle see other packets than one reading from the start.
#include <cstdint>

#include "unpacker/ogg_source.h"

namespace unpacker {

struct PageSummary {
  bool complete;         // whole pages only, and the last one closes its stream
  bool clean;            // complete, one stream, pages numbered without a gap, granule positions never
                         // going back (checksums are a separate, slower look: pageChecksumsMatch)
  bool lastPageCut;      // the pages end in one that the end of the file cuts off
  std::int64_t dataEnd;  // where the whole pages from the start end: the file as the decoder sees it
};

// Walks the pages from the start by their headers alone, so the time grows with the number of
// pages and stops at the first bytes that are not a whole page (junk costs nothing).
PageSummary scanPages(const OggSource& source);

// Whether the source is whole pages whose checksums are all right. Decoding checks them too, so
// only a file that is going to be split needs this.
bool pageChecksumsMatch(const OggSource& source);

}  // namespace unpacker
