#include "sound/sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "sound/space.h"

namespace contentgen::sound {

namespace {

constexpr float kTailSeconds = 5.0f;  // longest ring-out (reverb, echo) wrapped onto the start
constexpr float kMasterPeak = 0.9f;
constexpr float kMasterDrive = 1.4f;

// Semitone above C (-1 for C flat) of the note letter, with its optional sharp or flat, that
// starts the text; `used` is how many characters that took, 0 when there is no note letter.
int pitchClass(std::string_view text, size_t& used) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  used = 0;
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return -1;
  int semitone = kSemitones[text[0] - 'A'];
  used = 1;
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    semitone += text[1] == '#' ? 1 : -1;
    used = 2;
  }
  return semitone;
}

// Note name "C#4", "Bb3", "A5" to a midi number; -1 when it is not a note name.
int parseNoteName(std::string_view token) {
  size_t used = 0;
  const int semitone = pitchClass(token, used);
  if (used == 0 || used >= token.size()) return -1;
  const char octave = token[used];
  if (octave < '0' || octave > '9') return -1;
  return (octave - '0' + 1) * 12 + semitone;
}

template <typename F>
void forEachToken(std::string_view text, F&& visit) {
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = i;
    while (end < text.size() && text[end] != ' ') ++end;
    if (end > i) visit(text.substr(i, end - i));
    i = end;
  }
}

struct Mix {
  Signal left, right, reverbSend, echoSend;
};

float secondsPerBeat(const Song& song) { return 60.0f / song.bpm; }

int loopSamples(const Song& song) {
  return samplesFor(static_cast<double>(song.bars) * song.beatsPerBar * 60.0 / song.bpm);
}

Mix startMix(const Song& song) {
  const size_t length = loopSamples(song) + samplesFor(kTailSeconds);
  return {Signal(length, 0.0f), Signal(length, 0.0f), Signal(length, 0.0f), Signal(length, 0.0f)};
}

// bus += voice * gain * send over the first count samples of the voice.
void addScaled(const Signal& voice, float gain, float send, float* bus, size_t count) {
  const float* v = voice.data();
  for (size_t i = 0; i < count; ++i) bus[i] += v[i] * gain * send;
}

void playPart(Mix& mix, const Song& song, const Instrument& instrument, const Part& part, Rng& rng) {
  const float beat = secondsPerBeat(song);
  // Constant-power pan.
  const float angle = (instrument.pan + 1.0f) * kPi * 0.25f;
  const float gainLeft = std::cos(angle) * instrument.gain;
  const float gainRight = std::sin(angle) * instrument.gain;
  // Parts repeat their notes many times; the tones of a note do not depend on when it plays,
  // so each distinct note is synthesised once. Noise layers draw on rng and are made afresh.
  std::map<std::tuple<float, float, float>, Signal> tonesOfNote;
  Signal noisy;
  for (const Note& note : part) {
    const Layers layers = instrument.patch(midiToHz(note.midi), note.beats * beat, note.velocity);
    const auto [known, fresh] = tonesOfNote.try_emplace({note.midi, note.beats, note.velocity});
    if (fresh) renderTones(layers, known->second, 0);
    const Signal* voice = &known->second;
    if (!layers.noises.empty()) {
      noisy = known->second;
      renderNoises(layers, noisy, 0, rng);
      voice = &noisy;
    }
    const size_t offset = std::min<size_t>(samplesFor(note.beat * beat), mix.left.size());
    const size_t count = std::min(voice->size(), mix.left.size() - offset);
    addScaled(*voice, gainLeft, 1.0f, mix.left.data() + offset, count);
    addScaled(*voice, gainRight, 1.0f, mix.right.data() + offset, count);
    // Most instruments send to only one of reverb and echo.
    if (instrument.reverb != 0.0f)
      addScaled(*voice, instrument.gain, instrument.reverb, mix.reverbSend.data() + offset, count);
    if (instrument.echo != 0.0f)
      addScaled(*voice, instrument.gain, instrument.echo, mix.echoSend.data() + offset, count);
  }
}

Channels finishMix(Mix& mix, const Song& song) {
  addReverb(mix.reverbSend, mix.left, mix.right);
  addEcho(mix.echoSend, mix.left, mix.right, samplesFor(secondsPerBeat(song) * 0.75f), 0.4f);
  const int loop = loopSamples(song);
  wrapTail(mix.left, loop);
  wrapTail(mix.right, loop);
  // One gain for both channels keeps the stereo image; the soft clip is memoryless, so the
  // seam stays seamless.
  const float peak = std::max(peakOf(mix.left), peakOf(mix.right));
  const float norm = peak > 0.0f ? 1.0f / peak : 1.0f;
  const float makeUp = kMasterPeak / softClip(kMasterDrive);
  for (Signal* channel : {&mix.left, &mix.right}) {
    for (float& v : *channel) v = softClip(v * norm * kMasterDrive) * makeUp;
  }
  return {std::move(mix.left), std::move(mix.right)};
}

