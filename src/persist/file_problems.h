#pragma once
// Problems found with the player's files: a saved game or the score lists that cannot be read, a
// folder for them that cannot be used. Each problem is told once per run: found again (on every
// return to the title, in the pause menu), it is not told again.
#include <string>

// Notes a problem with a file (or folder); true when it is new in this run, and then it waits
// for the next takeNewFileProblems.
bool noteFileProblem(const std::string& file, const std::string& what);

// The problems noted since the last take, one "file: what is wrong" line each; empty when none.
std::string takeNewFileProblems();
