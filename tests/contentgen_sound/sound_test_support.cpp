/*
 * Reads generated files back and measures their sound, so that tests judge the bytes a player
 * would load. WAV headers are parsed by hand, while Ogg data goes through vorbisfile, fed from
 * memory by three callbacks sharing one MemoryReader. Both decoders return interleaved floats,
 * which channel() splits into sides for peak, rms and seamRatio. Failure is reported through the
 * valid flag, so callers check it before trusting the other fields.
 */
#include "sound_test_support.h"

#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace sound_test {

namespace {

// Assembles a little-endian number of up to four bytes: 44 AC gives 0xAC44, or 44100. The caller
// makes sure that at + bytes lies within the buffer.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return v;
}

bool tagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

// The bytes are borrowed, so the vector must outlive the decoder. pos stays between 0 and the
// size, which keeps the subtraction in readMemory from wrapping.
struct MemoryReader {
  const std::vector<uint8_t>* bytes;
  size_t pos;
};

// Near the end it copies only what is left, and then returns 0, which vorbisfile takes as the end
// of the data.
size_t readMemory(void* dst, size_t size, size_t count, void* source) {
  auto* m = static_cast<MemoryReader*>(source);
  const size_t n = std::min(size * count, m->bytes->size() - m->pos);
  std::memcpy(dst, m->bytes->data() + m->pos, n);
  m->pos += n;
  return n;
}

// Seeking exactly to the end is allowed, since the decoder does so to learn the length. A target
// outside the buffer returns -1 and leaves the position alone.
int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<MemoryReader*>(source);
  long base = static_cast<long>(m->bytes->size());  // SEEK_END
  if (whence == SEEK_SET) base = 0;
  if (whence == SEEK_CUR) base = static_cast<long>(m->pos);
  const long target = base + static_cast<long>(offset);
  if (target < 0 || target > static_cast<long>(m->bytes->size())) return -1;
  m->pos = static_cast<size_t>(target);
  return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

}  // namespace

// Asking again for the same name within one process empties the folder, so paths from the earlier
// call lose their files.
std::string scratchDir(const std::string& name) {
  const char* root = std::getenv("VS_TEST_TMP");
  const std::filesystem::path dir =
      std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "contentgen_sound" /
      (name + "-" + std::to_string(getpid()));  // parallel test processes
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

WavInfo parseWav(const std::vector<uint8_t>& b) {
  WavInfo w;
  // Accepts just the plain 44-byte layout: 12 bytes of RIFF header, 24 of fmt chunk and 8 of data
  // header. A file with another chunk before the data is rejected. The RIFF size leaves out its
  // own first 8 bytes.
  if (b.size() < 44 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE") || !tagAt(b, 12, "fmt ") || !tagAt(b, 36, "data") ||
      le(b, 4, 4) != b.size() - 8 || le(b, 16, 4) != 16) {
    return w;
  }
  w.format = static_cast<int>(le(b, 20, 2));
  w.channels = static_cast<int>(le(b, 22, 2));
  w.sampleRate = static_cast<int>(le(b, 24, 4));
  w.byteRate = static_cast<int>(le(b, 28, 4));
  w.blockAlign = static_cast<int>(le(b, 32, 2));
  w.bitsPerSample = static_cast<int>(le(b, 34, 2));
  const uint32_t dataBytes = le(b, 40, 4);
  // The header fields stay filled in here, but valid remains false.
  if (dataBytes != b.size() - 44 || w.bitsPerSample != 16) return w;
  for (size_t i = 44; i + 1 < b.size(); i += 2) {
    // The cast to a signed type restores negative samples: 0x8000 becomes -32768 and so -1.0.
    w.samples.push_back(static_cast<int16_t>(le(b, i, 2)) / 32768.0f);
  }
  w.valid = true;
  return w;
}

DecodedOgg decodeOgg(const std::vector<uint8_t>& bytes) {
  DecodedOgg d;
  MemoryReader reader{&bytes, 0};
  // There is no close callback because the bytes belong to the caller.
  const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
  OggVorbis_File vf;
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) return d;
  const vorbis_info* info = ov_info(&vf, -1);
  d.channels = info->channels;
  d.sampleRate = info->rate;
  d.frames = static_cast<long>(ov_pcm_total(&vf, -1));
  char buffer[8192];
  int section = 0;
  long got = 0;
  // Asks for little-endian, 16-bit, signed samples. ov_read returns a byte count, 0 at the end and
  // a negative number on an error, so only a loop that ended on 0 marks the result valid.
  while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    for (long i = 0; i + 1 < got; i += 2) {
      int16_t v;
      std::memcpy(&v, buffer + i, 2);
      d.samples.push_back(v / 32768.0f);
    }
  }
  d.valid = got == 0;
  ov_clear(&vf);
  return d;
}

std::vector<float> channel(const std::vector<float>& interleaved, int channels, int c) {
  std::vector<float> out;
  for (size_t i = c; i < interleaved.size(); i += channels) out.push_back(interleaved[i]);
  return out;
}

float peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

float rms(const std::vector<float>& s) {
  // Summed in double, as a float total would lose small squares over the millions of samples in a
  // track.
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

float seamRatio(const std::vector<float>& s) {
  std::vector<float> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
  // nth_element puts the 99.9th percentile step in place without a full sort: of 2000 steps it is
  // index 1998, the second largest. The signal needs at least two samples for a step to exist.
  const size_t at = steps.size() * 999 / 1000;
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(at), steps.end());
  // The floor avoids a division by zero when the signal is almost constant.
  const float large = std::max(steps[at], 1e-4f);
  return std::fabs(s.front() - s.back()) / large;
}

}  // namespace sound_test
