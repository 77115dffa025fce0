// The web service's answers without sockets (the seam a fuzz target drives): routing,
// methods, the report's fields and limits, and what reaches the reports table.
#include "server/request_handler.h"

#include "server/service_database.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace chatgame::server {
namespace {

// Calls RequestHandler::Handle directly with built requests and checks the status, headers and
// body it returns, then reads the reports table to see what was stored. The fixture joins the
// handler to a new in-memory database and a fixed clock, so settings written to the database must
// show in the next answer and stored reports carry a known time. The ServiceDatabase tests leave
// the handler out and open files in a temporary folder, two of them using plain SQLite to plant
// content the service did not write.
constexpr const char* kForm = "application/x-www-form-urlencoded";
// Its device id, d-1, is the text searched for in the log notes below, so the two must change
// together.
const std::string kGood = "version=1.0.0&deviceid=d-1&app=com.chatgame&platform=Linux";

class RequestHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // A :memory: database lives as long as its connection, so each test starts with empty tables.
    m_Database = ServiceDatabase::Open(":memory:", ServiceDatabase::OpenMode::CreateIfMissing, error);
    ASSERT_TRUE(m_Database) << error;
    m_Handler = std::make_unique<RequestHandler>(*m_Database, [] { return int64_t(1700000000); });
  }
  // An empty contentType sends no header at all instead of a blank one.
  HttpResponse Post(std::string body, std::string contentType = kForm) {
    HttpRequest request{"POST", "/log.php", {}, std::move(body)};
    if (!contentType.empty()) request.headers.emplace_back("content-type", contentType);
    return m_Handler->Handle(request);
  }
  // A failed read is recorded as a test failure and gives an empty list, since ASSERT_TRUE cannot
  // be used in a function that returns a value.
  std::vector<StoredReport> Reports() {
    std::string error;
    auto reports = m_Database->ReportsSince(0, error);
    EXPECT_TRUE(reports) << error;
    return reports ? *reports : std::vector<StoredReport>{};
  }

  std::unique_ptr<ServiceDatabase> m_Database;
  std::unique_ptr<RequestHandler> m_Handler;
};

TEST_F(RequestHandlerTest, RoutesAndMethods) {
  struct Case {
    const char* method;
    std::string path;
    int status;
    const char* allow;
  };
  // Paths match exactly, so a trailing slash gives 404, while a path with an invalid UTF-8 byte
  // gives 400. A 405 must name the methods that the path does take.
  const Case cases[] = {
      {"GET", "/settings/chatgame.json", 200, ""},
      {"HEAD", "/settings/chatgame.json", 200, ""},
      {"POST", "/settings/chatgame.json", 405, "GET, HEAD"},
      {"DELETE", "/settings/chatgame.json", 405, "GET, HEAD"},
      {"GET", "/log.php", 405, "POST"},
      {"PUT", "/log.php", 405, "POST"},
      {"GET", "/", 404, ""},
      {"GET", "/settings/chatgame.json/", 404, ""},
      {"GET", "/settings/other.json", 404, ""},
      {"GET", "/settings/chatgame.json\xFF", 400, ""},
  };
  for (const Case& c : cases) {
    HttpResponse response = m_Handler->Handle({c.method, c.path, {}, ""});
    EXPECT_EQ(response.status, c.status) << c.method << " " << c.path;
    std::string allow;
    for (const auto& [name, value] : response.headers)
      if (name == "Allow") allow = value;
    EXPECT_EQ(allow, c.allow) << c.method << " " << c.path;
    if (c.status >= 400) {
      EXPECT_FALSE(response.note.empty()) << "a refusal says why in its log line";
    }
  }
  EXPECT_TRUE(Reports().empty());
}

TEST_F(RequestHandlerTest, SettingsAreTheStoredObjectAndFollowEveryChange) {
  std::string error;
  EXPECT_EQ(m_Handler->Handle({"GET", "/settings/chatgame.json", {}, ""}).body, "{}");
  // Written straight to the database, past the handler, which must read it anew for the next
  // request.
  ASSERT_TRUE(m_Database->SetSetting("halt", 1, error)) << error;
  ASSERT_TRUE(m_Database->SetSetting("motd", "你好", error)) << error;
  HttpResponse response = m_Handler->Handle({"GET", "/settings/chatgame.json", {}, ""});
  EXPECT_EQ(response.contentType, "application/json");
  EXPECT_EQ(response.body, R"({"halt":1,"motd":"你好"})");
  ASSERT_TRUE(m_Database->SetSetting("halt", 0, error)) << error;
  ASSERT_TRUE(m_Database->RemoveSetting("motd", error)) << error;
  EXPECT_EQ(m_Handler->Handle({"GET", "/settings/chatgame.json", {}, ""}).body, R"({"halt":0})");
}

