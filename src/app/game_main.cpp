#include "app/game_main.h"

#include <cstdio>
#include <string>

#include "app/data_dir.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/run_session.h"
#include "app/screen_entry.h"
#include "app/startup.h"
#include "app/timedemo.h"
#include "app/window.h"
#include "persist/user_dirs.h"
#include "platform/data_files.h"
#include "platform/heap.h"

int runGame(int argc, char** argv) {
  platform::useOneHeap();
  RunOptions options;
  if (std::optional<int> status = parseOptions(argc, argv, options)) return *status;
  // Nothing is loaded until the data directory is known to hold the game's data.
  std::string dataDir = resolveDataDir(options.dataDir);
  if (dataDir.empty()) return 1;
  platform::setDataDirectory(dataDir);
  setSaveDirectoryOverride(options.saveDir);

  const TimedemoScene* timedemo = nullptr;
  if (!options.timedemo.empty()) {
    timedemo = findTimedemoScene(options.timedemo.c_str());
    if (!timedemo) {
      std::fprintf(stderr, "void-sentry: no timedemo scene '%s'; the scenes are:\n", options.timedemo.c_str());
      listTimedemoScenes();
      return 2;
    }
  }
  if (!prepareSession(options, timedemo)) return 2;
  prefetchStartUpImages();
  if (!createWindow(displayConfig(options))) return 1;
  // A quick start enters its game from the main menu that start-up has just entered.
  if (options.quickStart) startQuickGame(*options.quickStart);
  if (timedemo) {
    finishStartUp();  // a scene is set up at once, with all the art
    timedemo->setup();
  }

  long frames = runMainLoop(sessionHooks());
  bool finishedWell = finishSession(frames);
  destroyWindow();
  return finishedWell ? 0 : 1;
}
