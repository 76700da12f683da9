#pragma once
// Writers of the two audio containers the game's data uses: 16-bit PCM WAV for effects the game
// reads directly, Ogg Vorbis for the files the unpacker turns into WAV.
#include <cstdint>
#include <string>
#include <vector>

#include "sound/dsp.h"

namespace contentgen::sound {

// One signal per channel, all of one length; samples beyond full scale are clamped.
bool writeWav(const std::string& path, const std::vector<Signal>& channels);

// Encodes with a fixed stream serial number, so equal input gives equal bytes.
std::vector<uint8_t> encodeVorbis(const std::vector<Signal>& channels, float quality);

bool writeBytes(const std::string& path, const void* data, size_t size);

}  // namespace contentgen::sound
