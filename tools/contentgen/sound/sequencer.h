#pragma once
// A small sequencer: notes on a beat grid, played by instruments into a stereo mix with reverb
// and echo sends, finished into a seamlessly looping track.
#include <cstdint>
#include <string_view>
#include <vector>

#include "sound/layers.h"

namespace contentgen::sound {

using Channels = std::vector<Signal>;

struct Note {
  float beat = 0.0f;   // start, in beats from the song's start
  float beats = 1.0f;  // length held
  float midi = 60.0f;
  float velocity = 1.0f;
};
using Part = std::vector<Note>;

// An instrument turns a note (frequency, seconds held, velocity) into layers and has a place
// in the mix: pan -1 (left) to 1 (right) and the levels sent to reverb and echo.
struct Instrument {
  Layers (*patch)(float hz, float seconds, float velocity);
  float gain = 1.0f;
  float pan = 0.0f;
  float reverb = 0.0f;
  float echo = 0.0f;
};

struct Song {
  float bpm = 120.0f;
  int bars = 32;
  int beatsPerBar = 4;
};

// One instrument with everything it plays in a song.
struct Track {
  Instrument instrument;
  Part part;
};
// Plays every track into a stereo mix with reverb and echo, wraps each tail ringing past the
// last bar onto the start (so the song loops without a seam) and masters it to a safe peak.
Channels renderSong(const Song& song, const std::vector<Track>& tracks, uint32_t seed);

// Pattern writing.
using Chord = std::vector<int>;  // midi notes, lowest first
// Space-separated chord names: "Am", "F", "C7", "Dm7", "Fmaj7", "Gsus4", "Bb", "E5".
std::vector<Chord> chords(std::string_view names);

// Notes written as "A4 - C5 . E5": a note name starts a note, "-" holds it one more step,
// "." rests; every token lasts stepBeats. "|" is ignored (bar lines for the reader).
void addMelody(Part& part, float startBeat, float stepBeats, std::string_view notes, float velocity = 1.0f,
               int transpose = 0);
// One character per step: 'x' full, 'o' soft, anything else rests; repeated `times`.
void addRhythm(Part& part, float startBeat, float stepBeats, std::string_view pattern, int times,
               float velocity = 1.0f);
// Each chord held for beatsPerChord.
void addChords(Part& part, float startBeat, float beatsPerChord, const std::vector<Chord>& cs, float velocity = 1.0f,
               int transpose = 0);
// Broken chords: order lists chord-tone indices (past the last tone: an octave up).
void addArpeggio(Part& part, float startBeat, float stepBeats, float beatsPerChord, const std::vector<Chord>& cs,
                 const std::vector<int>& order, float velocity = 1.0f, int transpose = 0);
// Bass from the chord roots: 'x' root, 'o' octave up, '5' fifth, other characters rest;
// the pattern repeats through each chord.
void addBass(Part& part, float startBeat, float stepBeats, float beatsPerChord, const std::vector<Chord>& cs,
             std::string_view pattern, float velocity = 1.0f);

}  // namespace contentgen::sound
