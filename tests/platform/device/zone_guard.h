// Sets the process's time zone (TZ) for one test and puts the previous setting back afterwards.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace slugger::testing_support {

class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) {
    if (const char* previous = std::getenv("TZ")) _previous = previous;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneGuard() {
    if (_previous) {
      setenv("TZ", _previous->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ZoneGuard(const ZoneGuard&) = delete;
  ZoneGuard& operator=(const ZoneGuard&) = delete;

 private:
  std::optional<std::string> _previous;
};

}  // namespace slugger::testing_support
