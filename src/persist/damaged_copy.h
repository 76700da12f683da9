#pragma once
// A player's file that the game found damaged is never simply written over: a copy of what was
// read goes beside it first, named "<file>.damaged-<date>", so the player (or a bug report) still
// has it.
#include <ctime>
#include <string>
#include <string_view>

// "<path>.damaged-YYYYMMDD-HHMMSS" for the local time `when`.
std::string damagedCopyPath(const std::string& path, std::time_t when);

// Writes contents (what the game read of the damaged file) to damagedCopyPath(path, now).
// Returns the copy's path, or empty with error set when it cannot be written.
std::string keepDamagedCopy(const std::string& path, std::string_view contents, std::string& error);
