// Load on the web service over loopback: the settings GET and the start-up report POST,
// each from several keep-alive clients at once, next to a bare cpp-httplib server that
// answers a constant (the baseline: what the library and the loopback cost alone). The
// service runs in this process, with its real database file and its log going to a file.
//
//   server_load_bench [SECONDS_PER_RUN] [CLIENTS]
//
// Defaults: 8 s a run (baseline 4 s), 8 clients; the whole run stays under 30 s.
#include "server/http_service.h"
#include "server/request_handler.h"
#include "server/service_database.h"

#include <httplib.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace chatgame::server;
using Clock = std::chrono::steady_clock;

// Both goals are checked once, at the end of main: the rate goal against GET alone, the p99 goal
// against GET and POST. A miss changes only the printed verdict, not the exit code.
constexpr double kGoalGetPerSecond = 5000;
constexpr double kGoalP99Ms = 10;

struct Figures {
  // requests includes the failed ones, so the rate and the percentiles cover them too; the number
  // answered 200 is requests - failures.
  size_t requests = 0, failures = 0;
  double perSecond = 0, p50 = 0, p99 = 0, max = 0;  // milliseconds
};

// `clients` threads, each with one keep-alive connection, send requests back to back for
// `seconds`; every answer other than 200 counts as a failure.
template <class Send>
Figures Load(int port, int clients, double seconds, Send send) {
  // Sized before the threads start and never resized, so each thread appends to its own element
  // without a lock; the vectors are merged only after the joins.
  std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
  std::atomic<size_t> failures{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  // Cut to whole milliseconds: under 0.001 s the deadline has already passed, no request is sent,
  // and the empty check below returns zeros.
  auto end = Clock::now() + std::chrono::milliseconds(int(seconds * 1000));
  for (int i = 0; i < clients; ++i) {
    // i is copied because the loop goes on changing it; the rest can be captured by reference
    // because the threads are joined before Load returns.
    threads.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);  // as the game's curl does
      std::vector<double>& mine = latencies[size_t(i)];
      // Reserved before the gate opens, to keep reallocation out of the request loop up to 200000
      // samples.
      mine.reserve(200000);
      while (!go) std::this_thread::yield();
      // The deadline is tested only between requests, so the last one runs to its end and is
      // counted; elapsed, taken after the joins, covers that overrun.
      for (size_t n = 0; Clock::now() < end; ++n) {
        auto start = Clock::now();
        bool ok = send(client, size_t(i), n);
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!ok) ++failures;
      }
    });
  }
  // Read before the gate opens, so no request can start ahead of the measured time.
  auto started = Clock::now();
  go = true;
  for (auto& thread : threads) thread.join();
  double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

  std::vector<double> all;
  for (auto& mine : latencies) all.insert(all.end(), mine.begin(), mine.end());
  std::sort(all.begin(), all.end());
  Figures f;
  f.requests = all.size();
  f.failures = failures;
  // Without samples, all.size() - 1 would wrap around and the indexing below would read out of
  // bounds.
  if (all.empty()) return f;
  f.perSecond = double(all.size()) / elapsed;
  f.p50 = all[all.size() / 2];
  // With 250 samples the index is 247 (247.5 cut down), which leaves two slower ones above it.
  f.p99 = all[std::min(all.size() - 1, size_t(double(all.size()) * 0.99))];
  f.max = all.back();
  return f;
}

void Print(const char* name, const Figures& f) {
  std::printf("%-28s %8zu requests %6zu failed %9.0f req/s   p50 %6.3f ms   p99 %6.3f ms   max %7.2f ms\n", name,
              f.requests, f.failures, f.perSecond, f.p50, f.p99, f.max);
}

bool Get(httplib::Client& client) {
  auto result = client.Get(std::string(RequestHandler::kSettingsPath));
  // An httplib result is empty when no response came, so it must be tested before status is read.
  return result && result->status == 200;
}

}  // namespace