TEST_F(RequestHandlerTest, ReportFieldsAndLimits) {
  std::string field256(256, 'v'), field257(257, 'v');
  // Holds none of &, =, % and +, so form decoding leaves it unchanged and the stored text can be
  // compared with it directly.
  std::string sql = "x'); DROP TABLE reports; --\"";
  struct Case {
    const char* name;
    std::string body;
    int status;
    std::string contentType = kForm;
  };
  // The order matters, because rows are checked by position below: the 200 cases become rows 0 to
  // 5, so the 256-byte field is row 4 and the SQL case must stay last. The escapes %FF%FE and
  // %C0%AF are plain ASCII in the body, so they are refused only if UTF-8 is checked after
  // decoding. The padding alone is 65536 bytes, so the fields before it push the body over 64 KiB.
  const Case cases[] = {
      {"the game's form", kGood, 200},
      {"fields in another order, an extra one", "platform=Linux&extra=1&app=a&deviceid=d&version=v", 200},
      {"form type with a charset", kGood, 200, "application/x-www-form-urlencoded; charset=UTF-8"},
      {"no content type", kGood, 200, ""},
      {"a JSON body", R"({"version":"1"})", 415, "application/json"},
      {"missing version", "deviceid=d&app=a&platform=p", 400},
      {"missing deviceid", "version=v&app=a&platform=p", 400},
      {"missing app", "version=v&deviceid=d&platform=p", 400},
      {"missing platform", "version=v&deviceid=d&app=a", 400},
      {"empty body", "", 400},
      {"a field twice", kGood + "&deviceid=other", 400},
      {"field of 256 bytes", "version=" + field256 + "&deviceid=d&app=a&platform=p", 200},
      {"field of 257 bytes", "version=v&deviceid=" + field257 + "&app=a&platform=p", 400},
      {"invalid UTF-8", "version=v&deviceid=%FF%FE&app=a&platform=p", 400},
      {"overlong UTF-8 slash", "version=v&deviceid=d&app=%C0%AF&platform=p", 400},
      {"broken escape", "version=v&deviceid=d&app=a&platform=%4", 400},
      {"body over 64 KiB", kGood + "&pad=" + std::string(64 * 1024, 'p'), 413},
      {"SQL in every field", "version=" + sql + "&deviceid=" + sql + "&app=" + sql + "&platform=" + sql, 200},
  };
  size_t stored = 0;
  for (const Case& c : cases) {
    HttpResponse response = Post(c.body, c.contentType);
    EXPECT_EQ(response.status, c.status) << c.name << ": " << response.body;
    // This has force for the bodies built on kGood; the refusals among them are the repeated field
    // and the oversized body.
    EXPECT_EQ(response.note.find("d-1"), std::string::npos) << "the device id stays out of the log";
    if (response.status == 200) ++stored;
  }
  // The fixed clock gives all rows the same receivedAt, so the positions used below rest on
  // insertion order.
  std::vector<StoredReport> reports = Reports();
  ASSERT_EQ(reports.size(), stored);
  EXPECT_EQ(reports[0].report.version, "1.0.0");
  EXPECT_EQ(reports[0].report.deviceid, "d-1");
  EXPECT_EQ(reports[0].report.app, "com.chatgame");
  EXPECT_EQ(reports[0].report.platform, "Linux");
  EXPECT_EQ(reports[0].receivedAt, 1700000000);
  EXPECT_EQ(reports[4].report.version, field256);
  for (const std::string& text : {reports.back().report.version, reports.back().report.deviceid,
                                  reports.back().report.app, reports.back().report.platform})
    EXPECT_EQ(text, sql) << "stored verbatim, not run";
  EXPECT_EQ(m_Database->IntegrityCheck(), "ok");
}

TEST(ServiceDatabaseTest, AHandEditedValueThatIsNotJsonIsLeftOutOfTheSettings) {
  testing_support::TempDir dir;
  std::string path = (dir.path() / "service.db").string(), error;
  auto database = ServiceDatabase::Open(path, ServiceDatabase::OpenMode::CreateIfMissing, error);
  ASSERT_TRUE(database) << error;
  ASSERT_TRUE(database->SetSetting("halt", 1, error)) << error;
  // A second connection to the same file stands for the hand edit; the database already open must
  // then see the row it committed.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(raw, "INSERT INTO settings VALUES ('broken', '{not json')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  EXPECT_EQ(database->SettingsText(error).value_or("none"), R"({"halt":1})");
}

TEST(ServiceDatabaseTest, ReportsAreCheckpointedByTheBackgroundThread) {
  testing_support::TempDir dir;
  std::string error;
  auto database = ServiceDatabase::Open(dir.path() / "service.db", ServiceDatabase::OpenMode::CreateIfMissing, error);
  ASSERT_TRUE(database) << error;
  // The interval is 60 s and the wait below at most 10 s, so a checkpoint seen in that time comes
  // from the count of three writes, not from the timer.
  ASSERT_TRUE(database->CheckpointInBackground({.writesPerCheckpoint = 3, .interval = std::chrono::seconds(60)}, error));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(database->AddReport({"1", "d", "a", "p"}, i, error)) << error;
  // The third commit wakes the thread at once, long before its interval.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (database->checkpointer()->checkpointsDone() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(database->checkpointer()->checkpointsDone(), 1);
  EXPECT_EQ(database->IntegrityCheck(), "ok");
}

TEST(ServiceDatabaseTest, AFileThatIsNotOursIsRefusedAtOpen) {
  testing_support::TempDir dir;
  std::string path = (dir.path() / "other.db").string(), error;
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  // The table has a name the service uses but other columns, so CreateIfMissing must refuse the
  // file instead of adding to it.
  EXPECT_EQ(sqlite3_exec(raw, "CREATE TABLE reports (x)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
  EXPECT_FALSE(ServiceDatabase::Open(path, ServiceDatabase::OpenMode::CreateIfMissing, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  // ExistingOnly fails on a missing file where CreateIfMissing would make one.
  EXPECT_FALSE(ServiceDatabase::Open(dir.path() / "missing.db", ServiceDatabase::OpenMode::ExistingOnly, error));
}

}  // namespace
}  // namespace chatgame::server
