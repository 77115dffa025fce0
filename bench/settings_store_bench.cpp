// Setter latency of the settings store on the calling thread, next to the way file-based
// preference stores save (all keys serialized to a temporary file, fsync, rename), both
// measured in the same run on the same folder. The store is driven in frames of 20 setters,
// the main-thread queue drained between them, as the game does.
//
//   settings_store_bench [FOLDER] [CALLS]
//
// FOLDER defaults to the system temp folder; a fresh sub-folder is made and removed.
#include "engine/core/main_thread.h"
#include "engine/storage/settings_store.h"

#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 20;  // half ints, half ~200-byte JSON texts
constexpr double kGoalP99Ms = 0.1;
constexpr double kGoalMaxMs = 1.0;

struct Call {
  std::string key;
  std::variant<int, std::string> value;
};

std::string JsonText(int i) {
  std::string text = "{\"id\":" + std::to_string(i) +
                     ",\"name\":\"小美\",\"progress\":[1,2,3,5,8,13],\"time\":\"2026-12-23 02:45:00\","
                     "\"note\":\"";
  while (text.size() < 196) text += char('a' + (i + int(text.size())) % 26);
  return text + "\"}";
}

// Every call writes a new value, so nothing can be skipped as unchanged.
std::vector<Call> MakeCalls(int count) {
  std::vector<Call> calls;
  calls.reserve(size_t(count));
  for (int i = 0; i < count; ++i) {
    int k = i % kKeys;
    if (k < kKeys / 2) calls.push_back({"int_" + std::to_string(k), i});
    else calls.push_back({"json_" + std::to_string(k), JsonText(i)});
  }
  return calls;
}

struct Figures {
  size_t calls = 0;
  double p50 = 0, p99 = 0, max = 0, mean = 0;  // milliseconds
};

Figures Summarize(std::vector<double> ms) {
  Figures f;
  if (ms.empty()) return f;
  std::sort(ms.begin(), ms.end());
  f.calls = ms.size();
  f.p50 = ms[ms.size() / 2];
  f.p99 = ms[std::min(ms.size() - 1, size_t(double(ms.size()) * 0.99))];
  f.max = ms.back();
  double sum = 0;
  for (double v : ms) sum += v;
  f.mean = sum / double(ms.size());
  return f;
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The slowest calls with their index: outliers that repeat at a period point at the store,
// lone ones at the machine.
void PrintSlowest(const std::vector<double>& ms, size_t count) {
  std::vector<size_t> order(ms.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  count = std::min(count, order.size());
  std::partial_sort(order.begin(), order.begin() + long(count), order.end(),
                    [&](size_t a, size_t b) { return ms[a] > ms[b]; });
  std::printf("slowest store setters:");
  for (size_t i = 0; i < count; ++i) std::printf(" #%zu %.3f ms%s", order[i], ms[order[i]], i + 1 < count ? "," : "\n");
}

// The store as the game drives it: setters, and the main-thread queue drained between
// frames (kSettersPerFrame setters a frame, far more than the game makes), which is where
// a setter held back by the log's restart is committed. Both are timed: the setters, and
// each end of frame on its own.
constexpr int kSettersPerFrame = 20;

struct StoreRun {
  Figures setters, committed, frameEnds;
  long long heldBack = 0;
  double logKb = 0, closeMs = 0;
};

StoreRun RunStore(const fs::path& folder, const std::vector<Call>& calls) {
  StoreRun run;
  auto store = engine::SettingsStore::Open(folder / "settings.db");
  if (!store->isPersistent()) std::printf("warning: the store fell back to memory; figures are meaningless\n");
  std::vector<double> ms, committed, frameEnds;
  ms.reserve(calls.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call& call = calls[i];
    long long heldBefore = store->deferredWrites();
    auto start = Clock::now();
    if (const int* number = std::get_if<int>(&call.value)) store->SetInt(call.key, *number);
    else store->SetString(call.key, std::get<std::string>(call.value));
    ms.push_back(MsSince(start));
    if (store->deferredWrites() == heldBefore) committed.push_back(ms.back());
    if ((i + 1) % kSettersPerFrame == 0) {
      auto end = Clock::now();
      engine::main_thread::Drain();
      frameEnds.push_back(MsSince(end));
    }
  }
  std::error_code ec;
  auto logSize = fs::file_size(folder / "settings.db-wal", ec);
  run.logKb = ec ? 0.0 : double(logSize) / 1024;
  run.heldBack = store->deferredWrites();
  auto start = Clock::now();
  store.reset();
  run.closeMs = MsSince(start);
  PrintSlowest(ms, 5);
  run.setters = Summarize(std::move(ms));
  run.committed = Summarize(std::move(committed));
  run.frameEnds = Summarize(std::move(frameEnds));
  return run;
}

// The baseline: a whole-file preference store that saves on every change.
class FilePreferences {
 public:
  explicit FilePreferences(fs::path file) : m_File(std::move(file)), m_Temp(m_File.string() + ".tmp") {}

  bool Set(const Call& call) {
    m_Values[call.key] = call.value;
    return Save();
  }

 private:
  bool Save() {
    std::string text = "{";
    for (const auto& [key, value] : m_Values) {
      if (text.size() > 1) text += ',';
      text += '"' + key + "\":";
      if (const int* number = std::get_if<int>(&value)) text += std::to_string(*number);
      else text += '"' + Escaped(std::get<std::string>(value)) + '"';
    }
    text += '}';
    int fd = ::open(m_Temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    return ok && std::rename(m_Temp.c_str(), m_File.c_str()) == 0;
  }
  static std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  }

  fs::path m_File;
  fs::path m_Temp;
  std::map<std::string, std::variant<int, std::string>> m_Values;
};

// fsync costs seconds in all on a disk: stop early rather than take minutes.
Figures RunFileBaseline(const fs::path& folder, const std::vector<Call>& calls, double budgetSeconds) {
  FilePreferences prefs(folder / "prefs.json");
  std::vector<double> ms;
  ms.reserve(calls.size());
  auto begin = Clock::now();
  for (const Call& call : calls) {
    auto start = Clock::now();
    if (!prefs.Set(call)) {
      std::printf("warning: the baseline's save failed\n");
      break;
    }
    ms.push_back(MsSince(start));
    if (MsSince(begin) > budgetSeconds * 1000) break;
  }
  return Summarize(std::move(ms));
}

const char* FileSystemName(const fs::path& folder) {
  struct statfs info {};
  if (statfs(folder.c_str(), &info) != 0) return "unknown";
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53: return "ext4";
    case 0x01021994: return "tmpfs (fsync is free: figures do not show a disk)";
    case 0x794C7630: return "overlayfs";
    case 0x9123683E: return "btrfs";
    case 0x58465342: return "xfs";
    default: return "other";
  }
}

void PrintRow(const char* name, const Figures& f) {
  std::printf("%-32s %6zu %9.4f %9.4f %9.4f %9.4f\n", name, f.calls, f.p50, f.p99, f.max, f.mean);
}

double Ratio(double baseline, double store) { return store > 0 ? baseline / store : 0; }

}  // namespace

