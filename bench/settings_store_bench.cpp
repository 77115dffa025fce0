// Cost of a settings store setter on the calling thread, next to the way file-based
// preference stores save (write everything to a temporary file, fsync, rename).
//
//   build/<dir>/bench/settings_store_bench
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "tests/support/temp_dir.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCalls = 10000;
constexpr int kKeys = 20;

std::string jsonLikeValue(int i) {
  std::string s = "[";
  for (int k = 0; k < 40; ++k) s += std::to_string((i * 7 + k) % 97) + ",";
  s.back() = ']';
  return s;  // about 200 bytes, changing with i
}

struct Stats {
  double p50, p99, max;
};

Stats summarise(std::vector<double> us) {
  std::sort(us.begin(), us.end());
  auto at = [&](double q) { return us[std::min(us.size() - 1, size_t(q * double(us.size())))]; };
  return {at(0.50), at(0.99), us.back()};
}

// The baseline: every save rewrites the whole preference file and makes it durable.
void fileStoreSave(const std::filesystem::path& dir, const std::map<std::string, std::string>& values) {
  nlohmann::json j = values;
  std::string text = j.dump();
  auto tmp = dir / "prefs.json.tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  ssize_t written = ::write(fd, text.data(), text.size());
  (void)written;
  ::fsync(fd);
  ::close(fd);
  std::filesystem::rename(tmp, dir / "prefs.json");
}

}  // namespace

int main() {
  engine::log::SetConsoleEnabled(false);
  testing_support::TempDir dir;
  auto store = engine::SettingsStore::Open(dir.path() / "settings.db");

  std::vector<double> storeUs, fileUs;
  storeUs.reserve(kCalls);
  fileUs.reserve(kCalls);
  std::map<std::string, std::string> fileValues;
  for (int i = 0; i < kCalls; ++i) {
    std::string key = "key" + std::to_string(i % kKeys);
    bool asText = i % 2 == 0;
    std::string text = jsonLikeValue(i);

    auto begin = Clock::now();
    if (asText) store->SetString(key, text);
    else store->SetInt(key, i);
    storeUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());

    fileValues[key] = asText ? text : std::to_string(i);
    begin = Clock::now();
    fileStoreSave(dir.path(), fileValues);
    fileUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
  }
  Stats s = summarise(storeUs), f = summarise(fileUs);
  std::printf("setter calls: %d over %d keys (half ints, half ~200-byte texts)\n", kCalls, kKeys);
  std::printf("%-28s %10s %10s %10s\n", "", "p50 (us)", "p99 (us)", "max (us)");
  std::printf("%-28s %10.1f %10.1f %10.1f\n", "settings store setter", s.p50, s.p99, s.max);
  std::printf("%-28s %10.1f %10.1f %10.1f\n", "file rewrite + fsync + rename", f.p50, f.p99, f.max);
  std::printf("ratio store / file:          %10.3f %10.3f %10.3f\n", s.p50 / f.p50, s.p99 / f.p99, s.max / f.max);
  std::printf("goal: setter p99 <= 100 us and max <= 1000 us: %s\n", (s.p99 <= 100 && s.max <= 1000) ? "met" : "NOT met");
  return 0;
}
