#pragma once
// The player's message about their files: "Save Files Corrupt, Please Contact Qorvane Games",
// followed by which file and what is wrong with it.

// Tells the problems found with the player's files since the last message (each problem once per
// run, see persist/file_problems.h); nothing when there is none.
void tellNewFileProblems();
