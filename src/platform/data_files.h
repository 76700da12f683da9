#pragma once
// Access to the game's data directory (Pics/, Sounds/, Save/). Game paths use '/' and may
// differ in case from the files on disk ("Pics/b1.jpg" finds "Pics/B1.jpg"): each lookup tries
// the exact path first, then a case-insensitive match of every path component.
//
// Every data file is read through one check: it must be a regular file (a FIFO would hang the
// game, a link to a device would never end) no larger than the limit of its kind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void setDataDirectory(const std::string& dir);
const std::string& dataDirectory();

// What a data file holds; each kind has the largest size the game accepts for it.
enum class DataKind {
  Image,       // TGA and JPEG pictures
  Model,       // MD2 models
  FontWidths,  // the glyph tables of the bitmap fonts
  TextList,    // small text files: level names, shipped save and score files
  Sound,       // WAV effects and music
};

std::uint64_t dataSizeLimit(DataKind kind);

// The outcome of a data-file check or read. On failure, `failure` says why in words meant to
// follow the file's name in a message ("no such file", "not a regular file but a FIFO", ...).
struct DataFileStatus {
  bool ok = false;
  std::string path;     // the file system path; empty when no file matches the name
  std::string failure;  // empty when ok
  explicit operator bool() const { return ok; }
};

// The file system path of an existing data file, or nothing when no match exists.
std::optional<std::string> findDataFile(std::string_view gamePath);

// Reads a whole data file after the check above; `out` is cleared on failure.
DataFileStatus readDataFile(std::string_view gamePath, std::vector<unsigned char>& out, DataKind kind);

// The same check without reading, for files a library opens by path itself (sounds).
DataFileStatus checkDataFile(std::string_view gamePath, DataKind kind);

}  // namespace platform