int main(int argc, char** argv) {
  fs::path base = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
  int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
  std::string pattern = (base / "settings-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::perror("cannot make the bench folder");
    return 1;
  }
  fs::path folder = pattern;
  std::vector<Call> calls = MakeCalls(count);

  StoreRun run = RunStore(folder, calls);
  const Figures& store = run.setters;
  double closeMs = run.closeMs;
  Figures file = RunFileBaseline(folder, calls, 60);

  std::printf("settings store: %d setter calls over %d keys (SetInt and SetString of %zu-byte JSON)\n", count, kKeys,
              JsonText(0).size());
  std::printf("folder: %s (%s)\n", folder.c_str(), FileSystemName(folder));
  // Outliers follow the machine's load more than the store: say what it was.
  double load[3] = {0, 0, 0};
  if (getloadavg(load, 3) == 3) std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
  std::printf("\n");
  std::printf("%-32s %6s %9s %9s %9s %9s\n", "setter duration (ms)", "calls", "p50", "p99", "max", "mean");
  PrintRow("SettingsStore (SQLite WAL)", store);
  PrintRow("  of them committed at once", run.committed);
  PrintRow("  end of frame (held-back saves)", run.frameEnds);
  PrintRow("file store (write+fsync+rename)", file);
  std::printf("%-32s %6s %8.0fx %8.0fx %8.0fx %8.0fx\n", "ratio file / SettingsStore", "", Ratio(file.p50, store.p50),
              Ratio(file.p99, store.p99), Ratio(file.max, store.max), Ratio(file.mean, store.mean));
  std::printf("\nsetters held back while the log restarted (committed at the next setter or frame end): %lld\n",
              run.heldBack);
  std::printf("write-ahead log before close: %.1f KB (goal < 4096 KB: %s)\n", run.logKb, run.logKb < 4096 ? "met" : "MISSED");
  std::printf("closing the store (last checkpoint): %.3f ms\n", closeMs);
  double worst = std::max(store.max, run.frameEnds.max);
  std::printf("goal p99 <= %.1f ms: %s; goal max <= %.1f ms (setters and frame ends): %s\n", kGoalP99Ms,
              store.p99 <= kGoalP99Ms ? "met" : "MISSED", kGoalMaxMs, worst <= kGoalMaxMs ? "met" : "MISSED");

  std::error_code ec;
  fs::remove_all(folder, ec);
  return 0;
}
