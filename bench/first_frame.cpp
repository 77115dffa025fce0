// The game up to its first drawn frame, for frame_bench's start-up figure: boots as
// `chatgame --headless` does (the same libraries, a fresh data folder) but drawing every
// frame as the game's window does, draws the first
// frame of the loading scene and prints the milliseconds since the moment given (the
// parent's CLOCK_MONOTONIC when it started this process), then leaves without shutting
// down, since that is not part of starting.
//
//   first_frame SPAWNED_AT_MS DATA_DIR ASSETS_DIR
#include "app/game_boot.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/display.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: first_frame SPAWNED_AT_MS DATA_DIR ASSETS_DIR\n");
    return 2;
  }
  engine::log::SetConsoleEnabled(false);
  chatgame::BootOptions options;
  options.headless = true;
  options.fixedClock = true;
  options.drawEveryFrame = true;  // as a window draws: pictures decode on workers from the start
  options.dataDir = argv[2];
  options.assetsDir = argv[3];
  chatgame::BootGame(options);
  engine::render::Display::RequestDraw();
  engine::Engine::Instance().Step();
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  double now = double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
  std::printf("%.3f\n", engine::render::Display::framesDrawn() > 0 ? now - std::atof(argv[1]) : -1.0);
  std::fflush(stdout);
  std::_Exit(0);
}
