/*
 * Keeps the latest SIGINT or SIGTERM in one flag, written by the handler and polled through
 * Requested and Name; nothing resets it, so a request stays until the process ends.
 */
#include "app/quit_signal.h"

#include <csignal>

namespace slugger {
namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnQuitSignal(int signal) { g_signal = signal; }

}  // namespace

void QuitSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignal::Requested() { return g_signal != 0; }

const char* QuitSignal::Name() {
  switch (g_signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "";
  }
}

}  // namespace slugger
