#include "app/first_frame_mark.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace slugger {

FirstFrameMark::FirstFrameMark() {
  const char* value = std::getenv(ENVIRONMENT);
  _pending = value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

void FirstFrameMark::Write() {
  _pending = false;
  // stderr is unbuffered: the line is out before the next frame starts.
  std::fputs(LINE, stderr);
}

}  // namespace slugger
