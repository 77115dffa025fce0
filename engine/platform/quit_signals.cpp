#include "engine/platform/quit_signals.h"

#include <SDL.h>

#include <csignal>

namespace engine::platform {

namespace {

volatile std::sig_atomic_t g_pending = 0;

extern "C" void onQuitSignal(int sig) {
  if (g_pending != 0) {
    // Asked twice: the first request is stuck somewhere, so end the process as the
    // signal normally does.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  g_pending = sig;
}

}  // namespace

void InstallQuitSignalHandlers() {
  // SDL would put its own in when it starts, turning the signal into a window-close event
  // that a headless run never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int PendingQuitSignal() { return int(g_pending); }

void ClearQuitSignal() { g_pending = 0; }

}  // namespace engine::platform
