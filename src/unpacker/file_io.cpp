#include "unpacker/file_io.h"

namespace unpacker {

std::string describeReadFailure(ReadResult result, const std::string& path) {
  switch (result) {
    case ReadResult::CannotOpen: return "Cannot open " + path;
    case ReadResult::NotRegular: return path + " is not a regular file";
    case ReadResult::TooLarge: return path + " is 2 GB or larger";
    case ReadResult::ReadError: return "Cannot read " + path;
    case ReadResult::Ok: break;
  }
  return path;
}

}  // namespace unpacker
