// The unpacker's system calls on Windows.
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "unpacker/file_io.h"
#include "unpacker/sdl_library.h"
#include "unpacker/system.h"

namespace unpacker {
namespace {

// The libraries as their Windows releases name them, found beside the program or on PATH.
constexpr wchar_t kSdlName[] = L"SDL2.dll";
constexpr wchar_t kTtfName[] = L"SDL2_ttf.dll";

// Converts in two calls: the first measures and the second fills. The length of -1 makes the count
// include the closing null, so "ab" measures 3 and the final resize cuts the text back to 2. If
// the measuring call fails, the one-character buffer shrinks to an empty string.
std::wstring wide(const std::string& utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  std::wstring text(std::size_t(length > 0 ? length : 1), L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, text.data(), length);
  text.resize(text.size() - 1);
  return text;
}

// The errno value closest to a Windows error, so both systems report alike.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    default: return EIO;
  }
}

HANDLE handleOf(const TemporaryFile& file) { return reinterpret_cast<HANDLE>(file.handle); }

// Closes its handle on every way out of a scope. Storing INVALID_HANDLE_VALUE in it hands
// ownership to someone else.
struct HandleCloser {
  HANDLE handle;
  ~HandleCloser() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

// Tries the ttf library first and then sdl, so one list of names can span both. The pointer type
// comes from the field passed in, which is left null when neither library exports the name.
template <typename Function>
bool resolve(const SdlLibrary& library, const char* name, Function& function) {
  FARPROC found = GetProcAddress(static_cast<HMODULE>(library.ttf), name);
  if (found == nullptr) found = GetProcAddress(static_cast<HMODULE>(library.sdl), name);
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(found));
  return function != nullptr;
}

}  // namespace

ReadResult openInputFile(const std::string& path, InputFile& file) {
  HandleCloser opened{CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (opened.handle == INVALID_HANDLE_VALUE) return ReadResult::CannotOpen;
  // A path can also open a device or a pipe, which has no fixed size to read by offset.
  if (GetFileType(opened.handle) != FILE_TYPE_DISK) return ReadResult::NotRegular;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(opened.handle, &size)) return ReadResult::CannotOpen;
  // A file of 2147483647 bytes still passes; one byte more is refused.
  if (size.QuadPart > std::numeric_limits<std::int32_t>::max()) return ReadResult::TooLarge;
  file.handle = reinterpret_cast<std::intptr_t>(opened.handle);
  file.size = size.QuadPart;
  // The caller's InputFile owns the handle from here, so the closer must not close it on return.
  opened.handle = INVALID_HANDLE_VALUE;
  return ReadResult::Ok;
}

// Each read names its own offset, so threads reading one file never share a position.
std::int64_t readInputAt(const void* file, unsigned char* destination, std::size_t size, std::int64_t offset) {
  const HANDLE handle = reinterpret_cast<HANDLE>(static_cast<const InputFile*>(file)->handle);
  std::size_t done = 0;
  while (done < size) {
    // On a handle opened without FILE_FLAG_OVERLAPPED the call still blocks, and this structure
    // only supplies the position, split into halves: offset 0x100000010 becomes Offset 0x10 and
    // OffsetHigh 1.
    OVERLAPPED place{};
    const std::uint64_t at = static_cast<std::uint64_t>(offset) + done;
    place.Offset = DWORD(at & 0xFFFFFFFFu);
    place.OffsetHigh = DWORD(at >> 32);
    DWORD got = 0;
    // ReadFile takes a 32-bit count, so a larger request is served in pieces of at most 1 GiB.
    const DWORD chunk = DWORD(std::min<std::size_t>(size - done, 1u << 30));
    if (!ReadFile(handle, destination + done, chunk, &got, &place)) {
      // With an explicit offset, reading at the end of the file fails with this error. It ends the
      // loop like a zero count does, and the caller gets the shorter total; other errors discard
      // the total and return -1.
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return -1;
    }
    if (got == 0) break;
    done += got;
  }
  return static_cast<std::int64_t>(done);
}

void closeInputFile(InputFile& file) {
  if (file.handle != -1) CloseHandle(reinterpret_cast<HANDLE>(file.handle));
  file.handle = -1;
}

