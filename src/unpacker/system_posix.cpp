// The unpacker's system calls on Linux and other POSIX systems.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "unpacker/file_io.h"
#include "unpacker/sdl_library.h"
#include "unpacker/system.h"

namespace unpacker {
namespace {

// The libraries' stable names, as their Debian packages install them.
constexpr char kSdlName[] = "libSDL2-2.0.so.0";
constexpr char kTtfName[] = "libSDL2_ttf-2.0.so.0";

// Closes the descriptor on the early returns of openInputFile; -1 means there is nothing to close.
struct FileCloser {
  int descriptor;
  ~FileCloser() {
    if (descriptor >= 0) close(descriptor);
  }
};

int descriptorOf(const TemporaryFile& file) { return static_cast<int>(file.handle); }

template <typename Function>
bool resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

ReadResult openInputFile(const std::string& path, InputFile& file) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO. The checks then
  // use fstat on the open descriptor, so they concern the same file that is read later.
  FileCloser opened{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (opened.descriptor < 0) return ReadResult::CannotOpen;
  struct stat info {};
  if (fstat(opened.descriptor, &info) != 0) return ReadResult::CannotOpen;
  if (!S_ISREG(info.st_mode)) return ReadResult::NotRegular;
  // The same bound as kMaxSourceBytes, 2147483647, so positions fit a 32-bit long.
  if (info.st_size > std::numeric_limits<std::int32_t>::max()) return ReadResult::TooLarge;
  file.handle = opened.descriptor;
  file.size = info.st_size;
  // Ownership has passed to the InputFile, so the closer must not close it.
  opened.descriptor = -1;
  return ReadResult::Ok;
}

std::int64_t readInputAt(const void* file, unsigned char* destination, std::size_t size, std::int64_t offset) {
  const int descriptor = static_cast<int>(static_cast<const InputFile*>(file)->handle);
  std::size_t done = 0;
  while (done < size) {
    // pread takes its own offset and leaves the descriptor's position alone, so reads do not
    // disturb one another. The loop goes on after short or interrupted reads.
    const ssize_t got = pread(descriptor, destination + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    // End of file: the caller gets the shorter count, not an error.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(done);
}

void closeInputFile(InputFile& file) {
  if (file.handle >= 0) close(static_cast<int>(file.handle));
  file.handle = -1;
}

int createTemporary(const std::string& path, TemporaryFile& file) {
  // The process id keeps the name apart from any other unpacker's; every file of one run has
  // its own output name, so no two threads share a temporary.
  file.name = path + ".tmp" + std::to_string(getpid());
  // O_TRUNC empties a leftover file of the same name, and O_NOFOLLOW makes the open fail if that
  // name is a symbolic link.
  file.handle = open(file.name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  return file.handle < 0 ? errno : 0;
}

int writeAt(const TemporaryFile& file, const unsigned char* bytes, std::size_t size, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = pwrite(descriptorOf(file), bytes + done, size - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    // No progress without an error would repeat forever, so it is reported as a full disk.
    if (put == 0) return ENOSPC;
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

int commitTemporary(TemporaryFile& file, const std::string& path, std::uint64_t size) {
  int error = 0;
  // The length is set and the data flushed before the rename, so the final name is not given to a
  // file whose contents failed to reach the disk.
  if (ftruncate(descriptorOf(file), static_cast<off_t>(size)) != 0 || fsync(descriptorOf(file)) != 0) error = errno;
  // Closes even after a failure, and keeps the first error as the one reported.
  if (close(descriptorOf(file)) != 0 && error == 0) error = errno;
  file.handle = -1;
  if (error == 0 && rename(file.name.c_str(), path.c_str()) != 0) error = errno;
  // After an error the temporary is removed and its handle is already closed, so discardTemporary
  // must not follow.
  if (error != 0) unlink(file.name.c_str());
  return error;
}

// Needs a handle that is still open. The final path is not touched.
void discardTemporary(TemporaryFile& file) {
  close(descriptorOf(file));
  file.handle = -1;
  unlink(file.name.c_str());
}

bool loadSdlLibrary(SdlLibrary& library) {
  library = SdlLibrary{};
  library.sdl = dlopen(kSdlName, RTLD_NOW | RTLD_LOCAL);
  library.ttf = library.sdl == nullptr ? nullptr : dlopen(kTtfName, RTLD_NOW | RTLD_LOCAL);
  bool found = library.ttf != nullptr;
  // SDL_ttf's handle finds SDL's functions too, SDL being one of its dependencies.
#define UNPACKER_SDL_RESOLVE(name) found = found && resolve(library.ttf, #name, library.name);
  // Expands to one lookup per listed function; after the first miss, && skips the rest.
  UNPACKER_SDL_FUNCTIONS(UNPACKER_SDL_RESOLVE)
#undef UNPACKER_SDL_RESOLVE
  if (!found) {
    if (library.ttf != nullptr) dlclose(library.ttf);
    if (library.sdl != nullptr) dlclose(library.sdl);
    library = SdlLibrary{};
  }
  return found;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool stderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

bool displayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

const char* progressFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

}  // namespace unpacker
