// "xtronic", the boss music: E phrygian at 150 bpm, a relentless sixteenth-note bass with a
// hard riff, a breakdown of pads and drums, then everything an octave higher.
#include "sound/instruments.h"
#include "sound/music.h"

namespace contentgen::sound {

namespace {

constexpr float kBar = 4.0f;

constexpr const char* kDrive = "Em F Em D";
// Eight chords, one for each bar from 24 to 31.
constexpr const char* kBreak = "C D Em Em C D B B";

constexpr const char* kRiff =
    "E5 . E5 G5 . E5 B5 . | A5 . G5 F5 . E5 F5 . | E5 . E5 G5 . B5 D6 . | C6 - B5 - A5 - F#5 -";

constexpr const char* kBreakLine =
    "E5 - - - - - - - | F#5 - - - A5 - - - | G5 - - - - - - - | B5 - - - - - - - |"
    "C6 - - - B5 - - - | A5 - - - F#5 - - - | D#5 - - - - - - - | F#5 - - - - - . .";

}  // namespace

Channels xtronic(uint32_t seed) {
  // 60 bars of four beats at 150 bpm last 96 seconds.
  const Song song{150.0f, 60};
  const std::vector<Chord> drive = chords(kDrive);
  const std::vector<Chord> breakdown = chords(kBreak);
  Track bass{{hardBassPatch, 0.9f, 0.0f, 0.03f, 0.0f}, {}};
  Track lead{{leadPatch, 0.6f, 0.1f, 0.25f, 0.3f}, {}};
  Track stab{{stabPatch, 0.45f, -0.4f, 0.25f, 0.15f}, {}};
  Track arp{{pluckPatch, 0.45f, 0.45f, 0.2f, 0.25f}, {}};
  Track pad{{padPatch, 0.45f, 0.0f, 0.5f, 0.0f}, {}};
  Track kick{{kickPatch, 1.0f, 0.0f, 0.02f, 0.0f}, {}};
  Track snare{{snarePatch, 0.7f, 0.0f, 0.2f, 0.0f}, {}};
  Track hat{{hatPatch, 0.5f, 0.35f, 0.05f, 0.0f}, {}};
  Track toms{{timpaniPatch, 0.7f, -0.15f, 0.3f, 0.0f}, {}};
  Track crash{{crashPatch, 0.55f, 0.2f, 0.3f, 0.0f}, {}};
  Track riser{{riserPatch, 0.55f, 0.0f, 0.4f, 0.0f}, {}};

  // Bars 0-7 intro, 8-23 riff, 24-31 breakdown, 32-55 riff an octave up, 56-59 build.
  for (int bar = 0; bar < 56; bar += 4) {
    const float at = bar * kBar;
    // The breakdown is written after the loop, so its bars are left out here to keep the drive
    // from playing over it.
    if (bar >= 24 && bar < 32) continue;
    // No step is silent: on Em the bass alternates between midi 40 and 52 in steady sixteenths.
    addBass(bass.part, at, 0.25f, kBar, drive, "xxoxxxoxxxoxxoxo");
    addRhythm(kick.part, at, 0.25f, "x...x...x...x...", 4);
    addRhythm(hat.part, at, 0.25f, "xoxoxoxoxoxoxoxo", 4, 0.8f);
    if (bar >= 8) {
      addRhythm(snare.part, at, 0.25f, "....x.......x..o", 4);
      addMelody(lead.part, at, 0.5f, kRiff, 1.0f, bar >= 32 ? 12 : 0);
      for (int b = 0; b < 4; ++b) {
        // Both stabs fall on off-beats, half a beat after the second and fourth beats of the bar.
        addChords(stab.part, at + b * kBar + 1.5f, 0.25f, {drive[b]}, 0.7f);
        addChords(stab.part, at + b * kBar + 3.5f, 0.25f, {drive[b]}, 0.7f);
      }
    }
    // Six indices against sixteen steps: each bar plays the figure twice, then its first four
    // notes, and the next chord starts it afresh. The accents therefore shift within the figure.
    if (bar >= 32) addArpeggio(arp.part, at, 0.25f, kBar, drive, {0, 1, 2, 3, 2, 1}, 0.7f, 12);
  }
  const float breakAt = 24 * kBar;
  addChords(pad.part, breakAt, kBar, breakdown);
  addMelody(lead.part, breakAt, 0.5f, kBreakLine, 0.8f);
  addBass(bass.part, breakAt, kBar, kBar, breakdown, "x", 0.8f);
  for (int bar = 24; bar < 32; ++bar) {
    // A part for this bar alone, so retuning its hits leaves the bars already in toms untouched.
    Part hits;
    addRhythm(hits, bar * kBar, 0.25f, "x..x..x.x..x.x..", 1);
    for (Note& n : hits) n.midi = bar % 2 == 0 ? 40 : 43;  // E2 and G2
    toms.part.insert(toms.part.end(), hits.begin(), hits.end());
  }
  const float buildAt = 56 * kBar;
  addRhythm(kick.part, buildAt, 0.25f, "x...x...x...x...", 4);
  // These 32 steps span two bars, with four and then eight hits. The next line adds two bars of
  // sixteen, so the roll keeps getting denser.
  addRhythm(snare.part, buildAt, 0.25f, "x...x...x...x...x.x.x.x.x.x.x.x.", 1);
  addRhythm(snare.part, buildAt + 2 * kBar, 0.25f, "xxxxxxxxxxxxxxxx", 2);
  // Four chords for the four bars of the build: Em, Em, F, D.
  addBass(bass.part, buildAt, 0.5f, kBar, {drive[0], drive[0], drive[1], drive[3]}, "x.xoxoxo");
  for (int bar : {8, 16, 32, 40, 48}) crash.part.push_back({bar * kBar, 1, 60, 1.0f});
  // Two-bar risers that end at bars 24 and 32, where the breakdown and the higher riff begin.
  for (int bar : {22, 30}) riser.part.push_back({bar * kBar, 2 * kBar, 60, 1.0f});
  // Sweeps through the whole build and peaks at bar 60, the point where the loop returns to the
  // intro.
  riser.part.push_back({buildAt, 4 * kBar, 60, 1.0f});
  return renderSong(song, {bass, lead, stab, arp, pad, kick, snare, hat, toms, crash, riser}, seed);
}

}  // namespace contentgen::sound