int createTemporary(const std::string& path, TemporaryFile& file) {
  // The process id keeps the name apart from any other unpacker's; every file of one run has
  // its own output name, so no two threads share a temporary.
  file.name = path + ".tmp" + std::to_string(GetCurrentProcessId());
  // CREATE_ALWAYS empties a leftover of the same name, and the share mode of 0 keeps others from
  // opening the file until it is closed.
  HANDLE handle =
      CreateFileW(wide(file.name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  file.handle = handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(handle);
  return handle == INVALID_HANDLE_VALUE ? errnoOf(GetLastError()) : 0;
}

// Each write names its own offset, so threads writing disjoint parts never share a position.
int writeAt(const TemporaryFile& file, const unsigned char* bytes, std::size_t size, std::uint64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    OVERLAPPED place{};
    const std::uint64_t at = offset + done;
    place.Offset = DWORD(at & 0xFFFFFFFFu);
    place.OffsetHigh = DWORD(at >> 32);
    DWORD put = 0;
    const DWORD chunk = DWORD(std::min<std::size_t>(size - done, 1u << 30));
    if (!WriteFile(handleOf(file), bytes + done, chunk, &put, &place)) return errnoOf(GetLastError());
    // A successful write of nothing would repeat this loop forever, so it is reported as a full
    // disk.
    if (put == 0) return ENOSPC;
    done += put;
  }
  return 0;
}

// Gives the file its exact size, flushes it, closes it and only then renames it over path, so a
// failure before the rename leaves an existing file there untouched. The handle is gone afterwards
// whatever the result.
int commitTemporary(TemporaryFile& file, const std::string& path, std::uint64_t size) {
  int error = 0;
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  // The chain stops at the first failure, so GetLastError still describes the call that failed.
  if (!SetFilePointerEx(handleOf(file), end, nullptr, FILE_BEGIN) || !SetEndOfFile(handleOf(file)) ||
      !FlushFileBuffers(handleOf(file))) {
    error = errnoOf(GetLastError());
  }
  // The handle shares nothing, so the rename and the delete below would be refused while it is
  // open.
  CloseHandle(handleOf(file));
  file.handle = -1;
  if (error == 0 &&
      !MoveFileExW(wide(file.name).c_str(), wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = errnoOf(GetLastError());
  }
  if (error != 0) DeleteFileW(wide(file.name).c_str());
  return error;
}

// Needs a file whose handle is still open, so it is an alternative to commitTemporary, not a
// follow-up.
void discardTemporary(TemporaryFile& file) {
  CloseHandle(handleOf(file));
  file.handle = -1;
  DeleteFileW(wide(file.name).c_str());
}

bool loadSdlLibrary(SdlLibrary& library) {
  library = SdlLibrary{};
  library.sdl = LoadLibraryW(kSdlName);
  // SDL2_ttf itself depends on SDL2, so it is tried only once that is loaded.
  library.ttf = library.sdl == nullptr ? nullptr : LoadLibraryW(kTtfName);
  bool found = library.ttf != nullptr;
// The name serves both as the exported string and as the field to fill. After the first miss, the
// && skips the remaining lookups.
#define UNPACKER_SDL_RESOLVE(name) found = found && resolve(library, #name, library.name);
  UNPACKER_SDL_FUNCTIONS(UNPACKER_SDL_RESOLVE)
#undef UNPACKER_SDL_RESOLVE
  if (!found) {
    if (library.ttf != nullptr) FreeLibrary(static_cast<HMODULE>(library.ttf));
    if (library.sdl != nullptr) FreeLibrary(static_cast<HMODULE>(library.sdl));
    // Clears the pointers already resolved, which would otherwise lead into unloaded code.
    library = SdlLibrary{};
  }
  return found;
}

// Windows has no file-size limit for a process and no signal for it.
void ignoreFileSizeSignal() {}

bool stderrIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

// Every Windows session has a desktop.
bool displayAvailable() { return true; }

const char* progressFontPath() {
  // Built once, on the first call, and kept until the program ends, so the returned pointer stays
  // valid.
  static const std::string path = [] {
    const char* windows = std::getenv("WINDIR");
    return std::string(windows ? windows : "C:\\Windows") + "\\Fonts\\arial.ttf";
  }();
  return path.c_str();
}

}  // namespace unpacker
