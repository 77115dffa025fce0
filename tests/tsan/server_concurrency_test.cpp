// Built with ThreadSanitizer in its own tree (scripts/test): the web service answers on
// many worker threads over one database connection, while the operator writes through a
// connection of its own and the checkpoint thread copies the log. Nothing may race.
#include "server/http_service.h"
#include "server/operator_cli.h"
#include "server/request_handler.h"
#include "server/service_database.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <sstream>
#include <thread>
#include <vector>

// Debian's cpp-httplib is built without ThreadSanitizer's instrumentation: calls made from
// inside it are left out by tests/tsan/tsan_suppressions.cpp; our code around it is judged.

namespace chatgame::server {
namespace {

TEST(ServerConcurrencyTest, ClientsOperatorAndCheckpointsTogether) {
  testing_support::TempDir dir;
  std::string path = (dir.path() / "service.db").string(), error;
  auto database = ServiceDatabase::Open(path, ServiceDatabase::OpenMode::CreateIfMissing, error);
  ASSERT_TRUE(database) << error;
  ASSERT_TRUE(database->CheckpointInBackground({.writesPerCheckpoint = 20, .interval = std::chrono::milliseconds(20)},
                                               error));
  RequestHandler handler(*database);
  HttpServiceOptions options;
  options.port = 0;
  options.threads = 6;
  HttpService service(handler, options);
  ASSERT_TRUE(service.Start(error)) << error;

  constexpr int kClients = 4, kRounds = 40;
  std::atomic<int> answered{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", service.port());
      client.set_keep_alive(true);
      for (int i = 0; i < kRounds; ++i) {
        auto settings = client.Get(std::string(RequestHandler::kSettingsPath));
        std::string body = "version=1&deviceid=" + std::to_string(c * 1000 + i) + "&app=a&platform=p";
        auto report = client.Post(std::string(RequestHandler::kReportPath), body, "application/x-www-form-urlencoded");
        if (settings && settings->status == 200 && report && report->status == 200) ++answered;
      }
    });
  }
  for (int i = 0; i < 20; ++i) {
    std::ostringstream out, err;
    EXPECT_EQ(RunOperatorCommand({"set", "halt", std::to_string(i % 2), "--db", path}, out, err), 0) << err.str();
  }
  for (auto& client : clients) client.join();
  service.Stop();

  EXPECT_EQ(answered.load(), kClients * kRounds);
  auto reports = database->ReportsSince(0, error);
  ASSERT_TRUE(reports) << error;
  EXPECT_EQ(reports->size(), size_t(kClients * kRounds));
  EXPECT_EQ(database->IntegrityCheck(), "ok");
}

}  // namespace
}  // namespace chatgame::server