int main(int argc, char** argv) {
  // atof and atoi give 0 for text that is no number, which the range check then rejects.
  double seconds = argc > 1 ? std::atof(argv[1]) : 8.0;
  int clients = argc > 2 ? std::atoi(argv[2]) : 8;
  // The three loads take 2.5 x seconds together: 20 s by default, 30 s at the limit of 12.
  if (seconds <= 0 || seconds > 12 || clients <= 0 || clients > 64) {
    std::fprintf(stderr, "usage: server_load_bench [SECONDS_PER_RUN (0-12]] [CLIENTS (1-64)]\n");
    return 2;
  }
  // The process id keeps runs at the same time from sharing a database or a log.
  fs::path dir = fs::temp_directory_path() / ("chatgame-server-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  spdlog::set_default_logger(spdlog::basic_logger_mt("service", (dir / "service.log").string()));

  // Baseline: the library alone, a constant answer, no database, no log line.
  Figures baseline;
  {
    httplib::Server bare;
    bare.set_tcp_nodelay(true);
    bare.Get("/settings/chatgame.json",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("{\"halt\":0}", "application/json"); });
    // Binding comes before the thread starts, so the port is known here.
    int port = bare.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { bare.listen_after_bind(); });
    while (!bare.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    baseline = Load(port, clients, seconds / 2, [](httplib::Client& c, size_t, size_t) { return Get(c); });
    // stop() makes listen_after_bind return; without it the join would wait forever.
    bare.stop();
    serving.join();
  }

  std::string error;
  auto database = ServiceDatabase::Open(dir / "service.db", ServiceDatabase::OpenMode::CreateIfMissing, error);
  if (!database) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  database->CheckpointInBackground({}, error);
  database->SetSetting("halt", 0, error);
  database->SetSetting("notice", "今天的新关卡已经上线", error);
  RequestHandler handler(*database);
  HttpServiceOptions options;
  // Port 0 lets the system pick a free one, so the loads ask service.port() after Start.
  options.port = 0;
  HttpService service(handler, options);
  if (!service.Start(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Figures get = Load(service.port(), clients, seconds, [](httplib::Client& c, size_t, size_t) { return Get(c); });
  Figures post = Load(service.port(), clients, seconds, [](httplib::Client& c, size_t client, size_t n) {
    // n restarts at 0 in each thread, so the client index is needed to keep ids distinct: client
    // 3's request 17 sends bench-3-17.
    std::string body = "version=1.0.0&deviceid=bench-" + std::to_string(client) + "-" + std::to_string(n) +
                       "&app=com.example.chatgame&platform=Linux";
    auto result = c.Post(std::string(RequestHandler::kReportPath), body, "application/x-www-form-urlencoded");
    return result && result->status == 200;
  });
  service.Stop();
  auto stored = database->ReportsSince(0, error);
  uintmax_t logBytes = fs::file_size(dir / "service.log");

  std::printf("%d clients on loopback, %d hardware threads, %.0f s a run\n", clients,
              int(std::thread::hardware_concurrency()), seconds);
  Print("baseline: bare httplib GET", baseline);
  Print("GET /settings/chatgame.json", get);
  Print("POST /log.php", post);
  std::printf("GET throughput %.2f x the baseline; %zu reports in the table (%zu answered 200); log %ju bytes\n",
              baseline.perSecond > 0 ? get.perSecond / baseline.perSecond : 0.0, stored ? stored->size() : 0,
              post.requests - post.failures, logBytes);
  bool met = get.perSecond >= kGoalGetPerSecond && get.p99 <= kGoalP99Ms && post.p99 <= kGoalP99Ms;
  std::printf("goals (GET >= %.0f req/s, p99 <= %.0f ms): %s\n", kGoalGetPerSecond, kGoalP99Ms,
              met ? "met" : "MISSED");
  // Closes the log file before its directory is removed.
  spdlog::shutdown();
  fs::remove_all(dir);
  return 0;
}
