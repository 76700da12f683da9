#include "app/teardown.h"

#include "app/level_loading.h"
#include "assets/font.h"
#include "assets/image_prefetch.h"
#include "audio/sound_table.h"
#include "frontend/briefing.h"
#include "platform/display.h"
#include "render/primitives.h"
#include "render/shared_art.h"

void exitTeardown() {
  endPrefetch();  // a run that ends on its first frame leaves pictures decoded ahead
  // GL objects go while the context still exists; a run that never opened one has none.
  if (platform::displayOpen()) {
    releaseSharedArt();
    releaseTexture(gBriefingBackground);
    releaseFonts(gameFonts());
    destroySharedQuadric();
  }
  audio::releaseSounds();
}
