// QuitSignal: turns SIGINT and SIGTERM into a request that the run's loop reads between frames, so the
// game quits through the engine (which saves player data) instead of dying mid-frame. The handler only
// stores into a sig_atomic_t; everything else happens on the main thread when the loop looks.
#pragma once

namespace slugger {

class QuitSignal {
 public:
  QuitSignal() = delete;

  // Installs the handlers for SIGINT and SIGTERM. Without SA_RESTART, so a blocking read of the script
  // returns and the driver can look at the request.
  static void Install();
  static bool Requested();
  // "SIGINT" or "SIGTERM": the signal that asked, for the log line; empty when none did.
  static const char* Name();
};

}  // namespace slugger
