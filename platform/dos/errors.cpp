/*
 * Gives the dos namespace the host's errno codes, the current errno and its message text.
 */
#include <dos.h>

#include <cerrno>
#include <cstring>

namespace dos {

const int ENOENT_ = ENOENT;
const int EACCES_ = EACCES;
const int EEXIST_ = EEXIST;
const int ENOSPC_ = ENOSPC;
const int EFBIG_ = EFBIG;

int errno_value() {
  return errno;
}

const char* strerror(int error) {
  return std::strerror(error);
}

}  // namespace dos
