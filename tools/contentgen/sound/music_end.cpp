// "End", the ending and credits music: C major at 92 bpm. A brass fanfare, a broad marching
// theme over timpani, then a calm coda of warm pads and bells that leads back to the fanfare.
#include "sound/instruments.h"
#include "sound/music.h"

namespace contentgen::sound {

namespace {

constexpr float kBar = 4.0f;

constexpr const char* kFanfare = "C F C G";
// Sixteen chords, one per bar. The kick and snare below repeat a literal 16 times, so a change of
// length has to be made there too.
constexpr const char* kThemeChords = "C G Am F C G F G Am F C G Bb F C C";
constexpr const char* kTurn = "Am F G C";
constexpr const char* kCoda = "Fmaj7 C Am7 G Fmaj7 C Dm7 G Fmaj7 Em Am7 C";

constexpr const char* kTheme =
    "G4 - C5 - - - D5 E5 | D5 - - - B4 - G4 - | A4 - C5 - E5 - - - | F5 - - - E5 - D5 C5 |"
    "E5 - - - G5 - - E5 | D5 - - - B4 - D5 - | C5 - A4 - F5 - - E5 | D5 - - - - - . . |"
    "E5 - - - A5 - G5 - | F5 - - - C5 - A4 - | G5 - - - E5 - C5 - | D5 - - - G5 - - - |"
    "F5 - - - Bb5 - A5 - | A5 - - - F5 - C5 - | G5 - - - - - - - | C6 - - - - - . .";

// Written in whole beats, four to a bar. Bar marks take no time and do not end a note, so the last
// C5 is held across one for six beats.
constexpr const char* kCodaLine =
    "A4 - C5 - | G4 - - - | E5 - C5 - | D5 - - - | A4 - C5 - | G4 - E4 - |"
    "F4 - A4 - | G4 - - - | A4 - C5 - | B4 - G4 - | C5 - - - | - - . .";

}  // namespace

Channels endTheme(uint32_t seed) {
  // 36 bars of four beats at 92 bpm last about 93.9 seconds.
  const Song song{92.0f, 36};
  Track brass{{brassPatch, 0.55f, -0.2f, 0.45f, 0.0f}, {}};
  Track strings{{padPatch, 0.4f, 0.2f, 0.5f, 0.0f}, {}};
  Track warm{{warmPadPatch, 0.6f, 0.0f, 0.55f, 0.0f}, {}};
  Track lead{{leadPatch, 0.5f, 0.1f, 0.4f, 0.2f}, {}};
  Track bells{{bellPatch, 0.55f, -0.3f, 0.6f, 0.35f}, {}};
  Track bass{{bassPatch, 0.75f, 0.0f, 0.05f, 0.0f}, {}};
  Track kick{{kickPatch, 0.8f, 0.0f, 0.1f, 0.0f}, {}};
  Track snare{{snarePatch, 0.55f, 0.1f, 0.35f, 0.0f}, {}};
  Track timpani{{timpaniPatch, 0.8f, -0.1f, 0.4f, 0.0f}, {}};
  Track crash{{crashPatch, 0.55f, 0.2f, 0.4f, 0.0f}, {}};

  // Bars 0-3 fanfare, 4-19 theme, 20-23 turn, 24-35 calm coda.
  const std::vector<Chord> fanfare = chords(kFanfare);
  addChords(brass.part, 0, kBar, fanfare);
  addBass(bass.part, 0, kBar, kBar, fanfare, "x");
  addRhythm(timpani.part, 3 * kBar, 0.25f, "....xoxoxoxoxxxx", 1);
  // addRhythm writes midi 60, but the timpani are pitched. This must run before the theme's hits
  // are added, because it retunes everything in the part so far.
  for (Note& n : timpani.part) n.midi = 43;  // G2 leads into the theme

  const std::vector<Chord> theme = chords(kThemeChords);
  const float themeAt = 4 * kBar;
  addChords(brass.part, themeAt, kBar, theme, 0.9f);
  // The strings double the brass chords an octave higher.
  addChords(strings.part, themeAt, kBar, theme, 0.8f, 12);
  addBass(bass.part, themeAt, 1, kBar, theme, "x.o.");
  addMelody(lead.part, themeAt, 0.5f, kTheme);
  addRhythm(kick.part, themeAt, 0.25f, "x.......x.......", 16);
  addRhythm(snare.part, themeAt, 0.25f, "....x.......x.xo", 16, 0.8f);
  for (size_t i = 0; i < theme.size(); ++i) {
    // Folds the chord's root into midi 36 to 47: C gives 36, and G, whose chord starts at 55,
    // gives 43.
    timpani.part.push_back({themeAt + i * kBar, 1, static_cast<float>(36 + theme[i][0] % 12), 1});
  }

  const std::vector<Chord> turn = chords(kTurn);
  const float turnAt = 20 * kBar;
  // The brass drops to half level while the warm pad enters, easing the theme into the coda.
  addChords(brass.part, turnAt, kBar, turn, 0.5f);
  addChords(warm.part, turnAt, kBar, turn, 0.7f);
  addBass(bass.part, turnAt, kBar, kBar, turn, "x", 0.7f);
  addArpeggio(bells.part, turnAt, 1, kBar, turn, {0, 1, 2, 3}, 0.6f, 12);

  const std::vector<Chord> coda = chords(kCoda);
  const float codaAt = 24 * kBar;
  addChords(warm.part, codaAt, kBar, coda);
  addBass(bass.part, codaAt, kBar, kBar, coda, "x", 0.6f);
  // Index 3 depends on the chord: in Fmaj7 it is the seventh, in a plain C triad the root an
  // octave up. With the transposition these are midi 88 and 84.
  addArpeggio(bells.part, codaAt, 0.5f, kBar, coda, {0, 1, 2, 3, 2, 1, 2, 3}, 0.5f, 12);
  addMelody(lead.part, codaAt, 1, kCodaLine, 0.5f);

  // Crashes mark the fanfare, the start of the theme and the theme's second half.
  for (int bar : {0, 4, 12}) crash.part.push_back({bar * kBar, 1, 60, 1.0f});
  return renderSong(song, {brass, strings, warm, lead, bells, bass, kick, snare, timpani, crash}, seed);
}

}  // namespace contentgen::sound
