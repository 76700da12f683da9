// "backmusic", the mission music: D minor at 126 bpm. Drums and a pumping bass open, pads and
// the lead join, a middle part of stabs and arpeggios lifts, and the full theme returns.
#include "sound/music.h"
#include "sound/instruments.h"

namespace contentgen::sound {

namespace {

constexpr float kBar = 4.0f;

constexpr const char* kVerse = "Dm Bb C Am";
constexpr const char* kBridge = "Gm Bb F A";

// Eight bars of eight half-beat steps. A "-" lengthens the note before it, so the opening D5 lasts
// 1.5 beats.
constexpr const char* kTheme =
    "D5 - - F5 - - A5 - | G5 - F5 - D5 - - - | E5 - - G5 - - C6 - | A5 - G5 - E5 - - - |"
    "D5 - - F5 - - A5 - | Bb5 - A5 - G5 - F5 - | G5 - - E5 - - C5 - | E5 - - - - - . .";

constexpr const char* kAnswer =
    "A5 - - - D6 - C6 - | Bb5 - - - A5 - G5 - | G5 - - - C6 - Bb5 - | A5 - - - E5 - - - |"
    "F5 - - - A5 - D6 - | D6 - C6 - Bb5 - A5 - | G5 - A5 - Bb5 - C6 - | A5 - - - - - . .";

constexpr const char* kBridgeLine =
    "Bb5 - - - - - - - | D6 - - - - - - - | C6 - - - A5 - - - | C#6 - - - - - - - |"
    "Bb5 - - - G5 - - - | F5 - - - D6 - - - | C6 - - - A5 - - - | E5 - - - - - . .";

}  // namespace

Channels backMusic(uint32_t seed) {
  // 48 bars of four beats at 126 bpm last about 91.4 seconds.
  const Song song{126.0f, 48};
  const std::vector<Chord> verse = chords(kVerse);
  const std::vector<Chord> bridge = chords(kBridge);
  Track pad{{padPatch, 0.4f, 0.0f, 0.45f, 0.0f}, {}};
  Track bass{{bassPatch, 0.85f, 0.0f, 0.05f, 0.0f}, {}};
  Track lead{{leadPatch, 0.55f, -0.1f, 0.3f, 0.3f}, {}};
  Track arp{{pluckPatch, 0.5f, 0.4f, 0.25f, 0.3f}, {}};
  Track stab{{stabPatch, 0.45f, -0.35f, 0.3f, 0.2f}, {}};
  Track kick{{kickPatch, 1.0f, 0.0f, 0.03f, 0.0f}, {}};
  Track snare{{snarePatch, 0.65f, 0.05f, 0.25f, 0.0f}, {}};
  Track hat{{hatPatch, 0.5f, 0.3f, 0.05f, 0.0f}, {}};
  Track crash{{crashPatch, 0.5f, -0.2f, 0.3f, 0.0f}, {}};
  Track riser{{riserPatch, 0.5f, 0.0f, 0.4f, 0.0f}, {}};

  // Bars 0-7 intro, 8-23 theme, 24-31 bridge, 32-47 theme in full.
  for (int bar = 0; bar < 48; bar += 4) {
    const bool inBridge = bar >= 24 && bar < 32;
    // Both progressions hold four chords, one per bar, to match the loop's step of four bars; the
    // stabs below index cs[0] to cs[3].
    const std::vector<Chord>& cs = inBridge ? bridge : verse;
    const float at = bar * kBar;
    // An x plays the chord's root and an o the octave above, so Dm gives midi 38 and 50 in
    // sixteenths.
    addBass(bass.part, at, 0.25f, kBar, cs, "x.x.o.x.x.x.o.x.", inBridge ? 0.8f : 1.0f);
    if (bar >= 8) addChords(pad.part, at, kBar, cs, inBridge ? 0.9f : 0.7f);
    if (inBridge || bar >= 32) {
      // Indices past the end of a chord continue an octave higher. Raised by 12, Dm runs 74, 81,
      // 77, 86, 81, 89, 86, 77, twice per bar.
      addArpeggio(arp.part, at, 0.25f, kBar, cs, {0, 2, 1, 3, 2, 4, 3, 1}, 0.7f, 12);
    }
    if (inBridge) {
      // The stabs come half a beat after the start of the bar, off the kick.
      for (int b = 0; b < 4; ++b) addChords(stab.part, at + b * kBar + 0.5f, 0.5f, {cs[b]}, 0.8f);
    }
    addRhythm(kick.part, at, 0.25f, inBridge ? "x.......x......." : "x...x...x...x...", 4);
    addRhythm(hat.part, at, 0.25f, "o.x.o.x.o.x.o.x.", 4, bar >= 8 ? 1.0f : 0.7f);
    if (bar >= 8 && !inBridge) addRhythm(snare.part, at, 0.25f, "....x.......x...", 4);
  }
  addMelody(lead.part, 8 * kBar, 0.5f, kTheme);
  addMelody(lead.part, 16 * kBar, 0.5f, kAnswer);
  addMelody(lead.part, 24 * kBar, 0.5f, kBridgeLine, 0.85f);
  addMelody(lead.part, 32 * kBar, 0.5f, kTheme);
  addMelody(lead.part, 40 * kBar, 0.5f, kAnswer);
  // The bridge has no snare from the loop, so this fill in its last bar stands alone and leads
  // into the theme at bar 32.
  addRhythm(snare.part, 31 * kBar, 0.25f, "o.o.o.o.xoxoxxxx", 1);
  for (int bar : {8, 32, 40}) crash.part.push_back({bar * kBar, 1, 60, 1.0f});
  // The one-bar risers end where the crashes at bars 8 and 32 begin. The pitch of 60 is a
  // placeholder, since these patches ignore it.
  for (int bar : {7, 31}) riser.part.push_back({bar * kBar, kBar, 60, 1.0f});
  // The tracks share one random generator in this order, so reordering them changes the noise in
  // the drums.
  return renderSong(song, {pad, bass, lead, arp, stab, kick, snare, hat, crash, riser}, seed);
}

}  // namespace contentgen::sound
