#include "gl_test_context.h"

#include <cstdlib>

#include "core/fade.h"

void RenderGlTest::SetUpTestSuite() {
  // Mesa's generated vertex code registers unwind tables, which deadlocks the sanitiser's slow
  // unwinder (fast_unwind_on_malloc=0); the interpreted vertex path gives the same feedback.
  // It must be set before the driver loads.
  setenv("DRAW_USE_LLVM", "0", 0);
  GlTest::SetUpTestSuite();
}

void RenderGlTest::SetUp() {
  ASSERT_TRUE(platform::displayOpen());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gFade = ScreenFade{};
}
