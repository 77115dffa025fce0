// SIGINT (Ctrl+C) and SIGTERM (kill, timeout, a service manager) as a polite request to
// quit: the handler only notes the signal, and the frame loop ends the run at the end of
// the frame, so the store closes as on any other quit. A second signal while the first is
// still pending ends the process at once, the usual way.
//
//   platform::InstallQuitSignalHandlers();
//   if (int sig = platform::PendingQuitSignal()) engine.RequestQuit(128 + sig);
#pragma once

namespace engine::platform {

// Replaces whatever handled the two signals before, and keeps SDL from installing its own
// when it starts. Call before the display opens. Idempotent.
void InstallQuitSignalHandlers();
// The signal that asked to quit (SIGINT or SIGTERM), or 0.
int PendingQuitSignal();
// Forgets a noted signal (tests, or a run that handled it and goes on).
void ClearQuitSignal();

}  // namespace engine::platform
