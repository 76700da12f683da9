// The file system on Windows: wide-character calls, and a replace that reaches the disk.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <system_error>

#include "platform/file_system.h"
#include "platform/windows_text.h"

namespace platform {
namespace {

// Temporary files are marked: ".<name>.vs-tmp-<process>-<count>" beside <name>.
constexpr std::wstring_view kTemporaryMarker = L".vs-tmp-";
std::atomic<unsigned> gTemporaryCount{0};

bool isTemporaryName(std::wstring_view name) {
  return name.size() > 1 && name[0] == L'.' && name.find(kTemporaryMarker) != std::wstring_view::npos;
}

// The process id keeps running processes apart, the atomic count the calls within one. In process
// 1234 the first call for saves\a.dat gives saves\.a.dat.vs-tmp-1234-1.
std::wstring temporaryBeside(const std::filesystem::path& target) {
  return (target.parent_path() / (L"." + target.filename().wstring() + std::wstring(kTemporaryMarker) +
                                  std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++gTemporaryCount)))
      .wstring();
}

bool writeAll(HANDLE file, std::string_view contents) {
  while (!contents.empty()) {
    // WriteFile takes a 32-bit length, so larger contents go out in pieces of at most 1 GiB (1u <<
    // 30); 2.5 GiB needs at least three rounds.
    const DWORD chunk = DWORD(std::min<std::size_t>(contents.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, contents.data(), chunk, &written, nullptr) || written == 0) return false;
    contents.remove_prefix(written);
  }
  return true;
}

// Why a file that is not an ordinary disk file was refused.
std::string notRegular(const char* what) { return std::string("not a regular file but ") + what; }

}  // namespace

// -1 is INVALID_HANDLE_VALUE as an integer: no file is open.
ReadableFile::~ReadableFile() {
  if (handle != -1) CloseHandle(reinterpret_cast<HANDLE>(handle));
}

// Directories are refused by attribute first, since CreateFileW with these flags would fail on one
// with a less telling error; pipes and devices are told apart on the open handle. An empty string
// means success, and size is set only then.
std::string openRegularFile(const std::string& path, ReadableFile& file, std::uint64_t& size) {
  const std::filesystem::path native = nativePath(path);
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (!GetFileAttributesExW(native.c_str(), GetFileExInfoStandard, &attributes)) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? noSuchFileReason() : windowsReason(error);
  }
  if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return notRegular("a directory");
  HANDLE opened = CreateFileW(native.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    // The attributes above are the link's own; opening follows it to its target.
    const DWORD error = GetLastError();
    const bool link = (attributes.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const bool gone = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return link && gone ? danglingLinkReason() : windowsReason(error);
  }
  // The caller's ReadableFile owns the handle from here, so the refusals below need not close it.
  file.handle = reinterpret_cast<std::intptr_t>(opened);
  const DWORD type = GetFileType(opened);
  if (type == FILE_TYPE_PIPE) return notRegular("a pipe");
  if (type != FILE_TYPE_DISK) return notRegular("a device");
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(opened, &length)) return windowsReason(GetLastError());
  size = std::uint64_t(length.QuadPart);
  return "";
}

std::string readExactly(ReadableFile& file, unsigned char* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const DWORD chunk = DWORD(std::min<std::size_t>(size - done, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(file.handle), into + done, chunk, &got, nullptr)) {
      return "read failed: " + windowsReason(GetLastError());
    }
    // A successful read of 0 bytes is the end of the file, reached before size bytes arrived.
    if (got == 0) return "read failed: the file became shorter while it was read";
    done += got;
  }
  return "";
}

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error) {
  const std::filesystem::path target = nativePath(path);
  const std::wstring temporary = temporaryBeside(target);
  // CREATE_NEW fails rather than overwrite an existing file, and share mode 0 keeps others from
  // opening this one while it is written.
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = windowsReason(GetLastError());
    return false;
  }
  bool ok = writeAll(file, contents) && FlushFileBuffers(file);
  // Fetched before CloseHandle can replace it; the value counts only when ok is false.
  DWORD failure = GetLastError();
  // Must come before the move: the handle shares nothing, so renaming the file while it is open
  // would fail.
  CloseHandle(file);
  // The replace itself is written through, so it has reached the disk when the call returns.
  if (ok && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  // The write succeeded but the move did not, so the move's error is reported, fetched before
  // DeleteFileW can change it.
  if (ok) failure = GetLastError();
  DeleteFileW(temporary.c_str());
  error = windowsReason(failure);
  return false;
}

int removeTemporaryFiles(const std::string& dir) {
  std::error_code error;
  int removed = 0;
  // The error_code forms do not throw: a directory that cannot be opened gives 0, and an error
  // midway ends the loop with the count so far.
  for (std::filesystem::directory_iterator it(nativePath(dir), error), end; !error && it != end; it.increment(error)) {
    if (!isTemporaryName(it->path().filename().wstring())) continue;
    if (DeleteFileW(it->path().c_str())) ++removed;
  }
  return removed;
}

bool directoryWritable(const std::string& dir, std::string& reason) {
  // Tests the right to write by creating a file, which FILE_FLAG_DELETE_ON_CLOSE removes at
  // CloseHandle. Its name carries the marker, so removeTemporaryFiles would match one left behind.
  const std::wstring probe = temporaryBeside(nativePath(dir) / L"probe");
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = windowsReason(GetLastError());
    return false;
  }
  CloseHandle(file);
  return true;
}

std::string programPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (length == 0) return "";
    // A truncated path returns the full buffer size, so only a smaller length is a complete one;
    // otherwise the buffer doubles (260, 520, 1040) and the call is repeated.
    if (length < path.size()) return utf8Path(std::filesystem::path(path.substr(0, length)));
    path.resize(path.size() * 2);
  }
}

}  // namespace platform
