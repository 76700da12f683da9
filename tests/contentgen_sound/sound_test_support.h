#pragma once
// Helpers of the sound generator's tests: scratch folders, WAV headers, Ogg decoding and the
// signal measures the listening checks use.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sound_test {

// The music tracks; every other sound the generator writes is an effect.
inline const std::set<std::string> kMusic = {"theclimb", "backmusic", "xtronic", "End"};

// A fresh, empty folder under the test scratch area.
std::string scratchDir(const std::string& name);

std::vector<uint8_t> readFile(const std::string& path);
std::vector<std::string> readLines(const std::string& path);  // without their newlines

struct WavInfo {
  bool valid = false;  // RIFF/WAVE with a PCM fmt chunk and a data chunk that fits the file
  int format = 0;
  int channels = 0;
  int sampleRate = 0;
  int byteRate = 0;
  int blockAlign = 0;
  int bitsPerSample = 0;
  std::vector<float> samples;  // interleaved, -1..1
};
WavInfo parseWav(const std::vector<uint8_t>& bytes);

struct DecodedOgg {
  bool valid = false;
  int channels = 0;
  long sampleRate = 0;
  long frames = 0;             // the stream's own sample count
  std::vector<float> samples;  // interleaved, -1..1, everything decoded
};
DecodedOgg decodeOgg(const std::vector<uint8_t>& bytes);

// Channel c of interleaved samples.
std::vector<float> channel(const std::vector<float>& interleaved, int channels, int c);

float peak(const std::vector<float>& s);
float rms(const std::vector<float>& s);
// How much larger the step from the last sample back to the first is than the signal's own
// large steps (the 99.9th percentile of |s[i+1] - s[i]|); at most about 1 for a clean loop.
float seamRatio(const std::vector<float>& s);

}  // namespace sound_test
