// "theclimb", the menu music: A minor at 84 bpm, four turns of one eight-bar progression that
// build up: pads and bells, then arpeggio and bass, then drums and the lead, then everything.
#include "sound/instruments.h"
#include "sound/music.h"

namespace contentgen::sound {

namespace {

constexpr float kBar = 4.0f;
constexpr float kTurn = 8 * kBar;  // beats in one pass of the progression

constexpr const char* kProgression = "Am F C G Am F Dm E";

// Whole-beat steps. A "." writes no note but still takes its beat.
constexpr const char* kBells =
    "A5 . E5 . | C5 . . . | G5 . E5 . | D5 . B4 . | A5 . E5 . | F5 . C5 . | D5 . F5 . | E5 . . .";

constexpr const char* kLeadFirst =
    "A4 - - - C5 - B4 A4 | C5 - - - A4 - - - | G4 - - - E4 - G4 - | D5 - - - B4 - - - |"
    "A4 - - - C5 - E5 - | F5 - E5 - C5 - A4 - | D5 - - - F5 - E5 D5 | E5 - - - G#4 - - -";

constexpr const char* kLeadSecond =
    "E5 - - - A5 - G5 E5 | F5 - - - C5 - - - | E5 - D5 - C5 - D5 E5 | D5 - - - B4 - G4 - |"
    "A5 - - - G5 - E5 - | F5 - A5 - C6 - A5 - | D5 - F5 - A5 - F5 D5 | E5 - - - - - . .";

}  // namespace

Channels theClimb(uint32_t seed) {
  // 32 bars of four beats at 84 bpm last about 91.4 seconds, split into four turns of eight bars.
  const Song song{84.0f, 32};
  const std::vector<Chord> cycle = chords(kProgression);
  Track pad{{padPatch, 0.5f, 0.0f, 0.5f, 0.0f}, {}};
  Track bells{{bellPatch, 0.5f, -0.3f, 0.6f, 0.3f}, {}};
  Track arp{{pluckPatch, 0.6f, 0.35f, 0.3f, 0.35f}, {}};
  Track bass{{bassPatch, 0.8f, 0.0f, 0.05f, 0.0f}, {}};
  Track lead{{leadPatch, 0.55f, -0.1f, 0.35f, 0.25f}, {}};
  Track kick{{kickPatch, 0.9f, 0.0f, 0.05f, 0.0f}, {}};
  Track snare{{snarePatch, 0.6f, 0.05f, 0.25f, 0.0f}, {}};
  Track hat{{hatPatch, 0.5f, 0.3f, 0.1f, 0.0f}, {}};
  Track crash{{crashPatch, 0.5f, -0.2f, 0.3f, 0.0f}, {}};
  Track riser{{riserPatch, 0.5f, 0.0f, 0.4f, 0.0f}, {}};

  // One pad level per turn, rising with the build.
  const float padLevel[] = {0.6f, 0.75f, 0.85f, 0.9f};
  for (int turn = 0; turn < 4; ++turn) {
    addChords(pad.part, turn * kTurn, kBar, cycle, padLevel[turn]);
  }
  addMelody(bells.part, 0, 1, kBells, 0.8f);
  // The bell line returns in the last turn, softer and an octave higher, as colour above the lead.
  addMelody(bells.part, 3 * kTurn, 1, kBells, 0.5f, 12);
  for (int turn = 1; turn < 4; ++turn) {
    // The level climbs through 0.65, 0.8 and 0.95 over turns 1 to 3. The eight indices run up and
    // down the chord twice per bar.
    addArpeggio(arp.part, turn * kTurn, 0.25f, kBar, cycle, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5f + 0.15f * turn, 12);
  }
  // A step as long as the bar makes one held root per chord. The later turns switch to half-beat
  // steps, so the bass begins to move when the drums enter.
  addBass(bass.part, kTurn, kBar, kBar, cycle, "x", 0.8f);
  addBass(bass.part, 2 * kTurn, 0.5f, kBar, cycle, "x.x.o.x.", 0.9f);
  addBass(bass.part, 3 * kTurn, 0.5f, kBar, cycle, "x.x.o.x.", 1.0f);
  // Eight repeats of a one-bar pattern fill one turn; the other drum lines rely on the same count.
  addRhythm(kick.part, 2 * kTurn, 0.25f, "x.......x.......", 8, 0.8f);
  addRhythm(kick.part, 3 * kTurn, 0.25f, "x.....x.x.......", 8);
  addRhythm(snare.part, 3 * kTurn, 0.25f, "....x.......x...", 8);
  addRhythm(hat.part, 2 * kTurn, 0.25f, "..x...x...x...x.", 8, 0.7f);
  addRhythm(hat.part, 3 * kTurn, 0.25f, "o.x.o.x.o.x.o.x.", 8);
  addMelody(lead.part, 2 * kTurn, 0.5f, kLeadFirst, 0.9f);
  addMelody(lead.part, 3 * kTurn, 0.5f, kLeadSecond);
  for (int turn = 2; turn < 4; ++turn) {
    // Starts one bar early so the sweep ends as the crash lands: for turn 2 it runs from beat 60
    // to 64.
    riser.part.push_back({turn * kTurn - kBar, kBar, 60, 1.0f});
    crash.part.push_back({turn * kTurn, 1, 60, 1.0f});
  }
  return renderSong(song, {pad, bells, arp, bass, lead, kick, snare, hat, crash, riser}, seed);
}

}  // namespace contentgen::sound