Chord chord(std::string_view name) {
  size_t used = 0;
  const int semitone = pitchClass(name, used);
  const std::string_view quality = name.substr(used);
  std::vector<int> intervals = {0, 4, 7};
  if (quality == "m") intervals = {0, 3, 7};
  else if (quality == "7") intervals = {0, 4, 7, 10};
  else if (quality == "maj7") intervals = {0, 4, 7, 11};
  else if (quality == "m7") intervals = {0, 3, 7, 10};
  else if (quality == "sus4") intervals = {0, 5, 7};
  else if (quality == "sus2") intervals = {0, 2, 7};
  else if (quality == "add9") intervals = {0, 4, 7, 14};
  else if (quality == "5") intervals = {0, 7, 12};
  // Roots between G3 and F#4 keep every chord in the same comfortable register.
  int root = 60 + (semitone + 12) % 12;
  if (root > 66) root -= 12;
  Chord c;
  for (int interval : intervals) c.push_back(root + interval);
  return c;
}

}  // namespace

Channels renderSong(const Song& song, const std::vector<Track>& tracks, uint32_t seed) {
  Mix mix = startMix(song);
  Rng rng{seed};
  for (const Track& t : tracks) playPart(mix, song, t.instrument, t.part, rng);
  return finishMix(mix, song);
}

std::vector<Chord> chords(std::string_view names) {
  std::vector<Chord> result;
  forEachToken(names, [&](std::string_view token) {
    if (token != "|") result.push_back(chord(token));
  });
  return result;
}

void addMelody(Part& part, float startBeat, float stepBeats, std::string_view notes, float velocity, int transpose) {
  float beat = startBeat;
  bool holding = false;  // a "-" extends the last note written
  forEachToken(notes, [&](std::string_view token) {
    if (token == "|") return;
    if (token == "-") {
      if (holding) part.back().beats += stepBeats;
    } else {
      const int midi = parseNoteName(token);
      holding = midi >= 0;
      if (holding) {
        part.push_back({beat, stepBeats, static_cast<float>(midi + transpose), velocity});
      }
    }
    beat += stepBeats;
  });
}

void addRhythm(Part& part, float startBeat, float stepBeats, std::string_view pattern, int times, float velocity) {
  float beat = startBeat;
  for (int t = 0; t < times; ++t) {
    for (char c : pattern) {
      if (c == 'x' || c == 'o') {
        part.push_back({beat, stepBeats, 60.0f, velocity * (c == 'x' ? 1.0f : 0.55f)});
      }
      beat += stepBeats;
    }
  }
}

void addChords(Part& part, float startBeat, float beatsPerChord, const std::vector<Chord>& cs, float velocity,
               int transpose) {
  float beat = startBeat;
  for (const Chord& c : cs) {
    for (int midi : c) {
      part.push_back({beat, beatsPerChord, static_cast<float>(midi + transpose), velocity});
    }
    beat += beatsPerChord;
  }
}

void addArpeggio(Part& part, float startBeat, float stepBeats, float beatsPerChord, const std::vector<Chord>& cs,
                 const std::vector<int>& order, float velocity, int transpose) {
  const int steps = static_cast<int>(std::lround(beatsPerChord / stepBeats));
  float beat = startBeat;
  for (const Chord& c : cs) {
    const int size = static_cast<int>(c.size());
    for (int s = 0; s < steps; ++s) {
      const int index = order[s % order.size()];
      const int midi = c[index % size] + 12 * (index / size) + transpose;
      // Accent the first step of each beat a little for groove.
      const float accent = std::fmod(s * stepBeats, 1.0f) < 0.01f ? 1.0f : 0.8f;
      part.push_back({beat, stepBeats, static_cast<float>(midi), velocity * accent});
      beat += stepBeats;
    }
  }
}

void addBass(Part& part, float startBeat, float stepBeats, float beatsPerChord, const std::vector<Chord>& cs,
             std::string_view pattern, float velocity) {
  const int steps = static_cast<int>(std::lround(beatsPerChord / stepBeats));
  float beat = startBeat;
  for (const Chord& c : cs) {
    const int root = 36 + c[0] % 12;  // C2..B2
    for (int s = 0; s < steps; ++s) {
      const char p = pattern[s % pattern.size()];
      int midi = -1;
      if (p == 'x') midi = root;
      else if (p == 'o') midi = root + 12;
      else if (p == '5') midi = root + 7;
      if (midi >= 0) part.push_back({beat, stepBeats, static_cast<float>(midi), velocity});
      beat += stepBeats;
    }
  }
}

}  // namespace contentgen::sound
