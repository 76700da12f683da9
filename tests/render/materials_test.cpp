/*
 * Checks that setMaterial sends a preset's colours scaled by the fade level and skips a call that
 * would repeat the last one. The tests overwrite the GL material with a marker colour between
 * calls: a marker that survives means nothing was sent, a preset read back means it was. The
 * memory of the last number lives in gFade, which the base fixture resets before each test.
 */
#include <gtest/gtest.h>

#include "core/fade.h"
#include "gl_test_context.h"
#include "render/materials.h"

namespace {

// A colour no preset has, written straight to GL: still reading it back after setMaterial
// proves that nothing was sent.
constexpr float Marker[4] = {0.123f, 0.456f, 0.789f, 0.5f};

class MaterialTest : public RenderGlTest {
 protected:
  void markFace(GLenum face) {
    glMaterialfv(face, GL_AMBIENT, Marker);
    glMaterialfv(face, GL_DIFFUSE, Marker);
  }

  // Red, green and blue are expected scaled by level, alpha as it stands in the preset.
  static void expectColour(GLenum face, GLenum parameter, const float expected[4], float level) {
    float actual[4];
    glGetMaterialfv(face, parameter, actual);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i] * level) << "component " << i;
    EXPECT_FLOAT_EQ(actual[3], expected[3]) << "alpha";
  }

  static void expectPreset(GLenum face, int n, float level) {
    const MaterialPreset* preset = materialPreset(n);
    ASSERT_NE(preset, nullptr);
    expectColour(face, GL_AMBIENT, preset->ambient, level);
    expectColour(face, GL_DIFFUSE, preset->diffuse, level);
    expectColour(face, GL_SPECULAR, preset->specular, level);
    float shininess = 0.0f;
    glGetMaterialfv(face, GL_SHININESS, &shininess);
    EXPECT_FLOAT_EQ(shininess, preset->shininess);
  }

  static void expectMarker(GLenum face) { expectColour(face, GL_AMBIENT, Marker, 1.0f); }
};

TEST_F(MaterialTest, RepeatedPresetAtFullLevelIsSentOnce) {
  setMaterial(5, GL_FRONT);
  expectPreset(GL_FRONT, 5, 1.0f);
  markFace(GL_FRONT);
  setMaterial(5, GL_FRONT);
  expectMarker(GL_FRONT);
  setMaterial(7, GL_FRONT);
  expectPreset(GL_FRONT, 7, 1.0f);
}

// The same number twice is sent twice here, as the skip applies at full level only.
TEST_F(MaterialTest, WhileFadedEveryCallIsSentScaledExceptAlpha) {
  gFade.level = 0.5f;
  setMaterial(12, GL_FRONT);
  expectPreset(GL_FRONT, 12, 0.5f);
  markFace(GL_FRONT);
  setMaterial(12, GL_FRONT);
  expectPreset(GL_FRONT, 12, 0.5f);
}

// An unknown number leaves GL alone but is still remembered, so preset 20 no longer counts as a
// repeat.
TEST_F(MaterialTest, NumbersOutsideThePresetsSendNothingButResetTheMemory) {
  setMaterial(20, GL_FRONT);
  markFace(GL_FRONT);
  for (int n : {0, 22, -1}) {
    setMaterial(n, GL_FRONT);
    expectMarker(GL_FRONT);
    EXPECT_EQ(gFade.lastMaterial, n);
  }
  setMaterial(20, GL_FRONT);  // no longer the last one, so sent again
  expectPreset(GL_FRONT, 20, 1.0f);
}

TEST_F(MaterialTest, OnlyTheGivenFaceChanges) {
  markFace(GL_BACK);
  setMaterial(1, GL_FRONT);
  expectPreset(GL_FRONT, 1, 1.0f);
  expectMarker(GL_BACK);
  setMaterial(21, GL_FRONT_AND_BACK);
  expectPreset(GL_BACK, 21, 1.0f);
}

// Valid numbers run from 1 to 21; the neighbours on both sides give null.
TEST(MaterialPresets, TableHoldsTwentyOneEntries) {
  EXPECT_EQ(materialPreset(0), nullptr);
  EXPECT_EQ(materialPreset(22), nullptr);
  EXPECT_FLOAT_EQ(materialPreset(1)->shininess, 27.8974f);
  EXPECT_FLOAT_EQ(materialPreset(4)->diffuse[3], 10.3f);
  EXPECT_FLOAT_EQ(materialPreset(21)->shininess, 9.84615f);
}

}  // namespace
