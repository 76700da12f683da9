// The sequencer's pattern writing: note names, holds and rests, and chord spelling.
#include <gtest/gtest.h>

#include "sound/sequencer.h"

namespace {

using contentgen::sound::Chord;
using contentgen::sound::Note;
using contentgen::sound::Part;

TEST(Melody, NamesStartNotesDashesHoldThemAndDotsRest) {
  Part part;
  // Steps are half a beat from beat 4. A4 and its two dashes fill three steps, 4.0 to 5.5; the bar
  // line takes no time; the dot rests at 6.0 and X9 at 7.0, which puts E5 at 7.5. The final 12
  // raises every note an octave, so A4 is 81 instead of 69.
  contentgen::sound::addMelody(part, 4.0f, 0.5f, "A4 - - C#5 | . Bb3 X9 E5", 0.8f, 12);
  // "X9" is no note name: it takes its step as a rest.
  const Note expected[] = {
      {4.0f, 1.5f, 81, 0.8f}, {5.5f, 0.5f, 85, 0.8f}, {6.5f, 0.5f, 70, 0.8f}, {7.5f, 0.5f, 88, 0.8f}};
  ASSERT_EQ(part.size(), std::size(expected));
  for (size_t i = 0; i < part.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(part[i].beat, expected[i].beat);
    EXPECT_FLOAT_EQ(part[i].beats, expected[i].beats);
    EXPECT_FLOAT_EQ(part[i].midi, expected[i].midi);
    EXPECT_FLOAT_EQ(part[i].velocity, expected[i].velocity);
  }
}

TEST(Chords, AreSpelledFromTheirNamesInOneRegister) {
  // Roots run from G at 55 up to F# at 66, so a chord's name alone fixes its octave. "E5" here is
  // a power chord, root, fifth and octave, not the single note it means in a melody.
  const std::vector<Chord> got = contentgen::sound::chords("Am F#m7 Bb Gsus4 Cmaj7 | E5 Dadd9");
  const std::vector<Chord> expected = {{57, 60, 64},     {66, 69, 73, 76}, {58, 62, 65},    {55, 60, 62},
                                       {60, 64, 67, 71}, {64, 71, 76},     {62, 66, 69, 76}};
  EXPECT_EQ(got, expected);
}

TEST(Rhythm, PlacesFullAndSoftHitsOnTheirSteps) {
  Part part;
  contentgen::sound::addRhythm(part, 0.0f, 0.25f, "x.o.", 2);
  ASSERT_EQ(part.size(), 4u);
  const float beats[] = {0.0f, 0.5f, 1.0f, 1.5f};
  // The four quarter-beat steps last one beat, so the second pass repeats the hits at 1.0 and 1.5.
  // Comparing with i % 2 checks that it keeps the velocities of the first.
  for (size_t i = 0; i < part.size(); ++i) {
    EXPECT_FLOAT_EQ(part[i].beat, beats[i]);
    EXPECT_FLOAT_EQ(part[i].velocity, part[i % 2].velocity);
  }
  EXPECT_FLOAT_EQ(part[0].velocity, 1.0f);
  EXPECT_LT(part[1].velocity, part[0].velocity) << "soft hits are quieter";
}

}  // namespace
