/*
 * Starts delayed actions and other routines on the Utils instance, and reads the clock and the
 * home folder.
 */
#include "base/utils.h"

#include "engine/platform/platform.h"

#include <chrono>

namespace chatgame {

namespace {
// Parameters are taken by value, since the suspended coroutine needs them after its caller has
// returned.
engine::Routine DelayRoutine(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  if (action) action();
}
}  // namespace

void Utils::DelayToExecute(float seconds, std::function<void()> action) {
  Instance()->StartRoutine(DelayRoutine(seconds, std::move(action)));
}

engine::RoutineHandle Utils::RunRoutine(engine::Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

double Utils::GetUnixTimestampInMilliseconds() {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // Dividing gives seconds: 1500 ms becomes 1.5.
  return double(ms) / 1000.0;
}

std::filesystem::path Utils::GetHomeFolderPath() { return engine::platform::HomeFolder(); }

}  // namespace chatgame
