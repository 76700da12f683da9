/*
 * Turns UTF-16 text and Windows error codes into UTF-8 strings.
 */
#include "platform/windows_text.h"

namespace platform {

std::string utf8FromWide(const wchar_t* text) {
  // Length -1 counts the terminator too: "abc" gives 4 bytes, cut back to 3 below. A result of 1
  // is empty text, 0 a failure.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return "";
  std::string utf8(std::size_t(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
  utf8.resize(std::size_t(bytes - 1));
  return utf8;
}

std::string windowsReason(DWORD error) {
  wchar_t* message = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::string reason = length > 0 ? utf8FromWide(message) : "Windows error " + std::to_string(error);
  // The system allocated this buffer; after a failed lookup it is still null, which LocalFree
  // accepts.
  LocalFree(message);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) reason.pop_back();
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  return reason;
}

}  // namespace platform
