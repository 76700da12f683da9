/*
 * Lays out the WAV header field by field at fixed offsets, splitting numbers into bytes by shifts
 * so the result doesn't depend on the machine's byte order, and derives output names by editing
 * strings without touching the disk.
 */
#include "unpacker/wav_format.h"

#include <strings.h>
#include <cstring>

namespace unpacker {
namespace {

void putU16(unsigned char* dst, std::uint32_t value) {
  dst[0] = static_cast<unsigned char>(value & 0xFF);
  dst[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

void putU32(unsigned char* dst, std::uint32_t value) {
  putU16(dst, value & 0xFFFF);
  putU16(dst + 2, value >> 16);
}

}  // namespace

void writeWavHeader(unsigned char* dst, int channels, long sampleRate, std::uint32_t dataBytes) {
  // Stereo gives 2 * 16 / 8 = 4 bytes per frame, and at 44100 Hz a byte rate of 176400.
  const auto blockAlign = static_cast<std::uint32_t>(channels) * 16 / 8;
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  std::memcpy(dst, "RIFF", 4);
  // This size leaves out the first 8 bytes of the file: 44 - 8 = 36.
  putU32(dst + 4, 36 + dataBytes);
  std::memcpy(dst + 8, "WAVEfmt ", 8);
  putU32(dst + 16, 16);
  putU16(dst + 20, 1);
  putU16(dst + 22, static_cast<std::uint32_t>(channels));
  putU32(dst + 24, rate);
  putU32(dst + 28, blockAlign * rate);
  putU16(dst + 32, blockAlign);
  putU16(dst + 34, 16);
  std::memcpy(dst + 36, "data", 4);
  putU32(dst + 40, dataBytes);
}

std::string wavOutputName(std::string_view oggName) {
  std::string name(oggName);
  const auto dot = name.rfind('.');
  if (dot != std::string::npos && name.size() - dot == 4 && strncasecmp(name.c_str() + dot, ".ogg", 4) == 0) {
    name.erase(dot);
  }
  return name + ".wav";
}

std::string partialWavName(std::string_view wavName) { return std::string(wavName) + ".partial"; }

}  // namespace unpacker
