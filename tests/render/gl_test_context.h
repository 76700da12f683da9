#pragma once
// Render tests on the shared headless GL context: each starts from identity matrices and a
// fresh screen fade.
#include "platform/gl.h"
#include "support/gl_environment.h"

class RenderGlTest : public GlTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
};
