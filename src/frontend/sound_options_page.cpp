// The sound options of the pause menu: music, effects, engine sounds and panning on or off, and
// the music and effects volumes. Every change is kept in the player's settings file.
#include "assets/font.h"
#include "assets/text.h"
#include "audio/music.h"
#include "audio/sound_settings.h"
#include "core/input.h"
#include "frontend/menu_sounds.h"
#include "frontend/pause_layout.h"
#include "frontend/pause_pages.h"
#include "persist/settings.h"

namespace {

// The values are the page's control numbers. SoundControlCount must stay last, because
// soundControls returns it as the number of controls.
enum SoundControl : int {
  MusicToggle,
  MusicVolume,
  EffectsToggle,
  EffectsVolume,
  EngineToggle,
  PanningToggle,
  SoundControlCount
};

constexpr int kMaxVolume = 100;
// 582.67 plus half the length of 200 puts the middle of the sliders at 682.67, the same middle as
// all four toggle boxes.
constexpr float kSliderX = 582.67f;
constexpr float kMusicSliderY = 504.0f;
constexpr float kEffectsSliderY = 344.0f;
constexpr float kSliderHeight = 30.0f;
constexpr float kSliderLength = 200.0f;

struct Toggle {
  SoundControl control;
  Box box;
};
// Each box starts 60 below the height at which soundFrame prints its text (Music On at 624, its
// box at 564), so a moved line needs its box moved with it.
constexpr Toggle kToggles[] = {{MusicToggle, {582.67f, 564, 200, 35}},
                               {EffectsToggle, {542.67f, 404, 280, 35}},
                               {EngineToggle, {482.67f, 244, 400, 35}},
                               {PanningToggle, {542.67f, 184, 280, 35}}};

struct Slider {
  SoundControl control;
  float y;
};
// soundFrame picks these by position, music first and effects second, so the order must hold.
constexpr Slider kSliders[] = {{MusicVolume, kMusicSliderY}, {EffectsVolume, kEffectsSliderY}};

int soundControls() { return SoundControlCount; }

// Toggles are tested against the plain pointer point and arrows against the raised one. A toggle
// hit names only the control and leaves the part at its default, while a slider hit always names
// one of the arrows.
PageTarget soundTargetAt(float mouseX, float mouseY) {
  const PointerPoint point = pointerPoint(mouseX, mouseY);
  for (const Toggle& toggle : kToggles)
    if (boxHolds(toggle.box, point)) return {toggle.control};
  const PointerPoint raised = raisedPointerPoint(mouseX, mouseY);
  for (const Slider& slider : kSliders) {
    if (boxHolds(decreaseArrowBox(kSliderX, slider.y), raised)) return {slider.control, ControlPart::Decrease};
    if (boxHolds(increaseArrowBox(kSliderX, slider.y), raised)) return {slider.control, ControlPart::Increase};
  }
  return {};
}

// One step of a volume; at 0 or 100 it stays.
int steppedVolume(int volume, ControlPart part) {
  const int step = part == ControlPart::Decrease ? -1 : 1;
  // The step is tried first and dropped if it leaves 0..100: 99 goes up to 100, but 100 would
  // become 101 and so comes back as 100.
  const int stepped = volume + step;
  return stepped < 0 || stepped > kMaxVolume ? volume : stepped;
}

// Applies a press on a control; false when it means nothing there (Enter on a slider, an arrow
// key on a toggle).
bool applySound(PageTarget target) {
  // A reference to the shared settings, so the plain fields change in place. The music switch and
  // the music volume go through audio's own setters instead.
  audio::SoundSettings& sound = audio::soundSettings;
  // Splits the two kinds of control: a toggle answers only to the whole control, a slider only to
  // one of its arrows.
  const bool whole = target.part == ControlPart::Whole;
  switch (target.control) {
    case MusicToggle:
      if (whole) audio::setMusicOn(!sound.musicOn);
      return whole;
    case EffectsToggle:
      if (whole) sound.effectsOn = !sound.effectsOn;
      return whole;
    case EngineToggle:
      if (whole) sound.engineEffects = !sound.engineEffects;
      return whole;
    case PanningToggle:
      if (whole) sound.reversePanning = !sound.reversePanning;
      return whole;
    // The music restarts where it was, so the new volume is heard at once.
    case MusicVolume:
      // An arrow at the end of the range still counts as handled: 100 stays 100, yet the result is
      // true and the caller plays its sound and saves.
      if (!whole) audio::setMusicVolume(steppedVolume(sound.musicVolume, target.part));
      return !whole;
    case EffectsVolume:
      if (!whole) sound.effectsVolume = steppedVolume(sound.effectsVolume, target.part);
      return !whole;
    default: return false;
  }
}

void actOnSound(PageTarget target) {
  // A press that means nothing here ends before the sound and the save. The save comes after the
  // change, so the file receives the new value.
  if (!applySound(target)) return;
  playOptionSelect();
  saveSettings();
}

// The text is handed over as an argument of "%s", so a percent sign in it would be printed and not
// read as a format.
void printOption(float y, float scale, bool red, const char* text) {
  setPauseTextColour(red);
  printCentred(gameFonts(), LargeFont, int(kPageCentreX), int(y), scale, "%s", text);
}

void drawVolume(const Slider& slider, int volume, PageTarget shown) {
  // The cast comes before the division because both volumes are ints: 65 / 100 would be 0, while
  // 0.65 * 200 fills 130 of the bar.
  drawPauseSlider(kSliderX, slider.y, kSliderHeight, float(volume) / kMaxVolume * kSliderLength);
  drawArrowPair(kSliderX, slider.y, showsPart(shown, slider.control, ControlPart::Decrease),
                showsPart(shown, slider.control, ControlPart::Increase));
}

// Reads the live settings on every draw, so a change made by actOnSound shows without any copy
// being refreshed here.
void soundFrame(PageTarget shown) {
  const audio::SoundSettings& sound = audio::soundSettings;
  usePauseTextState();
  printOption(624, 0.8f, showsWhole(shown, MusicToggle), sound.musicOn ? "Music On" : "Music Off");
  printOption(464, 0.8f, showsWhole(shown, EffectsToggle), sound.effectsOn ? "Sound Effects On" : "Sound Effects Off");
  printOption(304, 0.8f, showsWhole(shown, EngineToggle),
              sound.engineEffects ? "Engine Effects On" : "Engine Effects Off");
  printOption(244, 0.8f, showsWhole(shown, PanningToggle), sound.reversePanning ? "Reverse Panning" : "Normal Panning");
  // The last option may have left the colour red, so it is set back before the volume lines.
  setPauseTextColour(false);
  printCentred(gameFonts(), LargeFont, int(kPageCentreX), 568, 0.6f, "Music Volume: %d", sound.musicVolume);
  printCentred(gameFonts(), LargeFont, int(kPageCentreX), 408, 0.6f, "Sound Effects Volume: %d", sound.effectsVolume);
  drawVolume(kSliders[0], sound.musicVolume, shown);
  drawVolume(kSliders[1], sound.effectsVolume, shown);
}

}  // namespace

const PausePage kSoundPausePage = {soundControls, soundTargetAt, actOnSound, soundFrame};
