/*
 * Writes the text files of the Save folder. generateSaveFiles creates the folder, then writes one
 * file per empty slot, the high-score file and one file of mission names per side. The contents
 * come from three functions that build strings from the constant tables here, so repeated runs
 * give the same text. If the folder cannot be created nothing is written, while a failed file does
 * not stop the rest but makes the result false.
 */
#include "sound/save_files.h"

#include <cstdio>
#include <filesystem>

#include "generators.h"
#include "sound/audio_files.h"

namespace contentgen::save {

namespace {

// Mission titles of every campaign, in play order, by side.
constexpr const char* kLevelNames[kSideCount][kLevelsPerSide] = {
    {"Welcome to Void Sentry", "First Wave", "Retreat", "The Sneak", "Wave 2", "Supply Run", "Making a Name",
     "Towards Safety", "The Alamo", "On the Way Home", "Full Speed", "War Zone", "Godspeed", "Revenge"},
    {"Welcome to Void Sentry", "On Patrol", "On Patrol Part 2", "Into the Lions Den", "Lords of Polis Raid",
     "End of the Road", "Rondevous", "Bring it on", "Race Home", "Never Surrender", "Battle at the Moon",
     "The Spaceport", "The Final Battle", "The Last Guardian"},
    {"Welcome to Void Sentry", "Cloaking 101", "To the border", "On the Job", "Taking Candy from a baby",
     "Starting of the War", "Unknown", "Escort", "Surround and Conquer", "Battle at the Moon", "Earth Rebuked",
     "Trouble at Home", "Final Defense", "The Source"},
    {"Welcome to Void Sentry", "A Power Failure", "The Chase", "The Delivery", "Protect The General", "On the Run",
     "Unknown Origin", "Supply Run", "David and Goliath", "Some old friends", "Crossing enemy Lines", "The Slaughter",
     "No Survivors", "The Trip Home"},
};

// The fields stand in the order scoreLines writes them. A name must not contain a line break, as
// each field takes one line.
struct Score {
  const char* name;
  int kills;
  float seconds;
  int side;
};

// Marks a first Survival run can beat: a few kills or half a minute enter the lists, and even
// the top places ask for no more than a good few minutes.
constexpr Score kKillers[kScorePlaces] = {
    {"Commander Vael", 40, 215.5f, 1}, {"Ace Marrow", 35, 190.25f, 0},   {"Kestrel", 31, 172.0f, 2},
    {"Ironjaw", 27, 160.75f, 3},       {"Nova Reyes", 23, 141.5f, 0},    {"Sable Nine", 19, 118.5f, 2},
    {"Thrask", 15, 97.75f, 3},         {"Lieutenant Oda", 11, 80.5f, 1}, {"Rookie Pell", 8, 62.0f, 0},
    {"Cadet Hollis", 4, 41.5f, 3},
};

// Ranked by seconds survived, unlike the list above, which is ranked by kills. The kills here may
// therefore rise and fall, as with 30 followed by 33.
constexpr Score kEscapeArtists[kScorePlaces] = {
    {"Ghostwing", 30, 240.0f, 2},    {"Halcyon", 33, 215.5f, 1}, {"Drift", 22, 190.25f, 0},
    {"Old Bastion", 28, 170.75f, 3}, {"Whisper", 12, 150.0f, 2}, {"Marek Stone", 17, 128.75f, 0},
    {"Tessaly", 10, 105.0f, 1},      {"Grub", 13, 84.5f, 3},     {"Pilot Quinn", 6, 60.75f, 0},
    {"Fledgling", 2, 35.0f, 1},
};

// One record is four lines, with six decimals for the time: "Commander Vael", 40, 215.500000, 1.
// Text longer than the buffer would be cut off by snprintf, so names must stay short enough to
// leave room for the numbers.
std::string scoreLines(const Score& s) {
  char line[96];
  std::snprintf(line, sizeof line, "%s\n%d\n%f\n%d\n", s.name, s.kills, s.seconds, s.side);
  return line;
}

bool writeText(const std::string& path, const std::string& text) {
  return sound::writeBytes(path, text.data(), text.size());
}

}  // namespace

std::string emptySlotText() { return "NONE\n"; }

// The two lists alternate place by place, the killer first, which makes 20 records or 80 lines.
std::string highScoreText() {
  std::string text;
  for (int place = 0; place < kScorePlaces; ++place) {
    text += scoreLines(kKillers[place]);
    text += scoreLines(kEscapeArtists[place]);
  }
  return text;
}

// The side is used directly as a table index, so it must be from 0 to kSideCount - 1.
std::string levelNamesText(int side) {
  std::string text;
  for (const char* name : kLevelNames[side]) text += std::string(name) + "\n";
  return text;
}

}  // namespace contentgen::save

namespace contentgen {

bool generateSaveFiles(const std::string& outDir) {
  const std::string dir = outDir + "/Save/";
  std::error_code error;
  // The error_code form reports failure without throwing, and a folder that already exists is not
  // an error.
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "contentgen: cannot create %s\n", dir.c_str());
    return false;
  }
  bool ok = true;
  for (int slot = 1; slot <= save::kSlotCount; ++slot) {
    // The write stands left of && so that it still runs after an earlier failure; with ok first,
    // one failed file would skip the rest.
    ok = save::writeText(dir + "sv" + std::to_string(slot) + ".z", save::emptySlotText()) && ok;
  }
  ok = save::writeText(dir + "misc.z", save::highScoreText()) && ok;
  for (int side = 0; side < save::kSideCount; ++side) {
    ok = save::writeText(dir + "lns" + std::to_string(side) + ".z", save::levelNamesText(side)) && ok;
  }
  return ok;
}

}  // namespace contentgen
