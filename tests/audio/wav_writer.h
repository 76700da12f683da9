#pragma once
// Writes small PCM WAV files for the sound tests and benchmarks (header-only, so the benchmark
// programs can use it without the test framework).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace audiotest {

namespace wavdetail {
inline void put16(std::ofstream& out, std::uint16_t value) {
  char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}
inline void put32(std::ofstream& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(value >> 16));
}
}  // namespace wavdetail

// A 16-bit PCM WAV file holding a 440 Hz sine tone (amplitude 0..1; 0 gives silence) on every
// channel.
inline void writeWav(const std::filesystem::path& path, double seconds, int sampleRate = 11025, double amplitude = 0.5,
                     int channels = 1) {
  using wavdetail::put16;
  using wavdetail::put32;
  std::filesystem::create_directories(path.parent_path());
  auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
  auto blockAlign = static_cast<std::uint16_t>(2 * channels);
  std::uint32_t dataBytes = frames * blockAlign;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(sampleRate));
  put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
  put16(out, blockAlign);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i) {
    double value = amplitude * std::sin(2.0 * std::numbers::pi * 440.0 * i / sampleRate);
    auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 32767.0));
    for (int c = 0; c < channels; ++c) put16(out, sample);
  }
}

}  // namespace audiotest
