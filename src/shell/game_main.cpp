/*
 * Runs the program from command line to exit status: options and directories first, then the
 * session, the window, the main loop and the closing work. Status 2 means the run was refused
 * before a window existed, 1 that the window or the finish failed.
 */
#include "shell/game_main.h"

#include <cstdio>

#include "flow/screen_entry.h"
#include "persist/user_dirs.h"
#include "platform/data_files.h"
#include "shell/main_loop.h"
#include "shell/options.h"
#include "shell/run_session.h"
#include "shell/timedemo.h"
#include "shell/window.h"

int runGame(int argc, char** argv) {
  RunOptions options;
  // A status from the parser ends the run at once, even when it is 0.
  if (std::optional<int> status = parseOptions(argc, argv, options)) return *status;
  platform::setDataDirectory(options.dataDir);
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
  if (!createWindow(displayConfig(options))) return 1;
  // A quick start enters its game from the main menu that start-up has just entered.
  if (options.quickStart) startQuickGame(*options.quickStart);
  if (timedemo) timedemo->setup();

  long frames = runMainLoop(sessionHooks());
  // Finishes the session while the window still exists.
  bool finishedWell = finishSession(frames);
  destroyWindow();
  return finishedWell ? 0 : 1;
}
