/*
 * Turns float signals into stored audio: a WAV file on disk, or an Ogg Vorbis stream in memory.
 * The WAV path interleaves 16-bit samples, puts a header in front and hands the whole buffer to
 * writeBytes. The Vorbis path feeds the encoder in chunks; after each chunk, finished packets move
 * into the Ogg stream and finished pages onto the output. Both paths take the frame count from the
 * first channel, so no other channel may be shorter.
 */
#include "sound/audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentgen::sound {

namespace {

constexpr int kOggSerial = 0x56534E44;  // any fixed value; a random one would change the bytes
constexpr int kEncodeChunk = 4096;

void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::vector<uint8_t> wavHeader(int channels, uint32_t dataBytes) {
  std::vector<uint8_t> h;
  const uint32_t blockAlign = channels * 2;
  putTag(h, "RIFF");
  // The RIFF size leaves out its own tag and size field, so it is the other 36 header bytes plus
  // the data: one mono second has 44100 data bytes and gives 44136.
  putLe(h, 36 + dataBytes, 4);
  putTag(h, "WAVE");
  putTag(h, "fmt ");
  putLe(h, 16, 4);
  putLe(h, 1, 2);  // PCM
  putLe(h, channels, 2);
  putLe(h, kSampleRate, 4);
  putLe(h, blockAlign * kSampleRate, 4);
  putLe(h, blockAlign, 2);
  putLe(h, 16, 2);
  putTag(h, "data");
  putLe(h, dataBytes, 4);
  return h;
}

void appendPages(ogg_stream_state& os, std::vector<uint8_t>& out, bool flush) {
  ogg_page page;
  // Without flush, libogg holds a page back until it is reasonably full; with flush, whatever is
  // left is forced out. The page points into the stream's own memory, so it is copied before the
  // next call.
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }
}

void drainBlocks(vorbis_dsp_state& vd, vorbis_block& vb, ogg_stream_state& os, std::vector<uint8_t>& out) {
  ogg_packet packet;
  // A chunk may complete no block or several, and the bitrate manager hands packets back
  // separately from the blocks it takes, so both levels loop until nothing is ready.
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &packet)) {
      ogg_stream_packetin(&os, &packet);
      appendPages(os, out, false);
    }
  }
}

// Interleaved 16-bit samples.
std::vector<int16_t> toPcm16(const std::vector<Signal>& channels) {
  const size_t frames = channels.empty() ? 0 : channels[0].size();
  std::vector<int16_t> pcm(frames * channels.size());
  for (size_t i = 0; i < frames; ++i) {
    for (size_t c = 0; c < channels.size(); ++c) {
      const float v = std::clamp(channels[c][i], -1.0f, 1.0f) * 32767.0f;
      pcm[i * channels.size() + c] = static_cast<int16_t>(std::lround(v));
    }
  }
  return pcm;
}

}  // namespace

bool writeBytes(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "contentgen: cannot write %s\n", path.c_str());
    return false;
  }
  const bool ok = std::fwrite(data, 1, size, f) == size;
  // The file is closed even after a short write, and a failed close counts as failure because
  // buffered data may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

bool writeWav(const std::string& path, const std::vector<Signal>& channels) {
  const std::vector<int16_t> pcm = toPcm16(channels);
  // The header is little-endian by construction; the samples are written as the host stores
  // them, which is little-endian on every machine the game targets.
  std::vector<uint8_t> bytes = wavHeader(static_cast<int>(channels.size()), static_cast<uint32_t>(pcm.size() * 2));
  const auto* raw = reinterpret_cast<const uint8_t*>(pcm.data());
  bytes.insert(bytes.end(), raw, raw + pcm.size() * 2);
  return writeBytes(path, bytes.data(), bytes.size());
}

std::vector<uint8_t> encodeVorbis(const std::vector<Signal>& channels, float quality) {
  std::vector<uint8_t> out;
  const int channelCount = static_cast<int>(channels.size());
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channelCount, kSampleRate, quality) != 0) {
    // Settings the encoder rejects give an empty result. Only the info struct exists at this
    // point, so nothing else needs clearing.
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "Void Sentry contentgen");
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, kOggSerial);

  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  appendPages(os, out, true);  // the audio starts on a fresh page, as decoders expect

  const size_t frames = channels[0].size();
  for (size_t pos = 0; pos < frames; pos += kEncodeChunk) {
    const int n = static_cast<int>(std::min<size_t>(kEncodeChunk, frames - pos));
    float** buffer = vorbis_analysis_buffer(&vd, n);
    for (int c = 0; c < channelCount; ++c) {
      std::copy_n(channels[c].begin() + static_cast<long>(pos), n, buffer[c]);
    }
    vorbis_analysis_wrote(&vd, n);
    drainBlocks(vd, vb, os, out);
  }
  // A count of zero marks the end of input: the encoder releases its last blocks and flags the
  // final packet, which takes one more drain and a flush of the partly filled page.
  vorbis_analysis_wrote(&vd, 0);
  drainBlocks(vd, vb, os, out);
  appendPages(os, out, true);

  // Torn down in reverse order of setup, as the block refers to the DSP state and that to the
  // info.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace contentgen::sound
