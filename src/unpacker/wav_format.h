#pragma once
// The 44-byte header of a 16-bit PCM WAV file and the rule that names a WAV file after its Ogg file.
#include <cstdint>
#include <string>
#include <string_view>

namespace unpacker {

inline constexpr std::uint32_t kWavHeaderBytes = 44;

// Writes the header into dst (kWavHeaderBytes bytes), every field little-endian.
void writeWavHeader(unsigned char* dst, int channels, long sampleRate, std::uint32_t dataBytes);

// "x.ogg" in any letter case becomes "x.wav"; every other name gets ".wav" appended.
std::string wavOutputName(std::string_view oggName);

// Where the samples of a file that could not be decoded whole go: "x.wav" becomes
// "x.wav.partial", a name no WAV output of the list can have, so it never replaces a good one.
std::string partialWavName(std::string_view wavName);

}  // namespace unpacker
