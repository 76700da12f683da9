#pragma once
// A look at the page structure of an Ogg file, without decoding. A file cut short ends in an
// incomplete page or without its end-of-stream page, which the decoder itself does not report.
// Only a clean single stream is decoded in segments: damaged or oddly built files could make a
// decoder that seeks into the middle see other packets than one reading from the start.
#include <cstddef>

namespace unpacker {

struct PageSummary {
  bool complete;  // whole pages only, and the last one closes its stream
  bool clean;     // complete, one stream, pages numbered without a gap, granule positions never
                  // going back (checksums are a separate, slower look: pageChecksumsMatch)
};

PageSummary scanPages(const unsigned char* bytes, std::size_t size);

// Whether the bytes are whole pages whose checksums are all right. Decoding checks them too, so
// only a file that is going to be split needs this.
bool pageChecksumsMatch(const unsigned char* bytes, std::size_t size);

}  // namespace unpacker
