#pragma once
// What a run does around the main loop: fixed frame steps, scripted or replayed input,
// recording, screenshots, frame limits and timings. Everything here is driven by the options.
#include <string>

#include "app/main_loop.h"
#include "app/options.h"
#include "app/script.h"

struct TimedemoScene;

// Prepares a run; false (with the message on stderr) when a script cannot be read.
bool prepareSession(const RunOptions& options, const TimedemoScene* timedemo);
FrameHooks sessionHooks();
// Writes what the run owes at its end (report, recording, timedemo figures). False on failure.
bool finishSession(long frames);
