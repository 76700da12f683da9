#include "flow/teardown.h"

#include "assets/font.h"
#include "audio/sound_table.h"
#include "flow/level_loading.h"
#include "flow/shared_art.h"
#include "platform/display.h"
#include "render/primitives.h"

void exitTeardown() {
  // GL objects go while the context still exists; a run that never opened one has none.
  if (platform::displayOpen()) {
    releaseSharedArt();
    releaseTexture(gBriefingBackground);
    releaseFonts(gameFonts());
    destroySharedQuadric();
  }
  audio::releaseSounds();
}
